#pragma once

#include "adventure/game_object.hpp"
#include "game/objects/handset.hpp"

namespace game {

/// Plays the conversations of "conversations.dat" between Pim and Wenna. Some start by themselves, on arrival in a
/// scene or at the tenth item; room scripts ask for the others.
class WalkieTalkie : public GameObject, public Handset {
public:
    explicit WalkieTalkie(const Json& parameters);

    /// Ignored while another one runs. With `instant` the cinematic bars do not slide in. `heardFlag` is a flag of the
    /// main room, set when the conversation has been heard to its end.
    void doConversation(const std::string& name, bool instant = false, const std::string& heardFlag = {});

    void onSceneActivate(const std::string& alias) override { arrive(alias, false); }
    void onSceneDestroy(const std::string& alias) override;
    void onItemPickup(const std::string& id) override;
    void onUpdate() override { updateHandset(); }
    void onDestroy() override;

private:
    void arrive(const std::string& alias, bool instant);
    void jokeAboutPockets();
    void scheduleStep(int index, double delay);
    void runStep(int index);
    void perform(const Json& step);
    void act(const std::string& action);
    void finish();
    /// Ends whatever is being said, at once and unheard.
    void breakOff();
    void putAway();

    Json conversations_;
    std::string conversation_;
    std::string heardFlag_;
    bool inConversation_ = false;
    bool isChangingScene_ = false;
    /// The scene that owns the step timer; only ever compared.
    const Scene* setting_ = nullptr;
    int voiceChannel_ = 0;
    Task stepTimer_;
};

/// Null when the branch has no walkie-talkie.
WalkieTalkie* findWalkieTalkie();

} // namespace game
