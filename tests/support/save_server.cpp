/*
 * Runs the server program as a child process and talks to it through its port, its data folder and
 * signals. Starting blocks until the server has announced its port, so a client can connect as
 * soon as start returns.
 */
#include "support/save_server.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace platform::test {

void SaveServer::start() {
    const std::string program = programDirectory() / "hollowmere-server";
    // Port 0 on the first start lets the system choose; the announced number is kept, so a restart
    // asks for the same port.
    const std::string port = std::to_string(port_);
    std::vector<const char*> arguments{program.c_str(), "--port", port.c_str(), "--data", data.path.c_str()};
    for (const std::string& option : options_)
        arguments.push_back(option.c_str());
    arguments.push_back(nullptr);
    std::array<int, 2> output{};
    if (pipe2(output.data(), O_CLOEXEC) != 0 || (process_ = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), program);
    if (process_ == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execv(program.c_str(), const_cast<char* const*>(arguments.data()));
        _exit(EXIT_FAILURE);
    }
    // With the parent's write end open, a server that dies silently would leave fscanf waiting for
    // ever.
    close(output[1]);
    const std::unique_ptr<FILE, decltype(&fclose)> announcement(fdopen(output[0], "r"), fclose);
    if (fscanf(announcement.get(), "listening on %*s port %d", &port_) != 1) {
        // A throw out of the constructor skips the destructor, so the child is ended here.
        stop();
        throw std::runtime_error(program + " did not start");
    }
}

int SaveServer::stop(int signal) {
    int status = 0;
    if (process_ > 0) {
        kill(process_, signal);
        // Clearing the number makes a second stop harmless. The result is the raw wait status: 0
        // for a normal exit with 0, 256 for exit 1, 9 after SIGKILL.
        waitpid(std::exchange(process_, 0), &status, 0);
    }
    return status;
}

std::vector<Json> SaveServer::signups() const {
    std::vector<Json> all;
    std::error_code noneYet;
    // With the error code, a folder that does not exist yet gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(data.path / "signups", noneYet))
        all.push_back(Json::parse(files::readAt(entry.path()).value()));
    return all;
}

bool runUntil(Pilot& pilot, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        pilot.frames(1);
    // The condition is asked once more after the loop, so it must still hold when asked twice.
    return condition();
}

} // namespace platform::test
