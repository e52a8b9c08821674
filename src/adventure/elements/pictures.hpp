#pragma once

#include "adventure/elements/element.hpp"

namespace adventure {

/// A record without a display object, such as a scene's data.
class Blank : public Element {
public:
    Blank() = default;
    explicit Blank(const ElementSource& source);
};

/// A picture file or a frame of an image sheet. A file for the current language wins.
class Image : public Element {
public:
    Image() = default;
    explicit Image(const ElementSource& source);
};

/// A rectangle, rounded rectangle, circle or polygon.
class Shape : public Element {
public:
    Shape() = default;
    explicit Shape(const ElementSource& source);
};

/// Holds the elements that name it in `visual.group`.
class Group : public Element {
public:
    Group() = default;
    explicit Group(const ElementSource& source);
};

class Sprite : public Element {
public:
    Sprite() = default;
    explicit Sprite(const ElementSource& source);

    /// From 1.
    void setFrame(int frame);
};

class Emitter : public Element {
public:
    Emitter() = default;
    explicit Emitter(const ElementSource& source);

    void start();
    void stop();
    void pause();
};

} // namespace adventure
