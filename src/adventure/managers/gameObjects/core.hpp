#pragma once

#include "adventure/game_object.hpp"
#include "adventure/manager.hpp"

namespace adventure::managers {

/// Makes the current branch's game objects, and hands them the engine's events as hooks.
class GameObjects : public ManagerOf<GameObjects> {
public:
    GameObjects();
    ~GameObjects() override;

    void update();
    GameObject* getObject(const std::string& name) const;

private:
    void build();
    void tearDown();
    template <class Hook, class... Args>
    void tell(Hook hook, const Args&... args);
    template <class Event, class Hook>
    void forwardSceneEvent(Hook hook);

    Json data_;
    std::map<std::string, std::shared_ptr<GameObject>> objects_;
    Scope scope_;
};

} // namespace adventure::managers
