#pragma once

#include "adventure/prelude.hpp"
#include "platform/base/current.hpp"

namespace adventure {

/// A service that the `Game` makes at start-up and keeps to the end. Its facade is its folder's `callbacks.hpp`.
class Manager {
public:
    virtual ~Manager() = default;

    const std::string& getName() const { return name_; }

protected:
    explicit Manager(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

/// Base of the manager class `T`, which `manager<T>()` reaches from its constructor on.
template <class T>
class ManagerOf : public Manager, public Current<T> {
protected:
    explicit ManagerOf(std::string name) : Manager(std::move(name)) {}
};

/// Throws when the manager has not been loaded yet.
template <class T>
T& manager() {
    return Current<T>::get();
}

} // namespace adventure
