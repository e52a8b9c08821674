#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

void Audio_RegisterSound(const std::string& name, const std::string& file);
void Audio_RegisterStream(const std::string& name, const std::string& file);
void Audio_RegisterSoundGroup(const std::string& name, const std::vector<std::string>& files);
void Audio_PlaySound(const std::string& name);
void Audio_PlaySoundFromGroup(const std::string& group, int index);
void Audio_PlayRandomSoundFromGroup(const std::string& group);
void Audio_PlaySoundArea(const std::string& name);
void Audio_StopSoundArea(const std::string& name);
void Audio_StopAllSoundAreas();
void Audio_DestroyAllSoundAreas();
bool Audio_ShouldSoundAreaBePlaying(const std::string& name, const OptionalText& scene);
std::vector<std::string> Audio_GetSoundAreaNames();
void Audio_PlayMusicArea(const std::string& name);
void Audio_StopMusicArea(const std::string& name);
void Audio_PauseMusicArea(const std::string& name);
void Audio_ResumeMusicArea(const std::string& name);
void Audio_DestroyMusicArea(const std::string& name);
void Audio_StopAllMusicAreas(const std::vector<std::string>& namesToSpare);

} // namespace adventure::Callbacks
