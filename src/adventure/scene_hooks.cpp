/*
 * Forwards game events to the scene's script. The photo caption and the puzzle skip go straight to
 * liveScript_; the other hooks ask activeScript() and do nothing when it gives none. A press, an
 * item use and the back key carry an answer back to the caller. Opening the inventory, and opening
 * or closing an overlay, also refresh the sound areas once the hook has run.
 */
#include "adventure/events.hpp"
#include "adventure/managers/audio/callbacks.hpp"
#include "adventure/managers/inventory/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/scene_script.hpp"

namespace adventure {

OptionalText Scene::getPhotoStatusText() {
    return liveScript_ ? liveScript_->getPhotoStatusText() : std::nullopt;
}

void Scene::skipPuzzle() {
    if (liveScript_)
        liveScript_->onSkipPuzzle();
}

PressResult Scene::onElementPress(Element& element) {
    SceneScript* script = activeScript();
    if (!script)
        return {};
    // The hook may press another element, whose answer is its own.
    PressResult outer = std::exchange(script->press_, {});
    // The hook answers by calling endPress, which fills press_. The slot was emptied above, so a
    // hook that never calls it yields a default result, and the outer press gets its own answer
    // back afterwards.
    script->onElementPress(element);
    return std::exchange(script->press_, std::move(outer));
}

void Scene::onElementLongPress(Element& element) {
    if (SceneScript* script = activeScript())
        script->onElementLongPress(element);
}

void Scene::onElementTouch(Element& element, const TouchEvent& touch) {
    if (SceneScript* script = activeScript())
        script->onElementTouch(element, touch);
}

void Scene::onElementTap(Element& element, const TapEvent& tap) {
    if (SceneScript* script = activeScript())
        script->onElementTap(element, tap);
}

std::optional<ItemUse> Scene::onItemUse(Element& element, const Item& item) {
    SceneScript* script = activeScript();
    if (!script)
        return std::nullopt;
    // The camera is dealt with before the script is asked, so a script's onItemUse sees it only
    // while the album is open. No ItemUsed event goes out for it. Both settings are passed
    // negated: with the flash enabled the first argument is false.
    if (item.id == "camera" && !PhotoAlbum_IsOpen()) {
        Audio_PlaySound("hudTakePhoto");
        PhotoAlbum_TakePhoto(!PhotoAlbum_IsFlashEnabled(), !PhotoAlbum_IsPhotoAnimationEnabled());
        return ItemUse(true);
    }

    // The caller's item may go with the inventory's list.
    const Item dropped = item;
    const ItemUse answer = script->onItemUse(element, dropped);
    // Sent for a refused use too, with its outcome, and before the inventory closes.
    runtime::dispatch(event::ItemUsed{dropped.id, answer.outcome});
    if (answer.countsAsUsed()) {
        if (answer.outcome != ItemUse::Outcome::UsedInventoryStaysOpen)
            Inventory_Close();
        // The caller gets plain Used even for UsedInventoryStaysOpen, whose one difference is that
        // the inventory was not closed above.
        return ItemUse(ItemUse::Outcome::Used, answer.message);
    }
    // The generic line appears only if the script gave no message of its own and the language has
    // a text for the key.
    if (const std::string generic = "Description_Generic_ItemDoesntWork";
        !answer.message && Language_GetString(generic))
        Hud_CreateMessage(generic, 2500);
    return answer;
}

void Scene::onItemPickup(const std::string& id) {
    if (SceneScript* script = activeScript()) {
        script->onItemPickup(id);
        // Listeners hear of the pickup after the script has reacted to it.
        runtime::dispatch(event::ItemPickedUp{id});
    }
}

void Scene::onItemCombine() {
    if (SceneScript* script = activeScript())
        script->onItemCombine();
}

void Scene::onItemSplit() {
    if (SceneScript* script = activeScript())
        script->onItemSplit();
}

void Scene::onInventoryOpened() {
    if (SceneScript* script = activeScript())
        script->onInventoryOpened();
    refreshSoundAreas();
}

void Scene::onInventoryClosed() {
    if (SceneScript* script = activeScript())
        script->onInventoryClosed();
}

void Scene::onOverlaySceneOpened(const std::string& name) {
    if (SceneScript* script = activeScript())
        script->onOverlaySceneOpened(name);
    refreshSoundAreas();
}

void Scene::onOverlaySceneClosed(const std::string& name) {
    if (SceneScript* script = activeScript())
        script->onOverlaySceneClosed(name);
    refreshSoundAreas();
}

void Scene::onPrePhoto(bool isSaveImage) {
    if (SceneScript* script = activeScript())
        script->onPrePhoto(isSaveImage);
}

void Scene::onPostPhoto(bool isSaveImage) {
    if (SceneScript* script = activeScript())
        script->onPostPhoto(isSaveImage);
}

void Scene::onGameSave() {
    if (SceneScript* script = activeScript())
        script->onGameSave();
}

bool Scene::onBackButtonPress() {
    SceneScript* script = activeScript();
    // Without an active script the answer is false, the same as from a script that leaves the key
    // alone.
    return script && script->onBackButtonPress();
}

// After a hook that changed scene, the sounds are the new scene's.
void Scene::refreshSoundAreas() const {
    if (activeScript())
        updateSoundAreas();
}

} // namespace adventure
