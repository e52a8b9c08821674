#pragma once

#include "platform/display/display_object.hpp"
#include "quimble/service.hpp"

namespace quimble {

class GameObject;

/// The runtime event that a game object fires.
struct GameObjectEvent {
    std::string name;
    GameObject& gameObject;
    Json fields;
};

/// A thing with a display object, which the core updates every frame until it is marked for removal.
/// Without a display object, the setters do nothing and the getters give nothing.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    struct Params {
        platform::Visual visual;
        Json type;
        /// Whatever else a subclass takes.
        Json fields;
    };

    struct Scan {
        double distance = 100;
        double sweep = 360;
        double step = 10;
        bool showLines = false;
    };

    /// The display object names the game object as its `owner`.
    GameObject() : GameObject(Params{}) {}
    explicit GameObject(Params params);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    virtual ~GameObject() = default;

    /// Takes new parameters and hands the object, which a `shared_ptr` must hold, to the core.
    void init(Params params);
    virtual void update(double dt) = 0;
    /// The display object is left to the subclass.
    virtual void destroy();

    const std::string& getID() const { return id_; }
    const Json& getType() const { return params_.type; }
    void setType(Json type) { params_.type = std::move(type); }
    const platform::Visual& getVisual() const { return params_.visual; }

    void setPosition(platform::Point position) { getVisual()->setPosition(position); }
    std::optional<platform::Point> getPosition() const { return ifVisual(getVisual()->position()); }
    void translate(platform::Point by) { getVisual()->translate(by); }
    void setX(double x) { getVisual()->x = x; }
    std::optional<double> getX() const { return ifVisual(getVisual()->x); }
    void setY(double y) { getVisual()->y = y; }
    std::optional<double> getY() const { return ifVisual(getVisual()->y); }
    void setRotation(double degrees) { getVisual()->rotation = degrees; }
    std::optional<double> getRotation() const { return ifVisual(getVisual()->rotation); }
    void rotate(double degrees) { getVisual()->rotation += degrees; }
    void setScaleX(double scale) { getVisual()->xScale = scale; }
    std::optional<double> getScaleX() const { return ifVisual(getVisual()->xScale); }
    void setScaleY(double scale) { getVisual()->yScale = scale; }
    std::optional<double> getScaleY() const { return ifVisual(getVisual()->yScale); }
    void setAlpha(double alpha) { getVisual()->alpha = alpha; }
    std::optional<double> getAlpha() const { return ifVisual(getVisual()->alpha); }
    std::optional<double> getContentWidth() const { return ifVisual(getVisual()->contentWidth()); }
    std::optional<double> getContentHeight() const { return ifVisual(getVisual()->contentHeight()); }
    void toFront() { getVisual()->toFront(); }
    void toBack() { getVisual()->toBack(); }
    void hide() { getVisual()->isVisible = false; }
    void show() { getVisual()->isVisible = true; }

    /// The bodies that a fan of rays hits, in ray order, but for those it owns. Rays run against their bearings.
    std::vector<platform::Visual> scanForObjects(const Scan& scan);

    void markForRemoval() { isMarked_ = getVisual().wasSet(); }
    bool markedForRemoval() const { return isMarked_; }
    void fireEvent(const std::string& name, Json fields = {});

protected:
    const Json& field(std::string_view key) const { return platform::json::at(params_.fields, key); }

private:
    template <class T>
    std::optional<T> ifVisual(T value) const {
        return getVisual() ? std::optional(value) : std::nullopt;
    }

    void claimVisual();

    std::string id_;
    Params params_;
    bool isMarked_ = false;
    platform::GroupHandle scanLines_;
};

} // namespace quimble
