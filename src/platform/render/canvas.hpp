#pragma once

#include "platform/base/task.hpp"
#include "platform/render/frame.hpp"

namespace platform {

class DisplayObject;
class Font;

/// Flattens display objects into a frame. What an object adds is in its own coordinates.
class Canvas {
public:
    /// Adds to a frame whose area shows the region.
    Canvas(Frame& frame, const Bounds& region);

    /// An object with all it holds, placed in the current coordinates by its own transform or by the given one.
    void add(const DisplayObject& object);
    void add(const DisplayObject& object, const Transform& placement);

    void quad(Quad quad, const Transform& placement = {});
    /// A straight stroke with round ends.
    void segment(Point from, Point to, double width, Colour colour);
    void text(const Font& font, const std::string& line, Point baseline, const Gradient& fill);
    /// Lets what `draw` adds show only where the mask, stretched over the box and then placed, is white.
    void masked(PictureRef mask, const Bounds& box, const Transform& placement, const Action& draw);

    /// A frame of its own for what `draw` adds within a region. `blur` gives standard deviations in units.
    Frame record(const Bounds& region, const Action& draw, Point blur = {});
    /// The same as a picture, which is rendered again only when the frame changes. Null when there is nothing to see.
    PictureRef layer(const Bounds& region, const Action& draw, Point blur = {});
    /// The pixels per unit at which to rasterise a region. It moves in steps, so that an object that is being scaled is
    /// not rasterised in every frame.
    double density(const Bounds& region) const;

private:
    struct State {
        Frame* frame = nullptr;
        /// The pixels per unit of an object that is not scaled.
        double density = 1;
        Transform toPixels;
        double alpha = 1;
        Bounds clip;
        PictureRef mask;
        Transform pixelsToMask;
    };

    static State stateFor(Frame& frame, const Bounds& region);
    void addWithEffect(const DisplayObject& object);
    void addClipped(const DisplayObject& object);

    State state_;
};

/// A frame without quads that shows a region at a density, as far as a picture can be that large.
Frame frameFor(const Bounds& region, double density);

} // namespace platform
