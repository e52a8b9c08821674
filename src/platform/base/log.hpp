#pragma once

#include <fmt/core.h>

#include <string>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// One line of the log. It goes to standard error and out as a runtime event.
struct LogEvent {
    LogLevel level;
    std::string text;
};

void writeLog(const LogEvent& line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)});
}

} // namespace platform
