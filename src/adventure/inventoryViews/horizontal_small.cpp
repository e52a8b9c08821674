/*
 * Shows the inventory as a bar that slides in from the bottom edge, with a page of icons, paging
 * buttons and an optional combine button. `open` builds the display objects and `close` destroys
 * them, at once or after the slide, while the selection and the modes live in `inventory_`.
 * `refresh` rebuilds the icons from the items held and ends by clearing the selection. A released
 * icon goes through `releaseIcon`, which selects, deselects, combines or examines. Close-ups are
 * floating objects outside the bar, so they stay when it closes.
 */
#include "adventure/inventoryViews/horizontal_small.hpp"

#include "adventure/content.hpp"
#include "adventure/managers/fonts/callbacks.hpp"
#include "adventure/script.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/input/input.hpp"

namespace adventure {
namespace {

// Offsets from the middle of the bar. The length of this list is also the page size, so adding a
// position changes the paging.
constexpr std::array iconPositions = {-112.0, -68.0, -23.0, 21.0, 66.0, 111.0};
constexpr int iconsPerPage = iconPositions.size();
constexpr double buttonX = 154;
constexpr int examineScatter = 25;

const Json& settings() {
    return Config_GetValue("inventory");
}

Size sizeIn(const Json& record) {
    return {json::get(record, "width", 0.0), json::get(record, "height", 0.0)};
}

FilePath picture(const std::string& folder, const std::string& file) {
    return {content::localisedPicture(content::directory + "images/" + folder + "/" + file)};
}

// Takes every touch, and acts when one ends.
void onRelease(const Visual& object, Action action) {
    object->onTouch.add([action = std::move(action)](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Ended)
            action();
        return true;
    });
}

// The alpha is looked up apart from the colour: a list of three numbers keeps the fallback's
// alpha, so [1, 0, 0] over black at 0.85 gives red at 0.85.
Colour colourIn(const Json& list, Colour fallback) {
    const Colour colour = Colour::fromJson(list).value_or(fallback);
    return colour.withAlpha(json::as<double>(json::at(list, 3)).value_or(fallback.alpha));
}

Visual newNameLabel(const std::string& name) {
    const Json& style = json::at(settings(), "views", "horizontalSmall", "itemName");
    const TextHandle text = display::newText({
        .text = Language_Translate(name),
        .font = Fonts_GetFont(json::get(settings(), "itemNameFont", "")).value_or("HelveticaBold"),
        .fontSize = json::get(settings(), "itemNameFontSize", 14.0),
    });
    text->fill = colourIn(json::at(style, "fontColour"), colours::white);

    // With the default limits, a text 100 wide wants 120 and gets 200, one of 250 gets 300, and
    // one of 320 wants 384 and gets 350.
    const double wanted = std::max(text->width() * 1.2, json::get(style, "minWidth", 200.0));
    const Size size{std::min(wanted, json::get(style, "maxWidth", 350.0)),
                    json::get(json::at(style, "back"), "height", 30.0)};
    const ShapeHandle back = display::newRoundedRect({}, size, 5);
    back->fill = colourIn(json::at(style, "back", "colour"), colours::black.withAlpha(0.85));
    back->stroke = colourIn(json::at(style, "stroke", "colour"), colours::white);
    back->strokeWidth = json::get(json::at(style, "stroke"), "width", 2.0);

    const GroupHandle label = display::newGroup();
    label->insert(back);
    label->insert(text);
    // Placed relative to the bar, not to the chosen icon. A label 30 high without "offsetY" stands
    // at y -54.
    label->y = -1.8 * label->height() + json::get(style, "offsetY", 0.0);
    return label;
}

// Only sets a mark on the entry in the game's list; nothing is removed here. Marks that are
// already set stay set.
void markForRemoval(const Visual& object) {
    for (FloatingObject& floating : Game_GetFloatingDisplayObjects())
        floating.removeMe |= floating.object == object;
}

// A close-up may be pushed aside, but never so far that it cannot be pulled back.
bool dragCloseUp(const TouchEvent& touch) {
    const Visual& image = touch.target;
    // A touch that began elsewhere and moves onto the image must not drag it, so later phases
    // count only with focus.
    if (touch.phase != TouchPhase::Began && !input::hasFocus(image, touch))
        return false;
    input::drag(image, touch);
    image->alpha = touch.isOver() ? 1 : 0.5;
    const Size screen = display::contentSize();
    const Size reach{screen.width + image->width() / 2, screen.height + image->height() / 2};
    image->setPosition(Utils::constrainPosition(image->position(), Bounds::around(display::contentCentre(), reach)));
    return true;
}

} // namespace

