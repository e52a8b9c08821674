/*
 * Shows the puzzles of the current branch on pages, and one puzzle's hints in a pop-up. The two
 * scripts talk through game flags: Hints stores the puzzle's number and loads the pop-up, which
 * reads it while being constructed and clears it on the way out. In both, a page turner runs the
 * change and calls back to redraw. Hints can also be entered from a running game, and then offers
 * to resume it.
 */
#include "adventure/elements/controls.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/display/callbacks.hpp"
#include "adventure/managers/fonts/callbacks.hpp"
#include "adventure/puzzle.hpp"
#include "adventure/scenes/frontend/scripts.hpp"
#include "adventure/scenes/frontend/slide.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

#include <fmt/format.h>

namespace adventure::frontend {
namespace {

// Written whenever a page is drawn and read on load, so the screen opens again on the page last
// shown.
constexpr const char* pageFlag = "FrontEnd_CurrentHintPage";
// Holds the puzzle's number while the pop-up is open.
constexpr const char* puzzleFlag = "FrontEnd_CurrentHintPuzzle";
// While set, "resume" takes the place of "previous" and going back returns to the game.
constexpr const char* fromGameFlag = "HintsLoadedFromGame";

// Numbers count from 1. Zero or a number past the last puzzle gives null, which is how the spare
// places on the last page are recognised.
const Puzzle* puzzleNumbered(int number) {
    const auto& puzzles = Game_GetPuzzles();
    return number >= 1 && number <= std::ssize(puzzles) ? &puzzles[number - 1] : nullptr;
}

/// Every puzzle, on pages, with its picture and its progress.
class Hints : public Screen {
public:
    Hints() { Audio_StopAllSoundAreas(); }

    void onLoad() override {
        places_ = elements("hint");
        const int perPage = std::max(static_cast<int>(places_.size()), 1);
        // Rounds up: 14 puzzles at 6 a page give (14 + 5) / 6 = 3 pages. With no puzzles there is
        // still one page.
        pageCount_ = std::max((static_cast<int>(Game_GetPuzzles().size()) + perPage - 1) / perPage, 1);
        // The stored page may lie beyond the last one when the number of puzzles is now smaller.
        page_ = std::clamp(Game_GetFlag(pageFlag).valueOr(1), 1, pageCount_);
        if (const auto pageGroup = element("pageGroup").getVisual().as<GroupObject>()) {
            for (int place = 1; place <= perPage; ++place)
                pageGroup->insert(element(fmt::format("hint{}Group", place)).getVisual());
        }
        // Has to exist before createPage(), which empties it first.
        badges_ = scene.getVisual()->add<GroupObject>();
        createPage();
        showNavigationElements(true);
        listenToArrowKeys();
        Audio_PlaySoundArea("global");
        Audio_PlayMusicArea("global");
    }

    void onElementPress(Element& pressed) override {
        if (pressed.is("previous"))
            leave();
        else if (pressed.is("resume"))
            resumeGame();
        else if (pressed.is("nextPage"))
            onTurn(Direction::Next);
        else if (pressed.is("previousPage"))
            onTurn(Direction::Previous);
    }

    void onOverlaySceneClosed(const std::string&) override {
        showNavigationElements(true);
        // The back key that has closed the pop-up is still on its way here.
        after(0, [this] { isPopupOpen_ = false; });
    }

    void onDestroy() override { Game_SetFlag(fromGameFlag, false); }

private:
    void onBack() override {
        if (!isPopupOpen_)
            Game_GetFlag(fromGameFlag) ? resumeGame() : leave();
    }

    void onTurn(Direction direction) override {
        // page_ changes before the turn is drawn, so a second turn during the first would run
        // ahead of what is on screen.
        if (isPopupOpen_ || turner_.isTurning())
            return;
        page_ = neighbourOf(page_, direction, pageCount_);
        turner_.turn(direction, [this] { createPage(); });
    }

