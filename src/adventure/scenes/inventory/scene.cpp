/*
 * Runs the inventory screen: pages of held items, the item presented in the centre, and dragging
 * an item onto another, onto the split element or into the room. refresh() fills held_,
 * displayPage() chooses the part of it that the slots show, and itemIn() and slotOf() translate
 * between the two. Touches go through onElementTouch() to drag() and at the end to drop(), where
 * isVisible_ decides: on a visible screen the item is split or combined, on a hidden one it is
 * used in the room. Slots and pages count from 1.
 */
#include "adventure/scenes/inventory/scene.hpp"

#include "adventure/elements/controls.hpp"
#include "adventure/elements/pictures.hpp"
#include "adventure/events.hpp"
#include "adventure/managers/inventory/item_pictures.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/scenes/backdrop.hpp"
#include "adventure/script.hpp"

namespace adventure {
namespace {

/// Unseen, but still there for touches.
constexpr double unseen = 0.01;
constexpr double fadeTime = 250;
constexpr double holdTime = 1000;
constexpr double refusalTime = 3500;
/// A drag that is released this near its start, along both axes, does not use the item.
constexpr double dragSlack = 10;

void closeScreen() {
    Inventory_SetCurrentlySelectedItem(std::nullopt);
    Inventory_Close();
}

bool isSlot(const Element& element) {
    return element.is("item") || element.is("underlay");
}

bool isLargeIcon(const Element& element) {
    return element.is("centre") || element.is("icon");
}

int slotNumber(const Element& element) {
    // An element without an index gives 0, which itemIn() answers with no item.
    return element.field("index").valueOr(0);
}

} // namespace

void InventoryScreen::onLoad() {
    // The HUD and this screen are both hidden while the backdrop is made. The screen is then
    // raised above it before they are shown again.
    Hud_Hide();
    hide();
    backdrop_ = newBlurredBackdrop(closeScreen);
    scene.getVisual()->toFront();
    Hud_Show();
    show();
}

void InventoryScreen::onPreDestroy() {
    Game_ShowFloatingDisplayObjects();
    Game_RemoveSceneBlocker();
    Inventory_SetCurrentlySelectedItem(std::nullopt);
}

void InventoryScreen::onDestroy() {
    backdrop_->removeSelf();
    // Removed separately, because hide() moves this picture out of the scene and onto the stage.
    dragImage_->removeSelf();
}

int InventoryScreen::itemsPerPage() const {
    return static_cast<int>(elements("item").size());
}

int InventoryScreen::pageCount() const {
    const int perPage = itemsPerPage();
    // Rounds up: 13 items at 6 to a page make (13 + 5) / 6 = 3 pages. A layout without item slots
    // has 0 pages, which also avoids dividing by zero.
    return perPage == 0 ? 0 : (static_cast<int>(held_.size()) + perPage - 1) / perPage;
}

std::optional<Item> InventoryScreen::itemIn(int slot) const {
    // On page 2 with 6 slots to a page, slot 3 is index 6 + 3 - 1 = 8.
    const int index = (page_ - 1) * itemsPerPage() + slot - 1;
    if (slot < 1 || index >= std::ssize(held_))
        return std::nullopt;
    return held_[index];
}

std::optional<int> InventoryScreen::slotOf(const std::string& id) const {
    const auto found = std::ranges::find(held_, id, &Item::id);
    // The reverse of itemIn(): index 8 on page 2 gives 8 + 1 - 6 = slot 3. Items on other pages
    // fall outside 1 to 6 and give nothing.
    const int slot = static_cast<int>(found - held_.begin()) + 1 - (page_ - 1) * itemsPerPage();
    return found != held_.end() && slot >= 1 && slot <= itemsPerPage() ? std::optional(slot) : std::nullopt;
}

Element& InventoryScreen::slotElement(std::string_view name, int slot) const {
    const ElementList slots = elements(name);
    // The slot must be at least 1; one beyond the last element gives the missing element.
    return slot <= std::ssize(slots) ? *slots[slot - 1] : Element::missing();
}

void InventoryScreen::refresh() {
    held_ = Inventory_GetItems();
    // Items without a definition go first, since canCombine below uses the definition without a
    // check.
    std::erase_if(held_, [](const Item& item) { return !Inventory_GetItemDefinition(item.id); });
    // What can be combined comes first, the oldest at the front; the rest stay newest first.
    const auto canCombine = [](const Item& item) { return Inventory_GetItemDefinition(item.id)->combine.has_value(); };
    // The partition keeps the order within both parts, and the reversal covers just the front one.
    // If A and C can be combined, A B C D becomes A C B D and then C A B D.
    std::reverse(held_.begin(), std::stable_partition(held_.begin(), held_.end(), canCombine));
    displayPage(1);
    updateObjective();
}

void InventoryScreen::displayPage(int page) {
    // The upper bound is at least 1, so an empty inventory stays on page 1 and std::clamp gets a
    // valid range.
    page_ = std::clamp(page, 1, std::max(pageCount(), 1));
    loadItems();
    element("nextPage").setVisible(page_ < pageCount());
    element("previousPage").setVisible(page_ > 1);
}

void InventoryScreen::loadItems() {
    std::optional<Item> last;
    for (int slot = 1; slot <= itemsPerPage(); ++slot) {
        const auto item = itemIn(slot);
        const ItemDefinition* definition = item ? Inventory_GetItemDefinition(item->id) : nullptr;
        auto& picture = slotElement("item", slot).as<Sprite>();
        picture.setVisible(definition != nullptr);
        if (definition) {
            picture.setFrame(definition->frame);
            last = item;
        }
    }
    if (last) {
        // The highlighted slot is kept across pages if it is filled, otherwise the last filled
        // slot is presented: with slot 5 highlighted and 3 items on the page, that is the third.
        presentItem(itemIn(highlightedSlot_).value_or(*last).id);
    } else {
        scene.hideElement("icon");
        scene.hideElement("highlight");
    }
}

void InventoryScreen::displayItem(const std::string& id) {
    const ItemDefinition* item = Inventory_GetItemDefinition(id);
    if (!item)
        return;
    element<Label>("name").setText(item->name);
    element<Label>("description").setText(item->description);

    // Read before the old icon is removed, so that the new one starts from the frame it had
    // reached.
    const int frameReached = centralIcon_ ? centralIcon_->frame() : 1;
    centralIcon_->removeSelf();
    centralIcon_ = newAnimatedItemIcon(id, frameReached);
    auto& icon = element<Sprite>("icon");
    icon.setFrame(item->frame);
    icon.setVisible(!centralIcon_);
    centralIcon_->setPosition(icon.getPosition());
    scene.getVisual()->insert(centralIcon_);
}

void InventoryScreen::highlightItem(const std::string& id) {
    // Brings back the underlay that an earlier highlight replaced. For an item on another page
    // nothing more happens.
    scene.showElements("underlay");
    const auto slot = slotOf(id);
    if (!slot)
        return;
    highlightedSlot_ = *slot;
    Element& underlay = slotElement("underlay", *slot);
    const Visual& highlight = element("highlight").getVisual();
    highlight->setPosition(underlay.getPosition());
    highlight->rotation = underlay.getVisual()->rotation;
    highlight->alpha = 1;
    underlay.hide();
}

void InventoryScreen::presentItem(const std::string& id) {
    displayItem(id);
    highlightItem(id);
}

// Also the selected item is shown again: after a combination the new item is shown while the item pressed to end the
// drag is the one selected.
void InventoryScreen::selectItem(int slot) {
    if (const auto item = itemIn(slot)) {
        Inventory_SetCurrentlySelectedItem(item->id);
        presentItem(item->id);
    }
}

void InventoryScreen::updateObjective() {
    Element& prefix = element("objective-prefix");
    if (!prefix)
        return;
    Element& back = element("objective-back");
    auto& text = element<Label>("objective-text");
    const auto objective = Game_GetFlag("currentObjective").as<std::string>();
    for (Element* part : ElementList{&back, &prefix, &text})
        part->setVisible(objective.has_value());
    if (!objective)
        return;
    text.setText(*objective);
    // Measured after the text is set, so that prefix and text are centred on the back as a pair.
    // With the back at 400, a prefix 60 wide and a text 200 wide, the centres are 300 and 430, and
    // together they span 270 to 530.
    prefix.getVisual()->x = back.getPosition().x - text.getBounds().width() / 2;
    text.getVisual()->x = back.getPosition().x + prefix.getBounds().width() / 2;
}

void InventoryScreen::onElementPress(Element& pressed) {
    endPress();
    if (isSlot(pressed))
        return selectItem(slotNumber(pressed));

    // The album opens from the callback given to Inventory_Close(), not straight after the call.
    const std::map<std::string, Action> buttons = {
        {"home", Game_ShowMainMenu},
        {"settings", Game_ShowSettings},
        {"nextPage", [this] { displayPage(page_ + 1); }},
        {"previousPage", [this] { displayPage(page_ - 1); }},
        {"close", closeScreen},
        {"photoAlbum", [] { Inventory_Close([] { PhotoAlbum_Open(); }); }},
    };
    if (const auto button = buttons.find(pressed.getName()); button != buttons.end()) {
        Audio_PlaySound("hudPressButton");
        button->second();
    }
}

void InventoryScreen::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!isSlot(touched) && !isLargeIcon(touched))
        return;
    // The large icon stands for whatever item is highlighted, so it can be dragged as well.
    const int slot = isSlot(touched) ? slotNumber(touched) : highlightedSlot_;
    // A copy, which stays valid when a split or a combination makes refresh() rebuild held_.
    const auto item = itemIn(slot);
    if (!item)
        return;
    // Touch events keep coming during a drag; the item is selected again only if it is not the
    // selected one.
    if (Inventory_GetCurrentlySelectedItem() != item->id)
        selectItem(slot);
    if (touch.isOver())
        drop(slot, *item, touch);
    else
        drag(touched, slot, *item, touch);
}

