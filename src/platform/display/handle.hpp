#pragma once

#include "platform/time/clock.hpp"

#include <concepts>
#include <memory>

namespace platform {

/// A reference to a display object that is always safe to use. It is false when it is null or its object has been
/// removed, and whatever is then done through it has no effect on the screen.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::shared_ptr<T> object) : object_(std::move(object)) {}

    template <class Derived>
    requires std::derived_from<Derived, T> Handle(const Handle<Derived>& other) : object_(other.shared()) {}

    explicit operator bool() const { return object_ && !object_->isRemoved(); }
    T* operator->() const { return object_ ? object_.get() : standIn(); }
    T& operator*() const { return *operator->(); }

    /// The same object as another type, or null when it is not one.
    template <class Other>
    Handle<Other> as() const {
        return Handle<Other>(std::dynamic_pointer_cast<Other>(object_));
    }

    /// Tells a handle to a removed object from one that never had any.
    bool wasSet() const { return object_ != nullptr; }
    const std::shared_ptr<T>& shared() const { return object_; }

    template <class Other>
    bool operator==(const Handle<Other>& other) const {
        return object_ == other.shared();
    }

private:
    // A null handle behaves like one to a removed object by pointing at a fresh one, which lasts for the frame.
    static T* standIn() {
        const auto object = std::make_shared<T>();
        object->removeSelf();
        return object.get();
    }

    std::shared_ptr<T> object_;
};

} // namespace platform
