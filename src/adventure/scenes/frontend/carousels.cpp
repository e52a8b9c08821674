/*
 * Runs the pack and branch screens as rows of cards with one in the middle. Carousel places the
 * cards, slides them and paints them; the two derived screens decide what a turn, a tap or a
 * button means. Both share one Selection, so the pack picked on the first screen decides what the
 * second shows. deal() has to come first in onActivate, since card() and count() read the list it
 * stores.
 */
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/scenes/frontend/links.hpp"
#include "adventure/scenes/frontend/scripts.hpp"
#include "adventure/scenes/frontend/slide.hpp"

#include <fmt/format.h>

namespace adventure::frontend {
namespace {

/// What the two carousels remember for the whole run, counted from 1.
struct Selection {
    // No branch means that none has been picked for this pack, and the branch screen then starts
    // on the second.
    int currentPack = 1;
    std::optional<int> currentBranch;
};

double screenWidth() {
    return display::contentSize().width;
}

// Where the neighbours of the current card wait, as an offset from their place in the layout.
double besideCentre(Direction side) {
    // On a screen 400 wide, with Next as 1, the next card waits at 300 and the previous one at
    // -300, partly in view.
    return static_cast<int>(side) * 0.75 * screenWidth();
}

Direction opposite(Direction direction) {
    return direction == Direction::Next ? Direction::Previous : Direction::Next;
}

/// A row of cards, each a group, of which the current one stands in the middle.
class Carousel : public Screen {
public:
    void onElementPress(Element& pressed) override {
        if (pressed.is("left") || pressed.is("right"))
            onTurn(pressed.is("left") ? Direction::Previous : Direction::Next);
        else
            onButton(pressed);
    }

protected:
    /// The kind is "pack" or "branch"; the tag is the same word with a capital.
    Carousel(std::shared_ptr<Selection> shared, std::string kind, std::string tag)
        : selection(std::move(shared)), kind_(std::move(kind)), tag_(std::move(tag)) {}

    virtual void onButton(Element& pressed) = 0;

    int count() const { return static_cast<int>(cards_.size()); }
    Visual card(int position) const {
        // Positions count from 1. Position 0 or one past the last gives an empty Visual instead of
        // reading outside the list.
        return position >= 1 && position <= count() ? cards_[position - 1]->getVisual() : Visual();
    }
    bool isCard(const Element& candidate) const { return Utils::tableContains(cards_, &candidate); }
    Value packData(int pack) const { return data("packs")[pack - 1]; }

    void deal(ElementList cards, int first) {
        // The base onActivate runs from here, so derived screens call deal() and not the base as
        // well.
        Screen::onActivate();
        cards_ = std::move(cards);
        // The remembered position may not fit this layout. The inner max keeps the bounds in order
        // when there are no cards, as std::clamp needs.
        current = std::clamp(first, 1, std::max(count(), 1));
        // The cards are first spread out by whole screen widths, the third at 1200 on a screen 400
        // wide. Then the current one comes to the middle, and the derived screen places its
        // neighbours.
        for (int position = 1; position <= count(); ++position)
            card(position)->x = position * screenWidth();
        card(current)->x = 0;
        card(current)->toFront();
        // Must follow toFront() on the card, which would otherwise lie over the arrows.
        raiseArrows();
        listenToArrowKeys();
    }

    void paintCard(int position, int pack, const std::string& preview) const {
        const std::string name = kind_ + std::to_string(position);
        fillWithPicture(name + "-preview", preview);
        const auto band = element(name + "-colour").getVisual().as<PaintedObject>();
        // The band keeps its layout colour if it cannot be painted or the pack's record has no
        // readable colour.
        if (const auto colour = Colour::fromJson(packData(pack)["colour"].json()); band && colour)
            band->fill = *colour;
    }

    /// False when nothing has moved: a slide is running, or there is only one card.
    bool slide(Direction direction, Action onArrived = {}) {
        // The name has to match the one move() builds from role and tag, or a second slide could
        // start during the first.
        if (scene.getTransition("current" + tag_).isActive() || count() < 2)
            return false;
        // current changes at once, not on arrival, so code that runs straight after slide()
        // already sees the new position.
        const int old = std::exchange(current, neighbourOf(current, direction, count()));
        move("current", old, besideCentre(opposite(direction)));
        // On a screen 400 wide the arriving card is set to 600 for Next or -200 for Previous,
        // outside its waiting place, and then slides to 0.
        card(current)->x = screenWidth() / 2 + static_cast<int>(direction) * screenWidth();
        move("next", current, 0, std::move(onArrived));
        return true;
    }

    void move(const std::string& role, int position, double x, Action onArrived = {}) {
        TransitionParams params = slideStyle(scene, kind_);
        params.x = x;
        params.onComplete = std::move(onArrived);
        scene.newTransition(card(position), std::move(params), TransitionKind::To, role + tag_);
    }

    void raiseArrows() const {
        element("left").toFront();
        element("right").toFront();
    }

    const std::shared_ptr<Selection> selection;
    int current = 1;

private:
    std::string kind_;
    std::string tag_;
    ElementList cards_;
};

class PackSelection : public Carousel {
public:
    explicit PackSelection(std::shared_ptr<Selection> shared) : Carousel(std::move(shared), "pack", "Pack") {}

