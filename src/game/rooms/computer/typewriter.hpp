#pragma once

#include <string>

namespace game {

/// Gives out a text byte by byte. A mark such as "{20}" shows nothing and asks for a pause of that many steps.
class Typewriter {
public:
    explicit Typewriter(std::string text = {}) : text_(std::move(text)) {}

    /// Works through the next byte, and gives the pause that it asks for, in steps: 0 but at the end of a mark.
    double step();
    /// The whole text at once, without its marks.
    void finish();
    bool isFinished() const { return next_ == text_.size(); }
    const std::string& typed() const { return typed_; }

private:
    std::string text_;
    std::string typed_;
    std::size_t next_ = 0;
    bool isInMark_ = false;
    std::string mark_;
};

} // namespace game
