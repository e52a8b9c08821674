#pragma once

#include "platform/display/display_object.hpp"

/// Optional rigid bodies that move display objects. Bodies live in the coordinates of their objects' parents.
namespace platform::physics {

enum class BodyType { Static, Dynamic, Kinematic };
/// `Hybrid` draws the bodies' outlines over the picture, `Debug` in place of it.
enum class DrawMode { Normal, Hybrid, Debug };

/// From "static", "dynamic" or "kinematic", and from "normal", "hybrid" or "debug".
std::optional<BodyType> bodyTypeNamed(std::string_view name);
std::optional<DrawMode> drawModeNamed(std::string_view name);

/// The shape is the object's box, unless a radius or a polygon is given.
struct BodyOptions {
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    std::optional<double> radius;
    /// Three to eight corners of a convex polygon around the object's centre.
    std::vector<Point> shape;
    bool isSensor = false;

    /// From a record with the same keys, in which `shape` lists x and y in turn.
    static BodyOptions fromJson(const Json& record);
};

struct RayHit {
    Visual object;
    Point position;
    Point normal;
};

/// Makes the simulation, or lets a paused one go on. Before it, everything else here does nothing.
void start();
void pause();
/// Started, whether or not it is paused now.
bool isLoaded();
bool isRunning();
void setSleepingAllowed(bool allowed);

/// In metres per second squared, with 30 units to the metre; (0, 9.8) at first.
Point getGravity();
void setGravity(Point gravity);
DrawMode getDrawMode();
void setDrawMode(DrawMode mode);

/// The body goes with its object, and follows when the object is moved by hand. False when it already has one.
bool addBody(const Visual& object, BodyType type, const BodyOptions& options = {});
/// Every body on the line, the nearest first.
std::vector<RayHit> rayCast(Point from, Point to);

} // namespace platform::physics
