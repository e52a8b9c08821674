#pragma once

#include <string>

namespace game {

/// Gives out a text byte by byte. A mark such as "{20}" shows nothing and holds the next byte back by that many steps.
class Typewriter {
public:
    explicit Typewriter(std::string text = {}) : text_(std::move(text)) {}

    void advance(double steps);
    void finish();
    bool isFinished() const { return next_ == text_.size() && stepsOwed_ <= 0; }
    const std::string& typed() const { return typed_; }

private:
    std::string text_;
    std::string typed_;
    std::size_t next_ = 0;
    double stepsOwed_ = 0;
};

} // namespace game
