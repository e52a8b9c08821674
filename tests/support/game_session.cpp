/*
 * Starts the engine for a test and brings it to a known scene. launch boots the platform, builds
 * the Game and starts the host; play then writes a save into slot 1 and enters through it, as a
 * returning player would. Whatever changes scene ends in settle, and waiting is done by running
 * frames through the pilot. What cannot be reached throws, with the scene's name in the text.
 */
#include "support/game_session.hpp"

#include "adventure/hud/hud.hpp"
#include "platform/display/capture.hpp"
#include "support/game_touches.hpp"

namespace adventure::test {
namespace {

namespace fs = std::filesystem;

/// An empty front-end screen from which to enter the game, since the real ones move on by themselves.
struct Threshold : SceneScript {
    Threshold() { Game_IsInFrontEnd(true); }
};

} // namespace

void GameSession::launch(Modules modules, Options options) {
    game.reset();
    // Kept before the threshold script is added, so that restart can pass the same modules again
    // without adding it twice.
    modules_ = modules;
    options_ = options;
    boot(std::move(options));
    modules.scripts.push_back({sceneScriptPath("threshold"), script<Threshold>()});
    game.emplace(std::move(modules));
    host->start();
}

void GameSession::launchSampler(Modules modules, Options options) {
    // An own copy counts only if it was made before this line; restart reuses the path chosen
    // here.
    options.resources = sampler_ ? sampler_->path : fixture("sampler");
    launch(std::move(modules), std::move(options));
}

fs::path GameSession::ownSampler() {
    if (!sampler_) {
        sampler_.emplace();
        fs::copy(fixture("sampler/game"), sampler_->path / "game", fs::copy_options::recursive);
        // Linked and not copied, so a change below this folder would reach the shared fixture. The
        // target is made absolute because a relative one would be resolved from the link's own
        // folder.
        fs::create_directory_symlink(fs::canonical(fixture("sampler/adventure")), sampler_->path / "adventure");
    }
    return sampler_->path;
}

void GameSession::patchSampler(const std::string& path, const Json& patch) {
    const fs::path file = ownSampler() / path;
    // A missing file counts as null, so a record merged into it creates the file.
    Json contents = json::parse(files::readAt(file).value_or("null")).value();
    contents.merge_patch(patch);
    files::writeAt(file, json::dump(contents));
}

void GameSession::restart() {
    host->exit();
    launch(modules_, options_);
}

void GameSession::play(const std::string& scene, const Json& flags, const std::vector<std::string>& items) {
    game->scenes.finishLoading();
    // Cleared so that the wait for an active game below cannot end on what was left from earlier
    // play.
    Game_IsActive(false);
    Game_LoadScene("threshold");
    Game_Load(1);
    if (!scene.empty())
        Game_SetSceneToLoadOnResume(scene);
    for (const auto& [key, value] : json::members(flags))
        Game_SetFlag(key, value);
    // An item goes under both keys, with the present time as its value; items already in the slot
    // stay.
    for (const char* key : {"inventory-items", "inventory-pickedUpItems"}) {
        Json times = json::members(Game_GetFlag(key).json());
        for (const std::string& id : items)
            times[id] = Clock::epochSeconds();
        Game_SetFlag(key, times);
    }
    Game_GetSaveSlot()->save();
    Game_Load(1);

    Game_ShowFirstGameScene();
    waitUntil([] { return Game_IsActive(); });
    settle();
}

void GameSession::goTo(const std::string& scene) {
    Game_ChangeScene(scene);
    settle();
}

void GameSession::settle() {
    constexpr int hudDelayFrames = 4;
    waitUntil([this] { return !game->scenes.isLoadingScene() && !game->scenes.isChangingScene(); });
    pilot->frames(hudDelayFrames);
}

void GameSession::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame, so one that already holds costs none. The
    // limit counts frame time, not the clock on the wall.
    for (double waited = 0; !condition(); waited += frameTime) {
        if (waited > limit)
            throw std::runtime_error(fmt::format("waited {} ms in vain, in {}", limit, sceneName()));
        pilot->frames(1);
    }
}

Element& GameSession::element(const std::string& name, int n) const {
    const std::size_t slash = name.rfind('/');
    for (const Scene* scene : scenesFromTheTop()) {
        if (slash != std::string::npos && scene->getAliasOrName() != name.substr(0, slash))
            continue;
        // Without a slash, npos + 1 is 0 and the whole name is used. The count starts anew in each
        // scene: if the top one has a single match, n = 2 looks for two in a scene further down.
        if (const ElementList found = scene->getElements(name.substr(slash + 1)); n >= 1 && n <= std::ssize(found))
            return *found[n - 1];
    }
    throw std::runtime_error(fmt::format("there is no element {} number {} in {}", name, n, sceneName()));
}

Point GameSession::pointOn(const Element& target) const {
    if (!target.getVisual()->isShown())
        throw std::runtime_error(fmt::format("the element {} is not shown in {}", target.getName(), sceneName()));
    return reachablePointOn(target).value_or(target.getBounds().centre());
}

std::string GameSession::message() const {
    return game->getHud() ? game->getHud()->getCurrentMessageText().value_or("") : "";
}

void GameSession::screenshot(const fs::path& file) const {
    files::writeAt(file, display::screenshot().encodePng());
}

} // namespace adventure::test

// Stands in the namespace of Value, where GoogleTest finds it by its argument when it prints a
// failed comparison.
void adventure::PrintTo(const Value& value, std::ostream* out) {
    *out << json::dump(value.json());
}
