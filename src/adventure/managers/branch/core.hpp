#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Knows which part of the game is current. Content tables and flags are kept by branch.
class Branch : public ManagerOf<Branch> {
public:
    static inline const std::string DEFAULT = "default";

    Branch() : ManagerOf("branch") {}

    void set(const OptionalText& name);
    const std::string& get() const { return current_; }

private:
    std::string current_ = DEFAULT;
};

} // namespace adventure::managers
