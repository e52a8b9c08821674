/*
 * Reads the deck's look and behaviour from the "photoDeck" section of the configuration, keeping
 * the defaults of DeckSettings for numbers, brush scales and colours that are not given.
 */
#include "adventure/managers/photoAlbum/deck_settings.hpp"

#include "adventure/callbacks.hpp"

namespace adventure {

DeckSettings DeckSettings::read() {
    const Json& section = Config_GetValue("photoDeck");
    DeckSettings settings;
    settings.folder = Game_GetLayoutsDirectory() + json::get(section, "layout", "") + "/";
    // The pairs hold references, so the loop below writes into the settings and passes each
    // current value as its own fallback.
    const std::pair<std::string_view, double&> numbers[] = {
        {"maxScale", settings.maxScale},           {"minScale", settings.minScale},
        {"scrollSpeed", settings.scrollSpeed},     {"poppedOutScale", settings.poppedOutScale},
        {"deletionSpeed", settings.deletionSpeed}, {"brushWidth", settings.brushWidth},
        {"overlayAlpha", settings.overlayAlpha},
    };
    for (const auto& [key, number] : numbers)
        number = json::get(section, key, number);
    // At least one card: a configured 0 becomes 1.
    settings.photosOnScreen = std::max(1, json::get(section, "photosOnScreen", settings.photosOnScreen));
    settings.polaroidBackCount = json::get<int>(section, "polaroidBackCount");

    if (auto scales = json::list<double>(json::at(section, "_brushScales")); !scales.empty())
        settings.brushScales = std::move(scales);
    if (const auto& palette = json::elements(json::at(section, "brushColours")); !palette.empty()) {
        settings.brushColours.clear();
        // An unreadable colour turns black instead of being dropped, so the others keep their
        // places in the palette.
        for (const Json& colour : palette)
            settings.brushColours.push_back(Colour::fromJson(colour).value_or(colours::black));
    }
    const Json& filter = json::at(section, "photoFilter");
    if (const auto name = json::get<std::string>(filter, "name")) {
        // Everything besides the name becomes a parameter: {"name": "blur", "radius": 4} leaves
        // {"radius": 4}.
        settings.photoFilter = Effect{*name, filter};
        settings.photoFilter->params.erase("name");
    }
    return settings;
}

} // namespace adventure
