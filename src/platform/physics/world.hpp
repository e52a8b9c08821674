#pragma once

#include "platform/base/current.hpp"
#include "platform/display/group.hpp"
#include "platform/physics/physics.hpp"

class b2Body;
class b2World;

namespace platform::physics {

constexpr double unitsPerMetre = 30;

/// Steps the simulation once a frame and keeps the bodies and their display objects together.
class World : public Current<World> {
public:
    World();
    ~World();

    void start();
    /// Null before the start.
    b2World* simulation() const { return simulation_.get(); }
    bool addBody(const Visual& object, BodyType type, const BodyOptions& options);
    std::vector<RayHit> rayCast(Point from, Point to);

    bool isRunning = false;
    DrawMode drawMode = DrawMode::Normal;

private:
    /// A body, and where its object was when they last agreed.
    struct Link {
        Visual object;
        b2Body* body;
        Point centre;
        double rotation;
    };

    void step(double delta);
    /// Drops the bodies of removed objects and moves those of objects that were moved by hand.
    void followObjects();
    void moveObjects();
    void drawOutlines();

    std::unique_ptr<b2World> simulation_;
    std::vector<Link> links_;
    GroupHandle outlines_;
    Scope scope_;
};

} // namespace platform::physics
