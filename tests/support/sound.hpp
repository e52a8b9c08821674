#pragma once

#include "platform/audio/audio.hpp"
#include "platform/host/pilot.hpp"

namespace platform::test {

/// Writes a 440 Hz tone, as WAV, Ogg or MP3 by the extension. It is as long as `levels` has steps, and has each peak
/// level in turn.
void writeTone(const std::filesystem::path& path, double stepTime, const std::vector<double>& levels = {0.5},
               int channels = 1);

/// Runs this much game time and gives the peak level of what was mixed in its second half.
double loudness(Pilot& pilot, double time = 100);

/// The names, without folder and extension, of the files that are playing, in the order of their channels.
std::vector<std::string> playingSounds();

} // namespace platform::test
