/*
 * Turns the wishes of the route, such as going somewhere, taking an item or solving a puzzle, into
 * taps, and throws when the game does not follow. Walking backs out to the nearest scene on the
 * path from the map and enters the rest one by one. Entering, handling items and reveals are also
 * the moments at which the interruption hook may strike, after which the player is walked back to
 * where the step can go on.
 */
#include "walkthrough/player.hpp"

#include "game/modules.hpp"
#include "game/prelude.hpp"
#include "game/solutions/reveal.hpp"

namespace game::test {

Player::Player(const Options& options) {
    launch(modules(), options);
    scope.listen<FrameEvent>([this](const FrameEvent&) {
        scenesSeen.insert(Game_GetCurrentSceneName().value_or(""));
        messages.insert(message());
    });
    scope.listen<MouseEvent>([this](const MouseEvent& finger) {
        if (!display::contentBounds().contains({finger.x, finger.y}))
            strayTouches.push_back(fmt::format("{}, {} in {}", finger.x, finger.y, sceneName()));
    });
}

void Player::walkTo(const std::string& scene) {
    transcript.comment("Go to " + scene);
    listen();
    const std::vector<Way> ways = waysTo(scene);
    // Looks afresh at each call, and gives the end when the current scene is not on the path.
    const auto here = [&] { return std::ranges::find(ways, sceneName(), &Way::scene); };
    while (here() == ways.end() && sceneName() != "mainRoom")
        goBack();
    // From "kitchenMicrowave" to "kitchenSink", one step back reaches "kitchen", which is on the
    // path, and only "kitchenSink" is left to enter. At the goal itself nothing is left.
    for (auto way = here() == ways.end() ? ways.begin() : here() + 1; way != ways.end(); ++way)
        enter(*way);
}

void Player::lookAt(const std::vector<std::string>& scenes) {
    for (const std::string& scene : scenes)
        walkTo(scene);
}

void Player::arriveAt(const std::string& scene) {
    waitUntil([&] { return sceneName() == scene; }, 120'000);
    listen();
}

void Player::listen() {
    settle();
    waitUntil([this] { return !isShown("hud/blackBar"); });
    // The end of a talk can set off a change of scene, so it settles once more.
    settle();
}

void Player::press(const std::string& name) {
    dismissMessage();
    tap(name);
}

void Player::take(const std::string& item, const std::string& elementName) {
    transcript.comment("Take " + item);
    listen();
    press(elementName);
    lingerOverItem();
    // Checked after the lingering, so an item that an interruption loses is noticed too.
    if (!Inventory_HasItem(item))
        throw std::runtime_error(fmt::format("{} does not give {} in {}", elementName, item, sceneName()));
}

void Player::use(const std::string& item, const std::string& elementName) {
    transcript.comment(fmt::format("Use {} on {}", item, elementName));
    dismissMessage();
    useItem(item, elementName);
    lingerOverItem();
}

void Player::combine(const std::string& first, const std::string& second) {
    transcript.comment(fmt::format("Combine {} with {}", first, second));
    combineItems(first, second);
    lingerOverItem();
}

bool Player::solve(void (*solution)(GameSession&), const std::string& sceneAfter) {
    struct CutShort {};
    // Takes the hook away however solve is left, as it holds this player.
    struct Watch {
        ~Watch() { onReveal = nullptr; }
    } watch;
    onReveal = [this](double time) {
        // Throwing is what stops a solution halfway. Exceptions of other types pass through to the
        // caller.
        if (mayInterrupt(time))
            throw CutShort();
    };
    try {
        solution(*this);
        return true;
    } catch (const CutShort&) {
        if (!sceneAfter.empty())
            returnUndisturbedTo(sceneAfter);
        return false;
    }
}

void Player::returnUndisturbedTo(const std::string& scene) {
    // Without this, enter could be interrupted again on the way back and call this method anew.
    const auto paused = std::exchange(interruption, nullptr);
    walkTo(scene);
    interruption = paused;
}

void Player::goBack() {
    const std::string left = sceneName();
    pressHudButton("back");
    listen();
    if (sceneName() == left)
        throw std::runtime_error("the back button does not leave " + left);
}

void Player::enter(const Way& way) {
    dismissMessage();
    tap(way.exit.empty() ? exitTo(way.scene) : element(way.exit));
    // The break may come before or after the scene has changed; walking there serves both cases.
    if (mayInterrupt())
        returnUndisturbedTo(way.scene);
    listen();
    if (sceneName() != way.scene)
        throw std::runtime_error(fmt::format("the way to {} ends in {}", way.scene, sceneName()));
}

const Element& Player::exitTo(const std::string& scene) const {
    // Several elements can lead to the same scene, so the first visible one is taken.
    for (const Element* exit : Scene_GetElementsWithProperty("scene", scene)) {
        if (exit->getVisual()->isShown())
            return *exit;
    }
    throw std::runtime_error(fmt::format("{} shows no way to {}", sceneName(), scene));
}

void Player::lingerOverItem() {
    const std::string scene = sceneName();
    // The item has done away with the first of these, and is the only way into the others.
    const std::set<std::string> withoutWayBack{"stairsRadBoxLocked", "kitchenFruitClue", "corridor2OxygenTankO2Level"};
    if (mayInterrupt() && !withoutWayBack.contains(scene))
        returnUndisturbedTo(scene);
    // The wait comes first because listen would return at once in the silence before a
    // conversation.
    pilot->wait(4000);
    listen();
}

} // namespace game::test
