#pragma once

#include "adventure/prelude.hpp"
#include "platform/audio/audio.hpp"

#include <variant>

namespace adventure {

struct SoundOptions {
    /// For music and voices; 0 is the group's first idle channel.
    int channel = 0;
    /// In place of the group's volume.
    std::optional<double> volume;
    int loops = 0;
    double fadeIn = 0;
    audio::CompletionListener onComplete;
};

/// Without a handle the name had no sound; on channel 0 it found no room to play.
struct Playback {
    int channel = 0;
    SoundHandle handle;
};

/// Every channel, or a sound's name, a channel or loaded data.
using AudioTarget = std::variant<std::monostate, std::string, int, SoundHandle>;

namespace Callbacks {

void Audio_RegisterSound(const std::string& name, const std::string& file);
void Audio_RegisterStream(const std::string& name, const std::string& file);
void Audio_RegisterSoundGroup(const std::string& name, const std::vector<std::string>& files);

Playback Audio_PlaySound(const std::string& name, SoundOptions options = {});
Playback Audio_PlayMusic(const std::string& name, SoundOptions options = {});
Playback Audio_PlayVoice(const std::string& name, SoundOptions options = {});
/// The index counts from 1.
Playback Audio_PlaySoundFromGroup(const std::string& group, int index, SoundOptions options = {});
Playback Audio_PlayRandomSoundFromGroup(const std::string& group, SoundOptions options = {});
/// False when the name has not been loaded.
bool Audio_RewindVoice(const std::string& name);
OptionalTime Audio_GetDuration(const std::string& name);
OptionalTime Audio_GetSoundDuration(const std::string& name);

// These three give the number of channels affected; toggling an idle channel gives -1.
int Audio_Pause(const AudioTarget& target = {});
int Audio_Resume(const AudioTarget& target = {});
int Audio_Toggle(int channel);
/// Stops a name or a channel, never every channel.
void Audio_Stop(const AudioTarget& target);
void Audio_StopChannel(const AudioTarget& target);
void Audio_StopAllChannels();
bool Audio_Rewind(const AudioTarget& target = {});
bool Audio_Seek(double time, const AudioTarget& target = {});
bool Audio_IsChannelPlaying(int channel);
bool Audio_IsChannelPaused(int channel);
bool Audio_IsChannelActive(int channel);

// Volumes run from 0 to 1 and belong to the save slot. One is missing only until the first slot has loaded.
void Audio_SetSoundVolume(double level);
void Audio_SetMusicVolume(double level);
void Audio_SetVoiceVolume(double level);
std::optional<double> Audio_GetSoundVolume();
std::optional<double> Audio_GetMusicVolume();
std::optional<double> Audio_GetVoiceVolume();
void Audio_ReduceMusicVolumeByFactor(double factor = 1);
void Audio_ResetMusicVolumeToNormal();

// Areas start in the next frame. One that was stopped stays silent until a scene has loaded, unless it is forced.
// A name that the branch does not define is ignored.
void Audio_PlaySoundArea(const std::string& name, bool force = false);
void Audio_StopSoundArea(const std::string& name);
void Audio_PauseSoundArea(const std::string& name);
void Audio_ResumeSoundArea(const std::string& name);
void Audio_StopAllSoundAreas();
void Audio_DestroySoundArea(const std::string& name);
void Audio_DestroyAllSoundAreas();
/// In the scene of that name or alias, else in the current one.
bool Audio_ShouldSoundAreaBePlaying(const std::string& name, const OptionalText& scene = {});
const Json& Audio_GetSoundAreaScenes();
std::vector<std::string> Audio_GetSoundAreaNames();

/// The volume is the first track's only.
void Audio_PlayMusicArea(const std::string& name, std::optional<double> volume = {}, bool force = false);
void Audio_StopMusicArea(const std::string& name);
void Audio_PauseMusicArea(const std::string& name);
/// Also starts an area that is not playing.
void Audio_ResumeMusicArea(const std::string& name);
/// Switches at once, whatever the time.
void Audio_CrossfadeMusicAreas(const std::string& from, const std::string& to, double time = 2000);
/// Pauses after the time, at an unchanged volume.
void Audio_FadeOutMusicArea(const std::string& name, OptionalTime time);
/// Resumes at once when a time is given.
void Audio_FadeInMusicArea(const std::string& name, OptionalTime time);
void Audio_SetMusicAreaVolume(const std::string& name, double level);
void Audio_SeekMusicArea(const std::string& name, double time);
void Audio_SeekMusicAreaRandomly(const std::string& name);
/// Also while it is paused.
bool Audio_IsMusicAreaPlaying(const std::string& name);
void Audio_StopAllMusicAreas(const std::vector<std::string>& namesToSpare = {});
void Audio_DestroyMusicArea(const std::string& name);
void Audio_DestroyAllMusicAreas();

} // namespace Callbacks
} // namespace adventure
