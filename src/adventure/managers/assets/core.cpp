/*
 * Reads the content tables once, at construction, and registers what they list with the managers
 * that use it, again after each change of branch. Image sheets are kept here only as records and
 * loaded when asked for. Picture sizes live in a cache that starts from a file and grows as sizes
 * are set.
 */
#include "adventure/managers/assets/core.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/content.hpp"
#include "adventure/elements/look.hpp"
#include "adventure/events.hpp"
#include "adventure/game.hpp"
#include "adventure/managers/audio/callbacks.hpp"
#include "adventure/managers/fonts/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/managers/sprites/callbacks.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/utils.hpp"
#include "platform/base/log.hpp"
#include "platform/display/effects.hpp"

namespace adventure::managers {
namespace {

const std::string sizeCacheFile = "sizes.brindlecache";

std::string textOf(const Json& value) {
    return json::as<std::string>(value).value_or("");
}

} // namespace

Assets::Assets()
    : ManagerOf("assets"), animations_(content::readTable("animations.dat")),
      cachedSizes_(json::members(Utils::readInJson(sizeCacheFile))) {
    for (const char* file : {"assets.dat", "sounds.dat", "music.dat", "voices.dat", "languages.dat", "fonts.dat",
                             "imagesheets.dat", "sprites.dat", "puzzles.dat"})
        tables_[file] = content::readTable(file);
    // Both loads read `tables_`, so they come after the loop that fills it. Filters are defined
    // once, while the branch's content is loaded again on each `BranchSet`.
    loadFilters();
    loadBranch();
    scope_.listen<event::BranchSet>([this](const event::BranchSet&) { loadBranch(); });
}

void Assets::loadFilters() const {
    if (!System_ShadersSupported())
        return;
    const auto& filters = Game::get().getModules().filters;
    for (const std::string& name : json::list<std::string>(json::at(tables_, "assets.dat", "filters"))) {
        if (const auto found = filters.find(name); found != filters.end())
            display::defineEffect(found->second);
        else
            logWarning("the game has no filter {}", name);
    }
}

Json::object_t Assets::entries(std::string_view table) const {
    return json::members(content::forCurrentBranch(json::at(tables_, table)));
}

void Assets::loadBranch() {
    registerAudio();
    // Languages come straight from the table and are not narrowed to the branch, as fonts, sheets
    // and sprites are by `entries`.
    for (const std::string& id : json::list<std::string>(json::at(tables_, "languages.dat")))
        Language_Add(id, content::directory + "text/");
    for (const auto& [name, file] : entries("fonts.dat"))
        Fonts_AddFont(name, content::directory + "fonts/" + textOf(file));
    for (const auto& [name, record] : entries("imagesheets.dat"))
        imageSheets_[name] = record;
    for (const auto& [name, record] : entries("sprites.dat"))
        Sprites_AddSprite(name, record);
    registerPuzzles();
}

void Assets::registerAudio() const {
    for (const auto& [name, files] : entries("sounds.dat")) {
        // A list of files makes a sound group, a single name a plain sound.
        if (files.is_array())
            Audio_RegisterSoundGroup(name, json::list<std::string>(files));
        else
            Audio_RegisterSound(name, textOf(files));
    }
    for (const auto& [name, file] : entries("music.dat"))
        Audio_RegisterStream(name, textOf(file));
    for (const auto& [name, file] : entries("voices.dat"))
        Audio_RegisterStream(name, "voice/" + textOf(file));
}

void Assets::registerPuzzles() const {
    // Cleared first because this runs again on each change of branch. The puzzles of all branches
    // are added, not just the current one's, and positions start again at 1 in each: branches with
    // two puzzles and one puzzle give 1, 2 and 1.
    Game_ClearPuzzles();
    for (const std::string& branch : content::branches()) {
        int position = 0;
        for (const Json& record : json::elements(json::at(tables_, "puzzles.dat", branch)))
            Game_AddPuzzle(++position, record);
    }
}

RegisteredSheet Assets::getImageSheet(const std::string& name) const {
    const Json& record = json::at(imageSheets_, name);
    const auto path = json::get<std::string>(record, "path");
    // An unknown name ends here too, as its null record has no path. The result is then a null
    // sheet with a zero size.
    if (!path)
        return {};
    const std::string file = content::localisedPicture(content::directory + "images/" + content::imageFileName(*path));
    return {ImageSheet::load({file}, record), sizeOf(record).value_or(Size{})};
}

std::optional<Size> Assets::getCachedSize(const std::string& key) const {
    return sizeOf(json::at(cachedSizes_, key));
}

void Assets::setCachedSize(const std::string& key, Size size) {
    // The entry counts in memory at once. Only the simulator also writes it out, and then the
    // whole table each time.
    cachedSizes_[key] = {{"width", size.width}, {"height", size.height}};
    // A developer copies this file into the resources, which spares the player the measuring.
    if (System_IsSimulator())
        files::writeJson({sizeCacheFile, BaseDir::Documents}, cachedSizes_);
}

} // namespace adventure::managers

namespace adventure::Callbacks {

RegisteredSheet Assets_GetImageSheet(const std::string& name) {
    return manager<managers::Assets>().getImageSheet(name);
}

std::optional<Size> Assets_GetCachedSize(const std::string& key) {
    return manager<managers::Assets>().getCachedSize(key);
}

void Assets_SetCachedSize(const std::string& key, Size size) {
    manager<managers::Assets>().setCachedSize(key, size);
}

} // namespace adventure::Callbacks
