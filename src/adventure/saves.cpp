/*
 * Surrounds the current slot's reading and writing with the rest of the game's state: visited
 * scenes, language, photo album, timers and events. `save` gathers that state first and writes the
 * slot afterwards, while `load` makes the slot current first and then restores from its flags. The
 * player slots are separate objects that none of this touches.
 */
#include "adventure/saves.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/events.hpp"
#include "adventure/flag_read.hpp"
#include "adventure/game.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/managers/language/core.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/utils.hpp"

namespace adventure {
namespace {

void storeVisitedScenes() {
    // Stored as an object with the aliases as keys, such as {"cellar": true};
    // `restoreVisitedScenes` takes back only the aliases whose mark is set.
    Json visited = Json::object();
    for (const std::string& alias : Game::get().scenes.visitedScenes)
        visited[alias] = true;
    Game_SetFlag("game-visitedScenes", std::move(visited));
}

void restoreVisitedScenes() {
    auto& visited = Game::get().scenes.visitedScenes;
    visited.clear();
    const Value stored = Game_GetFlag("game-visitedScenes");
    for (const auto& [alias, mark] : json::members(stored.json())) {
        if (json::isSet(mark))
            visited.insert(alias);
    }
}

void chooseLanguage(const OptionalText& stored) {
    const bool isKnown = stored && manager<managers::Language>().has(*stored);
    // A language that is absent or not known to the manager gives way to the configured one, and
    // that to English.
    Language_SetCurrent(isKnown ? *stored : json::get(Config_GetValue("game"), "initialLanguage", "english"));
}

// The front end's slot is loaded before there is an album.
bool hasPhotoAlbum() {
    return Game::get().getManager("photoAlbum") != nullptr;
}

} // namespace

void Saves::setFlag(std::string_view key, Json value, bool silent) {
    if (!current_)
        return;
    // The slot gets a copy because the event below still needs the value. `silent` leaves out only
    // the event.
    current_->setFlag(key, value);
    if (!silent)
        runtime::dispatch(event::FlagSet{std::string(key), std::move(value)});
}

Value Saves::getFlag(std::string_view key) {
    runtime::dispatch(event::FlagRead{key});
    return current_ ? current_->getFlag(key) : Value();
}

void Saves::save(bool withoutPhoto) {
    if (!current_)
        return;
    runtime::dispatch(event::GameSaved{});
    storeVisitedScenes();
    if (const auto language = Language_GetCurrent())
        Game_SetFlag("game-currentLanguage", *language);
    if (hasPhotoAlbum())
        PhotoAlbum_Save();
    Game::get().timers.saveTimers();
    if (Scene* scene = Game_GetCurrentScene())
        scene->onGameSave();
    // All that belongs in the file has to be set above this line, including what the scene adds in
    // `onGameSave`. The photo is taken after the write.
    current_->save();
    if (!withoutPhoto && hasPhotoAlbum())
        PhotoAlbum_TakePhoto(true, true, "saveImage.jpg", std::nullopt, true);
}

void Saves::load(int index) {
    const OptionalText spoken = Language_GetCurrent();
    current_.emplace(index).load();
    if (hasPhotoAlbum())
        PhotoAlbum_Load();
    restoreVisitedScenes();
    if (index == 0) {
        // The front end has no language flag of its own to consult: it follows the file that the
        // other branch rewrites whenever a player's slot is loaded.
        chooseLanguage(Utils::readFile("language"));
    } else {
        // A slot that has never been played goes on in the player's language, not in the game's first one.
        const OptionalText own = getFlag("game-currentLanguage").as<std::string>();
        chooseLanguage(own ? own : spoken);
        Utils::writeFile("language", Language_GetCurrent().value_or(""));
        Utils::writeFile("saveslot", std::to_string(index));
    }
    Game::get().timers.loadTimers();
    // Sent last, when the flags, visited scenes, language and timers are those of the new slot.
    runtime::dispatch(event::GameLoaded{index});
}

void Saves::reset() {
    if (!current_)
        return;
    // This answer and the language must outlive the reset, so both are read before anything is
    // cleared and put back at the end. No answer counts as having played.
    const bool playedBefore = Game_HasPlayerPlayedAMirrowGameBefore().value_or(true);
    const OptionalText language = Utils::readFile("language");
    Game::get().scenes.visitedScenes.clear();
    storeVisitedScenes();
    Utils::removeFile(Game_GetSaveImagePath());
    runtime::dispatch(event::GameReset{});
    current_->reset();
    // `reset` has just written the slot without an index or times; this second write stamps them
    // again.
    current_->save();
    chooseLanguage(language);
    Game_SetPlayedAMirrowGameBefore(playedBefore);
}

void Saves::deleteSlot() {
    // The slot object stays current, so `isLoaded` remains true.
    if (current_)
        current_->deleteSlot();
}

void Saves::loadPlayerSlots() {
    for (int index = 1; index <= SaveSlot::playerSlots; ++index)
        playerSlots_.emplace_back(index).load();
}

SaveSlot* Saves::getSaveSlot(int index) {
    // Slot 1 is at position 0. Before `loadPlayerSlots` the list is empty and every index gives
    // null.
    return index >= 1 && index <= std::ssize(playerSlots_) ? &playerSlots_[index - 1] : nullptr;
}

} // namespace adventure
