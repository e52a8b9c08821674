/*
 * Shows the album page by page, with a large print of the selected photograph. What is visible
 * follows from photos_, page_ and slot_: methods that change them end in refresh, which reads the
 * listing again and rebuilds the thumbnails, or in displayPhoto, which replaces the print alone.
 * Presses, swipes and touches on the strip lead to those methods. Deleting and clearing first pass
 * through confirm, then take the pictures down, wait until the files are free and refresh.
 * onPreDestroy saves open strokes and fades out the backdrop that onLoad made.
 */
#include "adventure/scenes/photoAlbum/scene.hpp"

#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/managers/photoAlbum/pictures.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/scenes/backdrop.hpp"
#include "adventure/script.hpp"
#include "platform/display/image.hpp"

namespace adventure {
namespace {

constexpr double backdropFadeTime = 250;
constexpr Size thumbnailSize{56, 39};

// Used where an element's record names no picture: the filter becomes a faint white sheet, the
// border a clear rectangle with a black outline.
ShapeHandle newPlainOverlay(bool isBorder, Size size = display::contentSize()) {
    ShapeHandle plain = display::newRect({}, size);
    plain->fill = isBorder ? colours::clear : colours::white.withAlpha(0.3);
    plain->stroke = colours::black;
    plain->strokeWidth = isBorder ? 5 : 0;
    return plain;
}

} // namespace

void Filmstrip::onLoad() {
    Hud_Hide();
    Game_HideFloatingDisplayObjects();
    scene.hide();
    // The HUD, the floating objects and this scene are hidden while the backdrop is made, and
    // shown again only afterwards.
    backdrop_ = newBlurredBackdrop(PhotoAlbum_Close);
    transition::to(backdrop_, {.time = backdropFadeTime, .alpha = 1});
    Hud_Show();
    Game_ShowFloatingDisplayObjects();
    scene.show();
    scene.getVisual()->toFront();

    for (const auto& [name, side] :
         {std::pair{"clearEnlargedPhoto", Edge::Left}, {"closeEnlargedPhoto", Edge::Right}}) {
        scene.moveElementToScreenEdge(name, side, 5);
        scene.moveElementToScreenEdge(name, Edge::Top, 5);
    }
    showEnlargedButtons(false);
    offerSharing();
}

void Filmstrip::offerSharing() const {
    for (const auto* name : {"twitter", "email", "facebook"})
        show(name, !System_IsDesktop() && System_GetPlatformName() != "Android");
    show("savePhotoToDisk", !System_IsDesktop());
    hide("share");
}

void Filmstrip::onActivate() {
    const PhotoListing photos = PhotoAlbum_GetPhotos();
    // Age 0 is the newest, which is also the choice when no last viewed photograph is found. With
    // 12 photographs and the fifth viewed last, the age is 7, which gives page 2 and slot 3, and
    // photoIn turns that back into 12 - 10 + 3 = 5.
    const int age = photos.count() - managers::PhotoAlbum::findLastViewed(photos).value_or(photos.count());
    page_ = age / slots + 1;
    slot_ = slots - age % slots;
    refresh();
}

// Repeated in each frame, because refresh and displayPhoto raise other elements. In front, the
// strip receives the touches meant for the slots; behind, it leaves them to the enlarged print.
void Filmstrip::onUpdate(const FrameEvent&) {
    const Visual strip = element("photoStrip").getVisual();
    if (photoIsEnlarged_)
        strip->toBack();
    else
        strip->toFront();
}

void Filmstrip::onPreDestroy() {
    Game_RemoveSceneBlocker();
    // Strokes are not lost to a scene change while the photograph is enlarged.
    saveNotes();
    if (photoIsEnlarged_)
        Hud_Show();
    // The backdrop outlives this call by the length of its fade, and a tap in that time must not
    // close the album again.
    backdrop_->onTouch.clear();
    backdrop_->onTap.clear();
    transition::cancel(backdrop_);
    // Captures the backdrop's handle instead of this, as the screen may be gone when the fade
    // ends.
    transition::to(backdrop_, {.time = backdropFadeTime, .alpha = 0.01, .onComplete = [backdrop = backdrop_] {
                                   backdrop->removeSelf();
                               }});
}

void Filmstrip::onElementPress(Element& pressed) {
    const std::map<std::string_view, Action> actions{
        {"nextPage", [&] { turnPage(1); }},
        {"previousPage", [&] { turnPage(-1); }},
        {"nextPhoto", [&] { nextPhoto(); }},
        {"previousPhoto", [&] { previousPhoto(); }},
        {"deletePhoto", [&] { confirm("Delete", &Filmstrip::deletePhoto); }},
        {"clearPhoto", [&] { confirm("Clear", &Filmstrip::clearPhoto); }},
        {"enlargePhoto", [&] { enlargePhoto(false); }},
        {"closeEnlargedPhoto", [&] { closeEnlargedPhoto(); }},
        {"clearEnlargedPhoto", [&] { confirm("Clear", &Filmstrip::clearEnlargedPhoto); }},
        {"minimisePhoto", [&] { minimisePhoto(); }},
        {"savePhotoToDisk", [&] { share(PhotoAlbum_SavePhotoToDisk, "Disk"); }},
        {"facebook", [&] { shareIfPossible(Popup::Social, "facebook", PhotoAlbum_SharePhotoOnFacebook, "Facebook"); }},
        {"twitter", [&] { shareIfPossible(Popup::Social, "twitter", PhotoAlbum_SharePhotoOnTwitter, "Twitter"); }},
        {"email", [&] { shareIfPossible(Popup::Mail, "", PhotoAlbum_SharePhotoInEmail, "Email"); }},
        {"share", [&] { share(PhotoAlbum_SharePhotoViaAndroid, "Android"); }},
    };
    if (const auto action = actions.find(pressed.getName()); action != actions.end()) {
        action->second();
    } else if (pressed.is("close")) {
        Audio_PlaySound("hudPressButton");
        PhotoAlbum_Close();
    }
    endPress();
}

void Filmstrip::onElementTouch(Element& touched, const TouchEvent& touch) {
    // While a canvas is open, touches belong to the drawing and must not turn pages or select.
    if (canvas_)
        return;
    if (touched.is("photo") && touch.phase == TouchPhase::Ended)
        swipe(touch.position() - touch.start());
    else if (touched.is("photoStrip") || touched.getName().starts_with("thumbnail"))
        touchStrip(touched, touch);
}

// The strip lies over the slots: a touch that began on a filled slot chooses that one wherever it ends, and any other
// the slot on which it ends.
void Filmstrip::touchStrip(const Element& touched, const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) {
        touchedSlot_ = filledSlotAt(touch.position());
        return;
    }
    if (!touch.isOver())
        return;
    const auto began = std::exchange(touchedSlot_, std::nullopt);
    // A touch that is over without having ended on the strip can still choose the slot on which it
    // began, but not one it merely reached.
    const bool isOnStrip = touched.is("photoStrip") && touch.phase == TouchPhase::Ended;
    if (const auto slot = began       ? began
                          : isOnStrip ? filledSlotAt(touch.position())
                                      : std::nullopt;
        slot && photoIn(*slot))
        select(*slot);
}

