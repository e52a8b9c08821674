/*
 * Lets the player draw on the large photograph, pin a copy of it over the game and send it
 * elsewhere. enlargePhoto points canvas_ at the print's Sketch layer, strokes collect there, and
 * saveNotes writes them to a file and lets go of the layer. While canvas_ is set, onElementTouch
 * leaves the strip alone. minimisePhoto builds a separate copy for the list of floating objects
 * and then closes the album. The sharing methods pass file names to an operation and report its
 * result in an alert.
 */
#include "adventure/managers/photoAlbum/pictures.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/scenes/photoAlbum/scene.hpp"
#include "adventure/script.hpp"
#include "platform/input/input.hpp"

// What the filmstrip does with one photograph: notes, pinning and sharing.
namespace adventure {
namespace {

constexpr double enlargeTime = 250;
constexpr Brush redPen{{1, 0, 0}, 6};

void letPlayerHandle(const Visual& pinned) {
    pinned->onTap.add([](const TapEvent& tap) {
        // The tap only marks the entry, which is dropped when the list of floating objects is next
        // cleaned.
        for (FloatingObject& floating : Game_GetFloatingDisplayObjects())
            floating.removeMe |= floating.object == tap.target;
        return true;
    });
    pinned->onTouch.add([](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Began)
            Game_SetPrimaryFloatingDisplayObject(touch.target);
        return Utils::dragObject(touch.target, touch);
    });
}

// Whole numbers up to a quarter of the side either way: a side of 1000 gives -250 to 250, so a
// copy's centre stays in the middle half of the screen.
double randomOffset(double side) {
    const int quarter = static_cast<int>(side / 4);
    return rng::integer(-quarter, quarter);
}

void tell(const std::string& title, const std::string& message) {
    System_ShowAlert(title, message, {"Sharing_CantShareAlert_OK"});
}

} // namespace

// A set canvas_ means that the photograph is enlarged already, so a second request does nothing.
void Filmstrip::enlargePhoto(bool atOnce) {
    if (!currentPhoto_ || canvas_)
        return;
    Hud_Hide();
    photoIsEnlarged_ = true;
    hide("thumbnailGlow");
    // newPrint adds a Sketch even to a photograph without notes, so there is a layer to draw on.
    for (const Visual& layer : currentPhoto_->children()) {
        if (const auto notes = layer.as<Sketch>())
            canvas_ = notes;
    }
    canvas_->toFront();
    currentPhoto_->onTap.add([](const TapEvent&) { return true; });
    currentPhoto_->onTouch.add([this](const TouchEvent& touch) {
        // saveNotes empties canvas_ while the print is still shrinking, and touches in that time
        // must not draw.
        if (canvas_)
            canvas_->follow(touch, redPen, display::contentCentre());
        return true;
    });

    const Point centre = display::contentCentre();
    if (atOnce) {
        currentPhoto_->setScale(1);
        currentPhoto_->setPosition(centre);
        return showEnlargedButtons(true);
    }
    // The buttons wait for the end of the move, when the print has its full size.
    animate(currentPhoto_,
            {.time = enlargeTime, .x = centre.x, .y = centre.y, .xScale = 1, .yScale = 1, .onComplete = [this] {
                 showEnlargedButtons(true);
             }});
}

void Filmstrip::showEnlargedButtons(bool visible) const {
    for (const auto* name : {"closeEnlargedPhoto", "clearEnlargedPhoto"}) {
        show(name, visible);
        element(name).toFront();
    }
}

void Filmstrip::saveNotes() {
    // Emptying canvas_ first makes a second call harmless, such as the one from onPreDestroy after
    // the photograph was closed.
    const auto canvas = std::exchange(canvas_, nullptr);
    const auto photograph = getShown();
    if (!canvas || !photograph)
        return;
    // The new file holds the old notes too, which go only once it is whole.
    const auto saved = canvas->save(*photograph);
    // A failed save keeps the old notes, and a save under the same name must not be followed by
    // removing that file.
    if (saved && photograph->notes && photograph->notes != saved)
        files::remove(*photograph->notes);
}

