/*
 * Keeps one slot's flags in a box that `load` fetches, under keys that carry the current branch.
 * Until then the flag, save and transfer methods return early. A transfer sends the encoded box
 * and passes on a code; an import decodes the reply into the same box and then has the game load
 * that slot.
 */
#include "adventure/save_slot.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/data/callbacks.hpp"
#include "adventure/managers/network/callbacks.hpp"
#include "adventure/managers/network/save_text.hpp"
#include "adventure/scene_hold.hpp"
#include "adventure/utils.hpp"
#include "platform/base/strings.hpp"

#include <fmt/format.h>

namespace adventure {
namespace {

std::string boxId(int index) {
    return fmt::format("slot-{}", index);
}

std::string storedKey(std::string_view key) {
    // In a branch called "main" the key "coins" becomes "{main}coins".
    return ("{" + Branch_Get() + "}").append(key);
}

} // namespace

bool SaveSlot::exists(int index) {
    return Utils::fileExists(DataBox::fileOf(boxId(index)).name);
}

void SaveSlot::load() {
    state_ = Data_LoadBox(boxId(index_));
    stamp();
    state_->setSync(false);
}

void SaveSlot::stamp() {
    // A time already stored is written back as it was; only a slot without one gets the present
    // time, as after `reset`.
    setFlag("saveSlot-creationTime", getCreationTime().value_or(Clock::epochSeconds()));
    setFlag("saveSlot-index", index_);
}

void SaveSlot::save() {
    if (!state_)
        return;
    setFlag("saveSlot-modifiedTime", Clock::epochSeconds());
    stamp();
    state_->save();
}

void SaveSlot::reset() {
    if (!state_)
        return;
    state_->clear();
    // Set after `clear`, which would otherwise wipe it.
    setFlag("saveSlot-justReset", true);
    state_->save();
}

void SaveSlot::deleteSlot() {
    if (!state_)
        return;
    state_->clear();
    files::remove(state_->getFilename());
}

void SaveSlot::destroy() {
    state_.reset();
}

void SaveSlot::setFlag(std::string_view key, Json value) {
    if (state_)
        state_->set(storedKey(key), std::move(value));
}

Value SaveSlot::getFlag(std::string_view key) {
    if (!state_)
        return {};
    if (const Json& own = state_->get(storedKey(key)); !own.is_null())
        return Value(own);
    // Saves from before there were branches hold bare keys.
    Value bare(state_->get(key));
    // The copy under the branch's key means that the next read in this branch finds it directly.
    // The bare entry is not removed here, so other branches can still take it over.
    if (bare)
        setFlag(key, bare.json());
    return bare;
}

void SaveSlot::exportSlot(ExportListener onDone) const {
    if (!state_ || !Network_CheckForConnection())
        return;
    Network_UploadSaveData(state_->encode(strings::encodeBase64),
                           [onDone = holdingScenes(std::move(onDone))](const OptionalText& code) {
                               if (onDone)
                                   onDone(code);
                           });
}

void SaveSlot::importSlot(const std::string& code, ImportListener onDone) const {
    if (!state_ || !Network_CheckForConnection())
        return;
    // The callback captures the index and a share of the box, not `this`, since the slot object
    // may be gone when the reply comes.
    Network_DownloadSaveData(
        code, [index = index_, box = state_, onDone = holdingScenes(std::move(onDone))](const OptionalText& reply) {
            const bool imported = reply && box->decode(decodeSaveText, *reply);
            if (imported) {
                Game_Load(index);
                Game_SetFlag("id", boxId(index));
                // The decoded flags bring the index of the slot they were exported from. Text from
                // slot 2 read into slot 5 must say 5 again.
                Game_SetFlag("saveSlot-index", index);
                Game_Save();
            }
            if (onDone)
                onDone(imported);
        });
}

} // namespace adventure
