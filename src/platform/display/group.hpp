#pragma once

#include "platform/display/display_object.hpp"

namespace platform {

/// Holds other display objects, the later ones on top. It is placed by its origin.
class GroupObject : public DisplayObject {
public:
    ~GroupObject() override;

    /// Moves the object here from wherever it was, on top of the others.
    void insert(const Visual& child);
    /// The same at an index from 0, the bottom.
    void insertAt(std::size_t index, const Visual& child);
    void removeChildren();
    /// Copy the list before a loop that moves or removes members.
    const std::vector<Visual>& children() const { return children_; }

    /// Makes a display object on top of this group.
    template <class T, class... Args>
    Handle<T> add(Args&&... args) {
        Handle<T> child(std::make_shared<T>(std::forward<Args>(args)...));
        insert(child);
        return child;
    }

    /// The part of its own coordinates outside which nothing is drawn or hit.
    virtual std::optional<Bounds> clip() const { return std::nullopt; }
    Bounds localBounds() const override;
    void draw(Canvas& canvas) const override;
    GroupObject* asGroup() override { return this; }

protected:
    bool isAnchored() const override { return false; }
    void onRemoved() override { removeChildren(); }

private:
    friend class DisplayObject;

    void detach(DisplayObject& child);
    bool isInside(const DisplayObject& other) const;

    std::vector<Visual> children_;
};

/// A group of a fixed size, centred on its origin, that clips what it holds.
class ContainerObject : public GroupObject {
public:
    explicit ContainerObject(Size size = {}) : size_(size) {}

    void setSize(Size size) override { size_ = size; }
    std::optional<Bounds> clip() const override { return localBounds(); }
    Bounds localBounds() const override { return Bounds::around({}, size_); }

protected:
    bool isAnchored() const override { return true; }

private:
    Size size_;
};

} // namespace platform
