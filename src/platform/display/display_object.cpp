/*
 * Places an object in the tree and takes it out again. Coordinates climb parent by parent through
 * toParent and toContent, and contentToLocal inverts the result. Once removeSelf has marked an
 * object, own cancels the tasks it is given.
 */
#include "platform/display/display_object.hpp"

#include "platform/display/group.hpp"

namespace platform {

void DisplayObject::setPosition(Point to) {
    x = to.x;
    y = to.y;
}

Bounds DisplayObject::contentBounds() const {
    return toContent().apply(localBounds());
}

Point DisplayObject::contentToLocal(Point content) const {
    // A transform without an inverse, as with a scale of zero, leaves the point as it was.
    return toContent().inverse().value_or(Transform{}).apply(content);
}

bool DisplayObject::isShown() const {
    return !removed_ && isVisible && alpha > 0 && (!parent_ || parent_->isShown());
}

GroupHandle DisplayObject::parent() const {
    return parent_ ? GroupHandle(std::static_pointer_cast<GroupObject>(parent_->shared_from_this())) : nullptr;
}

void DisplayObject::toFront() {
    if (parent_)
        parent_->insert(handle());
}

void DisplayObject::toBack() {
    if (parent_)
        parent_->insertAt(0, handle());
}

void DisplayObject::removeSelf() {
    if (removed_)
        return;
    // Keeps the object alive while its parent lets go. The mark is set before that, so a nested
    // call returns at once.
    const auto self = shared_from_this();
    removed_ = true;
    if (parent_)
        parent_->detach(*this);
    onRemoved();
    transitions_.clear();
    tasks_.clear();
    onTouch.clear();
    onTap.clear();
    Clock::releaseAtFrameEnd(self);
}

Task DisplayObject::own(Task task) {
    if (removed_)
        task.cancel();
    return tasks_.keep(std::move(task));
}

Transform DisplayObject::toParent() const {
    const Transform placement = Transform::placement(position(), rotation, xScale, yScale);
    if ((anchorX == 0.5 && anchorY == 0.5) || !isAnchored())
        return placement;
    const Size size = localBounds().size();
    // Acts before scale and rotation: with anchorX 0 and width 100 the box moves 50 to the right,
    // so its left edge stands at the position.
    return placement * Transform::translation({(0.5 - anchorX) * size.width, (0.5 - anchorY) * size.height});
}

Transform DisplayObject::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

} // namespace platform