// Both pictures stay in place, and only their alpha changes. For the paging buttons, highlighted
// also means usable: `turnPage` ignores a button that is not.
void InventoryBar::Button::setHighlighted(bool on) const {
    plain->alpha = on ? 0 : 1;
    highlighted->alpha = on ? 1 : 0;
}

void InventoryBar::open() {
    // A bar that is still sliding out counts as closed but has its objects left. Opening then
    // would replace `group_` before `destroyVisual` has removed the old one.
    if (isOpen_ || slide_.isActive())
        return;
    // Must be set before `createVisual`, whose call of `refresh` does nothing while the bar counts
    // as closed.
    isOpen_ = true;
    createVisual();
    const double offset = json::get(json::at(settings(), "bar"), "yOffset", 0.0);
    // On a screen 320 high, a bar 60 high comes to rest with its centre at y 290.
    slideTo(display::contentSize().height - back_->height() / 2 + offset);
    Audio_PlaySound("inventoryOpen");
}

void InventoryBar::close(bool immediate) {
    // Holds for an immediate close too: during a slide it is ignored.
    if (!isOpen_ || slide_.isActive())
        return;
    // Saved before the next line clears the selection.
    selectedBeforeClosing_ = inventory_.getCurrentlySelectedItem();
    inventory_.setCurrentlySelectedItem(std::nullopt);
    isOpen_ = false;
    if (immediate)
        destroyVisual();
    else
        slideTo(display::contentSize().height + back_->height() / 2, [this] { destroyVisual(); });
    Hud_RemoveCurrentMessage();
    Audio_PlaySound("inventoryClose");
}

void InventoryBar::slideTo(double y, Action onArrived) {
    const double time = json::get(settings(), "transitionTime", 150.0);
    slide_ =
        transition::to(group_, {.time = time, .y = y, .easing = easing::inOutQuad, .onComplete = std::move(onArrived)});
}

void InventoryBar::createVisual() {
    group_ = display::newGroup();
    const Json& bar = json::at(settings(), "bar");
    back_ = display::newImageRect(picture("hud/inventory", json::get(bar, "path", "")), sizeIn(bar));
    // Touches on the bar between the icons end here and do not reach what lies beneath.
    back_->onTouch.add([](const TouchEvent&) { return true; });
    group_->insert(back_);
    // Starts just below the screen: a bar 60 high on a screen 320 high begins at y 350.
    group_->setPosition({display::contentCentre().x, display::contentSize().height + back_->height() / 2});

    const Json& buttons = json::at(settings(), "buttons");
    next_ = newButton(json::at(buttons, "next"), {buttonX, 0}, [this] { turnPage(next_, 1); });
    previous_ = newButton(json::at(buttons, "previous"), {-buttonX, 0}, [this] { turnPage(previous_, -1); });
    if (json::get(settings(), "examineItems", false))
        inventory_.enableExamineMode();
    if (json::get(settings(), "combineItems", false)) {
        const Json look = {{"default", "combineItems-default.png"},
                           {"highlighted", "combineItems-highlighted.png"},
                           {"width", 29},
                           {"height", 40}};
        combine_ = newButton(look, {buttonX, -40}, [this] { toggleCombineMode(); });
        combine_.group->rotation = -90;
        combine_.setHighlighted(false);
    }
    // Comes after the paging buttons are made, since `refresh` sets their highlights.
    refresh();
}

