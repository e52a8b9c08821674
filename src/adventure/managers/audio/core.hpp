#pragma once

#include "adventure/manager.hpp"
#include "adventure/managers/audio/area.hpp"
#include "adventure/managers/audio/area_table.hpp"

namespace adventure::managers {

/// Channels 1 to 10 carry music, 11 to 14 voices and the rest sounds.
enum class ChannelGroup { Sound, Music, Voice };

/// Plays sounds, music and voices by name, keeps a volume for each kind, and owns the music and sound areas.
class Audio : public ManagerOf<Audio> {
public:
    Audio();

    void registerSound(const std::string& name, const std::string& file);
    void registerStream(const std::string& name, const std::string& file);
    void registerSoundGroup(const std::string& name, const std::vector<std::string>& files);
    /// The path in the resource directory.
    OptionalText getSoundDefinition(const std::string& name) const;

    /// Null until the name has been loaded.
    SoundHandle getSound(const std::string& name) const;
    /// A name keeps the data, and the kind of data, that it was first loaded as.
    SoundHandle loadSound(const std::string& name, bool streamed = false);
    SoundHandle loadStream(const std::string& name) { return loadSound(name, true); }
    void dispose(const std::string& name) { handles_.erase(name); }
    OptionalTime getDuration(const std::string& name);

    Playback play(const std::string& name, ChannelGroup group, SoundOptions options = {});
    /// `onComplete` serves when the options have none.
    Playback playMusic(const std::string& name, SoundOptions options = {}, audio::CompletionListener onComplete = {});
    Playback playSoundFromGroup(const std::string& group, int index, SoundOptions options = {});
    Playback playRandomSoundFromGroup(const std::string& group, SoundOptions options = {});

    /// The channel itself, or that of a name's latest play; else 0.
    int getChannel(const AudioTarget& target) const;
    void stop(const AudioTarget& target, OptionalTime delay = {});
    void stopAll(OptionalTime delay = {});
    int pause(const AudioTarget& target);
    int resume(const AudioTarget& target);
    int toggle(int channel);
    bool rewind(const AudioTarget& target);
    bool seek(double time, const AudioTarget& target);

    std::optional<double> getVolume(ChannelGroup group) const;
    void setVolume(double level, ChannelGroup group);

    AreaTable<SoundArea>& soundAreas() { return soundAreas_; }
    AreaTable<MusicArea>& musicAreas() { return musicAreas_; }
    const Json& getSoundAreaScenes() const { return soundAreaScenes_; }
    const Json& getSoundArea(const std::string& name) const { return soundAreas_.record(name); }
    bool isSoundAreaCurrentlyPlaying(const std::string& name) { return soundAreas_.call(name, &SoundArea::isPlaying); }

    /// Stops listening to the game and lets go of every loaded sound.
    void destroy();

private:
    void define(const std::string& name, std::string path);
    std::optional<double> getDefaultVolume(ChannelGroup group) const;
    void load();
    void reset();
    void changeBranch();

    std::map<std::string, std::string> definitions_;
    /// Null for a file that could not be loaded, so that it is tried and reported once.
    std::map<std::string, SoundHandle> handles_;
    std::map<std::string, Playback> channels_;
    std::map<std::string, std::vector<std::string>> soundGroups_;
    const Json defaultVolumes_;
    const Json soundAreaScenesData_ = content::readTable("soundAreaScenes.dat");
    Json soundAreaScenes_ = content::forCurrentBranch(soundAreaScenesData_);
    AreaTable<SoundArea> soundAreas_{"soundAreas.dat"};
    AreaTable<MusicArea> musicAreas_{"musicAreas.dat"};
    Scope scope_;
};

} // namespace adventure::managers