    void onActivate() override {
        deal(scene.getElementsWithProperty("isPack"), selection->currentPack);
        for (int pack = 1; pack <= count(); ++pack) {
            setText(fmt::format("pack{}-title", pack), fmt::format("Packs_{}_Title", pack));
            paintCard(pack, pack, fmt::format("frontEnd/packSelection/previews/{}.jpg", pack));
        }
        card(current - 1)->x = besideCentre(Direction::Previous);
        card(current + 1)->x = besideCentre(Direction::Next);
        updateArrows();
    }

private:
    void onTurn(Direction direction) override {
        // The pack is stored only when its card has arrived, and the branch is dropped because it
        // belonged to the pack before.
        slide(direction, [this] { *selection = {current, std::nullopt}; });
        updateArrows();
    }

    // A pack shows its three branches side by side.
    void onChoose(Element& chosen, Point at) override {
        if (!isCard(chosen))
            return;
        // For a card 1000 wide the middle branch reaches 165 to each side of the screen's centre.
        // A tap at -200 picks branch 1, at 100 or exactly 165 branch 2, and at 200 branch 3.
        const double halfOfMiddle = 0.165 * chosen.getBounds().width();
        const double offset = at.x - display::contentCentre().x;
        const int branch = offset < -halfOfMiddle ? 1 : offset > halfOfMiddle ? 3 : 2;
        *selection = {chosen.field("index").valueOr(current), branch};
        open("branchSelection");
    }

    void onButton(Element& pressed) override {
        if (pressed.is("exit"))
            confirmExit();
        else if (pressed.is("settings"))
            open("options");
        else if (pressed.is("reset"))
            confirm("ResetGame", [] { Game_Reset(); });
        else if (pressed.is("otherGames"))
            open("signup");
        else
            followLink(pressed);
    }

    void updateArrows() const {
        // The row ends at the first and last pack: on pack 1 of 3 only the right arrow shows.
        show("left", current > 1);
        show("right", current < count());
    }
};

class BranchSelection : public Carousel {
public:
    explicit BranchSelection(std::shared_ptr<Selection> shared) : Carousel(std::move(shared), "branch", "Branch") {}

    void onActivate() override {
        const int pack = selection->currentPack;
        deal(scene.getElementsWithProperty("isBranch", true), selection->currentBranch.value_or(2));
        for (int branch = 1; branch <= count(); ++branch) {
            const std::string key = fmt::format("Packs_{}_Branch_{}_", pack, branch);
            setText(fmt::format("branch{}-title", branch), key + "Title");
            setText(fmt::format("branch{}-subtitle", branch), key + "Subtitle");
            paintCard(branch, pack, fmt::format("frontEnd/branchSelection/previews/pack{}/{}.jpg", pack, branch));
        }
        for (const Direction side : {Direction::Previous, Direction::Next}) {
            // A single card has no neighbour. With two, both sides name the same card, and Next,
            // handled last, decides where it waits.
            if (count() > 1)
                card(neighbourOf(current, side, count()))->x = besideCentre(side);
        }
        // Sets the branch to match the middle card even if the player never turns or taps.
        select(current);
    }

private:
    void onTurn(Direction direction) override {
        const int old = current;
        if (!slide(direction))
            return;
        // The last one raised lies on top: the leaving card over the arriving one, and the arrows
        // over both.
        card(current)->toFront();
        card(old)->toFront();
        raiseArrows();
        // The card that follows comes round from far out. With only two, that is the one that has just left.
        if (const int following = neighbourOf(current, direction, count()); following != old) {
            // On a screen 400 wide, turning to Next, this card starts at 900 and is pushed in to
            // 300.
            card(following)->x = 3 * besideCentre(direction);
            move("push", following, besideCentre(direction));
        }
    }

    void onChoose(Element& chosen, Point) override {
        if (!isCard(chosen))
            return;
        // A tap may land on a neighbour, so the card's own index decides and current is only the
        // fallback. The branch is set before the game scene is shown.
        select(chosen.field("index").valueOr(current));
        Game_ShowFirstGameScene();
    }

    void onButton(Element& pressed) override {
        if (pressed.is("previous")) {
            open("packSelection");
        } else if (pressed.is("hints")) {
            // Turning the row does not set the branch. It is set here because the hints screen
            // builds its picture paths from Branch_Get().
            select(current);
            open("hints");
        } else if (pressed.is("reset")) {
            confirmBranchReset();
        }
    }

    void select(int branch) {
        selection->currentBranch = branch;
        // Branches count from 1 on screen and from 0 in the pack's record.
        Branch_Set(packData(selection->currentPack)["branches"][branch - 1].as<std::string>());
    }
};

} // namespace

ScriptTable carouselScripts() {
    // Scripts are made anew for each load, so the selection lives in the table's entries, which
    // hand both screens the same object.
    const auto selection = std::make_shared<Selection>();
    return {{"packSelection", script<PackSelection>(selection)},
            {"branchSelection", script<BranchSelection>(selection)}};
}

} // namespace adventure::frontend
