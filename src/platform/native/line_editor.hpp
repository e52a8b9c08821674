#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

/// A line of UTF-8 with a caret and a selection. Positions are byte offsets, always between characters.
class LineEditor {
public:
    const std::string& text() const { return text_; }
    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const { return std::min(caret_, anchor_); }
    std::size_t selectionEnd() const { return std::max(caret_, anchor_); }
    bool hasSelection() const { return caret_ != anchor_; }
    std::string selection() const { return text_.substr(selectionStart(), selectionEnd() - selectionStart()); }

    /// The position one character or one word on, stopping at the ends.
    std::size_t before(std::size_t position, bool byWord = false) const;
    std::size_t after(std::size_t position, bool byWord = false) const;

    void moveTo(std::size_t position, bool selecting = false);
    void selectAll();
    /// Replaces the selection. Line breaks become blanks, and what would make the line absurdly long is dropped.
    void insert(std::string_view text);

private:
    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

} // namespace platform
