#pragma once

#include "adventure/prelude.hpp"
#include "platform/display/display_object.hpp"

// The configuration's "game.displayDefaults": how an object looks where nothing else says.
namespace adventure::displayDefaults {

/// At start-up. Gives the backdrop that a "background" colour makes, if there is one, and logs the names it ignores.
Visual install();
/// "fillColor" for a shape or a text, since it would tint a picture, and "strokeColor" for any outline.
void applyColours(const Visual& object);
/// "anchorX" and "anchorY". What the engine itself lays out is placed by its centre, and so is left alone.
void applyAnchor(const Visual& object);

} // namespace adventure::displayDefaults
