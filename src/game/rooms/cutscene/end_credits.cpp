/*
 * Runs as a chain of timers and animations: activation resets the game, starts the music and
 * gathers the roll, and each stage then schedules the next until the main menu appears.
 */
#include "game/rooms/cutscene/end_credits.hpp"

#include "adventure/script.hpp"
#include "platform/audio/audio.hpp"

namespace game {

void EndCredits::onActivate() {
    // The volume is the slot's, and goes with it.
    const double volume = Audio_GetMusicVolume().value_or(1);
    Game_Reset();
    musicChannel_ = audio::play(audio::loadStream({"game/content/streams/credits.mp3"}));
    audio::setVolume(musicChannel_, volume);
    Hud_Hide();
    gatherRoll();
    after(data("scrollDelay").valueOr(0.0), [this] { scroll(); });
}

void EndCredits::onUpdate(const FrameEvent&) {
    Hud_Hide();
}

void EndCredits::gatherRoll() {
    roll_ = scene.getVisual()->add<GroupObject>();
    for (Element* credit : scene.getElementsWithProperty("isCredits")) {
        roll_->insert(credit->getVisual());
        // Titles stay where the scene put them, while the other credits start 1.2 screen heights
        // lower and wait for the scroll.
        if (!credit->is("title"))
            credit->translate({0, 1.2 * display::contentSize().height});
    }
}

void EndCredits::scroll() {
    // A taller roll travels further: a screen 1000 high and a roll 3000 high give 900 - 3000 =
    // -2100.
    animate(roll_, {.time = data("scrollTime").valueOr(0.0),
                    .y = 0.9 * display::contentSize().height - roll_->height(),
                    .onComplete = [this] { after(2000, [this] { fadeAway(); }); }});
}

void EndCredits::fadeAway() {
    audio::fadeOut(musicChannel_, 2000);
    animate(roll_, {.time = 1000, .alpha = 0});
    // The wait of 3000 outlasts the music's fade of 2000, so the channel is silent when it stops.
    after(3000, [this] {
        audio::stop(musicChannel_);
        Game_ShowMainMenu();
    });
}

} // namespace game
