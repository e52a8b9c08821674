/*
 * Looks colours up by name, either in one general table or in a named palette. The general table
 * is filled from the content when the manager is made, and both it and the palettes can be
 * extended later. Names are put into lower case on the way in and again on lookup, and the
 * matching depends on both sides doing so.
 */
#include "adventure/managers/colour/core.hpp"

#include "adventure/content.hpp"
#include "adventure/managers/colour/callbacks.hpp"
#include "platform/base/strings.hpp"

namespace adventure::managers {

Colour::Colour() : ManagerOf("colour") {
    const Json table = content::readTable("colours.dat");
    for (const auto& [name, components] : json::members(table)) {
        // An entry whose components do not form a colour is left out, and the rest still load.
        if (const auto colour = platform::Colour::fromJson(components))
            addColour(name, *colour);
    }
}

void Colour::addColour(const std::string& name, platform::Colour colour) {
    colours_[strings::toLower(name)] = colour;
}

// Replaces a palette of the same name as a whole; nothing is merged. Keys that differ only in case
// fall together and the last in map order stays: of "Red" and "red" that is "red", as capitals
// sort first.
void Colour::addPalette(const std::string& name, const Table& colours) {
    Table palette;
    for (const auto& [key, colour] : colours)
        palette[strings::toLower(key)] = colour;
    palettes_[strings::toLower(name)] = std::move(palette);
}

// The pointer leads into the manager's own map. It must not be used after the palette is removed
// or everything is destroyed.
const Colour::Table* Colour::getPalette(const std::string& name) const {
    const auto found = palettes_.find(strings::toLower(name));
    return found == palettes_.end() ? nullptr : &found->second;
}

void Colour::removePalette(const std::string& name) {
    palettes_.erase(strings::toLower(name));
}

std::optional<platform::Colour> Colour::fromName(const std::string& name, const OptionalText& palette) const {
    // A named palette is searched alone: if it is unknown or lacks the colour the result is empty,
    // with no fallback to the general table.
    const Table* table = palette ? getPalette(*palette) : &colours_;
    if (!table)
        return std::nullopt;
    const auto found = table->find(strings::toLower(name));
    return found == table->end() ? std::nullopt : std::optional(found->second);
}

} // namespace adventure::managers

namespace adventure::Callbacks {

std::optional<Colour> Colour_GetColourFromName(const std::string& name, const OptionalText& palette) {
    return manager<managers::Colour>().fromName(name, palette);
}

} // namespace adventure::Callbacks
