/*
 * Shows the pipe room's scales and abacus from flags. Both views of the scales draw from the
 * close-up's flags, so a weight put on there shows from afar; a weight's item id is also the start
 * of its flag's name.
 */
#include "game/rooms/corridor2/pipe_room.hpp"

namespace game {
namespace {

constexpr const char* scales = "corridor2MidPipeRoomScales";
constexpr int beadsInRow = 5;

} // namespace

void PipeRoom::updateVisuals() const {
    const bool small(flag("smallWeightPlaced", scales));
    const bool large(flag("largeWeightPlaced", scales));
    show("both", small && large);
    show("small", small && !large);
    show("large", large && !small);
}

void Scales::onElementPress(Element& pressed) {
    for (const std::string weight : {"smallWeight", "largeWeight"}) {
        // takeFlag also clears the flag, so a second press gives no second weight.
        if (pressed.is(weight + "Hotspot") && takeFlag(weight + "Placed"))
            Inventory_AddItem(weight);
    }
    updateVisuals();
}

ItemUse Scales::onItemUse(Element&, const Item& item) {
    if (item.id != "smallWeight" && item.id != "largeWeight")
        return {};
    setFlag(item.id + "Placed");
    Inventory_RemoveItem(item.id);
    Audio_PlaySound("phonePlace");
    updateVisuals();
    return true;
}

void Abacus::onActivate() {
    int row = 0;
    for (const int initial : data("initialValues").list<int>()) {
        ++row;
        updateRow(row, wholeNumberIn(flag(numbered("row", row, "Value")), 0, beadsInRow).value_or(initial));
    }
}

void Abacus::onElementPress(Element& pressed) {
    if (!pressed.is("bead"))
        return;
    const int place = pressed.field("value").valueOr(1);
    Audio_PlaySound("abacusClick");
    // With value 2, beads lie at 1, 2, 8, 9 and 10. Pressing 2 on the left gives 1; pressing 8 on
    // the right gives 3, with beads at 1 to 3, 9 and 10.
    updateRow(pressed.field("row").valueOr(1), pressed.field("side") == "left" ? place - 1 : place - beadsInRow);
}

void Abacus::updateRow(int row, int value) const {
    setFlag(numbered("row", row, "Value"), value);
    for (Element* bead : scene.getElementsWithProperty("row", row)) {
        const int place = bead->field("value").valueOr(1);
        bead->setVisible(place <= value || place > value + beadsInRow);
    }
}

} // namespace game
