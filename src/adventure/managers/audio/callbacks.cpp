#include "adventure/managers/audio/callbacks.hpp"

namespace adventure::Callbacks {

void Audio_RegisterSound(const std::string&, const std::string&) {}
void Audio_RegisterStream(const std::string&, const std::string&) {}
void Audio_RegisterSoundGroup(const std::string&, const std::vector<std::string>&) {}
void Audio_PlaySound(const std::string&) {}
void Audio_PlaySoundFromGroup(const std::string&, int) {}
void Audio_PlayRandomSoundFromGroup(const std::string&) {}
void Audio_PlaySoundArea(const std::string&) {}
void Audio_StopSoundArea(const std::string&) {}
void Audio_StopAllSoundAreas() {}
void Audio_DestroyAllSoundAreas() {}
bool Audio_ShouldSoundAreaBePlaying(const std::string&, const OptionalText&) {
    return {};
}
std::vector<std::string> Audio_GetSoundAreaNames() {
    return {};
}
void Audio_PlayMusicArea(const std::string&) {}
void Audio_StopMusicArea(const std::string&) {}
void Audio_PauseMusicArea(const std::string&) {}
void Audio_ResumeMusicArea(const std::string&) {}
void Audio_DestroyMusicArea(const std::string&) {}
void Audio_StopAllMusicAreas(const std::vector<std::string>&) {}

} // namespace adventure::Callbacks
