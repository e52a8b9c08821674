/*
 * Maps font names to file names in a single JSON value; adding a known name again replaces its
 * file.
 */
#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Font files by name.
class Fonts : public ManagerOf<Fonts> {
public:
    Fonts() : ManagerOf("fonts") {}

    void add(const std::string& name, const std::string& file) { fonts_[name] = file; }
    OptionalText get(const std::string& name) const { return json::get<std::string>(fonts_, name); }
    /// Forgets every font.
    void destroy() { fonts_ = Json(); }

private:
    // Starts as an empty value, which the first font added turns into an object.
    Json fonts_;
};

} // namespace adventure::managers
