/*
 * Runs the album's fanned row of cards, a window of neighbouring photographs onto a listing that
 * wraps around. Touches and arrow keys set a speed and direction, update() turns them into
 * scroll() each frame, and scroll() moves the cards, swaps one at the end if needed and has
 * updatePhotos() restack them. Cards report back through the listeners made in createPhoto(),
 * which rebuild the row or set busy_. While busy_ is set the row stands still, so a card being
 * enlarged or deleted is not scrolled away.
 */
#include "adventure/managers/photoAlbum/deck.hpp"

#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/script.hpp"
#include "platform/input/input.hpp"

#include <limits>
#include <ranges>

namespace adventure {
namespace {

// In units a frame, each frame.
constexpr double acceleration = 0.1;
constexpr double deceleration = 0.2;
constexpr double flickFactor = 20;

} // namespace

void Deck::show(Scene& scene) {
    const Size screen = display::contentSize();
    // Takes touches across the whole width and the middle half of the height.
    surface_ = display::newRect(display::contentCentre(), {screen.width, screen.height / 2});
    surface_->alpha = 0.01;
    scene.getVisual()->insert(surface_);
    // In the overlay, which the game raises above everything outside it every frame.
    strip_ = scene.getVisual()->add<GroupObject>();
    surface_->onTouch.add([this](const TouchEvent& event) { return touch(event); });
    scope_.listen<KeyEvent>([this](const KeyEvent& event) { key(event); });
    createStrip(findFocus());
    Hud_Hide();
    Game_HideFloatingDisplayObjects();
}

// Input stops first, so no key reaches a row that is being taken down. The busy card finishes its
// work while it still exists, before the cards are removed.
void Deck::destroy() {
    scope_.clear();
    if (busy_)
        busy_->finishPendingWork();
    Game_ShowFloatingDisplayObjects();
    for (const Handle<Photo>& card : std::views::reverse(cards_))
        card->removeSelf();
    strip_->removeSelf();
    cards_.clear();
}

int Deck::findFocus() {
    if (const auto asked = Game_GetFlag(managers::PhotoAlbum::focusFlag).as<int>())
        return *asked;
    const auto lastViewed = Game_GetFlag(managers::PhotoAlbum::lastViewedFlag).as<std::string>();
    // Larger than any position; createStrip() cuts it down to the last photograph.
    if (!lastViewed || !PhotoAlbum_IsLoadLastViewedPhotoEnabled())
        return std::numeric_limits<int>::max();
    const PhotoListing photos = PhotoAlbum_GetPhotos();
    const auto sameTime = [&](const std::string& name) { return captureTimeOf(name) == captureTimeOf(*lastViewed); };
    const auto found = std::ranges::find_if(std::views::reverse(photos.full), sameTime);
    // Turns the reverse iterator into a position counted from 1: with five photographs and a match
    // on the third, two are skipped and the distance to the end is 3. No match gives 0, which
    // createStrip() also takes as the newest. Searching backwards finds the last of several
    // copies.
    return static_cast<int>(std::distance(found, photos.full.rend()));
}

// Positions count from 1. The second remainder is needed because % keeps a negative sign: of five
// photographs, 0 becomes 5 and 6 becomes 1. The listing must not be empty, or this divides by
// zero.
int Deck::wrapped(int index) const {
    const int total = photos_.count();
    return ((index - 1) % total + total) % total + 1;
}

void Deck::readPhotos() {
    Game_SetFlag(managers::PhotoAlbum::focusFlag, nullptr);
    photos_ = PhotoAlbum_GetPhotos();
}

void Deck::createStrip(int focus) {
    readPhotos();
    for (const Handle<Photo>& card : std::views::reverse(cards_))
        card->removeSelf();
    cards_.clear();
    const int count = std::min(settings_.photosOnScreen, photos_.count());
    if (count > 0) {
        // For an even number the centre lies left of the middle: four cards give slot 1, with one
        // card before it and two after.
        const int middle = (count - 1) / 2;
        const double centre = display::contentCentre().x;
        const int current = focus < 1 ? photos_.count() : std::min(focus, photos_.count());
        // Cards start at the centre, because the spacing depends on the scale the middle one has
        // there. With a frame 400 wide at scale 0.5 the step is 0.25 * 400 * 0.5 = 50, so five
        // cards stand at -100, -50, 0, 50 and 100 from the centre.
        for (int slot = 0; slot < count; ++slot)
            cards_.push_back(createPhoto(wrapped(current + slot - middle), centre));
        const double spacing = 0.25 * Photo::frameSize().width * cards_[middle]->xScale;
        for (int slot = 0; slot < count; ++slot)
            cards_[slot]->x += (slot - middle) * spacing;
        if (!anchors_)
            anchors_ = {cards_.front()->x, cards_.back()->x};
        updatePhotos();
    }
    surface_->toFront();
    strip_->toFront();
}

// Replaces each card by a fresh one at the same x, so changed files show without the row moving.
// Pointers to the old cards are stale afterwards.
void Deck::rebuildInPlace() {
    readPhotos();
    // Files may have come or gone behind the game's back.
    if (photos_.count() < std::ssize(cards_))
        return createStrip(photos_.count());
    // Each slot keeps its photograph, so that the one in front stays in front.
    for (Handle<Photo>& card : cards_)
        std::exchange(card, createPhoto(wrapped(card->getIndex()), card->x))->removeSelf();
    updatePhotos();
}

// The listeners may rebuild the row and so remove the very card that called them; it must not be
// used after such a call.
Handle<Photo> Deck::createPhoto(int index, double x) {
    const auto hold = [this](Photo& card) { busy_ = card.handle().as<Photo>(); };
    const auto rebuild = [this](Photo&) { rebuildInPlace(); };
    const Photo::Listeners listeners{
        .onMaximise = hold,
        .onMinimise =
            [this](Photo&) {
                PhotoAlbum_ShowCloseButton();
                // Cleared before the rebuild, since the card it points to is about to be replaced.
                busy_ = nullptr;
                rebuildInPlace();
            },
        .onNotesClear =
            [this, hold](Photo& card) {
                // An enlarged card is kept, as a rebuild would replace it while the player is
                // using it.
                if (getMaximised())
                    hold(card);
                else
                    rebuildInPlace();
            },
        .onExport = rebuild,
        .onPopout = [this](Photo& card) { popOut(card); },
        .onPreDelete = hold,
        .onDelete = [this](Photo& card) { onDelete(card.getIndex()); },
    };
    auto card = strip_->add<Photo>(photos_.at(index).value_or(Photograph{}), index, settings_, listeners);
    card->x = x;
    card->adjustForPosition();
    return card;
}

void Deck::popOut(const Photo& card) const {
    // A separate card without listeners, so it does not call back into the deck that closes below.
    const auto floating = display::make<Photo>(card.getPhotograph(), card.getIndex(), settings_);
    floating->setDarkness(0);
    floating->setScale(settings_.poppedOutScale);
    floating->markAsPoppedOut();
    floating->setPosition(card.position());
    Game_AddFloatingDisplayObject(floating);
    Audio_PlaySound("hudPressButton");
    PhotoAlbum_Close();
}

void Deck::onDelete(int index) {
    busy_ = nullptr;
    // The photograph after the deleted one has moved up to this position and takes the centre. If
    // the last of five went, 5 is cut down to 4.
    if (cards_.size() > 1)
        createStrip(index);
    else
        PhotoAlbum_Close();
}

// Scales follow from positions, so each card is adjusted before sorting. Raising them from
// smallest to largest leaves the largest on top; it becomes the primary card and is remembered as
// last viewed.
void Deck::updatePhotos() {
    std::vector<Handle<Photo>> bySize;
    for (const Handle<Photo>& card : cards_) {
        if (card->isMaximised() || card->isPoppedOut())
            continue;
        card->adjustForPosition();
        bySize.push_back(card);
    }
    std::ranges::stable_sort(bySize, {}, [](const Handle<Photo>& card) { return card->xScale; });
    for (const Handle<Photo>& card : bySize) {
        card->toFront();
        card->setAsPrimary(false);
    }
    if (!bySize.empty()) {
        bySize.back()->setAsPrimary(true);
        Game_SetFlag(managers::PhotoAlbum::lastViewedFlag, bySize.back()->getFilename());
    }
}

void Deck::scroll(double dx) {
    // Two cards are the least that createNewPhotosIfNeeded() can work with, as it reads the second
    // from either end.
    if (cards_.size() < 2 || busy_)
        return;
    for (const Handle<Photo>& card : cards_)
        card->x += Utils::round(dx, 3) * PhotoAlbum_GetPhotoScrollSpeed();
    createNewPhotosIfNeeded();
    updatePhotos();
}

// Once the second card from an end reaches the anchor there, the outermost one is dropped and its
// successor enters at the other side, offset by the overshoot to keep the spacing. With anchors
// 100 and 500 and a step of 100, a move of 110 puts the second last at 510; the new card enters at
// 100 + 10 = 110, one step before the old first at 210.
void Deck::createNewPhotosIfNeeded() {
    const auto [first, last] = anchors_.value_or(std::pair{0.0, 0.0});
    if (const double beyond = cards_[cards_.size() - 2]->x - last; beyond >= 0) {
        cards_.back()->removeSelf();
        cards_.pop_back();
        cards_.push_front(createPhoto(wrapped(cards_.front()->getIndex() - 1), first + beyond));
    } else if (const double before = first - cards_[1]->x; before >= 0) {
        cards_.front()->removeSelf();
        cards_.pop_front();
        cards_.push_back(createPhoto(wrapped(cards_.back()->getIndex() + 1), last - before));
    }
}

bool Deck::touch(const TouchEvent& event) {
    // Left to the card that is drawn on.
    if (getMaximised())
        return false;
    if (event.phase == TouchPhase::Began) {
        input::takeFocus(surface_, event);
        touchTime_ = Clock::now();
        touchX_ = event.x;
        // A finger on the row halts any glide, and from here the cards follow it directly.
        stop();
    } else if (!input::hasFocus(surface_, event)) {
        return true;
    } else if (event.isOver()) {
        const double travel = event.x - event.xStart;
        // A flick of 200 units in 400 of the clock's units gives 200 / 400 * 20 = 10, which
        // update() limits to scrollSpeed. The lower bound of one frame keeps a very short tap from
        // dividing by zero.
        speed_ = std::abs(travel) / std::max(Clock::now() - touchTime_, frameTime) * flickFactor;
        direction_ = (travel > 0) - (travel < 0);
        isKeyHeld_ = false;
    } else {
        // The exchange yields the previous x, so this scrolls by the distance since the last
        // event.
        scroll(event.x - std::exchange(touchX_, event.x));
    }
    return true;
}

void Deck::key(const KeyEvent& event) {
    if (event.keyName != "left" && event.keyName != "right")
        return;
    // Releasing the key leaves the direction, so the row glides on while the speed runs down.
    isKeyHeld_ = event.phase == KeyPhase::Down;
    if (isKeyHeld_)
        direction_ = event.keyName == "left" ? -1 : 1;
}

void Deck::stop() {
    speed_ = 0;
    direction_ = 0;
    isKeyHeld_ = false;
}

void Deck::update() {
    // A held key gains 0.1 a frame, otherwise 0.2 is lost: a speed of 1 is gone after about five
    // frames. It keeps running down while a card is enlarged, though the row does not move.
    speed_ = std::min(speed_ + (isKeyHeld_ ? acceleration : -deceleration), settings_.scrollSpeed);
    if (speed_ <= 0) {
        speed_ = 0;
        direction_ = 0;
    } else if (!getMaximised()) {
        if (photos_.count() > 1)
            scroll(speed_ * direction_);
        else
            stop();
    }
    if (const Handle<Photo> maximised = getMaximised())
        maximised->toFront();
    // Repeated each frame, so a HUD that other code shows meanwhile is hidden again.
    Hud_Hide();
}

} // namespace adventure
