#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/display_object.hpp"

// Reading the `visual` of a layout record.
namespace adventure {

/// A record by language id gives its entry for the current language, or its "default"; anything else, itself.
const Json& inCurrentLanguage(const Json& value);
/// From a name of the colour registry or a list of components.
std::optional<Colour> colourOf(const Json& value);
/// The font as the platform takes it; empty for the system's.
std::string fontOf(const Json& look);
double fontSizeOf(const Json& look, double fallback = 13);
/// Nothing unless the record has both "width" and "height".
std::optional<Size> sizeOf(const Json& record);
/// A picture file's size in units.
std::optional<Size> measurePicture(const std::string& path);
/// A rectangle, rounded rectangle or circle at the origin, as the record's size keys give it; else null.
Visual newPlainShape(const Json& record);

/// Fill, stroke and gradient.
void applyPaint(const Visual& object, const Json& look);
/// The keys that name a property of a display object, other than its size.
void applyProperties(const Visual& object, const Json& record);
void applySize(const Visual& object, const Json& record);

} // namespace adventure
