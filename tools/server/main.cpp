/*
 * Starts the server for saves and sign-ups and keeps it running until SIGINT or SIGTERM. The
 * options fill Settings, and serve() works in a fixed order: it locks the data folder, opens the
 * store, takes the port, blocks the signals and only then starts the threads that answer. The main
 * thread just waits for a signal and sweeps the store between waits. At the end the objects go in
 * reverse order, so the HTTP server stops before the routes and the store it calls.
 */
#include "http.hpp"
#include "platform/base/log.hpp"
#include "platform/files/files.hpp"
#include "platform/host/command_line.hpp"
#include "routes.hpp"
#include "store.hpp"

#include <CLI/CLI.hpp>
#include <netdb.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace {

struct Settings {
    std::string address = "127.0.0.1";
    int port = 8470;
    std::filesystem::path data = platform::Directories::locate({}, {}).documents / "server";
    server::Allowances allowances;
    unsigned connectionsPerAddress = server::ConnectionLimits().perClient;
    std::uint64_t storeSize = server::StoreLimits().size;
    int keepDays = 30;
};

struct Listener {
    int socket;
    int port;
};

/// Nothing when the address is unknown or the port taken.
std::optional<Listener> listenOn(const std::string& address, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return std::nullopt;
    // The list is freed on every return from here on; only its first entry is tried.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
    const int listener = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    // A restart need not wait for the last run's connections to die out; a live server still holds its port.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    // getsockname() tells which port was bound, which matters for port 0, where the system picks
    // one.
    if (listener < 0 || bind(listener, found->ai_addr, found->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
        close(listener);
        return std::nullopt;
    }
    const auto taken = bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                   : reinterpret_cast<sockaddr_in*>(&bound)->sin_port;
    return Listener{listener, ntohs(taken)};
}

/// Each connection takes a descriptor, and the usual soft limit is about as many as the server allows in all.
void raiseDescriptorLimit() {
    // A process may raise its soft limit up to the hard one without privileges. If that fails, the
    // server goes on with what it has.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// Blocked in every thread, so that only the main thread takes them, when it asks.
sigset_t blockEndings() {
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    return endings;
}

int serve(const Settings& settings) {
    // Checked before anything else, so a run that cannot hold the folder ends without opening the
    // store.
    const platform::FolderLock lock(settings.data);
    if (!lock.isHeld()) {
        platform::logError("{}", lock.failure());
        return EXIT_FAILURE;
    }
    raiseDescriptorLimit();
    server::Store store(settings.data, {settings.storeSize, std::chrono::days(settings.keepDays)});
    server::Routes routes(store, settings.allowances);
    const auto listener = listenOn(settings.address, settings.port);
    if (!listener) {
        platform::logError("cannot listen on {} port {}", settings.address, settings.port);
        return EXIT_FAILURE;
    }
    // New threads inherit the signal mask, so this has to come before the HTTP server starts its
    // own. Otherwise a signal could reach one of them and end the process at once.
    const sigset_t endings = blockEndings();
    const server::HttpServer http(
        listener->socket, {.perClient = settings.connectionsPerAddress},
        [&](const server::Head& head) { return routes.screen(head); },
        [&](const server::Request& request) { return routes.respond(request); });
    if (!http.isRunning()) {
        platform::logError("cannot serve on {} port {}", settings.address, listener->port);
        return EXIT_FAILURE;
    }
    // Shows the port really bound, also when 0 was asked for. The flush sends the line at once
    // even into a pipe, where output is otherwise held back.
    fmt::print("listening on {} port {}\n", settings.address, listener->port);
    std::fflush(stdout);
    // Expired saves go every hour, until the server is told to end; the answers under way then finish.
    const timespec hour{.tv_sec = 60 * 60, .tv_nsec = 0};
    for (int signal = -1; signal < 0;) {
        // Gives the signal's number, which ends the loop, or -1: with EAGAIN when the hour is
        // over, and with EINTR when something else interrupted it, after which a fresh hour begins
        // without a sweep.
        signal = sigtimedwait(&endings, nullptr, &hour);
        if (signal < 0 && errno == EAGAIN)
            store.sweep();
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App app("Hollowmere's server for save transfers and sign-ups");
    app.add_option("--listen", settings.address, "The address to listen on")->capture_default_str();
    app.add_option("--port", settings.port, "The port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data", settings.data, "Where saves and sign-ups are kept")
        ->check(platform::nonEmptyFolder)
        ->capture_default_str();
    app.add_option("--uploads-per-hour", settings.allowances.uploads, "Saves and sign-ups from one address")
        ->capture_default_str();
    app.add_option("--failed-downloads-per-hour", settings.allowances.failedDownloads,
                   "Downloads of unknown codes from one address, past which it may download nothing")
        ->capture_default_str();
    app.add_option("--connections-per-address", settings.connectionsPerAddress, "Open connections from one address")
        ->check(CLI::Range(1U, server::ConnectionLimits().total))
        ->capture_default_str();
    // Units count in powers of 1024 here, so 500MB is 500 * 1024 * 1024 = 524288000 bytes. The
    // string "1GB" is only shown in the help; the default value itself comes from StoreLimits.
    app.add_option("--store-size", settings.storeSize, "What the saves and sign-ups may hold in all, such as 500MB")
        ->transform(CLI::AsSizeValue(false))
        ->default_str("1GB");
    app.add_option("--keep-days", settings.keepDays, "How long a save is kept")
        ->check(CLI::Range(1, 100 * 365))
        ->capture_default_str();
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    // Returns from main on --help and on a bad option, so serve() sees only values that passed the
    // checks.
    CLI11_PARSE(app, argc, argv);
    return serve(settings);
}
