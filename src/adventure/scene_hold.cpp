/*
 * Tracks which scenes may be running script code, so that a new `SceneHold` can take a share in
 * each. A mark counts while its returned pointer is held, and a wrapped callback marks its scenes
 * again while it runs, so holds taken inside it include them.
 */
#include "adventure/scene_hold.hpp"

namespace adventure {
namespace {

// Weak, so the list itself keeps no scene alive. The extra pointer gives each marking its own
// lifetime, even for the same scene.
std::vector<std::weak_ptr<std::shared_ptr<Scene>>> marks;

} // namespace

SceneHold::SceneHold() {
    for (const auto& mark : marks) {
        if (const auto scene = mark.lock(); scene && std::ranges::find(scenes_, *scene) == scenes_.end())
            scenes_.push_back(*scene);
    }
}

std::shared_ptr<void> SceneHold::markRunning(std::shared_ptr<Scene> scene) {
    std::erase_if(marks, [](const auto& mark) { return mark.expired(); });
    const auto mark = std::make_shared<std::shared_ptr<Scene>>(std::move(scene));
    marks.push_back(mark);
    return mark;
}

std::vector<std::shared_ptr<void>> SceneHold::markRunning() const {
    std::vector<std::shared_ptr<void>> running;
    for (const auto& scene : scenes_)
        running.push_back(markRunning(scene));
    return running;
}

} // namespace adventure