    void onChoose(Element& chosen, Point) override {
        if (chosen.is("hint"))
            displayPuzzle(chosen.field("puzzleNumber").valueOr(0));
    }

    void createPage() {
        Game_SetFlag(pageFlag, page_);
        badges_->removeChildren();
        // Starts one below the first number, as the loop counts up before use: with 6 places, page
        // 2 starts at 6 and shows 7 to 12.
        int number = (page_ - 1) * static_cast<int>(places_.size());
        for (Element* place : places_)
            createHintButton(*place, ++number);
        // Each place drawn above came to the front, so the badges have to be raised after them.
        badges_->toFront();
        setText("pageCountText", fmt::format("{} of {}", page_, pageCount_));
    }

    void createHintButton(Element& place, int number) {
        const Puzzle* puzzle = puzzleNumbered(number);
        const std::string name = fmt::format("hint{}", place.field("index").valueOr(0));
        const bool isComplete = puzzle && puzzle->isComplete();
        // onChoose() reads this number back to know which puzzle was tapped.
        place.setField("puzzleNumber", number);
        place.setVisible(puzzle);
        show(name + "Tick", isComplete);
        // A place may have a group of its own, which is hidden with it. If its parent is the
        // scene's group, hiding that would blank the whole screen.
        if (const GroupHandle holder = place.getVisual()->parent(); holder != scene.getVisual())
            holder->isVisible = puzzle;
        if (!puzzle)
            return;

        fillWithPicture(name + "Preview", fmt::format("frontEnd/hints/puzzles/{}/{}{}.jpg", Branch_Get(), number,
                                                      Display_GetForcedSuffix().value_or("")));
        const int total = puzzle->getTotalSteps();
        // A complete puzzle shows its full total, whatever its count of completed steps says.
        const int done = isComplete ? total : puzzle->getTotalCompletedSteps();
        setText(name + "Text", fmt::format("{} / {}", done, total));
        // Asks what is really visible, so a finished puzzle still gets a badge if the layout has
        // no tick for it.
        if (!scene.isElementVisible(name + "Tick"))
            addBadge(place, fmt::format("{}/{}", done, total));
        place.toFront();
        // Raised after its place, which would otherwise cover it.
        element(name + "Tick").toFront();
    }

    void addBadge(const Element& place, const std::string& progress) {
        const Element& box = element("numberBox");
        if (!box)
            return;
        const Size size{box.field("width").valueOr(0.0), box.field("height").valueOr(0.0)};
        const Size room = place.getBounds().size();
        const GroupHandle badge = badges_->add<GroupObject>();
        // Puts the badge in the upper right corner, measured from centre to centre. For a place of
        // 100 by 80 and a box of 20 by 10 the offset is 40 across and -35 down.
        badge->setPosition(place.getPosition() + Point{(room.width - size.width) / 2, (size.height - room.height) / 2});
        badge->insert(display::newImageRect(
            {Game_GetLayoutsDirectory() + "frontEnd/hints/" + box.field("path").valueOr("")}, size));
        badge->insert(display::newText({.text = progress,
                                        .font = Fonts_GetFont("impact").value_or(""),
                                        .fontSize = 10,
                                        .align = TextAlign::Right}));
    }

    void displayPuzzle(int number) {
        isPopupOpen_ = true;
        showNavigationElements(false);
        // Must be set before the load, because the pop-up takes its puzzle from this flag as it is
        // constructed.
        Game_SetFlag(puzzleFlag, number);
        Game_LoadFrontEndScene("hintsPopup", std::nullopt, true);
    }

    void showNavigationElements(bool shown) {
        for (const char* name : {"previousPage", "nextPage", "pageCountText"})
            show(name, shown);
        const bool isFromGame = static_cast<bool>(Game_GetFlag(fromGameFlag));
        // At most one of these two buttons shows, depending on where the player came from.
        show("resume", shown && isFromGame);
        show("previous", shown && !isFromGame);
    }

