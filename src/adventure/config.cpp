/*
 * Builds the configuration from two files: "game/config" gives the sections, and "game.dat" gives
 * the "game" section for the current branch. The constructor merges that section once and again
 * whenever a BranchSet event arrives. fillDefaults then adds missing entries in place; it relies
 * on emplace, which leaves a value that is already there untouched.
 */
#include "adventure/config.hpp"

#include "adventure/content.hpp"
#include "adventure/events.hpp"
#include "adventure/utils.hpp"

namespace adventure {
namespace {

constexpr const char* builtInScreens[] = {
    "splashScreen", "watermarkScreen", "warningScreen", "tapToContinue", "saveSelection", "saveImportPopup",
    "mainMenu",     "options",         "otherGames",    "hints",         "hintsPopup",    "credits",
    "audio",        "camera",          "text",          "newsletter",    "signup",        "languageSelection",
};

// The member of that name, made an empty record when it is none.
Json& section(Json& parent, const char* name) {
    Json& member = parent[name];
    if (!member.is_object())
        member = Json::object();
    return member;
}

// Run this once only. A second pass would take the resolved paths for given folder names and
// prefix them again.
void resolveFrontEndLayouts(Json& layouts) {
    for (const char* key : builtInScreens)
        layouts.emplace(key, "-");
    for (auto& [key, folder] : layouts.get_ref<Json::object_t&>()) {
        // A missing, non-text or "-" entry means the engine's own screen: "credits" becomes
        // "adventure/scenes/frontend/credits". A given "castle" becomes
        // "game/content/layouts/frontEnd/castle".
        const std::string given = json::as<std::string>(folder).value_or("-");
        folder = given == "-" ? "adventure/scenes/frontend/" + key
                              : fmt::format("{}frontEnd/{}", content::layoutsDirectory, given);
    }
}

} // namespace

Config::Config() : values_(json::members(Utils::readInJson("game/config"))), gameData_(content::readTable("game.dat")) {
    loadBranch();
    scope_.listen<event::BranchSet>([this](const event::BranchSet&) { loadBranch(); });
    // Has to follow loadBranch, which creates the "game" section read here.
    values_["sceneTransitionTime"] = json::get(getValue("game"), "sceneTransitionTime", 500.0);
}

void Config::loadBranch() {
    values_["game"] = content::forCurrentBranch(gameData_);
}

void Config::fillDefaults() {
    Json& input = section(values_, "input");
    input.emplace("type", "touch");
    section(input, "maps");

    Json& game = section(values_, "game");
    for (const char* name : {"promotion", "appIDs", "ads", "lockScenes"})
        section(game, name);
    game.emplace("camera", Json{{"enabled", false}});
    section(section(game, "audio"), "defaultVolumes");

    resolveFrontEndLayouts(section(section(values_, "frontEnd"), "layouts"));
    section(values_, "build");
    // Looks without creating. Calling section straight away would add this inventory view to games
    // that do not have it.
    if (json::at(values_, "inventory", "views", "horizontalSmall").is_object()) {
        Json& itemName = section(values_["inventory"]["views"]["horizontalSmall"], "itemName");
        itemName.emplace("minWidth", 200);
        itemName.emplace("maxWidth", 350);
    }

    Json& hud = section(values_, "hud");
    hud.emplace("messageDisplayTime", 3000);
    hud.emplace("messageFadeTime", 500);
    hud.emplace("textAdditionalTime", 0);
}

} // namespace adventure
