/*
 * Builds a print of a photograph and passes it to the photo library, a social network, an email or
 * Android's sharing. Each route starts with getPhotoForSharing, and the print is removed as soon
 * as it has been captured. The library takes the print directly; the others go through
 * writeForSharing, which makes a temporary JPEG whose path is handed on with the text.
 */
#include "adventure/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/managers/photoAlbum/pictures.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/scene_hold.hpp"
#include "platform/display/capture.hpp"

namespace adventure::Callbacks {
namespace {

constexpr double borderScale = 1.05;
const CaptureOptions sharp{.pixelsPerUnit = photoPictures::sharpness};
const ShareResult notSaved{false, "Sharing_PhotoNotShared_Disk"};

/// The photograph under its notes, the filter and the border; null when it cannot be read.
GroupHandle getPhotoForSharing(const std::string& photo, const OptionalText& notes) {
    const Visual picture = photoPictures::load(inDocuments(photo));
    if (!picture)
        return nullptr;
    GroupHandle print = display::newGroup();
    // The effect goes on the photograph before it joins the group, so the notes keep their own
    // colours.
    print->insert(photoPictures::withCameraEffect(picture));
    if (notes)
        print->insert(photoPictures::load(inDocuments(*notes)));
    print->insert(photoPictures::loadOverlay("filter.png"));
    const Visual border = photoPictures::loadOverlay("border.png");
    border->setScale(borderScale);
    print->insert(border);
    // The border ends at 1.05 * 0.9 / 1.05 = 0.9 of the content area and the photograph at about
    // 0.857, so the frame stands just outside the picture's edge.
    print->setScale(0.9 / borderScale);
    // The pictures lie about the group's origin, so placing the group centres them all.
    print->setPosition(display::contentCentre());
    return print;
}

void report(const ShareListener& listener, const ShareResult& result) {
    if (listener)
        listener(result);
}

std::optional<FilePath> writeForSharing(const std::string& photo, const OptionalText& notes,
                                        const ShareListener& onFailure) {
    const GroupHandle print = getPhotoForSharing(photo, notes);
    if (!print)
        return std::nullopt;
    const FilePath file{std::to_string(Clock::epochSeconds()) + ".jpg", BaseDir::Temporary};
    const bool isWritten = display::save(print, file, sharp);
    // The print goes whether or not the write worked, and before a listener runs.
    print->removeSelf();
    if (isWritten)
        return file;
    // Reporting a failed write here leaves the callers nothing to do on nullopt but stop.
    report(onFailure, notSaved);
    return std::nullopt;
}

std::string shareText() {
    return Language_Translate("Sharing_MessageStart") + Game_GetName() + Language_Translate("Sharing_MessageEnd");
}

} // namespace

void PhotoAlbum_SavePhotoToDisk(const std::string& photo, const OptionalText& notes, ShareListener onComplete) {
    const GroupHandle print = getPhotoForSharing(photo, notes);
    if (!print)
        return;
    const bool isSaved = display::saveToPhotoLibrary(print, sharp).has_value();
    print->removeSelf();
    report(onComplete, isSaved ? ShareResult{true} : notSaved);
}

// The listener is used only for a failed write; the popup's own result is ignored.
void PhotoAlbum_SharePhotoOnFacebook(const std::string& photo, const OptionalText& notes, ShareListener onComplete) {
    if (const auto file = writeForSharing(photo, notes, onComplete))
        System_PostFacebookStatus(shareText(), file, {}, [](const PopupResult&) {});
}

void PhotoAlbum_SharePhotoOnTwitter(const std::string& photo, const OptionalText& notes, ShareListener onComplete) {
    const auto file = writeForSharing(photo, notes, onComplete);
    if (!file)
        return;
    System_SendTweet(shareText(), file, {}, [listener = holdingScenes(onComplete)](const PopupResult& result) {
        // The action is looked at before the limit, so a cancelled post that also names a limit is
        // reported as cancelled.
        if (result.action == "sent")
            report(listener, {true});
        else if (result.action == "cancelled")
            report(listener, {false, "Sharing_PhotoNotShared_Twitter_Cancelled"});
        else if (result.limitReached != "")
            report(listener, {false, "Sharing_PhotoNotShared_Twitter_LimitReached"});
    });
}

void PhotoAlbum_SharePhotoInEmail(const std::string& photo, const OptionalText& notes, ShareListener onComplete) {
    if (const auto file = writeForSharing(photo, notes, onComplete))
        System_SendEmail({}, Language_Translate("Sharing_SubjectLine"), shareText(), file);
}

void PhotoAlbum_SharePhotoViaAndroid(const std::string& photo, const OptionalText& notes, ShareListener onComplete) {
    if (const auto file = writeForSharing(photo, notes, onComplete))
        System_ShareOnAndroid(shareText(), file, {}, [](const PopupResult&) {});
}

} // namespace adventure::Callbacks
