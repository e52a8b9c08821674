#pragma once

#include "platform/display/display_object.hpp"
#include "platform/input/events.hpp"

#include <map>
#include <set>

namespace platform {

/// Turns what the host reports of fingers and keys into touches, taps and key events.
class InputRouter : public Current<InputRouter> {
public:
    void touch(TouchPhase phase, Point position, int id = 0);
    void cancelTouches();
    bool isDown() const { return !fingers_.empty(); }
    void key(const KeyEvent& event);

    void drag(const Visual& object, const TouchEvent& touch);
    void setFocus(int id, Visual object);
    Visual focus(int id) const;
    void setMultitouch(bool on) { multitouch_ = on; }

private:
    struct Finger {
        Point start;
        Point position;
        bool hasStrayed = false;
        Visual focus;
        std::optional<Point> draggedFrom;
    };

    struct LastTap {
        Point position;
        double time = 0;
        int count = 0;
    };

    void tap(Point position, const std::vector<Visual>& path);

    std::map<int, Finger> fingers_;
    std::set<std::string> interceptedKeys_;
    LastTap lastTap_;
    bool multitouch_ = false;
};

namespace input {

/// Sends the rest of the touch to the object alone, wherever the finger goes. Focus ends with the touch or the object.
void takeFocus(const Visual& object, const TouchEvent& touch);
void releaseFocus(const TouchEvent& touch);
bool hasFocus(const Visual& object, const TouchEvent& touch);

/// For an object's touch listener: makes the object follow the finger, holding the focus meanwhile.
void drag(const Visual& object, const TouchEvent& touch);

/// While it is off, as at the start, a second finger is ignored.
void setMultitouch(bool on);

/// Who would be offered a touch at a point, in order: each object under it from the top down, then its parents.
std::vector<Visual> pathAt(Point position);

} // namespace input
} // namespace platform
