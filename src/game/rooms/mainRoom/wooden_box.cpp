/*
 * Lets the player fill the star on the wooden box from either the coffee table or the box's own
 * close-up. Both views keep their progress in flags of the close-up scene, so a piece placed in
 * one shows in the other. The shared base takes the items and counts what is missing; when nothing
 * is, it calls the view's own openBox after a short wait.
 */
#include "game/rooms/mainRoom/wooden_box.hpp"

#include "platform/base/strings.hpp"

namespace game {
namespace {

constexpr const char* box = "mainRoomWoodenBox";
constexpr std::array pieces{1, 2, 3, 4, 5};
constexpr int pieceCount = pieces.size();

std::string placedFlag(int piece) {
    return numbered("piece", piece, "Placed");
}

} // namespace

ItemUse WoodenBoxView::onItemUse(Element&, const Item& item) {
    bool fits = false;
    for (const int piece : pieces) {
        // The item woodenPieces matches on every pass and places all five; a single piece matches
        // on its own number only.
        if (item.id == "woodenPieces" || item.id == numbered("woodenPiece", piece)) {
            setFlag(placedFlag(piece), true, box);
            fits = true;
        }
    }
    if (!fits)
        return {};
    showPieces();
    Inventory_RemoveItem(item.id);
    Audio_PlaySound("woodenPiecePlaced");
    checkCurrentPieces();
    return true;
}

OptionalText WoodenBoxView::getPhotoStatusText() {
    if (missingPieces() == 0)
        return std::nullopt;
    return describeProgress("PhotoNote_CoffeeTable_Box");
}

int WoodenBoxView::missingPieces() const {
    return static_cast<int>(std::ranges::count_if(pieces, [this](int piece) { return !flag(placedFlag(piece), box); }));
}

void WoodenBoxView::showPieces() const {
    for (const int piece : pieces)
        show(numbered("piece", piece), static_cast<bool>(flag(placedFlag(piece), box)));
}

// With 3 of 5 missing, the multiple variant is looked up and its ~ becomes 3. If there is no such
// text, the variant's key is used instead.
std::string WoodenBoxView::describeProgress(const std::string& key) const {
    const int missing = missingPieces();
    if (missing == pieceCount)
        return key;
    const std::string variant = key + (missing == 1 ? "_SinglePieceLeft" : "_MultiplePieceLeft");
    return strings::replaceAll(Language_GetString(variant).value_or(variant), "~", std::to_string(missing));
}

void WoodenBoxView::checkCurrentPieces() {
    if (missingPieces() == 0)
        onAllPiecesPlaced();
}

void WoodenBoxView::onAllPiecesPlaced() {
    // Must be set before openBox runs: from the coffee table that only changes the scene, and
    // WoodenBox::onActivate then relies on this flag to show the box open.
    setFlag("boxOpen", true, box);
    after(500, [this] {
        openBox();
        Audio_PlaySound("woodenBoxOpen");
    });
}

void CoffeeTable::onActivate() {
    showPieces();
    NearTelevision::onActivate();
}

void CoffeeTable::onElementPress(Element& pressed) {
    if (pressed.is("woodenBox"))
        Game_ChangeScene(box);
}

ItemUse CoffeeTable::onItemUse(Element& target, const Item& item) {
    if (!target.is("woodenBox") && target.getName().find("piece") == std::string::npos)
        return {};
    return WoodenBoxView::onItemUse(target, item);
}

void WoodenBox::onActivate() {
    hide("open");
    hide("key");
    if (flag("boxOpen"))
        openBox();
    else
        showPieces();
    NearTelevision::onActivate();
}

void WoodenBox::onElementPress(Element& pressed) {
    if (pressed.is("key")) {
        Inventory_AddItem("starKey");
        pressed.hide();
    } else if (const int missing = missingPieces(); missing > 0) {
        Hud_CreateMessage(describeProgress("Description_MainRoom_WoodenBox"), missing == pieceCount ? 3500 : 4500);
    }
}

void WoodenBox::openBox() {
    for (const int piece : pieces)
        hide(numbered("piece", piece));
    show("open");
    // The open box offers the key until it has been picked up once, whatever became of it later.
    show("key", !Inventory_HasItemBeenPickedUp("starKey"));
}

} // namespace game
