#pragma once

#include "platform/base/geometry.hpp"
#include "platform/display/bitmap.hpp"

#include <memory>

namespace platform {

class Typeface;

/// A typeface at a size. Its measures are in the unit of the size and do not depend on the window.
/// Bytes that are not UTF-8, such as half a character, are passed over.
class Font {
public:
    static constexpr std::string_view system = "game/content/fonts/Inter-Regular.otf";
    static constexpr std::string_view systemBold = "game/content/fonts/Inter-SemiBold.otf";
    static constexpr std::string_view systemItalic = "game/content/fonts/Inter-Italic.otf";

    /// Measures nothing and draws nothing.
    Font() = default;
    /// The name is a resource path, "systemFont", "systemFontBold" or an installed family ("serif", "Inter:bold").
    /// An empty name gives the system font, and so does a file that cannot be used, with one line in the log.
    Font(std::string_view name, double size);

    double size() const { return size_; }
    Font withSize(double size) const;
    double ascent() const;
    double descent() const;
    double lineHeight() const;

    /// Of one line. The width of the text before a caret is the caret's offset.
    double width(std::string_view line) const;
    /// The byte index of the character boundary nearest to an offset from the start of a line.
    std::size_t indexAt(std::string_view line, double offset) const;
    /// Breaks at line feeds and, given a width above 0, between words.
    std::vector<std::string> wrap(std::string_view text, double maxWidth) const;
    /// The same number of lines, but each paragraph in the narrowest width that keeps it to them: its lines come out
    /// about as long as each other, so that none is left with a lone word that could have had company.
    std::vector<std::string> wrapEvenly(std::string_view text, double maxWidth) const;
    /// Draws one line from a point on its baseline, taking the size as pixels.
    void draw(Bitmap& target, std::string_view line, Point baseline, Colour colour) const;

    auto operator<=>(const Font&) const = default;

private:
    std::shared_ptr<const Typeface> face_;
    double size_ = 0;
};

} // namespace platform
