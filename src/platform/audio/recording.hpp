#pragma once

#include <vector>

namespace platform::audio {

constexpr int recordingRate = 44100;

/// From now on a headless run mixes each frame's sound and keeps it.
void startRecording();
/// What was mixed since the start of the recording or the last call: left and right in turn, from -1 to 1.
std::vector<float> takeRecording();

} // namespace platform::audio
