/*
 * Owns the services of a run and decides when the game's clock moves. Construction checks the
 * folders and locks the documents, and throws `StartError` when either fails. After that `start`
 * announces the application, `step` moves the clock, and `suspend`, `resume` and `exit` change two
 * flags and dispatch the matching system event. Exit is final: from then on the clock stands still
 * and those three calls do nothing.
 */
#include "platform/host/platform.hpp"

#include "platform/audio/mixer.hpp"
#include "platform/base/random.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/files.hpp"
#include "platform/host/device.hpp"
#include "platform/host/event_loop.hpp"
#include "platform/host/window.hpp"
#include "platform/input/input.hpp"
#include "platform/native/native_views.hpp"
#include "platform/native/plugins.hpp"
#include "platform/native/system.hpp"
#include "platform/net/web_client.hpp"
#include "platform/physics/world.hpp"
#include "platform/render/renderer.hpp"

namespace platform {
namespace {

Directories checkedDirectories(const Options& options) {
    Directories directories = Directories::locate(options.data, options.resources);
    std::error_code unreadable;
    // With an error code, a folder that cannot be examined counts as missing and gives the
    // one-line `StartError` instead of a filesystem exception.
    if (const auto& resources = directories.resources.front(); !std::filesystem::is_directory(resources, unreadable))
        throw StartError("there is no resource directory " + resources.string());
    return directories;
}

/// Two copies on one folder would each take the other's slot files for damaged ones.
FolderLock lockDocuments(const Directories& directories) {
    FolderLock lock(directories.documents);
    if (!lock.isHeld())
        throw StartError(lock.failure());
    // This waits for the lock, because until then the drafts might belong to another copy that is
    // still running.
    files::removeDrafts(directories.documents);
    return lock;
}

void announce(SystemEventType type) {
    runtime::dispatch(SystemEvent{type});
}

} // namespace

/// Each service may use those above it.
struct Platform::Services {
    // Members are built from top to bottom and destroyed in reverse. `options` comes first because
    // initializers below read it, and `files` comes before `documents`, which locks a directory
    // that `files` has located.
    const Options options;
    Device device{options.device};
    FileSystem files{checkedDirectories(options)};
    FolderLock documents{lockDocuments(files.directories)};
    Clock clock;
    Window window{options};
    Renderer renderer;
    audio::Mixer mixer{options.headless};
    network::WebClient web{options.headless};
    SystemRequests system{options.headless};
    Plugins plugins;
    Stage stage{{static_cast<double>(options.width), static_cast<double>(options.height)}};
    InputRouter input;
    physics::World physics;
    NativeViews native;

    explicit Services(Options given) : options(std::move(given)) {}
};

Platform::Platform(const Options& options) : services_(std::make_unique<Services>(options)) {
    rng::seed(options.seed.value_or(Clock::epochSeconds()));
}

Platform::~Platform() {
    // Display objects and pending callbacks hold textures, sounds and bodies, so they go before any service does.
    services_->stage.root->removeSelf();
    services_->clock.clear();
}

void Platform::start() {
    announce(SystemEventType::ApplicationStart);
}

void Platform::step(double delta) {
    if (!suspended_ && !exited_)
        services_->clock.advance(delta);
    // Looked at even while suspended, so a request made then still ends the run. It stays set, and
    // `exit` has to bear repeated calls.
    if (services_->device.exit != Device::Exit::No)
        exit();
}

void Platform::run() {
    EventLoop(*this).run();
}

void Platform::suspend() {
    // The flag changes before the event goes out, so a handler that calls `suspend` again returns
    // at once.
    if (exited_ || std::exchange(suspended_, true))
        return;
    services_->input.cancelTouches();
    announce(SystemEventType::ApplicationSuspend);
}

void Platform::resume() {
    if (!exited_ && std::exchange(suspended_, false))
        announce(SystemEventType::ApplicationResume);
}

void Platform::exit() {
    // `exchange` stands first so that a forced exit is marked as well; it just skips the event.
    if (!std::exchange(exited_, true) && services_->device.exit != Device::Exit::Forced)
        announce(SystemEventType::ApplicationExit);
}

} // namespace platform
