/*
 * Opens front-end screens and looks for flaws that a player would see. flawsOfScreen waits out the
 * entrance, reads the texts, compares the boxes of texts and buttons in pairs, and last draws the
 * stage twice to learn whether it stands still. Positions mean something only at rest, which is
 * why opening a screen and pressing a button both end in the same wait.
 */
#include "support/game_screens.hpp"

#include "platform/display/text.hpp"
#include "platform/render/canvas.hpp"

namespace adventure::test {
namespace {

// A screen whose entrance lasts longer would be measured on its way, and reported for elements
// that are still off the screen or moving.
constexpr double longestEntrance = 600;

Frame currentFrame() {
    Frame frame = frameFor(display::contentBounds(), 1);
    Canvas(frame, display::contentBounds()).add(*Stage::get().root);
    return frame;
}

// A label with a width is wider than its words.
Bounds inkOf(const Element& element) {
    Bounds box = element.getBounds();
    const auto label = element.getVisual().as<TextObject>();
    if (!label || label->numLines() > 1)
        return box;
    // With a box 100 wide and words 60 wide, 40 are spare: left alignment takes them off the right
    // edge, centre takes 20 off both, and right takes them off the left edge.
    const double spare = box.width() - label->font().width(label->text());
    const std::string align = element.field("visual")["align"].valueOr("left");
    box.xMin += align == "left" ? 0 : align == "center" ? spare / 2 : spare;
    box.xMax -= align == "left" ? spare : align == "center" ? spare / 2 : 0;
    return box;
}

bool overlap(const Bounds& a, const Bounds& b) {
    // Boxes count as overlapping when they share more than this both across and down: 0 to 10 and
    // 9 to 20 share just 1 and pass.
    constexpr double slack = 1;
    return std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > slack &&
           std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > slack;
}

bool isInside(const Bounds& inner, const Bounds& outer) {
    return outer.contains({inner.xMin, inner.yMin}) && outer.contains({inner.xMax, inner.yMax});
}

// What is in a group slides or scrolls, and so may be off the screen.
ElementList textsAndButtons(const Scene& scene) {
    ElementList found = scene.getElements();
    std::erase_if(found, [&](const Element* element) {
        const bool counts = element->getType() == Element::Type::Button || !element->getText().empty();
        return !counts || !element->getVisual()->isShown() || element->getVisual()->parent() != scene.getVisual();
    });
    return found;
}

void findCollisions(const ElementList& elements, std::vector<std::string>& flaws) {
    for (auto one = elements.begin(); one != elements.end(); ++one) {
        const Bounds box = inkOf(**one);
        if (!isInside(box, display::contentBounds()))
            flaws.push_back((*one)->getName() + " leaves the screen");
        for (auto other = elements.begin(); other != one; ++other) {
            // A button without text may hold its caption. The excuse works one way, with the
            // button earlier in the list than the words; a caption listed first is reported.
            const bool isItsCaption = (*other)->getText().empty() && isInside(box, (*other)->getBounds());
            if (!isItsCaption && overlap(box, inkOf(**other)))
                flaws.push_back((*one)->getName() + " lies on " + (*other)->getName());
        }
    }
}

} // namespace

void openScreen(GameSession& session, const std::string& key) {
    Game_LoadFrontEndScene(key);
    session.pilot->wait(longestEntrance);
}

void pressAndWait(GameSession& session, const std::string& name, int n) {
    session.tap(name, n);
    session.pilot->wait(longestEntrance);
}

void fillSlot(int index, const std::string& scene, int secondsPlayed) {
    Game_Load(index);
    Game_SetSceneToLoadOnResume(scene);
    // The flag counts frames: at 60 a second, 90 seconds are stored as 5400.
    Game_SetFlag("game-activeFrames", secondsPlayed * Game_GetFPS());
    Game_Save();
}

bool keepsMoving(GameSession& session) {
    const Frame before = currentFrame();
    session.pilot->frames(10);
    return currentFrame() != before;
}

std::vector<std::string> flawsOfScreen(GameSession& session, const std::string& key) {
    openScreen(session, key);
    const Scene& scene = *Game_GetCurrentScene();
    if (scene.getName() != key || scene.getElements().empty())
        return {"there is no such screen"};
    std::vector<std::string> flaws;
    for (const Element* element : scene.getElements()) {
        // A text that was not found shows as its key, which the underscore gives away, so no real
        // text on these screens may contain one.
        if (element->getText().find('_') != std::string::npos)
            flaws.push_back("no text for " + element->getText());
    }
    findCollisions(textsAndButtons(scene), flaws);
    if (keepsMoving(session))
        flaws.emplace_back("it keeps moving");
    return flaws;
}

} // namespace adventure::test