void InventoryScreen::drag(const Element& grip, int slot, const Item& item, const TouchEvent& touch) {
    // The first event makes the picture almost unseen, and a later one reveals it and hides the
    // item in its slot. A short press therefore does not flash a drag picture.
    if (!dragImage_) {
        dragImage_ = Inventory_GetItemIcon(item.id);
        dragImage_->alpha = unseen;
        scene.getVisual()->insert(dragImage_);
    } else {
        slotElement("item", slot).hide();
        dragImage_->alpha = 1;
        const double reach = 0.9 * element("centre").getBounds().width();
        // Dragging the large icon, or moving far enough from the centre, uncovers the room. With a
        // centre 200 wide the limit is a distance of 180.
        if (isLargeIcon(grip) || distance(touch.position(), display::contentCentre()) > reach)
            hide();
        // Faded until highlightItem() below finds an item or the drag's own slot under the touch.
        if (touch.phase == TouchPhase::Moved)
            element("highlight").getVisual()->alpha = unseen;
    }
    // Holding still for holdTime also uncovers the room, without any movement. An earlier timer is
    // cancelled so that it cannot hide the screen during this touch.
    if (touch.phase == TouchPhase::Began) {
        holdTimer_.cancel();
        holdTimer_ = scope.keep(Scene_NewTimer(
            holdTime, [this] { hide(); }, 1, "inventoryHoldToSelect"));
    }
    dragImage_->setPosition(touch.position());
    dragImage_->toFront();

    // highlightItem() hides the underlay it covers, so all are brought back before the lookup
    // below, which may need to find one.
    scene.showElements("underlay");
    if (!isVisible_)
        return;
    const Element& below = scene.getElementAtPosition(touch.position());
    // The dragged item's own sprite is hidden, so its slot is recognised by the underlay; other
    // slots count only by their item.
    if (below.is("underlay") && slotNumber(below) == slot)
        highlightItem(item.id);
    else if (const auto other = itemIn(slotNumber(below)); other && below.is("item"))
        highlightItem(other->id);
}