void InventoryBar::destroyVisual() {
    destroyIcons();
    group_->removeSelf();
}

void InventoryBar::destroyIcons() {
    for (const Icon& icon : std::exchange(icons_, {}))
        icon.image->removeSelf();
}

InventoryBar::Button InventoryBar::newButton(const Json& look, Point position, Action action) {
    const auto face = [&](std::string_view key) {
        return display::newImageRect(picture("inventory/buttons", json::get(look, key, "")), sizeIn(look));
    };
    Button button{group_->add<GroupObject>(), face("default"), face("highlighted")};
    button.group->insert(button.plain);
    button.group->insert(button.highlighted);
    button.group->setPosition(position + Point{json::get(look, "xOffset", 0.0), json::get(look, "yOffset", 0.0)});
    onRelease(button.group, std::move(action));
    return button;
}

void InventoryBar::turnPage(const Button& button, int step) {
    // This check keeps `page_` within range, because `refresh` highlights a paging button only if
    // there is a page on that side.
    if (!button.isHighlighted())
        return;
    page_ += step;
    refresh();
    Audio_PlaySound("inventoryChangePage");
}

void InventoryBar::toggleCombineMode() {
    if (combine_.isHighlighted())
        inventory_.disableCombineMode();
    else
        inventory_.enableCombineMode();
    // Asks the inventory for the mode instead of assuming that the switch took effect.
    combine_.setHighlighted(inventory_.isCombineModeEnabled());
}

void InventoryBar::refresh() {
    if (!isOpen_)
        return;
    destroyIcons();
    const std::vector<Item> held = inventory_.getItems();
    const int count = static_cast<int>(held.size());
    // Rounds up: 13 items give (13 + 5) / 6 = 3 pages, 12 give 2, and none give 0.
    const int pageCount = (count + iconsPerPage - 1) / iconsPerPage;

    // Pages count from 1, so page 2 starts at index 6. If items have gone and the page lies past
    // the end, `count - first` is negative or 0 and no icon is made, but "previous" still leads
    // back.
    const int first = (page_ - 1) * iconsPerPage;
    for (int slot = 0; slot < std::min(iconsPerPage, count - first); ++slot) {
        const std::string& id = held[first + slot].id;
        const Visual image = inventory_.getItemIcon(id);
        // An item without an icon leaves its slot empty; the others do not move up.
        if (!image)
            continue;
        image->setPosition({iconPositions[slot], back_->y});
        Utils::applyNamedFilter(image, "inventory");
        // Puts a close-up away at any phase of the touch, while the second listener waits for the
        // release.
        image->onTouch.add([this](const TouchEvent&) { removeExamineImages(); });
        onRelease(image, [this, icon = Icon{id, image}] { releaseIcon(icon); });
        group_->insert(image);
        icons_.push_back({id, image});
    }
    next_.setHighlighted(page_ < pageCount);
    previous_.setHighlighted(page_ > 1);
    // The highlight and the name label belong to an icon that has just been replaced, so they go,
    // and the selection and the message with them.
    deselectIcon();
}

// A copy, since the listener that holds the icon may go during the call.
void InventoryBar::releaseIcon(Icon icon) { // NOLINT(performance-unnecessary-value-param)
    const ItemDefinition* touched = inventory_.getItemDefinition(icon.id);
    // Both definitions are fetched before `selectIcon` changes the selection, so that combining
    // still has the earlier item.
    const ItemDefinition* selected = inventory_.getItemDefinition(inventory_.getCurrentlySelectedItem().value_or(""));
    if (!touched)
        return;
    // Compares names, not ids: with one of two items of the same name selected, touching the other
    // deselects too. In examine mode this is passed over, and a second touch on the same item
    // opens its close-ups.
    if (selected && selected->name == touched->name && !inventory_.isExamineModeEnabled())
        return deselectIcon();
    if (selected == touched)
        return examineItem(*touched);
    selectIcon(icon);
    if (!selected)
        return;
    if (inventory_.isCombineModeEnabled())
        inventory_.combineItems(*selected, *touched);
    else
        selectIcon(icon);
}