    void leave() const { open(Game_DoesFrontEndSceneExist("branchSelection") ? "branchSelection" : "mainMenu"); }

    void resumeGame() {
        // Not set back, so further presses during the fade do nothing.
        if (std::exchange(isResuming_, true))
            return;
        Game_SetFlag("dialogue-conversationActive", false);
        Game_CreateSceneBlocker();
        // The callback captures nothing, so it does not depend on this script still being there
        // when the fade ends.
        scene.fadeOut(transitionTime(), [] {
            Game_LoadScene(Game_GetSceneToLoadOnResume().value_or(gameSetting("initialScene").valueOr("")));
            Audio_CrossfadeMusicAreas("frontend", "soundtrack", 1000);
            Hud_Show();
            Environment_Show();
            Game_IsActive(true);
        });
        scene.getVisual()->alpha = 0;
    }

    ElementList places_;
    GroupHandle badges_;
    int page_ = 1;
    int pageCount_ = 1;
    bool isPopupOpen_ = false;
    bool isResuming_ = false;
    PageTurner turner_{scene, "page"};
};

// Returns a copy, so the pop-up does not point into the game's list. An unset or unknown number
// gives an empty puzzle.
Puzzle chosenPuzzle() {
    const Puzzle* puzzle = puzzleNumbered(Game_GetFlag(puzzleFlag).valueOr(0));
    return puzzle ? *puzzle : Puzzle(0, nullptr);
}

/// One puzzle's hints, a step at a time.
class HintsPopup : public Screen {
public:
    void onLoad() override {
        displayStep();
        listenToArrowKeys();
    }

    void onElementPress(Element& pressed) override {
        if (pressed.is("close"))
            onBack();
        else if (pressed.is("nextStep"))
            onTurn(Direction::Next);
        else if (pressed.is("previousStep"))
            onTurn(Direction::Previous);
        else if (pressed.is("showSubstep"))
            setText("substepCaptionText", puzzle_.getSubstep(step_).value_or(""));
    }

    // A turn still under way would call back into this script.
    void onDestroy() override { turner_.stop(); }

private:
    void onBack() override {
        Game_SetFlag(puzzleFlag, nullptr);
        closeIfOverlay();
    }

    void onTurn(Direction direction) override {
        // Comes before the check, so a revealed substep is cleared even when the turn is refused.
        setText("substepCaptionText", "");
        const int step = step_ + static_cast<int>(direction);
        // Steps do not wrap round: with 5 steps, Next on the fifth gives 6 and is refused.
        if (step < 1 || step > puzzle_.getTotalSteps() || turner_.isTurning())
            return;
        step_ = step;
        turner_.turn(direction, [this] { displayStep(); });
    }

    void displayStep() {
        setText("stepIndexText", fmt::format("{} {}", Language_Translate("FrontEnd_Hints_Step"), step_));
        setText("stepCaptionText", puzzle_.getStepText(step_).value_or(""));
        // A step of type "none" gets no tick, even if it counts as complete.
        show("tick", puzzle_.isStepComplete(step_) && puzzle_.getStepType(step_) != "none");

        const std::string offer = puzzle_.getSubstepButtonText(step_).value_or("FrontEnd_Hints_RevealSubstep");
        show("showSubstep", puzzle_.hasSubstep(step_));
        // The element is given the key itself, while the button's label below is given the
        // translated text.
        setText("showSubstep", offer);
        element<Button>("showSubstep").setLabel(Language_Translate(offer));

        show("previousStep", step_ > 1);
        show("nextStep", step_ < puzzle_.getTotalSteps());
    }

    const Puzzle puzzle_ = chosenPuzzle();
    int step_ = 1;
    PageTurner turner_{scene, "step"};
};

} // namespace

ScriptTable hintScripts() {
    return {{"hints", script<Hints>()}, {"hintsPopup", script<HintsPopup>()}};
}

} // namespace adventure::frontend