std::optional<int> Filmstrip::filledSlotAt(Point point) const {
    for (int slot = 1; slot <= slots; ++slot) {
        if (photoIn(slot) && slotElement(slot).getBounds().contains(point))
            return slot;
    }
    return std::nullopt;
}

void Filmstrip::select(int slot) {
    slot_ = slot;
    displayPhoto();
}

void Filmstrip::onElementTap(Element& tapped, const TapEvent& tap) {
    if (tapped.is("photo") && tap.numTaps == 2)
        enlargePhoto(false);
}

// Sideways travel is tested first and wins: with the default distance of 50, a travel of (60, -80)
// shows the previous photograph and does not ask about deleting. A travel of exactly 50 does
// nothing.
void Filmstrip::swipe(Point travel) {
    const double far = json::get(Config_GetValue("photoAlbum"), "swipeDistance", 50.0);
    if (travel.x > far)
        previousPhoto();
    else if (travel.x < -far)
        nextPhoto();
    else if (travel.y > far)
        confirm("Clear", &Filmstrip::clearPhoto);
    else if (travel.y < -far)
        confirm("Delete", &Filmstrip::deletePhoto);
}

void Filmstrip::refresh() {
    photos_ = PhotoAlbum_GetPhotos();
    thumbnails_->removeSelf();
    slotThumbnails_.clear();
    thumbnails_ = scene.getVisual()->add<GroupObject>();
    // Counting down leaves the element of slot 1 in front of the other slots.
    for (int slot = slots; slot >= 1; --slot) {
        createThumbnail(slot);
        slotElement(slot).toFront();
    }
    element("filmstrip").toFront();
    displayPhoto();
}

