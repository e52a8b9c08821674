/*
 * Ties display objects to Box2D bodies, with a Link for each pair. In a frame, `step` first
 * carries changes made to the objects over to the bodies, then advances the simulation, writes the
 * new places back and redraws the outlines. The Link stores the centre and rotation last agreed
 * on, which is how a move by hand is told from one by the simulation. Box2D works in metres and
 * radians, the objects in units and degrees, so values are converted on the way.
 */
#include "platform/physics/world.hpp"

#include "platform/display/shape.hpp"

#include <box2d/box2d.h>

namespace platform::physics {
namespace {

/// A longer step would let bodies pass through each other.
constexpr double longestStep = 2 * frameTime;
// In units. It serves as the least radius, half side and distance between corners, and as the
// least doubled area.
constexpr double smallestExtent = 0.5;

b2Vec2 toMetres(Point point) {
    return {static_cast<float>(point.x / unitsPerMetre), static_cast<float>(point.y / unitsPerMetre)};
}

Point toUnits(b2Vec2 vector) {
    return Point{vector.x, vector.y} * unitsPerMetre;
}

// In the parent's coordinates. A body's position stands for this centre, not for the object's own
// origin.
Point centreOf(const Visual& object) {
    return object->toParent().apply(object->localBounds().centre());
}

/// The simulation aborts on a polygon without area, or with corners that it takes for one.
bool isUsablePolygon(const std::vector<Point>& corners) {
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices)
        return false;
    // The shoelace sum gives twice the area, with a sign that depends on the winding. A square
    // with sides of 10 gives 200 or -200, hence the absolute value at the end.
    double doubledArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i];
        const Point to = corners[(i + 1) % corners.size()];
        doubledArea += from.x * to.y - to.x * from.y;
        // The count includes the corner itself, at distance 0, so more than one means that another
        // corner is too close.
        if (std::ranges::count_if(corners, [&](Point other) { return distance(from, other) < smallestExtent; }) > 1)
            return false;
    }
    return std::abs(doubledArea) >= smallestExtent;
}

// A radius wins over a polygon, and an unusable polygon quietly gives way to the object's box.
// Sizes are taken without sign, as a mirrored object has a negative scale: a width of 60 at xScale
// -0.5 gives a half side of 15 units, or 0.5 m.
std::unique_ptr<b2Shape> makeShape(const Visual& object, const BodyOptions& options) {
    if (options.radius) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = toMetres({std::max(*options.radius, smallestExtent)}).x;
        return circle;
    }
    auto polygon = std::make_unique<b2PolygonShape>();
    if (isUsablePolygon(options.shape)) {
        std::vector<b2Vec2> corners;
        std::ranges::transform(options.shape, std::back_inserter(corners), toMetres);
        polygon->Set(corners.data(), std::ssize(corners));
    } else {
        const b2Vec2 half = toMetres({std::max(std::abs(object->width() * object->xScale) / 2, smallestExtent),
                                      std::max(std::abs(object->height() * object->yScale) / 2, smallestExtent)});
        polygon->SetAsBox(half.x, half.y);
    }
    return polygon;
}

// The body must already have its fixture; `addBody` gives it one. The result is in the coordinates
// of the object's parent, like the body.
Visual newOutline(const b2Body& body) {
    const b2Shape& shape = *body.GetFixtureList()->GetShape();
    ShapeHandle outline;
    if (shape.GetType() == b2Shape::e_circle) {
        outline = display::newCircle(toUnits(body.GetPosition()), shape.m_radius * unitsPerMetre);
    } else {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        const auto corner = [&](int i) { return toUnits(body.GetWorldPoint(polygon.m_vertices[i % polygon.m_count])); };
        const auto line = display::newLine(corner(0), corner(1));
        // Runs up to and including the count, where the modulo leads back to corner 0 and closes
        // the line: four corners give 0-1, then 2, 3 and 0.
        for (int i = 2; i <= polygon.m_count; ++i)
            line->append(corner(i));
        outline = line;
    }
    outline->fill = colours::clear;
    outline->stroke = body.GetType() == b2_dynamicBody ? Colour{1, 0.6, 0.2} : Colour{0.3, 0.9, 0.4};
    outline->strokeWidth = 1;
    return outline;
}

} // namespace

// Defined here, where b2World is a complete type; the header merely declares it, and the
// unique_ptr needs the full type to delete it.
World::World() = default;
World::~World() = default;

void World::start() {
    isRunning = true;
    // A second start just resumes. Going on would replace the world under the bodies in `links_`
    // and add a second listener, so that a frame would be stepped twice.
    if (simulation_)
        return;
    simulation_ = std::make_unique<b2World>(b2Vec2(0, 9.8F));
    scope_.listen<FrameEvent>([this](const FrameEvent& frame) { step(frame.delta); });
}