// Finds only items on the page now shown; for others it gives false and changes nothing.
bool InventoryBar::selectItem(const std::string& id) {
    const auto icon = std::ranges::find(icons_, id, &Icon::id);
    if (icon == icons_.end())
        return false;
    selectIcon(*icon);
    Audio_PlaySound("inventorySelectItem");
    return true;
}

void InventoryBar::selectIcon(Icon icon) {
    const ItemDefinition* item = inventory_.getItemDefinition(icon.id);
    if (!item)
        return;
    removeExamineImages();
    // Must come before the new selection, highlight and message, because it clears all three.
    deselectIcon();
    inventory_.setCurrentlySelectedItem(icon.id);

    highlight_ = display::newImageRect(picture("hud/inventory", "itemHighlight.png"), {37, 37});
    highlight_->setPosition(icon.image->position());
    group_->insert(highlight_);
    nameLabel_ = newNameLabel(item->name);
    group_->insert(nameLabel_);
    // The message moves its icon into its own group, so it asks the inventory for one and is not
    // handed `icon.image`.
    Hud_ShowItemDescription(item->description, {inventory_.getItemIcon(icon.id), true});
    Audio_PlaySound("inventorySelectItem");
    // Stays last: examining closes the bar, which clears the selection and removes the message
    // shown above.
    if (!item->examine.empty())
        examineItem(*item);
}

void InventoryBar::deselectIcon() {
    nameLabel_->removeSelf();
    highlight_->removeSelf();
    inventory_.setCurrentlySelectedItem(std::nullopt);
    Hud_RemoveCurrentMessage();
}

void InventoryBar::examineItem(const ItemDefinition& item) {
    removeExamineImages();
    close();
    // A single picture stands exactly in the centre. Several are each shifted by up to 25 either
    // way on both axes, so that they do not cover one another exactly.
    const auto scatter = [&] { return item.examine.size() > 1 ? rng::integer(-examineScatter, examineScatter) : 0.0; };
    for (const auto& record : std::vector(item.examine)) {
        showExamineImage(record, {scatter(), scatter()});
        if (record.isFullScreen)
            Inventory_Close();
    }
}

void InventoryBar::showExamineImage(const ItemDefinition::ExamineImage& record, Point offset) {
    const FilePath file = picture("inventory/examine", record.file);
    // Without a size in the record the picture is shown at its own size.
    const Visual image = record.size ? display::newImageRect(file, *record.size) : display::newImage(file);
    if (!image)
        return;
    image->setPosition(display::contentCentre() + offset);
    Game_AddFloatingDisplayObject(image);
    examineImage_ = image;

    // Marks its own image by itself, because `examineImage_` remembers only the last of several.
    const auto putAway = [this, image] {
        markForRemoval(image);
        removeExamineImages();
    };
    // The touch that asked for the close-up must not also put it away.
    image->own(timer::performWithDelay(100, [image, putAway, canBeDragged = record.canBeDragged] {
        if (canBeDragged)
            image->onTouch.add(dragCloseUp);
        else
            onRelease(image, putAway);
        // For a close-up that can be dragged, a tap is the way to put it away, as its release only
        // ends the drag.
        image->onTap.add([putAway](const TapEvent&) {
            putAway();
            return true;
        });
    }));
}

void InventoryBar::removeExamineImages() {
    markForRemoval(std::exchange(examineImage_, nullptr));
}

} // namespace adventure
