/*
 * Routes touches, taps and keys to their listeners. `touch` keeps an entry in `fingers_` for a
 * finger that is down, finds the path of objects under it, and offers the event along that path
 * until a listener takes it; what nobody takes goes to the runtime's own listeners. A focused
 * object gets the touch events instead of the path, but the tap at the end still goes by the path.
 * `drag` and the focus functions work on the same entries, so they have an effect only while the
 * finger is down.
 */
#include "platform/input/input.hpp"

#include "platform/display/mask.hpp"
#include "platform/display/stage.hpp"

#include <algorithm>
#include <ranges>

namespace platform {
namespace {

constexpr double tapSlack = 8;
constexpr double multiTapSlack = 20;
constexpr double multiTapTime = 400;

// `point` is in the coordinates of the object's parent.
void collectHits(const Visual& object, Point point, std::vector<Visual>& hits) {
    // A transform without an inverse, such as a scale of zero, leaves nothing to hit.
    // `isHitTestable` lets an invisible object be hit all the same.
    const auto toLocal = object->toParent().inverse();
    if (!toLocal || !(object->isHitTestable || (object->isVisible && object->alpha > 0)))
        return;
    const Point local = toLocal->apply(point);
    if (!Mask::letsThrough(*object, local))
        return;
    // A group is never a hit itself; it joins the path as a parent of one. Children go in reverse
    // because later ones are drawn on top, so `hits` runs from the top down.
    if (const GroupObject* group = object->asGroup()) {
        if (const auto clip = group->clip(); !clip || clip->contains(local)) {
            for (const Visual& child : std::views::reverse(group->children()))
                collectHits(child, local, hits);
        }
    } else if (object->isHitAt(local)) {
        hits.push_back(object);
    }
}

template <class Event>
void deliver(Event event, const std::vector<Visual>& path, Signal<Event> DisplayObject::*signal) {
    for (const Visual& object : path) {
        // An object that went while this finger was on it still shields what lay beneath.
        if (!object)
            return;
        event.target = object;
        if (((*object).*signal).dispatch(event))
            return;
    }
    event.target = nullptr;
    runtime::dispatch(event);
}

} // namespace

void InputRouter::touch(TouchPhase phase, Point position, int id) {
    if (phase == TouchPhase::Began) {
        // The same finger beginning twice means that its end was lost. Cancelling the old touch
        // first lets its listeners finish.
        if (fingers_.contains(id))
            touch(TouchPhase::Cancelled, position, id);
        // A finger that is turned away gets no entry, so its later moves and its end stop at the
        // lookup below.
        if (multitouch_ || fingers_.empty())
            fingers_[id] = {.start = position};
    }
    const auto found = fingers_.find(id);
    if (found == fingers_.end())
        return;
    found->second.position = position;
    // Straying is remembered: a finger that goes 9 units away and comes back no longer taps.
    found->second.hasStrayed |= distance(position, found->second.start) > tapSlack;
    // A copy, since a listener may change or erase the entry. A focus it sets now counts from the
    // finger's next event.
    const Finger finger = found->second;

    const TouchEvent event{phase, position.x, position.y, finger.start.x, finger.start.y, id};
    // Found before any listener runs, so the tap goes to what lay under the finger then, even if
    // the touch rearranges the display.
    const std::vector<Visual> path = input::pathAt(position);
    if (finger.focus) {
        TouchEvent focused = event;
        focused.target = finger.focus;
        finger.focus->onTouch.dispatch(focused);
    } else {
        deliver(event, path, &DisplayObject::onTouch);
    }

    // The entry stays until the last event is delivered, because `drag` looks it up to let go of
    // the focus.
    if (event.isOver())
        fingers_.erase(id);
    if (phase == TouchPhase::Ended && !finger.hasStrayed)
        tap(position, path);
}

void InputRouter::cancelTouches() {
    // Goes through a copy, as each cancelled touch erases its entry from `fingers_`.
    for (const auto& [id, finger] : std::map(fingers_))
        touch(TouchPhase::Cancelled, finger.position, id);
}

void InputRouter::tap(Point position, const std::vector<Visual>& path) {
    // Measured from the tap before, not the first: taps on one spot at 0, 300 and 600 count 1, 2
    // and 3.
    const bool follows =
        Clock::now() - lastTap_.time <= multiTapTime && distance(position, lastTap_.position) <= multiTapSlack;
    lastTap_ = {position, Clock::now(), follows ? lastTap_.count + 1 : 1};
    deliver(TapEvent{position.x, position.y, lastTap_.count}, path, &DisplayObject::onTap);
}

void InputRouter::key(const KeyEvent& event) {
    bool intercepted = runtime::dispatch(KeyInterceptEvent{event});
    // The release goes the way of its press, even when the press closed the alert or field that took it.
    if (event.phase == KeyPhase::Up)
        intercepted = interceptedKeys_.erase(event.keyName) > 0;
    else if (intercepted && !event.isRepeat)
        interceptedKeys_.insert(event.keyName);
    if (!intercepted && !event.isRepeat)
        runtime::dispatch(event);
}

void InputRouter::drag(const Visual& object, const TouchEvent& touch) {
    const auto found = fingers_.find(touch.id);
    if (found == fingers_.end())
        return;
    Finger& finger = found->second;
    if (touch.phase == TouchPhase::Began) {
        finger.focus = object;
        // Later positions are this one plus the finger's whole way, so no error builds up. An
        // object at (100, 50) whose finger goes from (10, 10) to (15, 30) lands at (105, 70).
        finger.draggedFrom = object->position();
    } else if (finger.focus == object && finger.draggedFrom) {
        if (touch.isOver())
            finger.focus = nullptr;
        else
            object->setPosition(*finger.draggedFrom + touch.position() - touch.start());
    }
}

void InputRouter::setFocus(int id, Visual object) {
    if (const auto finger = fingers_.find(id); finger != fingers_.end())
        finger->second.focus = std::move(object);
}

Visual InputRouter::focus(int id) const {
    const auto finger = fingers_.find(id);
    return finger == fingers_.end() ? nullptr : finger->second.focus;
}

namespace input {

void takeFocus(const Visual& object, const TouchEvent& touch) {
    InputRouter::get().setFocus(touch.id, object);
}

void releaseFocus(const TouchEvent& touch) {
    InputRouter::get().setFocus(touch.id, nullptr);
}

bool hasFocus(const Visual& object, const TouchEvent& touch) {
    // A finger without focus holds null, so a null object has to be ruled out before comparing.
    return object && InputRouter::get().focus(touch.id) == object;
}

void drag(const Visual& object, const TouchEvent& touch) {
    InputRouter::get().drag(object, touch);
}

void setMultitouch(bool on) {
    InputRouter::get().setMultitouch(on);
}

std::vector<Visual> pathAt(Point position) {
    std::vector<Visual> hits;
    collectHits(Stage::get().root, position, hits);
    std::vector<Visual> path;
    for (const Visual& hit : hits) {
        // The stage comes last of all, or it would take touches meant for what lies lower.
        for (Visual object = hit; object && object != display::stage(); object = object->parent()) {
            // A parent shared by several hits is listed once, after the topmost. With A above B in
            // a group G on the stage, the path is A, G, B, stage.
            if (std::ranges::find(path, object) == path.end())
                path.push_back(object);
        }
    }
    path.emplace_back(display::stage());
    return path;
}

} // namespace input
} // namespace platform
