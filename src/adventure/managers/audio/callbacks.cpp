/*
 * Hands the global Audio_ functions on to the Audio manager and keeps no state of its own. Calls
 * for sounds, music and voices go straight to the manager, which turns names into loaded data and
 * channels. Calls for areas go through one of the manager's two area tables, where a name is
 * matched to its area and a member of that area is invoked. The channel queries ask the platform
 * directly. Lowering the music volume leaves the former level in a game flag, from which the reset
 * takes it.
 */
#include "adventure/managers/audio/callbacks.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/audio/core.hpp"

namespace adventure::Callbacks {
namespace {

using namespace managers;

// Separate from the flag in which the manager keeps the current music level, audio-volume-music,
// so both levels can be held at once.
constexpr std::string_view originalVolumeFlag = "music-originalVolume";

AreaTable<SoundArea>& soundAreas() {
    return manager<Audio>().soundAreas();
}

AreaTable<MusicArea>& musicAreas() {
    return manager<Audio>().musicAreas();
}

} // namespace

void Audio_RegisterSound(const std::string& name, const std::string& file) {
    manager<Audio>().registerSound(name, file);
}

void Audio_RegisterStream(const std::string& name, const std::string& file) {
    manager<Audio>().registerStream(name, file);
}

void Audio_RegisterSoundGroup(const std::string& name, const std::vector<std::string>& files) {
    manager<Audio>().registerSoundGroup(name, files);
}

Playback Audio_PlaySound(const std::string& name, SoundOptions options) {
    return manager<Audio>().play(name, ChannelGroup::Sound, std::move(options));
}

Playback Audio_PlayMusic(const std::string& name, SoundOptions options) {
    return manager<Audio>().playMusic(name, std::move(options));
}

// Voices, like music, are loaded as streams if this is the first use of the name. A name already
// loaded as a plain sound is played from that data.
Playback Audio_PlayVoice(const std::string& name, SoundOptions options) {
    return manager<Audio>().play(name, ChannelGroup::Voice, std::move(options));
}

Playback Audio_PlaySoundFromGroup(const std::string& group, int index, SoundOptions options) {
    return manager<Audio>().playSoundFromGroup(group, index, std::move(options));
}

Playback Audio_PlayRandomSoundFromGroup(const std::string& group, SoundOptions options) {
    return manager<Audio>().playRandomSoundFromGroup(group, std::move(options));
}

// Goes by the loaded data, whereas Audio_Rewind with a name goes by the channel of its latest
// play. The lookup loads nothing, so a name that is only registered counts as not loaded.
bool Audio_RewindVoice(const std::string& name) {
    return manager<Audio>().rewind(manager<Audio>().getSound(name));
}

// Loads the name if need be, and not as a stream. A music track whose duration is asked before its
// first play therefore stays plain sound data when it is played later.
OptionalTime Audio_GetDuration(const std::string& name) {
    return manager<Audio>().getDuration(name);
}

OptionalTime Audio_GetSoundDuration(const std::string& name) {
    return Audio_GetDuration(name);
}

int Audio_Pause(const AudioTarget& target) {
    return manager<Audio>().pause(target);
}

int Audio_Resume(const AudioTarget& target) {
    return manager<Audio>().resume(target);
}

int Audio_Toggle(int channel) {
    return manager<Audio>().toggle(channel);
}

void Audio_Stop(const AudioTarget& target) {
    manager<Audio>().stop(target);
}

void Audio_StopChannel(const AudioTarget& target) {
    Audio_Stop(target);
}

void Audio_StopAllChannels() {
    manager<Audio>().stopAll();
}

bool Audio_Rewind(const AudioTarget& target) {
    return manager<Audio>().rewind(target);
}

bool Audio_Seek(double time, const AudioTarget& target) {
    return manager<Audio>().seek(time, target);
}

bool Audio_IsChannelPlaying(int channel) {
    return audio::isChannelPlaying(channel);
}

bool Audio_IsChannelPaused(int channel) {
    return audio::isChannelPaused(channel);
}

bool Audio_IsChannelActive(int channel) {
    return audio::isChannelActive(channel);
}

void Audio_SetSoundVolume(double level) {
    manager<Audio>().setVolume(level, ChannelGroup::Sound);
}

void Audio_SetMusicVolume(double level) {
    manager<Audio>().setVolume(level, ChannelGroup::Music);
}

void Audio_SetVoiceVolume(double level) {
    manager<Audio>().setVolume(level, ChannelGroup::Voice);
}

std::optional<double> Audio_GetSoundVolume() {
    return manager<Audio>().getVolume(ChannelGroup::Sound);
}

std::optional<double> Audio_GetMusicVolume() {
    return manager<Audio>().getVolume(ChannelGroup::Music);
}

std::optional<double> Audio_GetVoiceVolume() {
    return manager<Audio>().getVolume(ChannelGroup::Voice);
}

// With the volume at 0.8 and a factor of 0.5, the flag gets 0.8 and the music 0.4; a reset then
// brings back 0.8. The old level is read first because setting the volume replaces it.
void Audio_ReduceMusicVolumeByFactor(double factor) {
    const double volume = Audio_GetMusicVolume().value_or(1);
    Game_SetFlag(originalVolumeFlag, volume);
    Audio_SetMusicVolume(volume * factor);
}

// Without a saved level the music goes to 1, not to the configured default.
void Audio_ResetMusicVolumeToNormal() {
    Audio_SetMusicVolume(Game_GetFlag(originalVolumeFlag).valueOr(1.0));
}

void Audio_PlaySoundArea(const std::string& name, bool force) {
    // An unforced start has two hurdles: the area must belong to the current scene, which is
    // tested here, and must not have been stopped since the last scene load, which the area tests
    // itself. Force is passed on because it has to lift both.
    if (force || Audio_ShouldSoundAreaBePlaying(name))
        soundAreas().call(name, &SoundArea::play, force);
}

void Audio_StopSoundArea(const std::string& name) {
    soundAreas().call(name, &SoundArea::stop);
}

void Audio_PauseSoundArea(const std::string& name) {
    soundAreas().call(name, &SoundArea::pause);
}

void Audio_ResumeSoundArea(const std::string& name) {
    soundAreas().call(name, &SoundArea::resume);
}

void Audio_StopAllSoundAreas() {
    soundAreas().stopAll();
}

// Erasing the area runs its destructor, which stops its channels. The name is still listed by
// Audio_GetSoundAreaNames, but calls with it do nothing until a change of branch builds the areas
// anew.
void Audio_DestroySoundArea(const std::string& name) {
    soundAreas().destroy(name);
}

void Audio_DestroyAllSoundAreas() {
    soundAreas().destroyAll();
}

bool Audio_ShouldSoundAreaBePlaying(const std::string& name, const OptionalText& scene) {
    return soundAreas().call(name, &SoundArea::shouldBePlaying, scene);
}

const Json& Audio_GetSoundAreaScenes() {
    return manager<Audio>().getSoundAreaScenes();
}

std::vector<std::string> Audio_GetSoundAreaNames() {
    return soundAreas().names();
}

void Audio_PlayMusicArea(const std::string& name, std::optional<double> volume, bool force) {
    musicAreas().call(name, &MusicArea::play, volume, force);
}

void Audio_StopMusicArea(const std::string& name) {
    musicAreas().call(name, &MusicArea::stop);
}

void Audio_PauseMusicArea(const std::string& name) {
    musicAreas().call(name, &MusicArea::pause);
}

void Audio_ResumeMusicArea(const std::string& name) {
    musicAreas().call(name, &MusicArea::resume);
}

// The resume comes last, so giving the same name twice does not leave the area paused.
void Audio_CrossfadeMusicAreas(const std::string& from, const std::string& to, double) {
    Audio_PauseMusicArea(from);
    Audio_ResumeMusicArea(to);
}

void Audio_FadeOutMusicArea(const std::string& name, OptionalTime time) {
    musicAreas().call(name, &MusicArea::fadeOut, time);
}

void Audio_FadeInMusicArea(const std::string& name, OptionalTime time) {
    musicAreas().call(name, &MusicArea::fadeIn, time);
}

void Audio_SetMusicAreaVolume(const std::string& name, double level) {
    musicAreas().call(name, &MusicArea::setVolume, level);
}

void Audio_SeekMusicArea(const std::string& name, double time) {
    // Default arguments are lost when a member is called through a pointer, so the empty track has
    // to be written out. It makes the seek apply to every track that the area has played.
    musicAreas().call(name, &MusicArea::seekToPosition, time, nullptr);
}

void Audio_SeekMusicAreaRandomly(const std::string& name) {
    musicAreas().call(name, &MusicArea::seekToRandomPosition);
}

bool Audio_IsMusicAreaPlaying(const std::string& name) {
    return musicAreas().call(name, &MusicArea::isPlaying);
}

// With the default empty list no area is spared.
void Audio_StopAllMusicAreas(const std::vector<std::string>& namesToSpare) {
    musicAreas().stopAll(namesToSpare);
}

void Audio_DestroyMusicArea(const std::string& name) {
    musicAreas().destroy(name);
}

void Audio_DestroyAllMusicAreas() {
    musicAreas().destroyAll();
}

} // namespace adventure::Callbacks
