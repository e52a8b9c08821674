/*
 * Keeps colours, palettes and language tables in maps by name. A palette stores colour names and
 * not values, so reading it takes two look-ups, and redefining a colour changes it in every
 * palette that names it.
 */
#include "quimble/systems/registries.hpp"

#include "quimble/systems/random.hpp"
#include "quimble/systems/utils.hpp"

namespace quimble {

void Colour::add(const std::string& colour, std::string_view hex) {
    add(colour, Utils::hexToRGB(hex));
}

std::optional<Colour::Value> Colour::get(std::string_view key, std::string_view palette) const {
    const auto colour = lookUp(getColours(palette), key);
    // Nothing comes back if the palette lacks the key or if the colour it names was not added.
    // With "sky" filed as "navy", the second look-up is for "navy".
    return colour ? get(*colour) : std::nullopt;
}

Named<std::string> Colour::getColours(std::string_view palette) const {
    // Returns a copy, and an empty one for an unknown palette, which therefore looks the same as a
    // palette without entries.
    return lookUp(palettes_, palette).value_or(Named<std::string>{});
}

std::optional<Colour::Value> Colour::getRandom() const {
    const auto entry = Random::fromList(colours_);
    return entry ? std::optional(entry->second) : std::nullopt;
}

std::optional<Colour::Value> Colour::getRandom(std::string_view palette) const {
    const auto entry = Random::fromList(getColours(palette));
    // The draw is over keys, so a colour filed under two keys has two chances.
    return entry ? get(entry->second) : std::nullopt;
}

void Colour::addToPalette(const std::string& palette, const std::string& key, const std::string& colour) {
    // Creates the palette if needed, so `createPalette` need not come first; that method empties
    // an existing palette.
    palettes_[palette][key] = colour;
}

void Language::load(const std::string& id, const std::string& folder) {
    if (auto table = Utils::decodeFile(folder + id + ".language"))
        languages_[id] = std::move(*table);
    else
        languages_.erase(id);
    if (!default_)
        default_ = id;
}

std::optional<std::string> Language::get(const std::string& key, const std::optional<std::string>& id) const {
    const auto table = languages_.find(id.value_or(default_.value_or("")));
    if (table == languages_.end())
        return std::nullopt;
    // A missing text is not looked up in the default language; the key stands in for it.
    return platform::json::get(table->second, key, key);
}

} // namespace quimble
