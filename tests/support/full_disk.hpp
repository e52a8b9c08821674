#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace platform::test {

/// While it exists, no file grows beyond `room` bytes: a write past that fails half-way, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(std::size_t room = 64) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tight{room, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit usual_{};
    // Otherwise the signal ends the program.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace platform::test
