/*
 * Keeps two maps from item id to time, one of what is held and one of what has been picked up
 * since the last reset, next to the item definitions of the current branch. Pickups, removals and
 * selections are dispatched as runtime events and passed to the inventory bar. addItem and
 * removeItem change memory only; save writes both maps to game flags and load replaces them from
 * there, driven by the saved, loaded, reset and branch events. Combining and splitting are built
 * from removeItem and addItem, and the screen is an overlay scene.
 */
#include "adventure/managers/inventory/core.hpp"

#include "adventure/content.hpp"
#include "adventure/events.hpp"
#include "adventure/game.hpp"
#include "adventure/hud/button_rules.hpp"
#include "adventure/inventoryViews/horizontal_small.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/inventory/item_pictures.hpp"
#include "adventure/scenes/inventory/scene.hpp"
#include "adventure/script.hpp"

namespace adventure::managers {
namespace {

const std::string overlayName = "inventory";
const std::string usualPickupSound = "inventoryPickupItem";
constexpr std::string_view itemsFlag = "inventory-items";
constexpr std::string_view pickedUpFlag = "inventory-pickedUpItems";
constexpr double pickupMessageTime = 2000;

bool isConfigured(std::string_view key) {
    return json::isSet(json::at(Config_GetValue("inventory"), key));
}

std::map<std::string, std::int64_t> readTimes(std::string_view flag) {
    const Value stored = Game_GetFlag(flag);
    std::map<std::string, std::int64_t> times;
    // A time that cannot be read as an integer becomes 0, so the item is still held but sorts as
    // the oldest.
    for (const auto& [id, time] : json::members(stored.json()))
        times[id] = json::as<std::int64_t>(time).value_or(0);
    return times;
}

// The HUD's tooltips follow these flags.
void noteForTooltips(const std::string& deed) {
    Game_SetFlag("InventoryFirst" + deed, true);
    if (Game_GetFlag("CombineTooltipShown"))
        Game_SetFlag("Inventory" + deed + "AfterCombineTooltip", true);
}

} // namespace

Inventory::Inventory() : ManagerOf("inventory"), view_(std::make_unique<InventoryBar>(*this)) {
    loadData();
    listening_.listen<event::GameSaved>([this](const auto&) { save(); });
    listening_.listen<event::GameLoaded>([this](const auto&) { load(); });
    listening_.listen<event::GameReset>([this](const auto&) { reset(); });
    listening_.listen<event::BranchSet>([this](const auto&) { loadData(); });
}

Inventory::~Inventory() {
    flyingIcon_->removeSelf();
}

// Unlike the other tables, a branch does not inherit the default branch's items.
void Inventory::loadData() {
    const Json table = content::readTable("inventory.dat");
    definitions_.clear();
    for (const auto& [id, record] : json::members(json::at(table, Branch_Get())))
        definitions_.emplace(id, ItemDefinition::read(id, record));
    load();
}

void Inventory::addItem(const std::string& id, bool silent) {
    if (hasItem(id))
        return;
    items_[id] = pickedUpItems_[id] = Clock::epochSeconds();
    const ItemDefinition* item = getItemDefinition(id);
    // Copied before the dispatch: item points into definitions_, which loadData clears if a
    // listener changes the branch.
    const std::string sound = item ? item->pickupSound.value_or(usualPickupSound) : usualPickupSound;
    if (item && !silent)
        announcePickup(*item);
    runtime::dispatch(event::ItemPickedUp{id});
    view_->refresh();
    if (!silent)
        Audio_PlaySound(sound);
}

void Inventory::announcePickup(const ItemDefinition& item) {
    // Captures a copy of the item, since the message may appear from a timer after definitions_
    // has been reloaded.
    const auto showMessage = [item] {
        const Visual icon = isConfigured("showItemIconInPickupMessage") ? newItemIcon(item) : nullptr;
        Hud_CreateMessage(item.pickup, pickupMessageTime, {icon, true});
    };
    if (isOpen_)
        Scene_NewTimer(10, showMessage);
    else
        showMessage();
    if (isConfigured("showAnimatedItemIconInCentreOfScreen"))
        flyIcon(item.id);
}

void Inventory::flyIcon(const std::string& id) {
    flyingIcon_->removeSelf();
    flyingIcon_ = newAnimatedItemIcon(id);
    if (!flyingIcon_)
        return;
    Game_GetCurrentSceneVisual()->insert(flyingIcon_);
    flyingIcon_->setPosition(display::contentCentre());
    Game_AddFloatingDisplayObject(flyingIcon_);
    // The icon rests for 3 seconds, then shrinks and fades towards the bottom left corner for 1
    // second. The callback holds this very icon, so it cannot remove a newer one that flyingIcon_
    // has since taken.
    Scene_NewTransition(flyingIcon_, {
                                         .time = 1000,
                                         .delay = 3000,
                                         .x = 0,
                                         .y = display::contentSize().height,
                                         .xScale = 0.01,
                                         .yScale = 0.01,
                                         .alpha = 0,
                                         .onComplete = [icon = flyingIcon_] { icon->removeSelf(); },
                                     });
}

void Inventory::addAllItems() {
    // Loops over a copy because addItem dispatches an event, and a branch change in a listener
    // would clear definitions_ during the loop.
    for (const auto& [id, item] : std::map(definitions_))
        addItem(id);
    save();
}

// pickedUpItems_ keeps the id, so hasItemBeenPickedUp stays true. The event goes out even when the
// item was not held.
void Inventory::removeItem(const std::string& id) {
    items_.erase(id);
    runtime::dispatch(event::ItemRemoved{id});
    view_->refresh();
}

void Inventory::removeAllItems() {
    items_.clear();
    save();
}

std::vector<Item> Inventory::getItems() const {
    std::vector<Item> held;
    for (const auto& [id, time] : items_)
        held.push_back({id, time});
    // Items added in the same second stay in id order, as the map gave them: a and b at 100 and c
    // at 105 come out as c, a, b.
    std::ranges::stable_sort(held, std::greater{}, &Item::time);
    return held;
}

int Inventory::getCollectedItemCount() const {
    // Counts definitions of the current branch, so pickups without a definition there are left
    // out.
    const auto isCollected = [this](const auto& entry) { return hasItemBeenPickedUp(entry.first); };
    return static_cast<int>(std::ranges::count_if(definitions_, isCollected));
}

const ItemDefinition* Inventory::getItemDefinition(const std::string& id) const {
    const auto found = definitions_.find(id);
    return found == definitions_.end() ? nullptr : &found->second;
}

Visual Inventory::getItemIcon(const std::string& id) const {
    const ItemDefinition* item = getItemDefinition(id);
    return item ? newItemIcon(*item) : nullptr;
}

GroupHandle Inventory::getExamineImages() const {
    return view_->getExamineImages();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): copies, as combining removes the items they may belong to.
std::vector<std::string> Inventory::combineItems(ItemDefinition first, ItemDefinition second) {
    // The second item's rules are asked only when the first has no list. If the first lists only
    // rope and the second is a hook, nothing is made, even if the hook has a rule for the first.
    const auto* rule = first.combine ? first.ruleFor(second.id) : second.ruleFor(first.id);
    if (!rule || rule->create.empty())
        return {};
    for (const std::string& id : {first.id, second.id}) {
        // Without keep both items go; if keep names the first, only the second is removed. A keep
        // that matches neither also uses up both.
        if (rule->keep != id)
            removeItem(id);
    }
    // Silent, so one sound at the end stands for the whole combination. A product already held is
    // skipped by addItem but still returned.
    for (const std::string& id : rule->create)
        addItem(id, true);
    selectItem(rule->create.front());
    if (Scene* scene = Game_GetCurrentScene())
        scene->onItemCombine();
    Audio_PlaySound(usualPickupSound);
    return rule->create;
}

std::vector<std::string> Inventory::splitItem(ItemDefinition item) {
    if (item.split.empty())
        return {};
    removeItem(item.id);
    for (const std::string& id : item.split)
        addItem(id, true);
    selectItem(item.split.back());
    if (Scene* scene = Game_GetCurrentScene())
        scene->onItemSplit();
    return item.split;
}

void Inventory::selectItem(const std::string& id) {
    runtime::dispatch(event::ItemSelected{id});
    view_->selectItem(id);
}

void Inventory::open() {
    // During a load the screen would be refused, and the inventory would count as open with nothing to close.
    if (Game_IsOverlaySceneLoaded(overlayName) || Game::get().scenes.isLoadingScene())
        return;
    noteForTooltips("Opened");
    isOpen_ = true;
    Audio_PlaySound("inventoryOpen");
    buttonRules::putWaysOutAway();
    const std::string layout = json::get(Config_GetValue("inventory"), "layout", "inventory");
    Game_LoadOverlayScene(overlayName, {}, Game_GetLayoutsDirectory() + layout, InventoryScreen::path);
}

void Inventory::close(Action onClosed) {
    if (!Game_IsOverlaySceneLoaded(overlayName))
        return;
    noteForTooltips("Closed");
    isOpen_ = false;
    buttonRules::bringWaysOutBack();
    Game_RemoveSceneBlocker();
    // The overlay goes a millisecond later, while isOpen_ and the buttons have already changed;
    // onClosed runs after the overlay was told to close.
    scope_.keep(timer::performWithDelay(1, [onClosed = std::move(onClosed)] {
        Game_CloseOverlayScene(overlayName);
        if (onClosed)
            onClosed();
    }));
}

void Inventory::update() {
    view_->update();
}

void Inventory::save() const {
    Game_SetFlag(itemsFlag, items_);
    Game_SetFlag(pickedUpFlag, pickedUpItems_);
}

void Inventory::load() {
    items_ = readTimes(itemsFlag);
    pickedUpItems_ = readTimes(pickedUpFlag);
}

void Inventory::reset() {
    flyingIcon_->removeSelf();
    items_.clear();
    pickedUpItems_.clear();
    // Written at once, so that a later load does not bring back the old items from the flags.
    save();
}

void Inventory::cleanUp() {
    flyingIcon_->removeSelf();
    listening_.clear();
}

void Inventory::writeOutDataForTranslations() const {
    std::string lines;
    for (const auto& [id, item] : definitions_) {
        // The key begins with the opening quote and each line adds the closing one: lamp gives
        // "Item_Lamp_Name":"NAME".
        const std::string key = "\"Item_" + Utils::capitaliseFirstLetterOfString(id);
        lines += key + "_Name\":\"NAME\",\n";
        lines += key + "_Description\":\"DESCRIPTION\",\n";
        lines += key + "_OnPickup\":\"ONPICKUP\",\n\n";
    }
    Utils::writeFile("inventoryStrings.txt", lines);
}

} // namespace adventure::managers
