/*
 * Ties a game object to its display object, registers it with the core and looks for bodies around
 * it with rays. The owner set by claimVisual is what lets a scan leave out the object's own
 * bodies. Construction alone does not register an object; init does.
 */
#include "quimble/game_object.hpp"

#include "platform/display/shape.hpp"
#include "platform/physics/physics.hpp"
#include "quimble/core.hpp"

#include <cmath>

namespace quimble {

using namespace platform;

GameObject::GameObject(Params params) : id_(Utils::generateUUID()), params_(std::move(params)) {
    claimVisual();
}

void GameObject::init(Params params) {
    // The id from the constructor is replaced, so an id read before init no longer matches.
    id_ = Utils::generateUUID();
    params_ = std::move(params);
    claimVisual();
    core().addGameObject(shared_from_this());
}

void GameObject::claimVisual() {
    if (params_.visual)
        params_.visual->owner = this;
}

void GameObject::destroy() {
    id_.clear();
    scanLines_->removeSelf();
}

std::vector<Visual> GameObject::scanForObjects(const Scan& scan) {
    scanLines_->removeSelf();
    const Visual& visual = getVisual();
    // A step of zero or less, or an endless sweep, would keep the loop below from ending. Written
    // as !(step > 0), the test turns away NaN too.
    std::vector<Visual> found;
    if (!visual || !(scan.step > 0) || !std::isfinite(scan.sweep))
        return found;
    if (scan.showLines)
        scanLines_ = visual->parent()->add<GroupObject>();

    // A sweep of 360 with a step of 10 casts 36 rays, at offsets 1, 11 and so on to 351. A
    // negative sweep turns the other way.
    for (double offset = 1; offset <= std::abs(scan.sweep); offset += scan.step) {
        const Point from = visual->position();
        const Point to =
            from - Maths::vectorFromAngle(visual->rotation + std::copysign(offset, scan.sweep)) * scan.distance;
        if (scan.showLines)
            scanLines_->insert(display::newLine(from, to));
        for (const physics::RayHit& hit : physics::rayCast(from, to)) {
            // A body that several rays hit is listed once for each of them.
            if (hit.object->owner != this)
                found.push_back(hit.object);
        }
    }
    return found;
}

void GameObject::fireEvent(const std::string& name, Json fields) {
    runtime::dispatch(GameObjectEvent{name, *this, std::move(fields)});
}

} // namespace quimble