void Filmstrip::closeEnlargedPhoto() {
    showEnlargedButtons(false);
    saveNotes();
    const Point home = element("photo").getBounds().centre();
    transition::cancel(currentPhoto_);
    animate(currentPhoto_,
            {.time = enlargeTime, .x = home.x, .y = home.y, .xScale = photoScale_.width, .yScale = photoScale_.height});
    // photoIsEnlarged_ stays set until the move is over, so onUpdate keeps the strip behind the
    // print. refresh then rebuilds the thumbnail with the saved notes.
    after(enlargeTime, [this] {
        Hud_Show();
        photoIsEnlarged_ = false;
        refresh();
    });
}

void Filmstrip::clearEnlargedPhoto() {
    // Notes on file need the pictures taken down and the file deleted, after which refresh makes a
    // new print. Strokes that were never saved are just wiped from the canvas.
    if (Photograph photograph = *getShown(); photograph.notes) {
        takeDownShown();
        scope.keep(photoPictures::whenFilesAreFree([this, photograph]() mutable {
            photograph.deleteNotes();
            refresh();
            if (!System_IsDesktop())
                enlargePhoto(true);
        }));
    } else if (canvas_) {
        canvas_->clear();
    }
}

void Filmstrip::minimisePhoto() {
    const auto photograph = getShown();
    if (!photograph)
        return;
    const GroupHandle pinned = display::newGroup();
    const Visual picture = photoPictures::loadOrBlank(photograph->picture);
    pinned->insert(picture);
    if (photograph->notes)
        pinned->insert(photoPictures::load(*photograph->notes));
    const Visual filter = newPinnedCopy("filter");
    const Visual border = newPinnedCopy("border");
    pinned->insert(filter);
    pinned->insert(border);

    const Bounds area = element("photo").getBounds();
    pinned->xScale = 1.2 * area.width() / pinned->width();
    pinned->yScale = 1.2 * area.height() / pinned->height();
    const Size screen = display::contentSize();
    // The margin is meant in screen units, so it is divided by the group's scale: at a scale of
    // 0.5, a margin of 11 becomes 22 inside the group and 11 again on the screen.
    const auto lieOver = [&](const Visual& copy, Size margin) {
        if (!copy)
            return;
        copy->xScale = (screen.width + margin.width / pinned->xScale) / copy->width();
        copy->yScale = (screen.height + margin.height / pinned->yScale) / copy->height();
        copy->toFront();
        copy->setPosition(picture->position());
    };
    lieOver(filter, {});
    lieOver(border, {11, 10});
    picture->yScale += 0.01;
    if (filter)
        filter->yScale += 0.01;

    pinned->setPosition(display::contentCentre() + Point{randomOffset(screen.width), randomOffset(screen.height)});
    // Not at once, or the press that pinned it would take it down again. Its own timer, so that a change of scene
    // cannot leave it deaf.
    pinned->own(timer::performWithDelay(100, [pinned] { letPlayerHandle(pinned); }));
    Game_AddFloatingDisplayObject(pinned);
    PhotoAlbum_Close();
}

void Filmstrip::share(Share operation, const std::string& target) const {
    // Holds its own copy of the target, since the result may arrive after share has returned.
    const auto announce = [target](const ShareResult& result) {
        if (result.success)
            tell("Sharing_ShareSuccessAlertTitle", "Sharing_PhotoShared_" + target);
        else
            tell("Sharing_ShareFailedAlertTitle", result.message);
    };
    if (const auto photograph = getShown())
        operation(photograph->picture.name, photograph->notes ? OptionalText(photograph->notes->name) : std::nullopt,
                  announce);
    else
        announce({false, "Sharing_NoPhotoToShare"});
}

void Filmstrip::shareIfPossible(Popup popup, const std::string& service, Share operation,
                                const std::string& target) const {
    if (System_CanShowPopup(popup, service))
        share(operation, target);
    else
        tell("Sharing_CantShareAlertTitle_" + target, "Sharing_CantShareAlertMessage_" + target);
}

} // namespace adventure
