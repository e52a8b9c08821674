/*
 * Makes test tones of known loudness and measures what the mixer plays back, so that tests can
 * check volume and playback by numbers.
 */
#include "support/sound.hpp"

#include "platform/audio/recording.hpp"

#include <sndfile.h>

namespace platform::test {

void writeTone(const std::filesystem::path& path, double stepTime, const std::vector<double>& levels, int channels) {
    const std::map<std::string, int> formats{{".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                                             {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
                                             {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}};
    // An extension outside the map throws here, before a folder is made.
    SF_INFO info{.samplerate = audio::recordingRate, .channels = channels, .format = formats.at(path.extension())};
    std::filesystem::create_directories(path.parent_path());
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    // The phase runs on across the steps, so a change of level brings no jump in the wave's angle.
    double phase = 0;
    for (const double level : levels) {
        std::vector<double> samples;
        // The step time is in milliseconds: 100 at a rate of 44,100 would give 4,410 frames.
        for (int frame = 0; frame < stepTime * info.samplerate / 1000; ++frame) {
            // Samples are interleaved, with the same value in each channel; the write below
            // therefore counts samples, not frames.
            samples.insert(samples.end(), channels, level * std::sin(phase));
            phase += toRadians(360) * 440 / info.samplerate;
        }
        sf_write_double(file.get(), samples.data(), std::ssize(samples));
    }
}

double loudness(Pilot& pilot, double time) {
    audio::startRecording();
    pilot.wait(time);
    const std::vector<float> samples = audio::takeRecording();
    float peak = 0;
    // Skipping the first half keeps a sound's start or a change of level there out of the result.
    // An empty recording gives 0.
    for (const float sample : std::span(samples).subspan(samples.size() / 2))
        peak = std::max(peak, std::abs(sample));
    return peak;
}

std::vector<std::string> playingSounds() {
    std::vector<std::string> names;
    // Channels count from 1. A sound that plays on two channels is named twice.
    for (int channel = 1; channel <= audio::totalChannels; ++channel) {
        if (audio::isChannelPlaying(channel))
            names.push_back(std::filesystem::path(audio::getFile(audio::getSound(channel)).name).stem());
    }
    return names;
}

} // namespace platform::test
