#pragma once

#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"

/// The look that widgets and native views share.
namespace platform::theme {

constexpr Colour rgb(int hex) {
    return {(hex >> 16) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

constexpr Colour ink = rgb(0x12191b);
constexpr Colour panel = rgb(0x1c282b);
constexpr Colour raised = rgb(0x28383b);
constexpr Colour line = rgb(0x3a4c4f);
constexpr Colour cream = rgb(0xefe6d0);
constexpr Colour muted = rgb(0xa3ada6);
constexpr Colour accent = rgb(0xe0a63a);
/// Dims what lies under something modal.
constexpr Colour scrim = rgb(0x070a0b).withAlpha(0.72);

constexpr const char* titleFont = "game/content/fonts/LeagueSpartan-Bold.otf";
constexpr const char* labelFont = "game/content/fonts/Inter-Medium.otf";
constexpr const char* textFont = "game/content/fonts/Inter-Regular.otf";
constexpr const char* typewriterFont = "game/content/fonts/Courier Prime.otf";

constexpr double cornerRadius = 4;
constexpr double hairline = 0.75;
constexpr double motionTime = 130;

/// A rounded rectangle on the group's origin.
ShapeHandle addPlate(GroupObject& group, Size size, double radius, Paint fill, Colour outline = colours::clear);
ShapeHandle addRect(GroupObject& group, const Bounds& bounds, Colour fill);
TextHandle addText(GroupObject& group, const TextOptions& options, Colour colour);
/// The round handle of a slider or a switch, with its shadow.
GroupHandle addKnob(GroupObject& group, double diameter);
/// Dims the whole content area, and makes the group take every touch.
void addScrim(GroupObject& group);

} // namespace platform::theme
