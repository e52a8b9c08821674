/*
 * Applies volume levels to the platform's audio and writes them to the core's data store, from
 * which postInit brings them back; that store must be loaded by then. Music and Sound share the
 * volume and start code of ChannelRange. Music has channel 1 and loads a stream by track name,
 * while Sound has the channels from 2 up and keeps one handle for each pair of name and format.
 */
#include "quimble/systems/audio.hpp"

#include "platform/base/log.hpp"
#include "quimble/core.hpp"

#include <array>

namespace quimble {
namespace {

using namespace platform;

constexpr const char* mutedKey = "quimble-audio-muted";
constexpr const char* preMuteKey = "quimble-audio-preMuteVolume";
// In the order of `Sound::Format`.
constexpr std::array<std::string_view, 6> extensions{"wav", "mp3", "ogg", "aac", "caf", "aif"};

std::string volumeKey(const Service& system) {
    return fmt::format("quimble-{}-volume", system.name);
}

std::optional<double> storedNumber(const std::string& key) {
    return json::as<double>(core().data.get(key));
}

} // namespace

void Audio::postInit() {
    if (const auto level = storedNumber(volumeKey(*this)))
        setVolume(*level);
    // Muting outlives a restart. If 0.5 was set while muted, the step above restores 0.5 and this
    // one takes it back to 0, leaving the stored pre-mute level alone.
    if (isMuted())
        mute();
}

void Audio::setVolume(double level) {
    audio::setMasterVolume(level);
    core().data.set(volumeKey(*this), level);
}

void Audio::mute() {
    // A second mute must not replace the remembered level with 0. From 0.8, the first call stores
    // 0.8 before the volume drops, a second stores nothing, and unmute returns to 0.8.
    if (!isMuted())
        core().data.set(preMuteKey, getVolume());
    setVolume(0);
    core().data.set(mutedKey, true);
}

void Audio::unmute() {
    setVolume(storedNumber(preMuteKey).value_or(1));
    // Deleting a key does not save by itself; with autosave on, the set that follows writes both
    // changes.
    core().data.deleteKey(preMuteKey);
    core().data.set(mutedKey, false);
}

bool Audio::isMuted() const {
    return core().data.isSet(mutedKey);
}

bool Audio::toggleMute() {
    if (isMuted())
        unmute();
    else
        mute();
    return isMuted();
}

void ChannelRange::postInit() {
    if (const auto level = storedNumber(volumeKey(*this)))
        setVolume(*level);
}

void ChannelRange::setVolume(double level) {
    for (int channel = lowest_; channel <= highest_; ++channel)
        audio::setVolume(channel, level);
    core().data.set(volumeKey(*this), level);
}

std::optional<Playback> ChannelRange::start(const SoundHandle& sound, const PlayOptions& options) {
    const int channel = audio::play(sound, options.playback);
    // Channel 0 means that nothing was started.
    if (channel == 0)
        return std::nullopt;
    if (options.volume)
        audio::setVolume(channel, *options.volume);
    return Playback{channel, sound};
}

Music::Music() : ChannelRange("music", 1, 1) {
    audio::reserveChannels(1);
}

Music::~Music() {
    // Unloading resets a record under its existing key and erases none, so the loop stays valid.
    for (const auto& [track, record] : tracks_)
        unload(track);
}

bool Music::load(const std::string& track) {
    const auto found = tracks_.find(track);
    if (found != tracks_.end())
        found->second.handle = audio::loadStream(found->second.file);
    return loaded(track);
}

std::optional<Playback> Music::play(const std::string& track, const PlayOptions& options) {
    if (!tracks_.contains(track))
        return std::nullopt;
    logInfo("UNLOAD {}", track);
    unload(track);
    logInfo("LOAD {}", track);
    load(track);
    // The platform puts a stream back to its start when it ends.
    auto playback = start(tracks_[track].handle, options);
    if (playback)
        tracks_[track].channel = playback->channel;
    return playback;
}

bool Music::stop(const std::string& track) {
    if (!loaded(track))
        return false;
    audio::stop(channelOf(track));
    // Keeps only the file, so that the track can be loaded again. The channel is stopped first
    // because channelOf needs the old handle.
    tracks_[track] = {.file = tracks_[track].file};
    return true;
}

int Music::channelOf(std::string_view track) const {
    // A track that has ended no longer owns its channel.
    const Track record = get(track).value_or(Track{});
    // A track recorded on channel 1 gives 1 while that channel still holds its handle, and 0 once
    // another handle is there.
    return audio::getSound(record.channel) == record.handle ? record.channel : 0;
}

void Sound::add(const std::string& sound, const FilePath& file, bool deferred) {
    const auto extension = std::ranges::find(extensions, Utils::getExtensionFromFilename(file.name).value_or(""));
    if (extension == extensions.end())
        return logWarning("{} is in no known sound format", file.name);
    // The position in the list becomes the format: "mp3" is at 1, which is Format::Mp3. Both
    // orders must change together.
    const auto format = static_cast<Format>(extension - extensions.begin());
    sounds_[{sound, format}] = {.deferred = file};
    if (!deferred)
        get(sound, format);
}

SoundHandle Sound::get(const std::string& sound, std::optional<Format> format) {
    const auto found = sounds_.find({sound, format.value_or(defaultFormat_)});
    if (found == sounds_.end())
        return nullptr;
    Entry& entry = found->second;
    // The new entry has no deferred file, so loading is tried once, even if it gives a null
    // handle.
    if (entry.deferred)
        entry = {.handle = audio::loadSound(*entry.deferred)};
    return entry.handle;
}

bool Sound::remove(const std::string& sound, std::optional<Format> format) {
    if (format)
        return get(sound, format) && sounds_.erase({sound, *format}) > 0;
    // A sound held as wav and ogg loses both, but 2 is not 6, so the result is false.
    return std::erase_if(sounds_, [&](const auto& entry) { return entry.first.first == sound; }) == extensions.size();
}

std::optional<Playback> Sound::play(const std::string& sound, const PlayOptions& options,
                                    std::optional<Format> format) {
    return start(get(sound, format), options);
}

} // namespace quimble