void Filmstrip::createThumbnail(int slot) {
    const Visual place = slotElement(slot).getVisual();
    const auto photograph = photoIn(slot);
    place->alpha = photograph ? 1 : 0;
    if (!photograph)
        return;
    const GroupHandle thumbnail = thumbnails_->add<GroupObject>();
    thumbnail->insert(photoPictures::withCameraEffect(photoPictures::loadOrBlank(photograph->thumbnail)));
    if (photograph->notes)
        thumbnail->insert(photoPictures::load(*photograph->notes));
    // The notes are in the same group, so they shrink with the picture. The limit follows the
    // element's scale: at a scale of 2 it is 112 by 78.
    Utils::scaleImageToFit(thumbnail, Size{thumbnailSize.width * place->xScale, thumbnailSize.height * place->yScale});
    thumbnail->setPosition(place->position());
    slotThumbnails_[slot] = thumbnail;
}

void Filmstrip::displayPhoto() {
    currentPhoto_->removeSelf();
    const auto photograph = getShown();
    for (const auto* name : {"filter", "border", "thumbnailGlow"})
        show(name, photograph.has_value());
    if (!photograph)
        return;
    // onActivate looks this up to reopen the album at the same photograph.
    Game_SetFlag(managers::PhotoAlbum::lastViewedFlag, photograph->filename);
    element("thumbnailGlow").setPosition(slotElement(slot_).getPosition());
    element("thumbnailGlow").toFront();

    const Bounds area = element("photo").getBounds();
    currentPhoto_ = newPrint(*photograph);
    // Each axis has its own scale: a print of 1000 by 600 in an area of 400 by 300 gets 0.4 and
    // 0.5. closeEnlargedPhoto returns the print to these values.
    photoScale_ = {area.width() / currentPhoto_->width(), area.height() / currentPhoto_->height()};
    currentPhoto_->xScale = photoScale_.width;
    currentPhoto_->yScale = photoScale_.height;
    currentPhoto_->setPosition(area.centre());
    scene.getVisual()->insert(currentPhoto_);
}

// The order of insertion is the order of the layers, from the picture up to the border. The Sketch
// is added even without notes, since enlargePhoto searches for it.
GroupHandle Filmstrip::newPrint(const Photograph& photograph) const {
    GroupHandle print = display::newGroup();
    print->insert(photoPictures::withCameraEffect(photoPictures::loadOrBlank(photograph.picture)));
    print->add<Sketch>(photograph.notes);
    print->insert(newOverlay("filter"));
    print->insert(newOverlay("border"));
    return print;
}

Visual Filmstrip::newOverlay(std::string_view name) const {
    const Element& model = element(name);
    if (!model)
        return nullptr;
    const Value look = model.field("visual");
    const auto path = look["path"].as<std::string>();
    Visual overlay = path ? photoPictures::load({model.field("scenePath").valueOr("") + "/" + *path})
                          : Visual(newPlainOverlay(name == "border"));
    overlay->xScale = look["xScale"].valueOr(1.0);
    overlay->yScale = look["yScale"].valueOr(1.0);
    return overlay;
}

