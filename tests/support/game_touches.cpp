/*
 * Looks for a point where a touch lands on an element: candidates inside its box are tried from
 * the centre outwards until one lies in the content area and nothing earlier on the input path
 * stops the touch. The scene list also tells which objects let touches through.
 */
#include "support/game_touches.hpp"

#include "platform/display/stage.hpp"
#include "platform/input/input.hpp"

namespace adventure::test {
namespace {

bool letsTouchesThrough(const Visual& object) {
    const auto isItsElement = [&](const Element* element) { return element->getVisual() == object; };
    return !object->onTouch.mayTake() || std::ranges::any_of(scenesFromTheTop(), [&](const Scene* scene) {
        return std::ranges::any_of(scene->getElementsWithProperty("ignoredByTouch", true), isItsElement);
    });
}

bool reaches(Point point, const Visual& target) {
    // The target is compared first, so it counts as reached even if it would let touches through
    // itself.
    for (const Visual& object : input::pathAt(point)) {
        if (object == target || !letsTouchesThrough(object))
            return object == target;
    }
    return false;
}

} // namespace

std::vector<Scene*> scenesFromTheTop() {
    std::vector<Scene*> scenes = Utils::reverseTable(Game_GetAllOverlayScenes());
    // The HUD's elements must not hide a room's of the same name.
    const auto hud = std::ranges::find(scenes, "hud", &Scene::getName);
    // Overlays hud, menu become menu, current scene, hud; without a HUD the scene goes last.
    scenes.insert(hud, Game_GetCurrentScene());
    return scenes;
}

std::optional<Point> reachablePointOn(const Element& target) {
    const Bounds box = target.getBounds();
    // In a box from x 100 to 200 the columns tried are 150, 135, 165, 120 and so on.
    constexpr double shares[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.05, 0.95};
    for (const double down : shares) {
        for (const double across : shares) {
            const Point point{std::lerp(box.xMin, box.xMax, across), std::lerp(box.yMin, box.yMax, down)};
            if (display::contentBounds().contains(point) && reaches(point, target.getVisual()))
                return point;
        }
    }
    return std::nullopt;
}

} // namespace adventure::test
