/*
 * Keeps a playlist for each station and one for static running side by side, and tunes by changing
 * their volumes alone. The slider's place becomes a position on the dial, from which each station
 * of the chosen band gets its strength. Before it reaches a channel, a volume is scaled by the
 * music volume and by the active scene's distance from the radio. Scene changes, loaded or reset
 * games, resuming and volume changes all lead back to tune(). The switches, the slider and the
 * volumes are kept in scene flags.
 */
#include "game/objects/radio.hpp"

#include "adventure/content.hpp"
#include "adventure/events.hpp"
#include "adventure/script.hpp"
#include "platform/host/device.hpp"

namespace game {

namespace {

constexpr auto panel = "bedroomRadio";
// The slider runs from 90 left to 100 right of the centre, so this is (50 + 90) / 190, rounded to
// 0.74. That is the place of "soundtrack", which the first start therefore tunes in.
constexpr double initialSliderOffset = 50;
constexpr double minStaticVolume = 0.6;
/// How far along the dial a station carries, and how well it must come in to be named.
constexpr double reach = 0.05;
constexpr double identifiable = 0.4;

struct Station {
    bool isFM;
    /// On the dial, from 0 to 1.
    double position;
    // Also the key in "radio.dat" and in `playlists_`.
    std::string_view playlist;
};

// On either band the stations lie more than twice `reach` apart, so no two are received at once.
constexpr Station stations[] = {
    {false, 0.74, "soundtrack"}, {false, 0.1, "classic"}, {true, 0.2, "news"},
    {true, 0.37, "coordinates"}, {true, 0.84, "tibFM"},
};

double distanceFactor(const std::string& alias) {
    static const std::pair<double, std::vector<std::string_view>> factors[] = {
        {1, {"bedroomRadio"}},
        {0.8, {"bedroomDrawers", "bedroomDrawersVent"}},
        {0.7, {"bedroom"}},
        {0.05,
         {"saveSelection", "languageSelection", "mainMenu", "otherGames", "options", "text", "audio", "camera",
          "credits", "newsletter", "signup"}},
        {0, {"environment", "splashScreen", "warningScreen", "tapToContinue", "hud", "saveImportPopup"}},
    };
    for (const auto& [factor, scenes] : factors) {
        if (Utils::tableContains(scenes, alias))
            return factor;
    }
    return 0.5;
}

/// From 0 to 1. The transmitter that reads out the grid square cannot be found by luck.
double reception(const Station& station, double frequency) {
    const bool knowsFrequency =
        Scene_GetFlag("radioTunedAfterSeeingClue", panel) && Game_HasSceneBeenVisited("stairsDoorWindow");
    if (station.playlist == "coordinates" && !knowsFrequency)
        return 0;
    // With the station at 0.2 and the dial at 0.22 this is 1 - 0.02 / 0.05 = 0.6. From a distance
    // of 0.05 on it is 0.
    return std::max(0.0, Utils::round(1 - std::abs(station.position - frequency) / reach, 2));
}

double ducking() {
    // Asked first, so a broadcast silences the stations even while the walkie-talkie is in use.
    if (Scene_GetFlag("listeningToBroadcast", panel))
        return 0;
    return Scene_GetFlag("listeningToWalkieTalkie", panel) ? 0.1 : 1;
}

OptionalText translated(const OptionalText& key) {
    return key ? Language_GetString(*key) : std::nullopt;
}

} // namespace

Radio::Radio(const Json& parameters)
    : GameObject(parameters), sliderRange_{display::contentCentre().x - 90, display::contentCentre().x + 100} {
    const Json table = content::readTable("radio.dat");
    const auto add = [&](const std::string& key) {
        playlists_.try_emplace(key, key, json::at(table, "playlists", key), json::at(table, "handles"));
        Scene_SetFlag(key + "Volume", 0, panel);
    };
    add("static");
    for (const Station& station : stations)
        add(std::string(station.playlist));
    stopStations();

    // Silence comes at once, so the old tuning is not heard until the new flags are read.
    const auto onOtherSave = [this](const auto&) {
        stopStations();
        tuneShortly();
    };
    scope.listen<event::GameLoaded>(onOtherSave);
    scope.listen<event::GameReset>(onOtherSave);
    scope.listen<event::AudioVolumeSet>([this](const event::AudioVolumeSet& volume) {
        if (volume.channelGroup == "music") {
            masterVolume_ = volume.level;
            tune();
        }
    });
    scope.listen<SystemEvent>([this](const SystemEvent& system) {
        if (system.type == SystemEventType::ApplicationResume)
            tuneShortly();
    });
}

double Radio::initialSliderX() {
    return display::contentCentre().x + initialSliderOffset;
}

double Radio::getSliderPosition() const {
    const auto stored = Scene_GetFlag("sliderPosition", panel).as<double>();
    // The range depends on the display's centre, so a position stored on a screen of another size
    // can lie outside it and is then replaced.
    return stored && *stored >= sliderRange_.min && *stored <= sliderRange_.max ? *stored : initialSliderX();
}

void Radio::tune(std::optional<double> x) {
    const double slider = x ? *x : getSliderPosition();
    // Everything is muted first, since receive() sets only the stations of the chosen band; the
    // other band, or a radio that is off, stays silent.
    stopStations();
    if (shouldBePlaying())
        receive(Utils::normaliseValue(slider, sliderRange_.min, sliderRange_.max, 2));
    // Stored even when the radio is off, so it comes back on at this place.
    Scene_SetFlag("sliderPosition", slider, panel);
}

void Radio::receive(double frequency) {
    const bool isFM{Scene_GetFlag("radioSetToFM", "bedroom")};
    double best = 0;
    currentFrequency_ = frequency;
    // Between stations there is nothing to name, so the last names must not remain.
    currentStation_ = currentTrack_ = std::nullopt;
    for (const Station& station : stations) {
        if (station.isFM != isFM)
            continue;
        const std::string key(station.playlist);
        const double strength = reception(station, frequency);
        // A strength of 0.4 is reached 0.03 from the station. Further out it can be heard in the
        // static but is not named.
        if (strength > best && strength >= identifiable) {
            currentStation_ = playlists_.at(key).name();
            currentTrack_ = playlists_.at(key).trackName();
        }
        best = std::max(best, strength);
        // Ducking is applied to the volume only; the name and the level of the static go by the
        // undimmed strength.
        setVolume(key, strength * ducking());
    }
    // A strength of 0.3 leaves static at 0.7, and even full strength leaves it at 0.6.
    setVolume("static", std::max(1 - best, minStaticVolume));
}

void Radio::setVolume(const std::string& playlist, double volume) {
    // Until both the distance and the music volume are known, the channel is left alone. The flag
    // below is still set, with the volume before scaling.
    if (const auto heard = convertVolumeForDistance(volume))
        playlists_.at(playlist).setVolume(*heard);
    Scene_SetFlag(playlist + "Volume", volume, panel);
}

// By then the slot's flags are in place.
void Radio::tuneShortly() {
    scope.keep(timer::performWithDelay(5, [this] { tune(); }));
}

void Radio::startStations() {
    playlists_.at("static").startStatic();
    for (const Station& station : stations)
        playlists_.at(std::string(station.playlist)).startStation();
    // Has to follow the starts, because startStation() sets its channel to 0.
    tune();
}

void Radio::stopStations() {
    // Only muted: the tracks run on, so a station has moved on by the time it is tuned in again.
    for (const auto& [key, playlist] : playlists_)
        playlist.setVolume(0);
}

bool Radio::shouldBePlaying() const {
    return bool(Scene_GetFlag("radioOn", "bedroom"));
}

std::optional<double> Radio::convertVolumeForDistance(double volume) const {
    if (!distanceFactor_ || !masterVolume_)
        return std::nullopt;
    // A volume of 0.6 in "bedroom" with the music at 0.5 gives 0.6 * 0.5 * 0.7 = 0.21.
    return volume * *masterVolume_ * *distanceFactor_;
}

OptionalText Radio::getCurrentStation() const {
    return translated(currentStation_);
}

OptionalText Radio::getCurrentTrack() const {
    return translated(currentTrack_);
}

void Radio::onSceneActivate(const std::string& alias) {
    // Set before the stations start, as their tuning already uses it.
    distanceFactor_ = distanceFactor(alias);
    if (Scene_GetFlag("firstLoadComplete", panel))
        startStations();
    else if (alias == "mainRoom")
        switchOnForTheFirstTime();
}

void Radio::switchOnForTheFirstTime() {
    Scene_SetFlag("initialVolume", Audio_GetMusicVolume().value_or(0) * 0.5, panel);
    Scene_SetFlag("firstLoadComplete", true, panel);
    Scene_SetFlag("sliderPosition", initialSliderX(), panel);
    Scene_SetFlag("radioSetToFM", false, "bedroom");
    Scene_SetFlag("radioOn", true, "bedroom");
    // Comes last, because tuning reads the flags set above.
    startStations();
}

void Radio::onOverlaySceneClose(const OptionalText&) {
    // The scene under the overlay decides the distance again; without one, the main menu's factor
    // applies.
    onSceneActivate(Game_GetCurrentSceneAlias().value_or("mainMenu"));
}

void Radio::onUpdate() {
    // The comparison keeps tune() from running in each update, and picks up changes that came
    // without an event.
    if (const auto volume = Audio_GetMusicVolume(); volume != masterVolume_) {
        masterVolume_ = volume;
        tune();
    }
}

Radio* findRadio() {
    return GameObjects_GetObject<Radio>("radio");
}

} // namespace game
