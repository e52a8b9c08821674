/*
 * Turns sound names into playing channels and remembers which channel each name was last played
 * on. Registering stores only a path; the data is loaded when a play or a duration first needs it.
 * Each play then gets a channel suited to its group, a volume and a record under its name, and
 * later calls by name trust that record only if the channel still holds the same sound. Volumes
 * live in game flags, so loading or resetting a game applies them again. A change of branch
 * silences every channel and rebuilds the areas.
 */
#include "adventure/managers/audio/core.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/events.hpp"
#include "adventure/scene_hold.hpp"
#include "platform/base/random.hpp"

namespace adventure::managers {
namespace {

// Used on loading and resetting when the configuration has no default for the group either.
constexpr double fallbackVolume = 0.5;

// Both ends of the range belong to the group, hence the +1 for the half-open iota: voices give
// iota(11, 15), which is 11 to 14. The name is also the key of the default volume and part of the
// flag, as in audio-volume-music, so changing it would lose touch with stored levels.
struct GroupChannels {
    ChannelGroup group;
    const char* name;
    int first;
    int last;

    auto numbers() const { return std::views::iota(first, last + 1); }
    std::string volumeFlag() const { return std::string("audio-volume-") + name; }
};

// The sounds must stay last: the constructor reserves every channel up to the last voice, which
// keeps the platform's own choice among those that follow.
constexpr std::array<GroupChannels, 3> groups{{
    {ChannelGroup::Music, "music", 1, 10},
    {ChannelGroup::Voice, "voice", 11, 14},
    {ChannelGroup::Sound, "sound", 15, audio::totalChannels},
}};

// The result of the search is dereferenced unchecked, so every ChannelGroup needs an entry in the
// table.
const GroupChannels& channelsOf(ChannelGroup group) {
    return *std::ranges::find(groups, group, &GroupChannels::group);
}

/// 0 leaves the choice among the sound channels to the platform.
int chooseChannel(ChannelGroup group, int wanted) {
    if (group == ChannelGroup::Sound)
        return 0;
    // A wanted channel is taken as given; neither its group nor whether it is busy is looked at.
    if (wanted != 0)
        return wanted;
    for (const int channel : channelsOf(group).numbers()) {
        if (!audio::isChannelActive(channel))
            return channel;
    }
    return 0;
}

bool isEveryChannel(const AudioTarget& target) {
    return std::holds_alternative<std::monostate>(target);
}

} // namespace

Audio::Audio() : ManagerOf("audio"), defaultVolumes_(json::at(Config_GetValue("game"), "audio", "defaultVolumes")) {
    audio::reserveChannels(channelsOf(ChannelGroup::Voice).last);
    scope_.listen<event::GameLoaded>([this](const auto&) { load(); });
    scope_.listen<event::GameReset>([this](const auto&) { reset(); });
    scope_.listen<event::BranchSet>([this](const auto&) { changeBranch(); });
}

// A new path takes effect at once only if no data is held. The null left by a failed load is
// erased so that the new path gets its own attempt, while a sound already loaded stays in use
// until it is disposed of.
void Audio::define(const std::string& name, std::string path) {
    definitions_[name] = std::move(path);
    if (!getSound(name))
        dispose(name);
}

void Audio::registerSound(const std::string& name, const std::string& file) {
    define(name, content::directory + "sounds/" + file);
}

void Audio::registerStream(const std::string& name, const std::string& file) {
    define(name, content::directory + "streams/" + file);
}

void Audio::registerSoundGroup(const std::string& name, const std::vector<std::string>& files) {
    std::vector<std::string> members;
    for (const std::string& file : files) {
        // Two files for a group "steps" become the sounds group-steps-1 and group-steps-2,
        // numbered like the index that playSoundFromGroup takes.
        members.push_back(fmt::format("group-{}-{}", name, members.size() + 1));
        registerSound(members.back(), file);
    }
    soundGroups_[name] = std::move(members);
}

OptionalText Audio::getSoundDefinition(const std::string& name) const {
    const auto found = definitions_.find(name);
    return found == definitions_.end() ? OptionalText() : found->second;
}

SoundHandle Audio::getSound(const std::string& name) const {
    const auto found = handles_.find(name);
    return found == handles_.end() ? nullptr : found->second;
}

SoundHandle Audio::loadSound(const std::string& name, bool streamed) {
    // Tests for an entry, not for a usable handle, so a file that failed is not tried again. An
    // undefined name leaves no entry and can still be registered and loaded later.
    if (const OptionalText path = getSoundDefinition(name); path && !handles_.contains(name))
        handles_[name] = streamed ? audio::loadStream({*path}) : audio::loadSound({*path});
    return getSound(name);
}

OptionalTime Audio::getDuration(const std::string& name) {
    const SoundHandle sound = loadSound(name);
    return sound ? audio::getDuration(sound) : OptionalTime();
}

Playback Audio::play(const std::string& name, ChannelGroup group, SoundOptions options) {
    const SoundHandle sound = loadSound(name, group != ChannelGroup::Sound);
    if (!sound)
        return {};
    const auto onComplete = [this, name, listener = holdingScenes(std::move(options.onComplete))](const auto& end) {
        // A stop is told a frame late, by when the name may be playing anew.
        if (end.completed || getChannel(name) == 0)
            channels_.erase(name);
        // The record is erased before the listener runs, so a listener that plays the same name
        // again keeps its new record.
        if (listener)
            listener(end);
    };
    const int channel = audio::play(sound, {.channel = chooseChannel(group, options.channel),
                                            .loops = options.loops,
                                            .fadeIn = options.fadeIn,
                                            .onComplete = onComplete,
                                            .owner = &scope_});
    // Tests whether a volume is present, not its value, so an explicit 0 plays silently instead of
    // falling back to the group's level.
    if (const auto volume = options.volume ? options.volume : getVolume(group))
        audio::setVolume(channel, *volume);
    // Replaces the record of an earlier play, which can then be reached only by its channel number
    // or data. A play without a channel is recorded as 0, which getChannel returns as not playing.
    return channels_[name] = {channel, sound};
}

Playback Audio::playMusic(const std::string& name, SoundOptions options, audio::CompletionListener onComplete) {
    if (!options.onComplete)
        options.onComplete = std::move(onComplete);
    return play(name, ChannelGroup::Music, std::move(options));
}

Playback Audio::playSoundFromGroup(const std::string& group, int index, SoundOptions options) {
    const auto found = soundGroups_.find(group);
    // In a group of three, index 3 plays element 2, while 0 and 4 give a Playback without a
    // handle.
    if (found == soundGroups_.end() || index < 1 || index > std::ssize(found->second))
        return {};
    return play(found->second[index - 1], ChannelGroup::Sound, std::move(options));
}

Playback Audio::playRandomSoundFromGroup(const std::string& group, SoundOptions options) {
    const auto found = soundGroups_.find(group);
    if (found == soundGroups_.end())
        return {};
    return playSoundFromGroup(group, rng::integer(1, std::ssize(found->second)), std::move(options));
}

int Audio::getChannel(const AudioTarget& target) const {
    if (const int* channel = std::get_if<int>(&target))
        return *channel;
    const std::string* name = std::get_if<std::string>(&target);
    const auto found = name ? channels_.find(*name) : channels_.end();
    if (found == channels_.end())
        return 0;
    const auto& [channel, sound] = found->second;
    // The channel may have passed to another sound since. If a name was recorded on 15 and 15 now
    // holds different data, the result is 0, so a stop by name does not cut off the newcomer.
    return audio::getSound(channel) == sound ? channel : 0;
}

void Audio::stop(const AudioTarget& target, OptionalTime delay) {
    const int channel = getChannel(target);
    // A delay of 0 still counts as a delay and takes the first path.
    delay ? audio::stopWithDelay(channel, *delay) : audio::stop(channel);
}

void Audio::stopAll(OptionalTime delay) {
    for (int channel = 1; channel <= audio::totalChannels; ++channel)
        stop(channel, delay);
}

int Audio::pause(const AudioTarget& target) {
    // Every channel has to be singled out here, because getChannel would turn that target into 0.
    return isEveryChannel(target) ? audio::pauseAll() : audio::pause(getChannel(target));
}

int Audio::resume(const AudioTarget& target) {
    return isEveryChannel(target) ? audio::resumeAll() : audio::resume(getChannel(target));
}

int Audio::toggle(int channel) {
    if (!audio::isChannelActive(channel))
        return -1;
    return audio::isChannelPaused(channel) ? audio::resume(channel) : audio::pause(channel);
}

bool Audio::rewind(const AudioTarget& target) {
    const SoundHandle* sound = std::get_if<SoundHandle>(&target);
    // Loaded data has a rewind of its own on the platform; any other target is moved to time 0 by
    // seek.
    return sound ? audio::rewind(*sound) : seek(0, target);
}

bool Audio::seek(double time, const AudioTarget& target) {
    if (const SoundHandle* sound = std::get_if<SoundHandle>(&target))
        return audio::seek(*sound, time);
    return isEveryChannel(target) ? audio::seekAll(time) : audio::seek(getChannel(target), time);
}

std::optional<double> Audio::getDefaultVolume(ChannelGroup group) const {
    return json::get<double>(defaultVolumes_, channelsOf(group).name);
}

std::optional<double> Audio::getVolume(ChannelGroup group) const {
    const auto stored = Game_GetFlag(channelsOf(group).volumeFlag()).as<double>();
    // A stored 0 counts as a level, so muted music stays muted whatever the default.
    return stored ? stored : getDefaultVolume(group);
}

// Reaches busy channels as well, and so replaces a volume that a single play was given in its
// options.
void Audio::setVolume(double level, ChannelGroup group) {
    const GroupChannels& channels = channelsOf(group);
    for (const int channel : channels.numbers())
        audio::setVolume(channel, level);
    runtime::dispatch(event::AudioVolumeSet{channels.name, level});
    Game_SetFlag(channels.volumeFlag(), level);
}

// Writes the level back even if it came from a default, so from here on the flag exists and
// getVolume has a value.
void Audio::load() {
    for (const GroupChannels& channels : groups)
        setVolume(getVolume(channels.group).value_or(fallbackVolume), channels.group);
}

// Passes over the stored levels and overwrites them with the defaults.
void Audio::reset() {
    for (const GroupChannels& channels : groups)
        setVolume(getDefaultVolume(channels.group).value_or(fallbackVolume), channels.group);
}

void Audio::destroy() {
    scope_.clear();
    handles_.clear();
}

void Audio::changeBranch() {
    // Also ends plays that belong to no area, which the rebuilding below would not reach.
    stopAll();
    soundAreaScenes_ = content::forCurrentBranch(soundAreaScenesData_);
    soundAreas_.rebuild();
    musicAreas_.rebuild();
}

} // namespace adventure::managers
