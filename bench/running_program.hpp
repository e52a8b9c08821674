#pragma once

#include "platform/files/files.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bench {

/// How much of the machine a process holds now: its resident memory in megabytes.
inline double residentMegabytes(pid_t process) {
    double size = 0;
    double resident = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> size >> resident;
    return resident * static_cast<double>(getpagesize()) / 1e6;
}

/// The main room's background, which the bare program shows where the game stands in that room.
inline std::string mainRoomPicture() {
    return platform::programDirectory() / "resources/game/content/layouts/game/mainRoom/background@2x.jpg";
}

/// One of our programs in a window that nobody sees, mixing into a sound card that nobody hears.
class RunningProgram {
public:
    /// The program's standard output can be read with `awaitLine`.
    RunningProgram(const std::string& name, const std::vector<std::string>& arguments) {
        const std::string program = platform::programDirectory() / name;
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // On a display when there is one, since a window that is shown costs what an offscreen one does not.
        const char* display = std::getenv("DISPLAY");
        std::string screen = display ? fmt::format("DISPLAY={}", display) : "SDL_VIDEODRIVER=offscreen";
        std::array environment{screen.data(), const_cast<char*>("ALSOFT_DRIVERS=null"), static_cast<char*>(nullptr)};
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0)
            throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions{};
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        const int failure = posix_spawn(&id_, program.c_str(), &actions, nullptr, argv.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        close(pipe[1]);
        output_ = pipe[0];
        if (failure != 0)
            throw std::runtime_error("cannot start " + program);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    ~RunningProgram() {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
        close(output_);
    }

    /// Waits for the next line that the program writes, and gives it without its end; nothing once the program has
    /// closed its output.
    std::optional<std::string> awaitLine() {
        std::string line;
        char next = 0;
        while (read(output_, &next, 1) == 1) {
            if (next == '\n')
                return line;
            line += next;
        }
        return line.empty() ? std::nullopt : std::optional(line);
    }

    double processorSeconds() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(id_, &clock);
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    double residentMegabytes() const { return bench::residentMegabytes(id_); }

private:
    pid_t id_ = 0;
    int output_ = -1;
};

/// Leaves the program alone for ten seconds to settle, and then measures the next ten.
inline void measureIdle(benchmark::State& state, const RunningProgram& running) {
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(10s);
    for (auto _ : state) {
        const double before = running.processorSeconds();
        std::this_thread::sleep_for(10s);
        state.counters["percent_of_core"] = (running.processorSeconds() - before) / 10 * 100;
        state.counters["MB"] = running.residentMegabytes();
        if (running.residentMegabytes() == 0)
            state.SkipWithError("the program has stopped");
    }
}

} // namespace bench
