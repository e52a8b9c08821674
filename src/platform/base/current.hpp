#pragma once

#include <stdexcept>

namespace platform {

/// Base of a service of which there is one at a time, and which free functions reach through `get`.
template <class Service>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return instance_ != nullptr; }

    static Service& get() {
        if (!instance_)
            throw std::logic_error("a service was used outside its lifetime");
        return static_cast<Service&>(*instance_);
    }

protected:
    Current() {
        if (instance_)
            throw std::logic_error("a service was made twice");
        instance_ = this;
    }
    ~Current() { instance_ = nullptr; }

private:
    static inline Current* instance_ = nullptr;
};

} // namespace platform
