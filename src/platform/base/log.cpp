/*
 * Writes each log line to standard error and then passes it to the listeners for LogEvent, on the
 * caller's thread.
 */
#include "platform/base/log.hpp"

#include "platform/base/signal.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

spdlog::logger makeLogger() {
    spdlog::logger logger("hollowmere", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%n: %^%l%$: %v");
    return logger;
}

} // namespace

void writeLog(const LogEvent& line) {
    static spdlog::logger logger = makeLogger();
    // Indexed by LogLevel, so both must keep the same order.
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Passed as finished text, so braces in it are not formatted again.
    logger.log(levels.at(static_cast<std::size_t>(line.level)), spdlog::string_view_t(line.text));
    runtime::dispatch(line);
}

} // namespace platform
