#pragma once

#include "adventure/manager.hpp"
#include "platform/display/emitter.hpp"

namespace adventure::managers {

/// Makes particle emitters from effect files, each of which is read once.
class Effects : public ManagerOf<Effects> {
public:
    Effects() : ManagerOf("effects") {}

    EmitterHandle newEmitter(const std::string& name);

private:
    std::map<std::string, Json> effects_;
};

} // namespace adventure::managers
