/*
 * Lays out a photo card in layers and moves it between its states. The constructor stacks frame,
 * shadow, print with sketch, caption, date, veil and buttons, and the order of insertion sets what
 * covers what. After that, touches and double taps are read according to state_; maximise and
 * minimise pass through Growing and Shrinking while a transition runs, and its completion sets the
 * resting state. Strokes go to sketch_ and are saved on minimise or by finishPendingWork. Deletion
 * fades the card first and removes the files last, with the deck told through listeners_ before
 * and after.
 */
#include "adventure/managers/photoAlbum/photo.hpp"

#include "adventure/managers/fonts/callbacks.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/managers/photoAlbum/pictures.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/script.hpp"
#include "platform/display/capture.hpp"
#include "platform/display/text.hpp"
#include "platform/host/device.hpp"
#include "platform/input/input.hpp"

#include <charconv>

namespace adventure {
namespace {

constexpr double printScale = 0.9;
constexpr double captionShare = 0.85;
constexpr double zoomTime = 250;

// A status flag of the photograph wins; otherwise its alias flag names a scene whose verbose name
// is shown, and with neither the caption is empty.
std::string captionOf(const Photograph& photograph) {
    if (const auto status = Game_GetFlag("photoStatus-" + photograph.getId()).as<std::string>())
        return *status;
    const auto alias = Game_GetFlag("photo-" + photograph.getId()).as<std::string>();
    return alias ? Scene_GetSceneVerboseName(*alias).value_or("") : "";
}

std::optional<std::int64_t> timeOf(const Photograph& photograph) {
    const std::string id = photograph.getId();
    std::int64_t seconds = 0;
    // The id must be a number to its last character: 1700000000 gives a time, 17000-0001 stops at
    // the hyphen and gives none.
    const auto read = std::from_chars(id.data(), id.data() + id.size(), seconds);
    return read.ptr == id.data() + id.size() ? std::optional(seconds) : std::nullopt;
}

} // namespace

Photo::Photo(Photograph photograph, int index, DeckSettings settings, Listeners listeners)
    : photograph_(std::move(photograph)), index_(index), settings_(std::move(settings)),
      listeners_(std::move(listeners)) {
    y = rowY();
    addFrame();
    addPrint();
    if (PhotoAlbum_IsDisplayStatusTextEnabled())
        addCaption();
    addDateStamp();
    addVeil();
    addButtons();
    onTouch.add([this](const TouchEvent& event) { return touch(event); });
    onTap.add([this](const TapEvent& event) {
        tap(event);
        return true;
    });
}

Size Photo::frameSize() {
    const Size screen = display::contentSize();
    return {1.02 * screen.width, 1.35 * screen.height};
}

// On a screen 1000 high the print reaches from -565 to 335 on a frame from -675 to 675, which
// leaves 110 above it and 340 below for caption and footer.
Bounds Photo::printBounds() {
    const Size screen = display::contentSize();
    return Bounds::around({0, -0.115 * screen.height}, {printScale * screen.width, printScale * screen.height});
}

double Photo::rowY() {
    return display::contentCentre().y - device::profile().safeArea.bottom;
}

void Photo::addFrame() {
    // With a count of 3 one of polaroidBack/1 to polaroidBack/3 is drawn at random; without a
    // count the single polaroidBack is used.
    const auto count = settings_.polaroidBackCount;
    const std::string back = count ? "polaroidBack/" + std::to_string(rng::integer(1, *count)) : "polaroidBack";
    const FilePath file{settings_.folder + back + ".png"};
    if (display::imageContentSize(file))
        frame_ = display::newImageRect(file, frameSize());
    else
        frame_ = display::newRect({}, frameSize());
    insert(frame_);
}

void Photo::addPrint() {
    const Bounds place = printBounds();
    const ShapeHandle shadow = display::newRect(place.centre(), {1.01 * place.width(), 1.02 * place.height()});
    shadow->fill = colours::black.withAlpha(0.2);
    insert(shadow);

    print_ = add<GroupObject>();
    print_->setPosition(place.centre());
    // The group is scaled, not its contents, so that picture and strokes share coordinates of the
    // screen's full size.
    print_->setScale(printScale);
    const Visual picture = photoPictures::loadOrBlank(photograph_.picture);
    // The filter lies on the picture alone; the strokes keep their colours.
    picture->effect = settings_.photoFilter;
    print_->insert(picture);
    sketch_ = print_->add<Sketch>(photograph_.notes);
}

void Photo::addCaption() {
    const Bounds print = printBounds();
    const TextHandle caption = display::newText({.text = captionOf(photograph_),
                                                 .y = print.yMax,
                                                 .width = captionShare * print.width(),
                                                 .font = Fonts_GetFont("photo").value_or(""),
                                                 .fontSize = 23,
                                                 .align = TextAlign::Center});
    caption->anchorY = 0;
    caption->fill = colours::black.withAlpha(0.8);
    insert(caption);
}

void Photo::addDateStamp() {
    const Bounds print = printBounds();
    const Insets unsafe = device::profile().safeArea;
    const auto time = timeOf(photograph_);
    const TextHandle stamp = display::newText({.text = time ? Clock::formatLocal("%X %x", *time) : "",
                                               .x = print.xMin + 2.5 + unsafe.left / 2,
                                               .y = print.yMax - unsafe.bottom / 2,
                                               .width = captionShare * print.width(),
                                               .font = Fonts_GetFont("photoTime").value_or(""),
                                               .fontSize = 10});
    stamp->anchorX = 0;
    stamp->anchorY = 1;
    stamp->fill = Colour{1, 0, 0, 0.7};
    insert(stamp);
}

void Photo::addVeil() {
    const ShapeHandle veil = display::newRect(printBounds().centre(), printBounds().size());
    veil->fill = colours::black;
    insert(veil_ = veil);
}

void Photo::adjustForPosition() {
    if (state_ != State::InRow)
        return;
    const double offset = (x - display::contentCentre().x) / display::contentSize().width;
    const double nearness = 1 - std::abs(offset) / settings_.photosOnScreen;
    const double scale = Utils::normaliseValue(nearness, settings_.minScale, settings_.maxScale, 4) - 1;
    // A scale that is not positive or exceeds maxScale becomes 0.0001, which hides the card
    // without a scale of zero.
    setScale(scale > 0 && scale <= settings_.maxScale ? scale : 0.0001);
    // In the middle nearness is 1 and the veil clear. With seven photos on screen, half a screen's
    // width away gives about 0.36, and a full width would give 0.71 but is held at maxScale, 0.7.
    setDarkness(std::min(std::abs(Utils::round(nearness / 0.5, 4) - 2) * 2.5, settings_.maxScale));
}

void Photo::setDarkness(double darkness) {
    veil_->alpha = darkness;
}

void Photo::setAsPrimary(bool primary) {
    isPrimary_ = primary;
    showButtons();
}

bool Photo::touch(const TouchEvent& event) {
    if (state_ == State::PoppedOut)
        return drag(event);
    // Strokes drawn while it shrinks back would never be saved.
    if (state_ == State::Growing || state_ == State::Maximised)
        sketch_->follow(event, brush());
    // A card in the row leaves the touch unclaimed; from Growing to Shrinking it claims it.
    return isMaximised();
}

void Photo::tap(const TapEvent& event) {
    if (event.numTaps != 2 || !isPrimary_)
        return;
    if (isMaximised())
        minimise();
    else
        maximise();
}

void Photo::maximise() {
    if (state_ != State::InRow)
        return;
    PhotoAlbum_HideCloseButton();
    state_ = State::Growing;
    // Kept before the transition changes them; minimise reads them to go back.
    rest_ = {position(), xScale};
    setDarkness(0.001);
    listeners_.onMaximise(*this);
    const Size screen = display::contentSize();
    const Point centre = display::contentCentre();
    const double header = 0.05 * screen.height;
    // With a screen 1000 high this is 1350 - 1020 - 100 = 230. The card goes 115 below the centre,
    // which brings the print, 115 above the card's middle, roughly to the centre of the screen.
    const double yBuffer = frameSize().height - 1.02 * screen.height - 2 * header;
    transition::to(handle(), {.time = zoomTime,
                              .x = centre.x - parent()->x + 0.001 * screen.width / 2,
                              .y = centre.y + yBuffer / 2,
                              .xScale = 1.01,
                              .yScale = 1.01,
                              .onComplete = [this] {
                                  state_ = State::Maximised;
                                  showButtons();
                              }});
}

void Photo::minimise() {
    // A popped-out card has no place in the row to return to, so closing removes it.
    if (state_ == State::PoppedOut)
        return removeSelf();
    // Also accepts a card still growing, but not one already shrinking, so a second double tap
    // changes nothing.
    if (state_ != State::Growing && state_ != State::Maximised)
        return;
    state_ = State::Shrinking;
    // Emptying the map makes toggleMenu build new menus the next time.
    for (const auto& [button, menu] : std::exchange(menus_, {}))
        menu->destroy();
    showButtons();
    // Follows the change to Shrinking, after which touch passes no more strokes to the sketch.
    sketch_->save(photograph_);
    transition::cancel(handle());
    transition::to(handle(), {.time = zoomTime,
                              .x = rest_.position.x - parent()->x,
                              .y = rowY(),
                              .xScale = rest_.scale,
                              .yScale = rest_.scale,
                              .onComplete = [this] {
                                  state_ = State::InRow;
                                  listeners_.onMinimise(*this);
                              }});
}

void Photo::confirmDelete() {
    own(System_ShowAlert("PhotoDeck_DeletePhoto_MessageTitle", "PhotoDeck_DeletePhoto_MessageCaption",
                         {"PhotoDeck_DeletePhoto_Yes", "PhotoDeck_DeletePhoto_No"}, [this](const AlertEvent& answer) {
                             if (answer.index == 1)
                                 deletePhoto();
                         }));
}

void Photo::deletePhoto() {
    transition::cancel(handle());
    // Deleting lasts until the files are gone, so that finishPendingWork can remove them if the
    // card has to go first.
    state_ = State::Deleting;
    listeners_.onPreDelete(*this);
    const auto finish = [this] {
        removeFiles();
        listeners_.onDelete(*this);
    };
    transition::to(
        handle(),
        {.time = settings_.deletionSpeed, .y = display::contentSize().height, .alpha = 0, .onComplete = [this, finish] {
             print_->removeSelf();
             own(photoPictures::whenFilesAreFree(finish));
         }});
}

void Photo::removeFiles() {
    // Set first, so that a later finishPendingWork does not ask for the removal again.
    state_ = State::Deleted;
    manager<managers::PhotoAlbum>().deletePhoto(photograph_);
}

void Photo::finishPendingWork() {
    if (state_ == State::Deleting)
        removeFiles();
    else
        sketch_->save(photograph_);
}

void Photo::deleteNotes() {
    photograph_.deleteNotes();
    sketch_->clear();
    showButtons();
    listeners_.onNotesClear(*this);
}

void Photo::exportPhoto() {
    using enum Button;
    // Clear depends on the notes, so its visibility is remembered; the other four belong to any
    // primary card and are simply shown again.
    const bool isClearShown = buttons_[Clear]->isVisible;
    for (const Button button : {Delete, Edit, Popout, Export, Clear})
        buttons_[button]->isVisible = false;
    // As it stands in the row, at the window's resolution.
    const ImageHandle copy = display::capture(handle());
    for (const Button button : {Delete, Edit, Popout, Export})
        buttons_[button]->isVisible = true;
    buttons_[Clear]->isVisible = isClearShown;
    if (copy) {
        copy->setPosition(display::contentCentre());
        display::saveToPhotoLibrary(copy);
        copy->removeSelf();
    }
    listeners_.onExport(*this);
}

} // namespace adventure
