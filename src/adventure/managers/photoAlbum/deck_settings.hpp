#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/paint.hpp"

namespace adventure {

/// The configuration's section `photoDeck`.
struct DeckSettings {
    static DeckSettings read();

    /// Of the card's pictures, with a final slash.
    std::string folder;
    double maxScale = 0.7;
    double minScale = 0.2;
    int photosOnScreen = 7;
    /// The fastest flick, in units a frame.
    double scrollSpeed = 20;
    double poppedOutScale = 0.5;
    double deletionSpeed = 250;
    double brushWidth = 2.5;
    std::vector<Colour> brushColours{
        {1, 0, 0}, {0.18, 0.8, 0.44}, {0.16, 0.5, 0.73}, {0.95, 0.77, 0.06}, {0.61, 0.35, 0.71}};
    std::vector<double> brushScales{0.75, 1, 2, 3, 4, 5};
    double overlayAlpha = 0.3;
    std::optional<Effect> photoFilter;
    std::optional<int> polaroidBackCount;
};

} // namespace adventure
