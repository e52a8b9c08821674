/*
 * Runs a sliding puzzle in which shapes travel along a track and drop into sockets whose values
 * must satisfy two pairs of sums. Each shape's slot is a flag, and both the check for free slots
 * and the final check read those flags. Selecting a shape lights the glows; pressing a slot then
 * builds a path, which is walked one animated step at a time. The selection must last until the
 * walk ends, so no other shape can be selected meanwhile.
 */
#include "game/rooms/rightWing/shape_puzzle.hpp"

#include "game/patterns/touches.hpp"

namespace game {
namespace {

constexpr int trackLength = 7;
constexpr double selectedScale = 1.2;

/// Two of the sums on the war room's chalk board.
struct Equations {
    const char* left;
    const char* right;
    int product;
    int difference;
};

constexpr Equations chalkedSums[] = {{"circle", "diamond", -6, -5}, {"square", "triangle", -7, -8}};

bool isSocket(int slot) {
    return slot > trackLength;
}

// A socket shares its column with the track slot above it: 10 - 7 gives column 3.
int columnOf(int slot) {
    return isSocket(slot) ? slot - trackLength : slot;
}

std::string shapeOf(const Element& piece) {
    return piece.field("shape").valueOr("");
}

std::string slotFlag(const std::string& shape) {
    return "piece" + shape + "Slot";
}

} // namespace

void ShapePuzzle::onActivate() {
    dimGlows();
    for (Element* piece : elements("piece"))
        snapPiece(*piece);
}

void ShapePuzzle::onElementPress(Element& pressed) {
    if (flag("puzzleComplete"))
        return;
    if (pressed.is("piece"))
        selectPiece(pressed);
    else if (pressed.is("slot") && selected_)
        pressSlot(pressed.field("index").valueOr(1));
}

void ShapePuzzle::snapPiece(Element& piece) {
    const std::string shape = shapeOf(piece);
    // Falls back from the stored slot to the scene's starting position, then to 1. The result is
    // stored because isFree knows a shape's place only from its flag.
    const int slot = slotOf(shape).value_or(data("initialPositions")[shape].valueOr(1));
    setFlag(slotFlag(shape), slot);
    piece.setPosition(nth(elements("slot"), slot).getPosition());
}

void ShapePuzzle::selectPiece(Element& piece) {
    if (isMoving_)
        return;
    // Remembered before deselect clears it, so that pressing the selected shape again merely lets
    // go of it.
    const bool wasSelected = selected_ == &piece;
    deselect();
    if (wasSelected)
        return;
    selected_ = &piece;
    piece.getVisual()->xScale = piece.getVisual()->yScale = selectedScale;
    fadeGlows(1);
}

void ShapePuzzle::deselect() {
    if (!selected_)
        return;
    selected_->getVisual()->xScale = selected_->getVisual()->yScale = 1;
    selected_ = nullptr;
    dimGlows();
}

void ShapePuzzle::pressSlot(int slot) {
    // Track slots stand for the socket below them: pressing 3 or 10 aims at socket 10. A track
    // slot above a filled socket is refused here, and the shape stays selected.
    const int target = trackLength + columnOf(slot);
    if (!isSocket(slot) && !isFree(target)) {
        selected_->shake();
        return;
    }
    showTouchable(nth(elements("glow"), columnOf(slotOf(shapeOf(*selected_)).value_or(1))), false);
    fadeGlows(0);
    // Slots can still be pressed during a walk, as the shape stays selected. This keeps a second
    // walk from starting.
    if (!isMoving_) {
        isMoving_ = true;
        movePieceAlongPath(getPathToSlot(target));
    }
}

// Lists the slots to visit, without the start. From socket 10 to socket 13 the path is 3, 4, 5, 6,
// 13; from track slot 2 to socket 8 it is 1, 8.
std::vector<int> ShapePuzzle::getPathToSlot(int target) const {
    const int start = slotOf(shapeOf(*selected_)).value_or(1);
    std::vector<int> path;
    int column = columnOf(start);
    if (isSocket(start))
        path.push_back(column);
    while (column != columnOf(target)) {
        column += column < columnOf(target) ? 1 : -1;
        path.push_back(column);
    }
    path.push_back(target);
    return path;
}

void ShapePuzzle::movePieceAlongPath(std::vector<int> path, bool isFirstStep) {
    // Only the next slot is tested, so a blocked shape stops at the last slot it reached, possibly
    // on the track.
    if (path.empty() || !isFree(path.front()))
        return endMove(path.empty());
    if (!isFirstStep)
        Audio_PlaySound("safeClick");
    const int next = path.front();
    path.erase(path.begin());
    movePieceToSlot(next, [this, path] { movePieceAlongPath(path, false); });
}

void ShapePuzzle::movePieceToSlot(int slot, Action onArrival) {
    // Stored before the animation starts, so the flag already names the slot the shape is heading
    // for.
    setFlag(slotFlag(shapeOf(*selected_)), slot);
    const Point place = nth(elements("slot"), slot).getPosition();
    animate(selected_->getVisual(), {.time = data("movementTime").valueOr(0.0),
                                     .x = place.x,
                                     .y = place.y,
                                     .easing = easing::inOutQuad,
                                     .onComplete = std::move(onArrival)});
}

void ShapePuzzle::endMove(bool arrived) {
    isMoving_ = false;
    if (arrived)
        Audio_PlaySound("genericMetalClink");
    else
        selected_->shake();
    // Comes after the shake, which still needs the selected shape.
    deselect();
    checkCurrentCode();
}

void ShapePuzzle::checkCurrentCode() {
    const auto valueOf = [this](const char* shape) -> std::optional<int> {
        const int slot = slotOf(shape).value_or(1);
        // A shape on the track has no value, which fails the sums. The list counts from 0, so
        // column 3 reads entry 2.
        return isSocket(slot) ? data("slotValues")[columnOf(slot) - 1].as<int>() : std::nullopt;
    };
    const auto hold = [&](const Equations& sums) {
        const auto left = valueOf(sums.left);
        const auto right = valueOf(sums.right);
        // For the first pair, -3 and 2 fit: their product is -6 and their difference -5. So do -2
        // and 3.
        return left && right && *left * *right == sums.product && *left - *right == sums.difference;
    };
    if (std::ranges::all_of(chalkedSums, hold))
        onCorrectCode();
}

void ShapePuzzle::onCorrectCode() {
    setFlag("puzzleComplete");
    Audio_PlaySound("genericSmallDoorUnlock");
    leaveAfter(500, "corridor2RightShapePuzzleOpen");
}

std::optional<int> ShapePuzzle::slotOf(const std::string& shape) const {
    return wholeNumberIn(flag(slotFlag(shape)), 1, 2 * trackLength);
}

bool ShapePuzzle::isFree(int slot) const {
    return std::ranges::none_of(elements("piece"),
                                [&](const Element* piece) { return slotOf(shapeOf(*piece)) == slot; });
}

void ShapePuzzle::dimGlows() {
    glowFades_.clear();
    for (Element* glow : elements("glow"))
        showTouchable(*glow, false);
}

void ShapePuzzle::fadeGlows(double alpha) {
    // Drops fades still running, so that an old one does not work against the new alpha.
    glowFades_.clear();
    for (Element* glow : elements("glow"))
        glowFades_.keep(animate(glow->getVisual(), {.time = data("glowTime").valueOr(0.0), .alpha = alpha}));
}

} // namespace game
