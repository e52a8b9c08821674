#pragma once

#include "adventure/scene_script.hpp"
#include "platform/display/sprite.hpp"

namespace adventure {

/// The held items, a page at a time, over a blurred picture of the room. An item is dragged onto another to combine
/// them, onto the split target to take it apart, or out of the screen to use it on the room. Slots count from 1.
class InventoryScreen : public SceneScript {
public:
    static constexpr auto path = "adventure/scenes/inventory/scene";

    void onLoad() override;
    void onActivate() override { refresh(); }
    void onElementPress(Element& pressed) override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;
    void onPreDestroy() override;
    void onDestroy() override;

    /// False once the screen has made way for a drag into the room.
    bool isVisible() const { return isVisible_; }
    /// The slot of the current page that holds the item.
    std::optional<int> slotOf(const std::string& id) const;

private:
    void refresh();
    void displayPage(int page);
    void loadItems();
    void displayItem(const std::string& id);
    void highlightItem(const std::string& id);
    void presentItem(const std::string& id);
    void selectItem(int slot);
    void updateObjective();

    int itemsPerPage() const;
    int pageCount() const;
    /// A copy, since most things that are done with an item reorder the list.
    std::optional<Item> itemIn(int slot) const;
    /// The "item" or the "underlay" of a slot.
    Element& slotElement(std::string_view name, int slot) const;

    void drag(const Element& grip, int slot, const Item& item, const TouchEvent& touch);
    void drop(int slot, const Item& item, const TouchEvent& touch);
    void splitItem(const std::string& id);
    void combineItems(const std::string& first, const std::string& second);
    void useItem(const Item& item, Point at);

    void hide();
    void show();
    void fadeBackdrop(double alpha);

    std::vector<Item> held_;
    int page_ = 1;
    int highlightedSlot_ = 1;
    bool isVisible_ = false;
    Visual backdrop_;
    SpriteHandle centralIcon_;
    Visual dragImage_;
    Timer holdTimer_;
};

} // namespace adventure