void InventoryScreen::drop(int slot, const Item& item, const TouchEvent& touch) {
    holdTimer_.cancel();
    slotElement("item", slot).show();
    highlightItem(item.id);
    dragImage_->removeSelf();

    // A hidden screen means that the item was dragged into the room.
    if (!isVisible_) {
        const Point travel = touch.position() - touch.start();
        // A travel of (8, -9) does nothing, while (12, 0) uses the item.
        if (std::abs(travel.x) > dragSlack || std::abs(travel.y) > dragSlack)
            useItem(item, touch.position());
        return;
    }
    const Element& target = scene.getElementAtPosition(touch.position());
    // The split element is tested first. Dropping an item on itself, or on an empty slot, changes
    // nothing.
    if (target.is("split"))
        splitItem(item.id);
    else if (const auto other = itemIn(slotNumber(target)); other && target.is("item") && other->id != item.id)
        combineItems(item.id, other->id);
}

void InventoryScreen::splitItem(const std::string& id) {
    const ItemDefinition* item = Inventory_GetItemDefinition(id);
    if (!item)
        return;
    if (const auto parts = Inventory_SplitItem(*item); !parts.empty()) {
        // refresh() goes back to page 1 and presents an item of its own choice, so the new part
        // has to be presented after it.
        refresh();
        presentItem(parts.back());
    }
}

