#pragma once

#include "adventure/game_object.hpp"
#include "game/objects/playlist.hpp"

#include <map>

namespace game {

/// The bedroom's radio. Once started, its stations and its static never stop; only their volumes change, with the
/// switches and the slider (all kept in scene flags), the music volume and the distance from the bedroom.
class Radio : public GameObject {
public:
    /// The slider's travel, in content coordinates.
    struct Range {
        double min = 0;
        double max = 0;
    };

    explicit Radio(const Json& parameters);

    /// Sets every volume for a slider at x, and stores x. Without one the slider stays where it is.
    void tune(std::optional<double> x = {});
    // The panel changes the flag first.
    void turnOn() { startStations(); }
    void turnOff() { stopStations(); }
    void switchWavelength() { tune(); }

    void startStations();
    /// Mutes them; they play on unheard.
    void stopStations();
    bool shouldBePlaying() const;
    /// Nothing before the first scene.
    std::optional<double> convertVolumeForDistance(double volume) const;

    const Range& getRange() const { return sliderRange_; }
    /// The stored x, or the initial one when nothing within the range is stored.
    double getSliderPosition() const;
    /// How far the slider stands from where it first sat, in the panel's content units.
    double getSliderShift() const { return getSliderPosition() - initialSliderX(); }
    // What the last tuning found while the radio was on. Names are in the current language.
    OptionalText getCurrentStation() const;
    OptionalText getCurrentTrack() const;
    std::optional<double> getCurrentFrequency() const { return currentFrequency_; }

    void onSceneActivate(const std::string& alias) override;
    void onOverlaySceneClose(const OptionalText& alias) override;
    void onUpdate() override;

private:
    static double initialSliderX();
    void switchOnForTheFirstTime();
    void receive(double frequency);
    void setVolume(const std::string& playlist, double volume);
    void tuneShortly();

    std::map<std::string, Playlist> playlists_;
    Range sliderRange_;
    std::optional<double> masterVolume_;
    std::optional<double> distanceFactor_;
    OptionalText currentStation_;
    OptionalText currentTrack_;
    std::optional<double> currentFrequency_;
};

/// Null when the branch has no radio.
Radio* findRadio();

} // namespace game
