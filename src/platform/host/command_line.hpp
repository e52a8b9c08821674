#pragma once

#include "platform/host/options.hpp"

#include <functional>

namespace platform {

enum class ProgramKind { Windowed, Headless };

/// The body of `main`: reads the options and runs the program with them. What keeps it from starting is told in one
/// line, and the result is the exit status.
int runProgram(int argc, char** argv, ProgramKind kind, const std::string& description,
               const std::function<void(const Options&)>& program);

} // namespace platform
