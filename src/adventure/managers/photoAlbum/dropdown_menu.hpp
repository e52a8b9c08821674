#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/group.hpp"

namespace adventure {

/// Rows that unfold downwards from its origin. They take touches only while it is fully open. Every menu unfolds and
/// folds by the same two transitions of the scene, so that one menu's start stops the other's where it has got to.
class DropdownMenu : public GroupObject {
public:
    struct Params {
        Size row;
        /// One for each row, about the origin.
        std::vector<Visual> items;
        /// Of the rows' rectangles.
        double alpha = 1;
        /// Receives the row's position, from 1.
        std::function<void(int)> onPress;
    };

    DropdownMenu() = default;
    explicit DropdownMenu(Params params);

    bool isOpen() const { return isOpen_; }
    void open();
    void close();
    void destroy();

private:
    bool touch(const TouchEvent& event, const Visual& plate, int index);

    Params params_;
    bool isOpen_ = false;
    bool takesTouches_ = false;
};

} // namespace adventure