Visual Filmstrip::newPinnedCopy(std::string_view name) const {
    const Element& model = element(name);
    const Value look = model.field("visual");
    const auto path = look["path"].as<std::string>();
    const auto width = look["width"].as<double>();
    const auto height = look["height"].as<double>();
    // Width and height count only together; a record with just one of them is treated as having no
    // size.
    const bool isSized = width && height;
    if (!model || (!path && !isSized))
        return nullptr;
    if (!path)
        return newPlainOverlay(name == "border", {*width, *height});
    const FilePath file{model.field("scenePath").valueOr("") + "/" + *path};
    return isSized ? display::newImageRect(file, {*width, *height}) : display::newImage(file);
}

// Goes towards the older photographs, which have the lower slots. With fewer than five it stops at
// the oldest; otherwise it passes to the next page, and from the last page back to the first.
void Filmstrip::nextPhoto() {
    if (photos_.count() < slots && !photoIn(slot_ - 1))
        return;
    // Slot 0 needs its own test, as photoIn(0) finds a photograph of the next page: with 12 on
    // page 1 it is the seventh, which is then shown as slot 5 of page 2.
    if (--slot_ >= 1 && getShown())
        return displayPhoto();
    slot_ = slots;
    turnPage(1);
}

void Filmstrip::previousPhoto() {
    if (slot_ < slots) {
        ++slot_;
        displayPhoto();
    } else if (photos_.count() >= slots) {
        // From the newest it is on to the oldest, unless the last page is full.
        slot_ = page_ == 1 && photos_.count() % slots == 0 ? slots : 1;
        turnPage(-1);
    }
}

void Filmstrip::turnPage(int step) {
    const int pages = std::max(1, (photos_.count() + slots - 1) / slots);
    page_ += step;
    // Pages wrap at both ends: 12 photographs fill 3 pages, so page 0 becomes 3 and page 4 becomes
    // 1.
    page_ = page_ < 1 ? pages : page_ > pages ? 1 : page_;
    // The last page may have empty low slots: with 12 photographs, page 3 begins at slot 4, so
    // slot 1 is raised to 4. For an empty album the lowest filled slot works out as 6, which the
    // upper limit brings back to 5.
    slot_ = std::min(std::max(slot_, lowestFilledSlot()), slots);
    refresh();
}

void Filmstrip::confirm(const std::string& subject, void (Filmstrip::*onYes)()) {
    if (!getShown())
        return;
    const std::string key = "Photos_Confirm" + subject + "Alert_";
    scope.keep(System_ShowAlert(key + "Title", key + "Message", {key + "No", key + "Yes"},
                                [this, onYes](const AlertEvent& answer) {
                                    // "Yes" is the second button, counted from 1. The photograph
                                    // is tested again because the answer comes later, and the
                                    // methods passed as onYes use getShown without a test.
                                    if (answer.index == 2 && getShown())
                                        (this->*onYes)();
                                }));
}

void Filmstrip::takeDownShown() {
    currentPhoto_->removeSelf();
    slotThumbnails_[slot_]->removeSelf();
}

void Filmstrip::deletePhoto() {
    takeDownShown();
    // The photograph is copied now, so the one confirmed is deleted even if the selection changes
    // before the files are free.
    scope.keep(photoPictures::whenFilesAreFree([this, photograph = *getShown()] {
        manager<managers::PhotoAlbum>().deletePhoto(photograph);
        // The listing is one shorter afterwards, so the next slot up holds the next newer
        // photograph: with 12 on page 1, slot 3 is the tenth, and slot 4 of the remaining 11 is
        // again the tenth, formerly the eleventh. From slot 5 the selection moves to the next
        // older one.
        slot_ = std::min(slot_ + 1, slots);
        refresh();
    }));
}

void Filmstrip::clearPhoto() {
    if (!getShown()->notes)
        return;
    takeDownShown();
    scope.keep(photoPictures::whenFilesAreFree([this, photograph = *getShown()]() mutable {
        photograph.deleteNotes();
        refresh();
    }));
}

} // namespace adventure
