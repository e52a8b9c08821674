/*
 * Gathers the framework's systems, its game objects and the pause state into one object, which
 * other code reaches through core(). The systems are plain members and always exist, while the
 * optional services are pointers that stay null until they are assigned, so code must test them
 * before use. The constructor, the frame listener and the pause calls reach the systems through
 * the systems_ list, not through the members.
 */
#pragma once

#include "quimble/game_object.hpp"
#include "quimble/systems/adverts.hpp"
#include "quimble/systems/audio.hpp"
#include "quimble/systems/buttons.hpp"
#include "quimble/systems/data.hpp"
#include "quimble/systems/encryption.hpp"
#include "quimble/systems/game_network.hpp"
#include "quimble/systems/maths.hpp"
#include "quimble/systems/network_providers.hpp"
#include "quimble/systems/outreach.hpp"
#include "quimble/systems/placeholders.hpp"
#include "quimble/systems/random.hpp"
#include "quimble/systems/registries.hpp"
#include "quimble/systems/system.hpp"
#include "quimble/systems/tasks.hpp"
#include "quimble/systems/time.hpp"
#include "quimble/systems/utils.hpp"

namespace quimble {

/// The framework: its systems, which are made in this order and torn down in the reverse, and its game objects.
class Core : public platform::Current<Core> {
public:
    Utils utils;
    Data data;
    Achievements achievements;
    Analytics analytics;
    Audio audio;
    Camera camera;
    Cloud cloud;
    Colour colour;
    Encryption encryption;
    Facebook facebook;
    File file;
    Font font;
    GameNetwork gameNetwork;
    Input input;
    Language language;
    Leaderboards leaderboards;
    Maths maths;
    Mouse mouse;
    Music music;
    Random random;
    Sound sound;
    Steamworks steamworks;
    Social social;
    System system;
    Time time;
    Timer timer;
    Transition transition;
    Twitter twitter;
    UUID uuid;

    // A game makes those of these that it uses.
    std::unique_ptr<GameCentre> gameCentre;
    // Declared after the systems, these are destroyed before them, so their destructors can still
    // use the systems.
    std::unique_ptr<GPGS> gpgs;
    std::unique_ptr<GameCircle> gameCircle;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<Admob> admob;
    std::unique_ptr<AdColony> adcolony;
    std::unique_ptr<Chartboost> chartboost;
    std::unique_ptr<RevMob> revmob;
    std::unique_ptr<UnityAds> unityads;

    Core();

    // The core shares ownership from here on. Nothing checks for duplicates: an object added twice
    // is updated twice a frame.
    void addGameObject(std::shared_ptr<GameObject> object) { gameObjects_.push_back(std::move(object)); }
    void destroyAllGameObjects();

    /// Freezes everything of the framework's, and physics, except the keys.
    void pause();
    void resume();
    void togglePause() { paused_ ? resume() : pause(); }
    bool isPaused() const { return paused_; }

private:
    void enterFrame();
    void captureIfAsked();
    void updateGameObjects();
    void destroyGameObject(std::size_t index);

    // The order here is the order of postInit, update, onPause and onResume; input, for one, is
    // updated before timer and transition. A new system needs an entry here as well as a member,
    // or it gets none of those calls. The optional services are not listed, so the core does not
    // make those calls on them.
    const std::vector<Service*> systems_{&utils,       &data,   &achievements, &analytics,    &audio,  &camera,
                                         &cloud,       &colour, &encryption,   &facebook,     &file,   &font,
                                         &gameNetwork, &input,  &language,     &leaderboards, &maths,  &mouse,
                                         &music,       &random, &sound,        &steamworks,   &social, &system,
                                         &time,        &timer,  &transition,   &twitter,      &uuid};
    // Taking an object off this list frees it only if nobody else holds it.
    std::vector<std::shared_ptr<GameObject>> gameObjects_;
    bool paused_ = false;
    bool capturedLast_ = false;
    // The last member is destroyed first, so the frame listener goes before the systems that it
    // updates.
    platform::Scope scope_;
};

inline Core& core() {
    return Core::get();
}

} // namespace quimble
