/*
 * Keeps sprite records in one JSON object keyed by name; adding a name again replaces its earlier
 * record.
 */
#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Sprite records by name.
class Sprites : public ManagerOf<Sprites> {
public:
    Sprites() : ManagerOf("sprites") {}

    void add(const std::string& name, const Json& record) { sprites_[name] = record; }
    const Json& get(const std::string& name) const { return json::at(sprites_, name); }

private:
    Json sprites_;
};

} // namespace adventure::managers
