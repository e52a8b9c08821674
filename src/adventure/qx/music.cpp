/*
 * Plays a list of named tracks as streams, one after another. Both `play` and `next` end in
 * `playTrack`, which loads the stream on first use, starts it and installs a completion callback;
 * that callback calls `next`, so the list keeps itself going until a handler or the end of the
 * list halts it. The callbacks and the fade timer are tied to `scope_`.
 */
#include "adventure/qx/music.hpp"

#include "platform/base/random.hpp"
#include "platform/time/clock.hpp"

namespace adventure {
namespace {

auto channelsMeant(std::optional<int> channel) {
    // The end of `iota` is exclusive, hence the + 1: channel 3 gives 3 to 4, so just 3, and no
    // channel gives 1 to `totalChannels`.
    return std::views::iota(channel.value_or(1), channel.value_or(audio::totalChannels) + 1);
}

} // namespace

void QXMusic::destroy() {
    std::ranges::for_each(channels_, audio::stop);
    tracks_.clear();
    // Back to 0 with the emptied list, so that both are valid again as soon as one track is added.
    currentIndex_ = currentTrack_ = 0;
}

std::pair<int, std::string> QXMusic::add(const std::string& path, const std::string& name, BaseDir base) {
    tracks_.push_back({{path, base}, name});
    const int count = std::ssize(tracks_);
    if (random)
        currentTrack_ = rng::integer(0, count - 1);
    return {count, name};
}

void QXMusic::play(const std::string& name, PlayOptions options) {
    if (name.empty() || tracks_.empty())
        return;
    const auto named = std::ranges::find(tracks_, name, &Track::name);
    // Playing by name leaves `currentIndex_` alone. In list order, at position 0 of three, playing
    // the third track is followed by the second.
    playTrack(named == tracks_.end() ? tracks_[currentTrack_] : *named, std::move(options));
}

void QXMusic::playTrack(Track& track, PlayOptions options) {
    if (!enabled)
        return;
    if (!track.handle)
        track.handle = audio::loadStream(track.file);
    const auto goOn = [this, handler = std::move(options.onComplete)](const audio::Completion& end) {
        const auto life = std::make_shared<TaskState>(); // The handler may destroy the playlist.
        scope_.keep(Task(life));
        // The handler also runs for a sound that was cut short, but only a completed one moves the
        // list on. `ended` has to be read after the handler and before `next`, which is the first
        // use of `this`.
        if (!(handler && handler(end)) && end.completed && !life->ended)
            next();
    };
    const int channel = audio::play(track.handle, {.channel = options.channel ? options.channel : findFreeChannel(),
                                                   .loops = options.loops,
                                                   .fadeIn = options.fadeIn,
                                                   .onComplete = goOn,
                                                   .owner = &scope_});
    audio::setVolume(channel, volume_);
}

void QXMusic::next(CompletionHandler onComplete) {
    const int count = std::ssize(tracks_);
    if (count == 0 || (!random && !loop && currentIndex_ + 1 == count))
        return;
    // At position 2 of 3, (2 + 1) % 3 goes back to 0. The handler serves this one track, as the
    // automatic call to `next` passes none.
    currentIndex_ = random ? rng::otherThan(currentIndex_, 0, count - 1) : (currentIndex_ + 1) % count;
    currentTrack_ = currentIndex_;
    playTrack(tracks_[currentTrack_], {.onComplete = std::move(onComplete)});
}

void QXMusic::pause(std::optional<int> channel) {
    std::ranges::for_each(channelsMeant(channel), audio::pause);
}

void QXMusic::fadeOut(double time, Action onDone, std::optional<int> channel) {
    std::vector<SoundHandle> fading;
    for (const int number : channelsMeant(channel)) {
        // The handles are taken now because by the end of the fade a channel may be playing
        // something else, which must not be rewound.
        fading.push_back(audio::getSound(number));
        audio::fadeOut(number, time);
    }
    scope_.keep(timer::performWithDelay(time, [this, fading, onDone = std::move(onDone)] {
        // The fade has stopped them by now.
        for (const SoundHandle& sound : fading)
            audio::rewind(sound);
        setVolume(volume_);
        if (onDone)
            onDone();
    }));
}

void QXMusic::stop(std::optional<int> channel) {
    for (const int number : channelsMeant(channel)) {
        audio::rewind(number);
        audio::stop(number);
    }
}

void QXMusic::setVolume(double level) {
    volume_ = level;
    // Without channels of its own this loop does nothing, and the level counts from the next
    // `playTrack`.
    for (const int channel : channels_)
        audio::setVolume(channel, level);
}

int QXMusic::findFreeChannel() const {
    if (channels_.empty())
        return audio::findFreeChannel();
    const auto free = std::ranges::find_if_not(channels_, audio::isChannelActive);
    return free == channels_.end() ? 0 : *free;
}

} // namespace adventure
