#pragma once

#include "adventure/manager.hpp"
#include "adventure/managers/pasteboard/callbacks.hpp"

namespace adventure::managers {

/// The clipboard, as each kind of device offers it.
class Pasteboard : public ManagerOf<Pasteboard> {
public:
    Pasteboard() : ManagerOf("pasteboard") {}

    void copy(const std::string& type, const std::string& data);
    void paste(const PasteListener& listener) const;
    void clear();
    OptionalText getType() const;
    void setAllowedTypes(std::vector<std::string> types) { allowedTypes_ = std::move(types); }

private:
    std::vector<std::string> allowedTypes_{"string", "url"};
    /// The clipboard holds only text, so what was copied as an address is remembered here.
    OptionalText copiedUrl_;
};

} // namespace adventure::managers
