/*
 * Breaks text into measured lines and draws them in a box centred on the object's origin. Changes
 * to the text, font or box run `layOut` again, which replaces the lines and the size that
 * `drawLines` relies on, so drawing itself measures nothing.
 */
#include "platform/display/text.hpp"

#include "platform/render/canvas.hpp"

namespace platform {

TextAlign textAlignNamed(std::string_view name) {
    return name == "center" ? TextAlign::Center : name == "right" ? TextAlign::Right : TextAlign::Left;
}

TextObject::TextObject(const TextOptions& options)
    : text_(options.text), font_(options.font, options.fontSize), box_{options.width, options.height},
      align_(options.align), isEmbossed_(options.embossed), hasEvenLines_(options.evenLines) {
    setPosition({options.x, options.y});
    layOut();
}

void TextObject::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
}

void TextObject::setFont(Font font) {
    font_ = std::move(font);
    layOut();
}

void TextObject::setSize(Size box) {
    box_ = box;
    layOut();
}

void TextObject::layOut() {
    lines_.clear();
    double widest = 0;
    for (std::string& line : hasEvenLines_ ? font_.wrapEvenly(text_, box_.width) : font_.wrap(text_, box_.width)) {
        // `numLines` counts the lines kept so far, so the product is the top of the next one. With
        // height 30 and line height 14, lines at 0, 14 and 28 stay, the last overhanging, and the
        // one at 42 is dropped.
        if (box_.height > 0 && numLines() * font_.lineHeight() >= box_.height)
            break;
        const double width = font_.width(line);
        widest = std::max(widest, width);
        lines_.push_back({std::move(line), width});
    }
    size_ = {box_.width > 0 ? box_.width : widest, box_.height > 0 ? box_.height : numLines() * font_.lineHeight()};
}

void TextObject::draw(Canvas& canvas) const {
    if (isEmbossed_) {
        // Light letters stand out from a shadow; dark ones are pressed in, with light on their lower edge.
        const Colour ink = coloursOf(fill).color1;
        const bool isLight = ink.red + ink.green + ink.blue > 1.5;
        const Colour edge = (isLight ? colours::black : colours::white).withAlpha(0.6 * ink.alpha);
        drawLines(canvas, {0.5, 0.75}, edge);
    }
    // The letters come after the edge, so they cover all of it but the rim that the offset leaves
    // showing.
    drawLines(canvas, {}, fill);
}

void TextObject::drawLines(Canvas& canvas, Point offset, const Paint& paint) const {
    const double share = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? 0.5 : 1;
    const double leading = font_.lineHeight() - font_.ascent() - font_.descent();
    // Half the leading goes above the first line. With height 40, line height 20, ascent 12 and
    // descent 4, the leading is 4 and the baselines fall at -6 and 14.
    double baseline = -size_.height / 2 + leading / 2 + font_.ascent();
    for (const Line& line : lines_) {
        const Point start{-size_.width / 2 + (size_.width - line.width) * share, baseline};
        canvas.text(font_, line.text, start + offset, coloursOf(paint));
        baseline += font_.lineHeight();
    }
}

TextHandle display::newText(const TextOptions& options) {
    return make<TextObject>(options);
}

} // namespace platform
