#include "platform/base/log.hpp"
#include "platform/files/files.hpp"
#include "routes.hpp"
#include "store.hpp"

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <csignal>

namespace {

struct Settings {
    std::string address = "127.0.0.1";
    int port = 8470;
    std::filesystem::path data = platform::Directories::locate({}, {}).documents / "server";
};

/// The port in use, or nothing.
std::optional<int> bind(httplib::Server& http, const Settings& settings) {
    const auto listener = std::make_shared<int>(-1);
    // The library's own options would let a second server share the port unnoticed.
    http.set_socket_options([listener](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    int port = settings.port;
    if (port == 0)
        port = http.bind_to_any_port(settings.address);
    else if (!http.bind_to_port(settings.address, port))
        return std::nullopt;
    // The library queues five connections; any more would be dropped, and try again only after a second.
    return port > 0 && listen(*listener, SOMAXCONN) == 0 ? std::optional(port) : std::nullopt;
}

/// Lets the requests under way finish when the server is told to end.
void stopOnSignal(httplib::Server& http) {
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    std::thread([&http, endings] {
        int received = 0;
        sigwait(&endings, &received);
        while (!http.is_running())
            std::this_thread::yield();
        http.stop();
    }).detach();
}

int serve(const Settings& settings) {
    std::error_code error;
    if (std::filesystem::create_directories(settings.data, error); error) {
        platform::logError("cannot make {}: {}", settings.data.string(), error.message());
        return EXIT_FAILURE;
    }
    server::Store store(settings.data);
    httplib::Server http;
    server::addRoutes(http, store);
    const auto port = bind(http, settings);
    if (!port) {
        platform::logError("cannot listen on {} port {}", settings.address, settings.port);
        return EXIT_FAILURE;
    }
    stopOnSignal(http);
    fmt::print("listening on {} port {}\n", settings.address, *port);
    std::fflush(stdout);
    return http.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App app("Hollowmere's server for save transfers and sign-ups");
    app.add_option("--listen", settings.address, "The address to listen on")->capture_default_str();
    app.add_option("--port", settings.port, "The port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data", settings.data, "Where saves and sign-ups are kept")->capture_default_str();
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    CLI11_PARSE(app, argc, argv);
    return serve(settings);
}