void InventoryScreen::combineItems(const std::string& first, const std::string& second) {
    const ItemDefinition* dragged = Inventory_GetItemDefinition(first);
    const ItemDefinition* target = Inventory_GetItemDefinition(second);
    if (!dragged || !target)
        return;
    // An empty result leaves the screen as it was. The new item's id is copied into the timer,
    // because `made` is gone by the time it runs.
    if (const auto made = Inventory_CombineItems(*dragged, *target); !made.empty()) {
        refresh();
        // The press that ends this touch selects whatever has moved into its slot; the new item is shown after that.
        scope.keep(Scene_NewTimer(1, [this, id = made.front()] { presentItem(id); }));
    }
}

void InventoryScreen::useItem(const Item& item, Point at) {
    Scene* room = Game_GetCurrentScene();
    if (!room)
        return;
    Game_RemoveSceneBlocker();
    std::optional<ItemUse> answer;
    // The targets are asked in turn until one counts the item as used. Each answer replaces the
    // one before, so after the loop `answer` belongs to the last target asked.
    for (Element* target : room->getElementsAtPosition(at)) {
        if (target->field("ignoredByItems"))
            continue;
        answer = room->onItemUse(*target, item);
        if (answer && answer->countsAsUsed())
            break;
        if (answer && answer->message)
            Hud_CreateMessage(*answer->message, refusalTime);
    }
    // The last refusal is said once more.
    if (answer && !answer->countsAsUsed() && answer->message)
        Hud_CreateMessage(*answer->message, refusalTime);
    // The inventory closes whether the item was used or refused.
    closeScreen();
}

void InventoryScreen::hide() {
    // drag() can call this again and again during one drag, so the event and the fade are tied to
    // the change from visible to hidden.
    if (isVisible_)
        runtime::dispatch(event::InventoryHidden{});
    Game_ShowFloatingDisplayObjects();
    // Moved to the stage before the scene is hidden, or the dragged picture would vanish with it.
    display::stage()->insert(dragImage_);
    scene.hide();
    if (std::exchange(isVisible_, false))
        fadeBackdrop(unseen);
}

void InventoryScreen::show() {
    // Sets the flag and announces the change in one step, so that showing a visible screen sends
    // no second event.
    if (!std::exchange(isVisible_, true))
        runtime::dispatch(event::InventoryShown{});
    Game_HideFloatingDisplayObjects();
    scene.getVisual()->insert(dragImage_);
    scene.show();
    fadeBackdrop(1);
    updateObjective();
}

void InventoryScreen::fadeBackdrop(double alpha) {
    // A fade still running is cancelled first, so that hiding and showing in quick succession do
    // not pull the alpha both ways.
    transition::cancel(backdrop_);
    Scene_NewTransition(backdrop_, {.time = fadeTime, .alpha = alpha});
}

} // namespace adventure
