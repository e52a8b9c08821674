/*
 * Declares the store behind the colour lookups: a general table beside a map of palettes, each a
 * table of the same type. The getters hand out references to the live maps, so later additions and
 * removals show through them.
 */
#pragma once

#include "adventure/manager.hpp"
#include "platform/display/paint.hpp"

namespace adventure::managers {

/// Colours and palettes by name, without regard to case.
class Colour : public ManagerOf<Colour> {
public:
    using Table = std::map<std::string, platform::Colour>;

    Colour();

    const Table& getAvailableColours() const { return colours_; }
    const std::map<std::string, Table>& getAvailablePalettes() const { return palettes_; }
    void addColour(const std::string& name, platform::Colour colour);
    void addPalette(const std::string& name, const Table& colours);
    const Table* getPalette(const std::string& name) const;
    void removePalette(const std::string& name);
    std::optional<platform::Colour> fromName(const std::string& name, const OptionalText& palette = {}) const;
    static platform::Colour fromHex(std::string_view text) { return platform::Colour::fromHex(text); }
    /// Forgets every colour and palette.
    void destroy() {
        colours_.clear();
        palettes_.clear();
    }

private:
    // Keys are in lower case here and in palettes_, so code that walks these maps does not see the
    // spelling that was added.
    Table colours_;
    std::map<std::string, Table> palettes_;
};

} // namespace adventure::managers
