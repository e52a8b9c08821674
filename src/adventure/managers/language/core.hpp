#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// The string tables of every language, and which language is current.
class Language : public ManagerOf<Language> {
public:
    Language() : ManagerOf("language") {}

    void add(const std::string& id, const std::string& directory);
    bool has(const std::string& id) const { return file(id).is_object(); }
    OptionalText getString(const std::string& key, const OptionalText& language) const;
    void setCurrent(const std::string& id);
    /// The configured initial language until another is made current.
    OptionalText getCurrent() const;
    /// The language last chosen, in any slot.
    static OptionalText getGlobal();
    /// The current language's "name" or "code".
    OptionalText describeCurrent(std::string_view key) const;
    /// Forgets every string table.
    void destroy() { files_ = Json(); }

private:
    const Json& file(const OptionalText& id) const;

    /// Each language's file by its id.
    Json files_;
    OptionalText current_;
};

} // namespace adventure::managers
