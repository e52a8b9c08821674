/*
 * Creates the objects that the current branch defines and calls their hooks when engine events
 * arrive. Records come from the content, and the game's modules supply a factory for each name
 * they support. A change of branch tears all objects down and builds the new set, while the
 * manager's own listeners stay in place. Hooks go through tell, which is written to survive such a
 * rebuild in the middle of its loop.
 */
#include "adventure/managers/gameObjects/core.hpp"

#include "adventure/content.hpp"
#include "adventure/events.hpp"
#include "adventure/game.hpp"
#include "adventure/managers/gameObjects/callbacks.hpp"
#include "adventure/managers/scene/callbacks.hpp"
#include "platform/base/log.hpp"

namespace adventure::managers {

// Walks a copy of the map, whose shared pointers keep the objects alive while their hooks run.
template <class Hook, class... Args>
void GameObjects::tell(Hook hook, const Args&... args) {
    // A hook may change the branch, and with it the objects.
    for (const auto& [name, object] : std::map(objects_)) {
        // Skips objects replaced since the loop began. If the hook of "door" changes the branch,
        // the old "lamp" no longer matches and hears nothing, and the new objects do not get this
        // event.
        if (getObject(name) == object.get())
            (*object.*hook)(args...);
    }
}

template <class Event, class Hook>
void GameObjects::forwardSceneEvent(Hook hook) {
    // Hooks get the scene's alias if it has one, and otherwise its own name.
    scope_.listen<Event>(
        [this, hook](const Event& event) { tell(hook, Scene_GetAlias(event.scene).value_or(event.scene)); });
}

GameObjects::GameObjects() : ManagerOf("gameObjects"), data_(content::readTable("gameObjects.dat")) {
    using namespace event;
    build();
    forwardSceneEvent<SceneActivated>(&GameObject::onSceneActivate);
    forwardSceneEvent<SceneDeactivated>(&GameObject::onSceneDeactivate);
    forwardSceneEvent<ScenePreDestroy>(&GameObject::onScenePreDestroy);
    forwardSceneEvent<SceneDestroy>(&GameObject::onSceneDestroy);
    forwardSceneEvent<OverlaySceneClosed>(&GameObject::onOverlaySceneClose);
    // Hiding the inventory counts as closing an overlay, with no scene name to give.
    scope_.listen<InventoryHidden>([this](const auto&) { tell(&GameObject::onOverlaySceneClose, std::nullopt); });
    scope_.listen<ItemUsed>([this](const auto& item) { tell(&GameObject::onItemUse, item.id, item.success); });
    scope_.listen<ItemPickedUp>([this](const auto& item) { tell(&GameObject::onItemPickup, item.id); });
    scope_.listen<GamePaused>([this](const auto&) { tell(&GameObject::onGamePause); });
    scope_.listen<GameResumed>([this](const auto&) { tell(&GameObject::onGameResume); });
    scope_.listen<BranchSet>([this](const auto&) { build(); });
}

GameObjects::~GameObjects() {
    tearDown();
}

// The old objects go first, so a factory cannot find objects of the former branch by name. Its own
// object is not entered until it returns.
void GameObjects::build() {
    tearDown();
    const auto& factories = Game::get().getModules().gameObjects;
    const Json records = content::forCurrentBranch(data_);
    for (const auto& [name, params] : json::members(records)) {
        // A record without a factory is logged and skipped, so content may name objects that the
        // game lacks.
        if (const auto factory = factories.find(name); factory != factories.end())
            objects_[name] = factory->second(params);
        else
            logInfo("the game has no object {}", name);
    }
}

void GameObjects::tearDown() {
    // This comes before the map is emptied: tell passes over objects no longer in it, and the
    // objects can still find each other during onDestroy.
    tell(&GameObject::onDestroy);
    for (const auto& [name, object] : std::exchange(objects_, {})) {
        object->scope.clear();
        // A rebuild may start inside a hook of one of these very objects, so they are handed over
        // for release at the end of the frame and not dropped here.
        Clock::releaseAtFrameEnd(object);
    }
}

void GameObjects::update() {
    tell(&GameObject::onUpdate);
}

GameObject* GameObjects::getObject(const std::string& name) const {
    const auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second.get();
}

} // namespace adventure::managers

namespace adventure::Callbacks {

GameObject* GameObjects_GetObject(const std::string& name) {
    return manager<managers::GameObjects>().getObject(name);
}

} // namespace adventure::Callbacks
