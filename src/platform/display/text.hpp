#pragma once

#include "platform/display/font.hpp"
#include "platform/display/stage.hpp"

namespace platform {

enum class TextAlign { Left, Center, Right };

/// "center" and "right"; anything else is left.
TextAlign textAlignNamed(std::string_view name);

struct TextOptions {
    std::string text;
    double x = 0;
    double y = 0;
    double width = 0;  ///< The text wraps at it; 0 for the width of the longest line.
    double height = 0; ///< Lines that start below it are left out; 0 for the height of all lines.
    std::string font;  ///< As `Font` takes it.
    double fontSize = 13;
    TextAlign align = TextAlign::Left;
    bool embossed = false;
    /// Wraps the lines of each paragraph to about the same length (`Font::wrapEvenly`), as subtitles are.
    bool evenLines = false;
};

/// Lines of text in the colour of the fill, which starts white.
class TextObject : public PaintedObject {
public:
    TextObject() = default;
    explicit TextObject(const TextOptions& options);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }
    void setFont(Font font);
    int numLines() const { return static_cast<int>(lines_.size()); }

    /// Sets the box, as `width` and `height` of the options do.
    void setSize(Size box) override;
    Bounds localBounds() const override { return Bounds::around({}, size_); }
    void draw(Canvas& canvas) const override;

private:
    struct Line {
        std::string text;
        double width = 0;
    };

    void layOut();
    void drawLines(Canvas& canvas, Point offset, const Paint& paint) const;

    std::string text_;
    Font font_;
    Size box_;
    TextAlign align_ = TextAlign::Left;
    bool isEmbossed_ = false;
    bool hasEvenLines_ = false;
    std::vector<Line> lines_;
    Size size_;
};

using TextHandle = Handle<TextObject>;

namespace display {

TextHandle newText(const TextOptions& options);

} // namespace display
} // namespace platform
