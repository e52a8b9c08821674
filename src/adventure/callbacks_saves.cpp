/*
 * Reads and writes the player's flags, save slots and preferences through the one `Saves` object
 * that `Game` owns. The preferences are ordinary flags, so they go through `Game_SetFlag` and
 * `Game_GetFlag` like the story's own. Apart from these, a small file, slot.dat, remembers which
 * slot was last played, outside the slots themselves.
 */
#include "adventure/callbacks.hpp"

#include "adventure/game.hpp"
#include "adventure/utils.hpp"

namespace adventure::Callbacks {
namespace {

Saves& saves() {
    return Game::get().saves;
}

} // namespace

void Game_SetFlag(std::string_view key, Json value, bool silent) {
    saves().setFlag(key, std::move(value), silent);
}

Value Game_GetFlag(std::string_view key) {
    return saves().getFlag(key);
}

// Loads a separate `SaveSlot` on each call, so flags changed in the current game but not yet saved
// do not show, and calling it often is costly. With no game loaded the result is empty, even if
// that slot has a file.
Value Game_GetFlag(std::string_view key, int slotIndex) {
    if (!Game_IsLoaded())
        return {};
    SaveSlot slot(slotIndex);
    slot.load();
    return slot.getFlag(key);
}

void Game_Save(bool withoutPhoto) {
    saves().save(withoutPhoto);
}

void Game_Load(int index) {
    saves().load(index);
}

bool Game_CanLoad(int index) {
    return SaveSlot::exists(index);
}

bool Game_IsLoaded() {
    return saves().isLoaded();
}

// The upper end of `iota` is left out, hence the + 1: the slots tried are 1 to `playerSlots`, and
// the search stops at the first that exists.
bool Game_AtleastOneSaveExists() {
    return std::ranges::any_of(std::views::iota(1, SaveSlot::playerSlots + 1), Game_CanLoad);
}

void Game_Reset(const OptionalText&) {
    saves().reset();
}

// 0 stands for no loaded game. The check comes first because the current slot is dereferenced
// without another test.
int Game_GetSaveSlotIndex() {
    return Game_IsLoaded() ? saves().getCurrentSlot()->getIndex() : 0;
}

SaveSlot* Game_GetSaveSlot(std::optional<int> index) {
    return index ? saves().getSaveSlot(*index) : saves().getCurrentSlot();
}

// Slot 3 gives "photos/3/full/saveImage.jpg". Without an index and without a loaded game the slot
// number in the path is 0.
std::string Game_GetSaveImagePath(std::optional<int> index) {
    return "photos/" + std::to_string(index.value_or(Game_GetSaveSlotIndex())) + "/full/saveImage.jpg";
}

// Does nothing in the front end or without a loaded game, so an earlier record stays as it was.
void Game_SaveLastSaveSlot() {
    if (Game_GetSaveSlotIndex() != 0 && !Game_IsInFrontEnd())
        Utils::writeFile("slot.dat", std::to_string(Game_GetSaveSlotIndex()));
}

// Gives the number as text, such as "3", and the caller has to convert it.
OptionalText Game_GetLastSaveSlot() {
    return Utils::readFile("slot.dat");
}

void Game_ClearLastSaveSlot() {
    Utils::removeFile("slot.dat");
}

// If the index finds no slot, nothing is exported and `onDone` is not called. Importing below
// behaves the same way.
void Game_ExportSaveSlot(int index, SaveSlot::ExportListener onDone) {
    if (const SaveSlot* slot = Game_GetSaveSlot(index))
        slot->exportSlot(std::move(onDone));
}

void Game_ImportSaveSlot(int index, const std::string& code, SaveSlot::ImportListener onDone) {
    if (const SaveSlot* slot = Game_GetSaveSlot(index))
        slot->importSlot(code, std::move(onDone));
}

void Game_EnableTooltips() {
    Game_SetFlag("game-tooltipsEnabled", true);
}

void Game_DisableTooltips() {
    Game_SetFlag("game-tooltipsEnabled", false);
}

bool Game_AreTooltipsEnabled() {
    return Game_GetFlag("game-tooltipsEnabled") == true;
}

// The spelling of the key is part of the saved data. Changing it would cut existing saves off from
// their setting.
void Game_EnableIncreasedDifficutly() {
    Game_SetFlag("game-increasedDifficutlyEnabled", true);
}

void Game_DisableIncreasedDifficutly() {
    Game_SetFlag("game-increasedDifficutlyEnabled", false);
}

bool Game_IsIncreasedDifficutlyEnabled() {
    return Game_GetFlag("game-increasedDifficutlyEnabled") == true;
}

void Game_EnablePOIHighlighting() {
    Game_SetFlag("game-poiHighlighting", true);
}

void Game_DisablePOIHighlighting() {
    Game_SetFlag("game-poiHighlighting", false);
}

bool Game_IsPOIHighlightingEnabled() {
    return Game_GetFlag("game-poiHighlighting") == true;
}

void Game_EnableEasyHintAccess() {
    Game_SetFlag("game-easyHintAccess", true);
}

void Game_DisableEasyHintAccess() {
    Game_SetFlag("game-easyHintAccess", false);
}

bool Game_IsEasyHintAccessEnabled() {
    return Game_GetFlag("game-easyHintAccess") == true;
}

// The flag records that access is disabled, so its value is the reverse of this function's name:
// enabling writes false.
void Game_EnableHintAccess() {
    Game_SetFlag("game-hintAccessDiabled", false);
}

void Game_DisableHintAccess() {
    Game_SetFlag("game-hintAccessDiabled", true);
}

bool Game_IsHintAccessDisabled() {
    return Game_GetFlag("game-hintAccessDiabled") == true;
}

// The answer is stored as 1 or 0. Experienced players start with more difficulty and without
// tooltips or highlighting, and newcomers the other way round. This overwrites choices the player
// made earlier.
void Game_SetPlayedAMirrowGameBefore(bool answer) {
    Game_SetFlag("game-playedAMirrowGameBefore", answer ? 1 : 0);
    if (answer) {
        Game_DisableTooltips();
        Game_EnableIncreasedDifficutly();
        Game_DisablePOIHighlighting();
    } else {
        Game_EnableTooltips();
        Game_DisableIncreasedDifficutly();
        Game_EnablePOIHighlighting();
    }
    // Both kinds of player start with hints open to them.
    Game_EnableEasyHintAccess();
    Game_EnableHintAccess();
}

// An unset flag gives nothing, which differs from a stored 0, the answer no. The comparison with 0
// makes that number count as no.
std::optional<bool> Game_HasPlayerPlayedAMirrowGameBefore() {
    const Value answer = Game_GetFlag("game-playedAMirrowGameBefore");
    return answer.isNull() ? std::nullopt : std::optional(answer && answer != 0);
}

} // namespace adventure::Callbacks
