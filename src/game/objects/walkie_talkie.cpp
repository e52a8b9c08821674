/*
 * Runs scripted conversations step by step on a timer, with the cinematic bars and the handset on
 * screen. One starts from the trigger table on arrival in a scene, from the joke about full
 * pockets, or by a call of doConversation from outside; each step is performed and then schedules
 * the next. It ends in finish, which records it as heard, or in breakOff, which does not, so that
 * a triggered one can start again. All three set the listening flag before they retune the radio,
 * whose volumes follow such flags.
 */
#include "game/objects/walkie_talkie.hpp"

#include "adventure/content.hpp"
#include "adventure/script.hpp"
#include "game/objects/radio.hpp"
#include "game/patterns/locks.hpp"
#include "platform/host/device.hpp"

namespace game {

namespace {

constexpr double barsTime = 500;
constexpr int pocketsFull = 10;
constexpr double jokeDelay = 3500;

/// A conversation that starts on arrival in a scene, until it has been heard.
struct Trigger {
    const char* conversation;
    std::string_view scene;
    const char* heardFlag;
    // A condition beyond scene and flag, asked last; a row without one is due whenever those two
    // match.
    bool (*isDue)() = [] { return true; };
};

// The first matching row wins, so the order matters: in mainRoom an unheard intro comes before
// army1, which then waits for a later arrival. The first row also starts with its bars already in
// place.
const Trigger triggers[] = {
    {"intro", "mainRoom", "initialCutsceneSeen"},
    {"broadcast", "bedroom", "broadcastHeard"},
    {"babysitting", "bedroom", "babysittingStoryHeard",
     [] { return bool(Scene_GetFlag("canPlayBabysitterChat", "mainRoom")); }},
    {"calendar", "mainRoomLeftCalendar", "calendarJokeHeard"},
    {"creepy", "corridor2Pantry", "creepyQuestionHeard"},
    {"build", "corridor2RightRoomDeskBlueprint", "buildHeard"},
    {"outside", "stairsDoorWindow", "outsideHeard"},
    {"gloomy", "corridor2RightCrate", "gloomyHeard"},
    {"sleepovers", "bedroomTopBunk", "sleepoversHeard"},
    {"army1", "mainRoom", "army1Heard", [] { return countOpenLocks() >= 1; }},
    {"army2", "corridor2", "army2Heard", [] { return countOpenLocks() == 3; }},
};

void retuneRadio() {
    if (Radio* radio = findRadio())
        radio->tune();
}

void setListening(bool listening) {
    Scene_SetFlag("listeningToWalkieTalkie", listening, "bedroomRadio");
}

void endBroadcast() {
    Scene_SetFlag("listeningToBroadcast", false, "bedroomRadio");
}

} // namespace

WalkieTalkie::WalkieTalkie(const Json& parameters)
    : GameObject(parameters), conversations_(content::readTable("conversations.dat")) {
    // Resuming counts as an arrival, so a triggered conversation cut short by the suspension
    // begins again from its first step if its scene is the current one.
    scope.listen<SystemEvent>([this](const SystemEvent& system) {
        if (system.type == SystemEventType::ApplicationSuspend)
            breakOff();
        else if (system.type == SystemEventType::ApplicationResume)
            arrive(Scene_GetCurrentSceneAlias().value_or(""), true);
    });
}

void WalkieTalkie::arrive(const std::string& alias, bool instant) {
    if (alias != "bedroom" && alias != "bedroomRadio")
        endBroadcast();
    destroyVisual();
    // A conversation runs on if this scene's own script began it, or if it brought the player here.
    if (inConversation_ && !isChangingScene_ && setting_ != Game_GetCurrentScene())
        breakOff();
    setListening(inConversation_);
    // A match ends the search even when doConversation ignores it because another one runs; its
    // flag stays unset, so it can match again at a later arrival.
    for (const Trigger& trigger : triggers) {
        if (trigger.scene == alias && !Scene_GetFlag(trigger.heardFlag, "mainRoom") && trigger.isDue())
            return doConversation(trigger.conversation, instant || &trigger == triggers, trigger.heardFlag);
    }
}

// The back and escape keys work even in cinematic mode, which must not outlast the conversation.
void WalkieTalkie::onSceneDestroy(const std::string&) {
    // Steps come only from the timer; once that is gone, nothing would reach finish, so the
    // conversation has to end here.
    if (inConversation_ && !isChangingScene_ && !stepTimer_.isActive())
        breakOff();
}

void WalkieTalkie::onItemPickup(const std::string&) {
    if (Inventory_GetCollectedItemCount() < pocketsFull || Scene_GetFlag("kleptomaniacJokeHeard", "mainRoom"))
        return;
    // Set when the joke is planned, not when it is told, so that further pickups during the delay
    // do not plan a second one.
    Scene_SetFlag("kleptomaniacJokeHeard", true, "mainRoom");
    jokeAboutPockets();
}

void WalkieTalkie::jokeAboutPockets() {
    scope.keep(Scene_NewTimer(jokeDelay, [this] {
        // The handset would rise behind the inventory or the photographs.
        if (Inventory_IsOpen() || Game_IsOverlaySceneLoaded("photoDeck"))
            jokeAboutPockets();
        else
            doConversation("kleptomaniacJoke");
    }));
}

void WalkieTalkie::onDestroy() {
    endBroadcast();
    destroyVisual();
}

void WalkieTalkie::doConversation(const std::string& name, bool instant, const std::string& heardFlag) {
    if (inConversation_ || !json::at(conversations_, name).is_array())
        return;
    setListening(true);
    retuneRadio();
    inConversation_ = true;
    conversation_ = name;
    heardFlag_ = heardFlag;
    putAway();
    Hud_StartCinematic(instant ? 0 : barsTime);
    // The first step comes after 1000 ms, twice the slide of the bars, and just as late when they
    // appear at once.
    scheduleStep(0, 2 * barsTime);
}

void WalkieTalkie::scheduleStep(int index, double delay) {
    stepTimer_.cancel();
    // Noted together with the new timer, after any change of scene made by the last step, so that
    // both belong to the same scene.
    setting_ = Game_GetCurrentScene();
    stepTimer_ = scope.keep(Scene_NewTimer(
        delay, [this, index] { runStep(index); }, 1, "step"));
}

void WalkieTalkie::runStep(int index) {
    const Json& step = json::at(conversations_, conversation_, index);
    // Past the last entry: with three steps, index 3 finds nothing and ends the conversation once
    // step 2 has had its duration.
    if (step.is_null())
        return finish();
    perform(step);
    scheduleStep(index + 1, json::get(step, "duration", 0.0));
}

void WalkieTalkie::perform(const Json& step) {
    const auto field = [&](std::string_view key) { return json::get<std::string>(step, key); };
    const auto showText = [&] {
        if (const auto text = field("text"))
            Hud_CreateMessage(*text, json::get(step, "textTime", 0.0));
    };

    if (const auto voice = field("voice")) {
        Audio_RewindVoice(*voice);
        voiceChannel_ = Audio_PlayVoice(*voice).channel;
    }
    if (const auto sound = field("sound"))
        Audio_PlaySound(*sound);
    showText();
    if (const auto scene = field("scene")) {
        // Lets arrive and onSceneDestroy tell a change made by the conversation from the player's
        // own; it holds only during the call.
        isChangingScene_ = true;
        Game_ChangeScene(*scene);
        isChangingScene_ = false;
        if (json::get(step, "keepCinematic", false))
            Hud_StartCinematic();
        showText();
    }
    if (const auto item = field("item")) {
        Audio_PlaySound("inventoryPickupItem");
        Inventory_AddItem(*item, true);
        Scene_HideElement(field("element").value_or(""));
    }
    if (const auto flag = field("flag"))
        Scene_SetFlag(*flag, json::at(step, "value"), field("sceneName").value_or(""));
    if (const auto action = field("action"))
        act(*action);
}

void WalkieTalkie::act(const std::string& action) {
    if (action == "raiseRadio") {
        putAway();
        raise();
    } else if (action == "lowerRadio") {
        lower();
    } else if (action == "pressButton") {
        pressButton();
    } else if (action == "releaseButton") {
        releaseButton();
    } else if (action == "tuneRadio") {
        retuneRadio();
    }
}

void WalkieTalkie::finish() {
    putAway();
    inConversation_ = false;
    setListening(false);
    Hud_StopCinematic(barsTime);
    retuneRadio();
    if (!heardFlag_.empty())
        Scene_SetFlag(heardFlag_, true, "mainRoom");
}

// Unlike finish, this can come between two steps, so it also cancels the pending one, stops the
// voice and clears the message. The heard flag is not written.
void WalkieTalkie::breakOff() {
    destroyVisual();
    inConversation_ = false;
    setListening(false);
    Hud_StopCinematic();
    stepTimer_.cancel();
    audio::stop(voiceChannel_);
    retuneRadio();
    Hud_RemoveCurrentMessage();
}

void WalkieTalkie::putAway() {
    destroyVisual();
    createVisual();
    hide();
}

WalkieTalkie* findWalkieTalkie() {
    return GameObjects_GetObject<WalkieTalkie>("walkieTalkie");
}

} // namespace game
