#pragma once

#include "adventure/item.hpp"
#include "adventure/manager.hpp"
#include "adventure/managers/inventory/item_definition.hpp"
#include "platform/display/group.hpp"

namespace adventure {

class InventoryBar;

namespace managers {

/// What the player carries and has ever picked up, and the screen that shows it.
class Inventory : public ManagerOf<Inventory> {
public:
    /// What a touch on a second icon of the inventory bar does.
    enum class Mode { None = 1, Examine, Combine };

    Inventory();
    ~Inventory() override;

    void addItem(const std::string& id, bool silent = false);
    void addAllItems();
    void removeItem(const std::string& id);
    void removeAllItems();
    bool hasItem(const std::string& id) const { return items_.contains(id); }
    bool hasItemBeenPickedUp(const std::string& id) const { return pickedUpItems_.contains(id); }
    /// Newest first.
    std::vector<Item> getItems() const;
    int getCollectedItemCount() const;

    const ItemDefinition* getItemDefinition(const std::string& id) const;
    Visual getItemIcon(const std::string& id) const;
    GroupHandle getExamineImages() const;

    /// These two give the items that were made; none when nothing happened. They take copies, since the scene's hook
    /// may change the branch.
    std::vector<std::string> combineItems(ItemDefinition first, ItemDefinition second);
    std::vector<std::string> splitItem(ItemDefinition item);

    void selectItem(const std::string& id);
    const OptionalText& getCurrentlySelectedItem() const { return selectedItem_; }
    void setCurrentlySelectedItem(OptionalText id) { selectedItem_ = std::move(id); }

    void open();
    void close(Action onClosed = {});
    /// False from `close` on, a frame before the screen goes.
    bool isOpen() const { return isOpen_; }

    InventoryBar& getView() const { return *view_; }
    Mode getCurrentMode() const { return mode_; }
    void setCurrentMode(Mode mode) { mode_ = mode; }
    void enableExamineMode() { mode_ = Mode::Examine; }
    void disableExamineMode() { mode_ = Mode::None; }
    bool isExamineModeEnabled() const { return mode_ == Mode::Examine; }
    void enableCombineMode() { mode_ = Mode::Combine; }
    void disableCombineMode() { mode_ = Mode::None; }
    bool isCombineModeEnabled() const { return mode_ == Mode::Combine; }

    void update();
    void save() const;
    void load();
    void reset();
    /// Removes the flying icon and stops listening to the game.
    void cleanUp();
    /// Writes "inventoryStrings.txt" into the documents directory: the text keys of every item, for a translator.
    void writeOutDataForTranslations() const;

private:
    /// Item ids, and when each was last added in seconds since the epoch.
    using Times = std::map<std::string, std::int64_t>;

    void loadData();
    void announcePickup(const ItemDefinition& item);
    void flyIcon(const std::string& id);

    std::map<std::string, ItemDefinition> definitions_;
    Times items_;
    Times pickedUpItems_;
    OptionalText selectedItem_;
    bool isOpen_ = false;
    Mode mode_ = Mode::None;
    Visual flyingIcon_;
    std::unique_ptr<InventoryBar> view_;
    Scope listening_;
    Scope scope_;
};

} // namespace managers
} // namespace adventure
