/*
 * Keeps the children of a group in drawing order, each child's `parent_` pointing back at the
 * group that lists it. A child enters through insertAt, which first detaches it from its old
 * parent, so that it is in one list at a time.
 */
#include "platform/display/group.hpp"

#include "platform/render/canvas.hpp"

#include <algorithm>

namespace platform {

GroupObject::~GroupObject() {
    // A handle elsewhere can keep a child alive longer than the group, and its parent pointer must
    // not dangle.
    for (const Visual& child : children_)
        child->parent_ = nullptr;
}

void GroupObject::insert(const Visual& child) {
    insertAt(children_.size(), child);
}

void GroupObject::insertAt(std::size_t index, const Visual& child) {
    // The argument may be the very entry that is about to be erased.
    Visual moved = child;
    // Refusing an object that already holds this group, at whatever depth, keeps the chain of
    // parents from closing into a loop.
    if (!moved || isInside(*moved))
        return;
    if (isRemoved())
        return moved->removeSelf();
    if (moved->parent_)
        moved->parent_->detach(*moved);
    moved->parent_ = this;
    // The index counts after the child has left its old place: in a, b, c, insertAt(2, a) gives b,
    // c, a.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(moved));
}

void GroupObject::removeChildren() {
    while (!children_.empty())
        children_.back()->removeSelf();
}

Bounds GroupObject::localBounds() const {
    std::optional<Bounds> all;
    for (const Visual& child : children_) {
        const Bounds own = child->localBounds();
        if (own.size() == Size{})
            continue;
        const Bounds placed = child->toParent().apply(own);
        all = all ? all->united(placed) : placed;
    }
    return all.value_or(Bounds{});
}

void GroupObject::draw(Canvas& canvas) const {
    for (const Visual& child : children_)
        canvas.add(*child);
}

void GroupObject::detach(DisplayObject& child) {
    child.parent_ = nullptr;
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&](const Visual& member) { return member.shared().get() == &child; });
    // The base of a reverse iterator lies one past its element, hence the step.
    children_.erase(std::next(found).base());
}

bool GroupObject::isInside(const DisplayObject& other) const {
    return this == &other || (parent_ && parent_->isInside(other));
}

} // namespace platform
