/*
 * Shows the save slots with their picture, date and playing time, and sends or fetches a save by
 * means of a code. SaveSelection keeps the chosen slot in selected_, on which load, export and
 * import act. An import passes to a second screen, SaveImportPopup, which learns the slot from a
 * flag and clears it when it starts or closes. An import that succeeds ends in the main menu, and
 * a failed one in an alert.
 */
#include "adventure/managers/colour/callbacks.hpp"
#include "adventure/managers/network/callbacks.hpp"
#include "adventure/managers/pasteboard/callbacks.hpp"
#include "adventure/managers/photoAlbum/photo_files.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/scenes/frontend/screen.hpp"
#include "adventure/scenes/frontend/scripts.hpp"
#include "platform/base/strings.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"

#include <fmt/format.h>

namespace adventure::frontend {
namespace {

// Holds the slot that is to receive an import, from askForCode until the popup starts the import
// or is closed. Null means that none is waiting.
constexpr const char* importSlotFlag = "FrontEnd_CurrentSaveSlotIndex";

// The subject is the middle of two language keys: "ExportFailAlert" gives
// "FontEnd_SaveSlot_ExportFailAlert_Title" and the same with "_Caption".
void report(const std::string& subject) {
    inform("FontEnd_SaveSlot_" + subject + "_Title", "FontEnd_SaveSlot_" + subject + "_Caption");
}

// As a time of day, so it starts again after 24 hours.
std::string timePlayed(SaveSlot& slot) {
    constexpr double secondsInDay = 24 * 3600;
    // A missing or negative count is taken as 0, and the frame rate as at least 1, which rules out
    // a division by zero. At 60 frames a second, 5400000 frames are 90000 seconds or 25 hours,
    // shown as "01:00:00".
    const double frames = std::max(slot.getFlag("game-activeFrames").valueOr(0.0), 0.0);
    const int seconds = static_cast<int>(std::fmod(frames / std::max(Game_GetFPS(), 1.0), secondsInDay));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

Handle<PaintedObject> newThumbnail(int index, Size size) {
    const FilePath file{Game_GetSaveImagePath(index), BaseDir::Documents};
    // The camera's small copy has a sixteenth of the pixels to decode.
    const FilePath small{PhotoListing(index).thumbnailsPath + Utils::getFilenameFromPath(file.name),
                         BaseDir::Documents};
    // The full picture decides whether there is a thumbnail at all; the small copy only replaces
    // it as the source. Without a full picture the slot gets a black rectangle of the same size.
    if (display::imageSize(file))
        return display::newImageRect(display::imageSize(small) ? small : file, size);
    const ShapeHandle blank = display::newRect({}, size);
    blank->fill = colours::black;
    return blank;
}

class SaveSelection : public Screen {
public:
    void onLoad() override {
        updateSlotHighlight();
        for (Element* place : elements("slot")) {
            // A place without an index asks for slot 0. When no slot comes back, the place is left
            // as the layout made it.
            if (SaveSlot* slot = Game_GetSaveSlot(place->field("index").valueOr(0)))
                showSlot(*slot, *place);
        }
        lineUpTransferButtons();
    }

    void onElementPress(Element& pressed) override {
        if (pressed.is("slot")) {
            // A press only selects, and a place without an index leaves the earlier choice as it
            // is.
            selected_ = pressed.field("index").valueOr(selected_);
            updateSlotHighlight();
        } else if (pressed.is("load")) {
            // The slot must be current before the menu opens, because the menu asks on load
            // whether there is a game to resume and which picture belongs to it.
            loadSlot(selected_);
            open("mainMenu");
        } else if (pressed.is("previous")) {
            open("options");
        } else if (pressed.is("import")) {
            askForCode();
        } else if (pressed.is("export")) {
            exportSelected();
        }
    }

private:
    void onBack() override {
        // As an overlay it leaves the key to the screen beneath, which hears it too.
        if (!scene.isOverlay())
            open("options");
    }

    void updateSlotHighlight() {
        Element& highlight = element("highlight");
        for (const Element* place : elements("slot")) {
            if (place->field("index") == selected_)
                highlight.setPosition(place->getPosition());
        }
        highlight.getVisual()->alpha = 1;
        // Brings the marker above whatever has been inserted into the scene since the last choice.
        highlight.toFront();
    }

    void showSlot(SaveSlot& slot, Element& place) {
        // The slot is loaded before its time and flags are read below.
        slot.load();
        addThumbnail(slot.getIndex(), place);
        const std::string date = fmt::format("slotDate{}", slot.getIndex());
        const std::string info = fmt::format("slotInfo{}", slot.getIndex());
        const auto modified = slot.getModifiedTime();
        // A slot counts as empty if it has no time of change or has just been reset. Its info
        // label is then not written.
        if (modified && !slot.getFlag("saveSlot-justReset")) {
            setText(date, Clock::formatLocal("%x - %X", *modified));
            setText(info, timePlayed(slot));
        } else {
            setText(date, "FrontEnd_EmptySlot");
        }
        // The picture and its shade were inserted after the layout's elements, so the texts have
        // to be raised above them again. The place goes on top of all of these to take the press.
        element(date).toFront();
        element(info).toFront();
        place.toFront();
        // Nearly clear, so that the picture and texts beneath the place can be seen.
        place.getVisual()->alpha = 0.01;
    }

    void addThumbnail(int index, const Element& place) {
        const Size size = place.getBounds().size();
        const auto thumbnail = newThumbnail(index, size);
        thumbnail->setPosition(place.getPosition());
        thumbnail->stroke = Colour_GetColourFromName("Black").value_or(colours::black);
        thumbnail->strokeWidth = 6;
        const ShapeHandle shade = display::newRect(place.getPosition(), size);
        shade->fill = colours::black.withAlpha(0.5);
        scene.getVisual()->insert(thumbnail);
        // Inserted after the picture, the shade lies over it and darkens it by half behind the
        // texts.
        scene.getVisual()->insert(shade);
    }

    void lineUpTransferButtons() {
        const Visual exporting = element("export").getVisual();
        const Visual separator = element("importSeperator").getVisual();
        const Visual importing = element("import").getVisual();
        if (!exporting || !separator || !importing)
            return;
        // Works from the export button towards the left, each step using the x just found. With
        // export at 400 and 100 wide, a separator 20 wide and import 80 wide, the separator goes
        // to 400 - 50 - 20 = 330 and import to 330 - 10 - 40 = 280.
        separator->x = exporting->x - exporting->contentWidth() / 2 - separator->contentWidth();
        importing->x = separator->x - separator->contentWidth() / 2 - importing->contentWidth() / 2;
        separator->y = importing->y = exporting->y;
    }

    void askForCode() const {
        if (!Network_CheckForConnection())
            return report("ImportAlert_NoInternet");
        // The popup is a scene of its own and cannot see selected_. The flag is set only once the
        // connection is known to be there.
        Game_SetFlag(importSlotFlag, selected_);
        Game_LoadFrontEndScene("saveImportPopup", std::nullopt, true);
    }

    void exportSelected() const {
        if (!Network_CheckForConnection())
            return report("ExportAlert_NoInternet");
        // The callback captures nothing of this screen, so it does not depend on the screen still
        // being there when the reply comes.
        Game_ExportSaveSlot(selected_, [](const OptionalText& reply) {
            if (!reply)
                return report("ExportFailAlert");
            const std::string code = strings::trim(*reply);
            Pasteboard_Copy("string", code);
            // The caption is translated here, not passed on as a key, because the "~" in its text
            // has to be replaced by the code.
            inform("FontEnd_SaveSlot_ExportAlert_Title",
                   strings::replaceAll(Language_Translate("FontEnd_SaveSlot_ExportAlert_Caption"), "~", code));
        });
    }

    // Starts at the current slot, with 1 as the least, so an index of 0 selects the first slot.
    int selected_ = std::max(Game_GetSaveSlotIndex(), 1);
};

/// Takes a transfer code, and fetches its save into the slot that the save selection has chosen.
class SaveImportPopup : public Screen {
public:
    void onElementPress(Element& pressed) override {
        if (pressed.is("import"))
            doImport();
        else if (pressed.is("close"))
            onBack();
    }

private:
    void onBack() override {
        // Closing gives the import up, so no slot may be left waiting.
        Game_SetFlag(importSlotFlag, nullptr);
        closeIfOverlay();
    }

    void doImport() {
        const std::string code = element("name").getText();
        // Without the flag an import is already under way.
        const auto index = Game_GetFlag(importSlotFlag).as<int>();
        if (code.empty() || !index)
            return;
        // Cleared before the request goes out, so a second press finds no slot and returns. After
        // a failure the popup closes, and a new attempt has to begin at the save selection.
        Game_SetFlag(importSlotFlag, nullptr);
        if (!Network_CheckForConnection())
            return finish(false);
        Game_ImportSaveSlot(*index, code, [this](bool imported) { finish(imported); });
    }

    void finish(bool imported) {
        // The popup closes whatever the result, before the alert or the menu appears.
        closeIfOverlay();
        if (!imported)
            return report("ImportFailAlert");
        // The player may have gone on during a slow download.
        if (Game_IsActive())
            return Game_ShowMainMenu();
        Audio_PlayMusicArea(System_ReadFile("frontendMusicArea.dat").value_or("frontend"));
        // The call to open below closes only this popup's own scene, so the save selection has to
        // be closed by name.
        Game_CloseOverlayScene("saveSelection");
        open("mainMenu");
    }
};

} // namespace

ScriptTable saveSelectionScripts() {
    return {{"saveSelection", script<SaveSelection>()}, {"saveImportPopup", script<SaveImportPopup>()}};
}

} // namespace adventure::frontend
