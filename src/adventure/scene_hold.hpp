#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

/// Keeps in memory every scene whose script may be running when it is made.
class SceneHold {
public:
    SceneHold();

    /// Holds taken from now until the result is dropped include this scene.
    static std::shared_ptr<void> markRunning(std::shared_ptr<Scene> scene);
    /// The same for all the scenes of this hold.
    std::vector<std::shared_ptr<void>> markRunning() const;

private:
    std::vector<std::shared_ptr<Scene>> scenes_;
};

/// For a callback that a script hands to something that may outlive its scene: a HUD message, a request, a timer of
/// the next scene. It may capture the script, which stays in memory, harmless, for as long as the callback exists.
template <class... Args>
std::function<void(Args...)> holdingScenes(std::function<void(Args...)> callback) {
    if (!callback)
        return {};
    return [hold = SceneHold(), callback = std::move(callback)](Args... args) {
        const auto running = hold.markRunning();
        callback(args...);
    };
}

} // namespace adventure
