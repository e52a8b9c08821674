#pragma once

#include "adventure/managers/inventory/core.hpp"
#include "platform/time/transition.hpp"

namespace adventure {

/// A smaller way to show the inventory: a strip of six icons that slides up from the bottom of the screen.
/// While it is closed, whatever the manager forwards to it does nothing.
class InventoryBar {
public:
    explicit InventoryBar(managers::Inventory& inventory) : inventory_(inventory) {}
    ~InventoryBar() { group_->removeSelf(); }

    /// Opening and closing are refused during a slide.
    void open();
    void close(bool immediate = false);
    bool isOpen() const { return isOpen_; }
    void update() { group_->toFront(); }
    void refresh();
    /// False when no icon shows the item.
    bool selectItem(const std::string& id);

    /// Closes the bar and shows the item's close-ups.
    void examineItem(const ItemDefinition& item);
    void removeExamineImages();
    /// None: close-ups are floating objects, which a photograph finds by itself.
    GroupHandle getExamineImages() const { return nullptr; }

private:
    /// Two pictures, of which one shows.
    struct Button {
        GroupHandle group;
        Visual plain;
        Visual highlighted;

        bool isHighlighted() const { return highlighted && highlighted->alpha == 1; }
        void setHighlighted(bool on) const;
    };

    struct Icon {
        std::string id;
        Visual image;
    };

    void createVisual();
    void destroyVisual();
    void destroyIcons();
    Button newButton(const Json& settings, Point position, Action onRelease);
    void turnPage(const Button& button, int step);
    void toggleCombineMode();
    void slideTo(double y, Action onArrived = {});

    void releaseIcon(Icon icon);
    void selectIcon(Icon icon);
    void deselectIcon();
    void showExamineImage(const ItemDefinition::ExamineImage& record, Point offset);

    managers::Inventory& inventory_;
    bool isOpen_ = false;
    int page_ = 1;
    Transition slide_;
    GroupHandle group_;
    Visual back_;
    Button next_;
    Button previous_;
    Button combine_;
    std::vector<Icon> icons_;
    Visual highlight_;
    Visual nameLabel_;
    Visual examineImage_;
    /// What was selected when the bar last closed.
    OptionalText selectedBeforeClosing_;
};

} // namespace adventure