bool World::addBody(const Visual& object, BodyType type, const BodyOptions& options) {
    // An object can have one body, since two would both try to move it.
    if (!simulation_ || !object || std::ranges::any_of(links_, [&](const Link& link) { return link.object == object; }))
        return false;
    b2BodyDef definition;
    definition.type = type == BodyType::Dynamic  ? b2_dynamicBody
                      : type == BodyType::Static ? b2_staticBody
                                                 : b2_kinematicBody;
    definition.position = toMetres(centreOf(object));
    definition.angle = static_cast<float>(toRadians(object->rotation));
    b2Body* body = simulation_->CreateBody(&definition);

    // CreateFixture clones the shape, so this one may go at the end of the function.
    const auto shape = makeShape(object, options);
    b2FixtureDef fixture;
    fixture.shape = shape.get();
    fixture.density = static_cast<float>(std::max(options.density, 0.0));
    fixture.friction = static_cast<float>(std::max(options.friction, 0.0));
    fixture.restitution = static_cast<float>(options.bounce);
    fixture.isSensor = options.isSensor;
    body->CreateFixture(&fixture);
    // Storing the present centre and rotation keeps `followObjects` from taking the new pair for
    // one moved by hand.
    links_.push_back({object, body, centreOf(object), object->rotation});
    return true;
}

std::vector<RayHit> World::rayCast(Point from, Point to) {
    // Objects may have moved or gone since the last step, and the ray should meet them as they are
    // now.
    followObjects();
    std::vector<RayHit> hits;
    const b2RayCastInput ray{toMetres(from), toMetres(to), 1};
    for (const Link& link : links_) {
        // Tests the fixture directly, with a largest fraction of 1, so nothing beyond `to` counts.
        // The fraction is the share of the way: from (0, 0) to (100, 0), 0.25 is a hit at (25, 0).
        if (b2RayCastOutput hit{}; link.body->GetFixtureList()->RayCast(&hit, ray, 0))
            hits.push_back({link.object, from + (to - from) * hit.fraction, {hit.normal.x, hit.normal.y}});
    }
    std::ranges::stable_sort(hits, {}, [&](const RayHit& hit) { return distance(from, hit.position); });
    return hits;
}

void World::step(double delta) {
    constexpr int velocityIterations = 8;
    constexpr int positionIterations = 3;
    // Done while paused too, as are the outlines, so moved and removed objects are still followed.
    followObjects();
    if (isRunning) {
        // The frame's time is in milliseconds and Box2D wants seconds. Time beyond the longest
        // step is dropped, so the simulation slows down in long frames and does not catch up.
        simulation_->Step(static_cast<float>(std::min(delta, longestStep) / 1000), velocityIterations,
                          positionIterations);
        moveObjects();
    }
    drawOutlines();
}

void World::followObjects() {
    // Must come first: the loops after it use `link.object` without a check.
    std::erase_if(links_, [this](const Link& link) {
        if (!link.object)
            simulation_->DestroyBody(link.body);
        return !link.object;
    });
    for (Link& link : links_) {
        // An exact comparison works because `moveObjects` stores the values read back from the
        // object itself.
        if (centreOf(link.object) == link.centre && link.object->rotation == link.rotation)
            continue;
        link.centre = centreOf(link.object);
        link.rotation = link.object->rotation;
        link.body->SetTransform(toMetres(link.centre), static_cast<float>(toRadians(link.rotation)));
        link.body->SetAwake(true);
        // Bodies that rest against the moved one may be asleep and would stay in place after
        // losing their support.
        for (b2ContactEdge* touching = link.body->GetContactList(); touching; touching = touching->next)
            touching->other->SetAwake(true);
    }
}

void World::moveObjects() {
    for (Link& link : links_) {
        // Static and kinematic bodies are not moved by forces, and a sleeping body has not
        // changed.
        if (link.body->GetType() != b2_dynamicBody || !link.body->IsAwake())
            continue;
        // Rotation comes first, since turning an object about an origin that is not its centre
        // shifts the centre. The translation then makes up the difference.
        link.rotation = link.object->rotation = toDegrees(link.body->GetAngle());
        link.object->translate(toUnits(link.body->GetPosition()) - centreOf(link.object));
        // Read back rather than taken from the body, whose float position can differ in the last
        // digits and would look like a move by hand in the next frame.
        link.centre = centreOf(link.object);
    }
}

void World::drawOutlines() {
    // The outlines are built anew in each frame, and the old ones must also go when the mode has
    // returned to normal.
    if (outlines_)
        outlines_->removeSelf();
    if (drawMode == DrawMode::Normal)
        return;
    outlines_ = display::newGroup();
    display::nativeLayer()->insertAt(0, outlines_);
    if (drawMode == DrawMode::Debug) {
        // Inserted before the outlines so that it hides the picture but not them.
        const ShapeHandle cover = display::newRect(display::contentCentre(), display::contentSize());
        cover->fill = colours::black;
        outlines_->insert(cover);
    }
    for (const Link& link : links_) {
        const Visual outline = newOutline(*link.body);
        // The outline was made in the coordinates of the object's parent, while the group lies in
        // content coordinates.
        outline->setPosition(link.object->parent()->localToContent(outline->position()));
        outlines_->insert(outline);
    }
}

} // namespace platform::physics
