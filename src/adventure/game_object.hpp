#pragma once

#include "adventure/item.hpp"
#include "adventure/value.hpp"
#include "platform/base/scope.hpp"

namespace adventure {

/// A piece of a game's behaviour that lives across scenes, until the branch changes.
/// A scene is named to it by its alias, or by its name when it has none.
class GameObject {
public:
    explicit GameObject(Json parameters = {}) : params(std::move(parameters)) {}
    virtual ~GameObject() = default;

    virtual void onSceneLoad() {}
    virtual void onSceneActivate(const std::string& /*alias*/) {}
    virtual void onSceneDeactivate(const std::string& /*alias*/) {}
    virtual void onScenePreDestroy(const std::string& /*alias*/) {}
    virtual void onSceneDestroy(const std::string& /*alias*/) {}
    /// Also called, without an alias, when the inventory is hidden.
    virtual void onOverlaySceneClose(const OptionalText& /*alias*/) {}
    virtual void onItemUse(const std::string& /*id*/, ItemUse::Outcome /*success*/) {}
    virtual void onItemPickup(const std::string& /*id*/) {}
    virtual void onGamePause() {}
    virtual void onGameResume() {}
    /// Every frame, in the front end too.
    virtual void onUpdate() {}
    virtual void onDestroy() {}

    /// The object's record of "gameObjects.dat".
    const Value params;
    /// For its listeners and timers, which end after `onDestroy`.
    Scope scope;
};

} // namespace adventure
