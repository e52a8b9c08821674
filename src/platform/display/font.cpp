/*
 * Measures text, breaks it into lines and draws it in one typeface at one size. Both wrapping
 * methods split the text into paragraphs and pass them to wrapParagraph, which takes one line at a
 * time with the help of fittingLength; wrapEvenly first searches for a narrower width. Positions
 * in a text are byte offsets that respect UTF-8 characters. Without a typeface the measurements
 * are zero and nothing is drawn.
 */
#include "platform/display/font.hpp"

#include "platform/base/strings.hpp"
#include "platform/render/typeface.hpp"

#include <cmath>

namespace platform {
namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped. The index moves by at
// least one, so loops built on this end.
std::size_t nextCharacter(std::string_view text, std::size_t index) {
    do
        ++index;
    while (index < text.size() && (text[index] & 0xC0) == 0x80);
    return index;
}

// After the next word, or after a hyphen inside it.
std::size_t nextBreak(std::string_view text, std::size_t index) {
    // Skips spaces and hyphens before the word. In "well-known fact" the breaks fall after 5, 10
    // and 15 bytes.
    const std::size_t word = std::min(text.find_first_not_of(" -", index), text.size());
    const std::size_t end = std::min(text.find_first_of(" -", word), text.size());
    return end < text.size() && text[end] == '-' ? end + 1 : end;
}

// How many bytes go on the first line: whole words if any fit, and never less than one character.
std::size_t fittingLength(const Font& font, std::string_view text, double maxWidth) {
    constexpr double rounding = 1e-6;
    // Tries whole words first, and single characters if not even the first word fits.
    for (const auto next : {nextBreak, nextCharacter}) {
        std::size_t length = 0;
        // Measures the whole beginning of the line, as the widths of separately shaped pieces need
        // not add up to it.
        while (length < text.size() && font.width(text.substr(0, next(text, length))) <= maxWidth + rounding)
            length = next(text, length);
        if (length > 0)
            return length;
    }
    // One character is taken even if it is too wide; otherwise wrapParagraph would never finish.
    return nextCharacter(text, 0);
}

} // namespace

Font::Font(std::string_view name, double size) : face_(Typefaces::get().named(name)), size_(size > 0 ? size : 0) {}

Font Font::withSize(double size) const {
    Font resized = *this;
    resized.size_ = size > 0 ? size : 0;
    return resized;
}

double Font::ascent() const {
    return face_ ? face_->ascent() * size_ : 0;
}

double Font::descent() const {
    return face_ ? face_->descent() * size_ : 0;
}

double Font::lineHeight() const {
    return face_ ? face_->lineHeight() * size_ : 0;
}

double Font::width(std::string_view line) const {
    return face_ && !line.empty() ? face_->shape(line).width * size_ : 0;
}

std::size_t Font::indexAt(std::string_view line, double offset) const {
    std::size_t index = 0;
    for (double left = 0; index < line.size(); index = nextCharacter(line, index)) {
        const double right = width(line.substr(0, nextCharacter(line, index)));
        // The caret goes to the nearer edge of a character. With characters 10 wide, an offset of
        // 14 gives index 1 and 16 gives 2; beyond the end it is the line's size.
        if (offset < (left + right) / 2)
            break;
        left = right;
    }
    return index;
}

namespace {

std::vector<std::string> printableParagraphs(std::string_view text) {
    return strings::split(strings::replaceAll(strings::replaceAll(text, "\r", ""), "\t", "    "), "\n");
}

void wrapParagraph(const Font& font, std::string_view rest, double maxWidth, std::vector<std::string>& lines) {
    // The body runs at least once, so an empty paragraph still yields an empty line.
    do {
        // A width of zero or less means no limit.
        const bool fits = rest.empty() || !(maxWidth > 0) || font.width(rest) <= maxWidth;
        const std::size_t length = fits ? rest.size() : fittingLength(font, rest, maxWidth);
        lines.emplace_back(rest.substr(0, length));
        // Drops the spaces at the break, so that the next line begins with a word.
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
    } while (!rest.empty());
}

std::size_t countLines(const Font& font, std::string_view paragraph, double maxWidth) {
    std::vector<std::string> lines;
    wrapParagraph(font, paragraph, maxWidth, lines);
    return lines.size();
}

} // namespace

std::vector<std::string> Font::wrap(std::string_view text, double maxWidth) const {
    std::vector<std::string> lines;
    for (const std::string& paragraph : printableParagraphs(text))
        wrapParagraph(*this, paragraph, maxWidth, lines);
    return lines;
}

std::vector<std::string> Font::wrapEvenly(std::string_view text, double maxWidth) const {
    // A quarter of a unit is finer than any difference that a reader would see.
    constexpr double precision = 0.25;
    std::vector<std::string> lines;
    for (const std::string& paragraph : printableParagraphs(text)) {
        const std::size_t count = countLines(*this, paragraph, maxWidth);
        // No narrower than its longest word, which would be cut, nor than its words shared out evenly.
        const double breaks = static_cast<double>(count - 1) * width(" ");
        // Each break swallows one space. A paragraph 100 wide on two lines, with spaces of 4,
        // needs at least (100 - 4) / 2 = 48.
        double narrow = (width(paragraph) - breaks) / static_cast<double>(count);
        for (const std::string& word : strings::split(paragraph, " "))
            narrow = std::max(narrow, width(word));
        // Always a width that keeps the line count; the search lowers it but never past that
        // point. A paragraph of one line keeps the full width.
        double wide = maxWidth;
        // Greedy breaking never needs fewer lines in less width, so the narrowest width that keeps them is a bisection.
        while (count > 1 && wide - narrow > precision) {
            // If the middle needs more lines it becomes the lower end, otherwise the upper one.
            // Between 48 and 80 the first try is 64.
            const double middle = (narrow + wide) / 2;
            (countLines(*this, paragraph, middle) > count ? narrow : wide) = middle;
        }
        // Wraps at the upper end, because the lower one may need another line.
        wrapParagraph(*this, paragraph, wide, lines);
    }
    return lines;
}

void Font::draw(Bitmap& target, std::string_view line, Point baseline, Colour colour) const {
    if (face_ && size_ > 0 && !line.empty())
        face_->draw(target, face_->shape(line), size_, baseline, colour);
}

} // namespace platform
