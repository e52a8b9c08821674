/*
 * Gives the rest of the program plain functions over the current World, and turns names and JSON
 * records into physics options. The functions hold no state themselves. Those that need Box2D ask
 * the World for its simulation, which is null until `start`, and then do nothing or return an
 * empty value.
 */
#include "platform/physics/physics.hpp"

#include "platform/physics/world.hpp"

#include <box2d/box2d.h>

namespace platform::physics {

std::optional<BodyType> bodyTypeNamed(std::string_view name) {
    if (name == "static")
        return BodyType::Static;
    if (name == "dynamic")
        return BodyType::Dynamic;
    return name == "kinematic" ? std::optional(BodyType::Kinematic) : std::nullopt;
}

std::optional<DrawMode> drawModeNamed(std::string_view name) {
    if (name == "normal")
        return DrawMode::Normal;
    if (name == "hybrid")
        return DrawMode::Hybrid;
    return name == "debug" ? std::optional(DrawMode::Debug) : std::nullopt;
}

// The defaults written in the struct serve as the fallbacks, so they need changing in one place.
BodyOptions BodyOptions::fromJson(const Json& record) {
    BodyOptions options;
    options.density = json::get(record, "density", options.density);
    options.friction = json::get(record, "friction", options.friction);
    options.bounce = json::get(record, "bounce", options.bounce);
    options.radius = json::get<double>(record, "radius");
    options.isSensor = json::get(record, "isSensor", false);
    const auto coordinates = json::list<double>(json::at(record, "shape"));
    // Stops before a last number without a partner: five numbers give two corners.
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2)
        options.shape.push_back({coordinates[i], coordinates[i + 1]});
    return options;
}

void start() {
    World::get().start();
}

// The simulation and its bodies stay, so `isLoaded` remains true and `start` resumes from the same
// state.
void pause() {
    World::get().isRunning = false;
}

bool isLoaded() {
    return World::get().simulation() != nullptr;
}

bool isRunning() {
    return World::get().isRunning;
}

void setSleepingAllowed(bool allowed) {
    if (b2World* simulation = World::get().simulation())
        simulation->SetAllowSleeping(allowed);
}

Point getGravity() {
    const b2World* simulation = World::get().simulation();
    return simulation ? Point{simulation->GetGravity().x, simulation->GetGravity().y} : Point{};
}

void setGravity(Point gravity) {
    b2World* simulation = World::get().simulation();
    if (!simulation)
        return;
    simulation->SetGravity({static_cast<float>(gravity.x), static_cast<float>(gravity.y)});
    // Box2D does not wake bodies when gravity changes, so one at rest would otherwise hang where
    // it is.
    for (b2Body* body = simulation->GetBodyList(); body; body = body->GetNext())
        body->SetAwake(true);
}

DrawMode getDrawMode() {
    return World::get().drawMode;
}

void setDrawMode(DrawMode mode) {
    // A mode set before the start is dropped, not kept for later.
    if (isLoaded())
        World::get().drawMode = mode;
}

bool addBody(const Visual& object, BodyType type, const BodyOptions& options) {
    return World::get().addBody(object, type, options);
}

std::vector<RayHit> rayCast(Point from, Point to) {
    return World::get().rayCast(from, to);
}

} // namespace platform::physics
