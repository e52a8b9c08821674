#pragma once

#include "platform/host/options.hpp"

#include <functional>

namespace platform {

enum class ProgramKind { Windowed, Headless };

/// For an option's check: an empty folder name, which would stand for the default folder, is refused.
std::string nonEmptyFolder(const std::string& name);

/// The body of `main`: reads the options and runs the program with them. What keeps it from starting is told in one
/// line, and the result is the exit status.
int runProgram(int argc, char** argv, ProgramKind kind, const std::string& description,
               const std::function<void(const Options&)>& program);

} // namespace platform
