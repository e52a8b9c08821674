/*
 * Edits one line of UTF-8 by byte offsets, with the selection lying between the caret and the
 * anchor. Offsets from `before` and `after` go to `moveTo`, and `insert` replaces whatever is
 * selected, so inserting nothing deletes it. The text stays within `longestLine`, which keeps the
 * subtraction in `insert` from wrapping around.
 */
#include "platform/native/line_editor.hpp"

namespace platform {
namespace {

constexpr std::size_t longestLine = 2000;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

std::string asOneLine(std::string_view text) {
    std::string line;
    for (const char byte : text) {
        if (byte == '\n' || byte == '\t')
            line += ' ';
        else if (static_cast<unsigned char>(byte) >= ' ')
            line += byte;
    }
    return line;
}

} // namespace

std::size_t LineEditor::before(std::size_t position, bool byWord) const {
    if (byWord) {
        // In "ab cd " from 6, the last letter is at 4 and the blank before it at 2, so the word
        // starts at 3.
        const auto word = std::string_view(text_).substr(0, position).find_last_not_of(' ');
        const auto blank = word == std::string::npos ? word : text_.rfind(' ', word);
        return blank == std::string::npos ? 0 : blank + 1;
    }
    while (position > 0 && continuesCharacter(text_[--position])) {
    }
    return position;
}

std::size_t LineEditor::after(std::size_t position, bool byWord) const {
    if (byWord)
        return std::min(text_.find(' ', text_.find_first_not_of(' ', position)), text_.size());
    // At the end this reads the string's terminating zero, which stops the loop.
    while (position < text_.size() && continuesCharacter(text_[++position])) {
    }
    return position;
}

void LineEditor::moveTo(std::size_t position, bool selecting) {
    caret_ = std::min(position, text_.size());
    if (!selecting)
        anchor_ = caret_;
}

void LineEditor::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void LineEditor::insert(std::string_view text) {
    const std::size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    const std::string line = asOneLine(text);
    std::size_t length = std::min(line.size(), longestLine - text_.size());
    // A cut inside a character moves back to that character's first byte.
    while (length > 0 && continuesCharacter(line[length]))
        --length;
    text_.insert(start, line, 0, length);
    moveTo(start + length);
}

} // namespace platform
