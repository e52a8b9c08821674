#pragma once

#include "adventure/manager.hpp"

namespace adventure::managers {

/// Plays sounds, music and voices, and runs the music and sound areas.
class Audio : public ManagerOf<Audio> {
public:
    Audio() : ManagerOf("audio") {}
};

} // namespace adventure::managers
