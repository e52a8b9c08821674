#include "adventure/managers/photoAlbum/deck.hpp"

#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/managers/photoAlbum/core.hpp"
#include "adventure/script.hpp"
#include "platform/input/input.hpp"

namespace adventure {
namespace {

// In units a frame, each frame.
constexpr double acceleration = 0.1;
constexpr double deceleration = 0.2;
constexpr double flickFactor = 20;

} // namespace

void Deck::show(Scene& scene) {
    const Size screen = display::contentSize();
    surface_ = display::newRect(display::contentCentre(), {screen.width, screen.height / 2});
    surface_->alpha = 0.01;
    scene.getVisual()->insert(surface_);
    strip_ = scene.getVisual()->add<GroupObject>();
    scene.moveElementsToFront("close");
    for (const Visual& grip : {surface_, Visual(strip_)})
        grip->onTouch.add([this](const TouchEvent& event) { return touch(event); });
    scope_.listen<KeyEvent>([this](const KeyEvent& event) { key(event); });

    photos_ = PhotoAlbum_GetPhotos();
    createStrip(findFocus());
    Game_SetFlag(managers::PhotoAlbum::focusFlag, nullptr);
}

void Deck::destroy() {
    scope_.clear();
    if (busy_)
        busy_->finishPendingWork();
    Game_ShowFloatingDisplayObjects();
    strip_->removeSelf();
    cards_.clear();
}

int Deck::findFocus() const {
    if (const auto asked = Game_GetFlag(managers::PhotoAlbum::focusFlag).as<int>())
        return *asked;
    return managers::PhotoAlbum::findLastViewed(photos_).value_or(photos_.count());
}

int Deck::wrapped(int index) const {
    const int total = photos_.count();
    return ((index - 1) % total + total) % total + 1;
}

void Deck::createStrip(int focus) {
    strip_->removeChildren();
    cards_.clear();
    const int count = std::min(settings_.photosOnScreen, photos_.count());
    if (count == 0)
        return;
    const int middle = (count - 1) / 2;
    const double centre = display::contentCentre().x;
    for (int slot = 0; slot < count; ++slot)
        cards_.push_back(createPhoto(wrapped(std::min(focus, photos_.count()) + slot - middle), centre));
    const double spacing = 0.25 * Photo::frameSize().width * cards_[middle]->xScale;
    for (int slot = 0; slot < count; ++slot)
        cards_[slot]->x += (slot - middle) * spacing;
    firstAnchor_ = cards_.front()->x;
    lastAnchor_ = cards_.back()->x;
    updatePhotos();
}

void Deck::rebuildInPlace() {
    photos_ = PhotoAlbum_GetPhotos();
    // Files may have come or gone behind the game's back.
    if (photos_.count() < std::ssize(cards_))
        return createStrip(photos_.count());
    for (Handle<Photo>& card : cards_)
        std::exchange(card, createPhoto(wrapped(card->getIndex()), card->x))->removeSelf();
    updatePhotos();
}

Handle<Photo> Deck::createPhoto(int index, double x) {
    const auto hold = [this](Photo& card) {
        busy_ = card.handle().as<Photo>();
        card.toFront();
    };
    const Photo::Listeners listeners{
        .onMaximise = hold,
        .onMinimise =
            [this](Photo&) {
                PhotoAlbum_ShowCloseButton();
                rebuildInPlace();
            },
        .onNotesClear = [this](Photo&) { photos_ = PhotoAlbum_GetPhotos(); },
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
    const auto floating = display::make<Photo>(card.getPhotograph(), card.getIndex(), settings_);
    floating->setDarkness(0);
    floating->setScale(settings_.poppedOutScale);
    floating->setPosition(card.position());
    floating->markAsPoppedOut();
    Audio_PlaySound("hudPressButton");
    PhotoAlbum_Close();
}

void Deck::onDelete(int index) {
    photos_ = PhotoAlbum_GetPhotos();
    createStrip(index);
    if (cards_.empty())
        PhotoAlbum_Close();
    PhotoAlbum_ShowCloseButton();
}

void Deck::updatePhotos() {
    std::vector<Handle<Photo>> bySize(cards_.begin(), cards_.end());
    for (const Handle<Photo>& card : bySize)
        card->adjustForPosition();
    std::ranges::stable_sort(bySize, {}, [](const Handle<Photo>& card) { return card->xScale; });
    for (const Handle<Photo>& card : bySize) {
        card->toFront();
        card->setAsPrimary(card == bySize.back());
    }
    if (!bySize.empty())
        Game_SetFlag(managers::PhotoAlbum::lastViewedFlag, bySize.back()->getFilename());
}

void Deck::scroll(double dx) {
    if (cards_.size() < 2 || busy_)
        return;
    for (const Handle<Photo>& card : cards_)
        card->x += Utils::round(dx, 3) * PhotoAlbum_GetPhotoScrollSpeed();
    createNewPhotosIfNeeded();
    updatePhotos();
}

void Deck::createNewPhotosIfNeeded() {
    if (photos_.count() == 0)
        return;
    if (const double beyond = cards_[cards_.size() - 2]->x - lastAnchor_; beyond >= 0) {
        cards_.back()->removeSelf();
        cards_.pop_back();
        cards_.push_front(createPhoto(wrapped(cards_.front()->getIndex() - 1), firstAnchor_ + beyond));
    } else if (const double before = firstAnchor_ - cards_[1]->x; before >= 0) {
        cards_.front()->removeSelf();
        cards_.pop_front();
        cards_.push_back(createPhoto(wrapped(cards_.back()->getIndex() + 1), lastAnchor_ - before));
    }
}

bool Deck::touch(const TouchEvent& event) {
    if (busy_)
        return false;
    if (event.phase == TouchPhase::Began) {
        input::takeFocus(surface_, event);
        touchTime_ = Clock::now();
        touchX_ = event.x;
        stop();
    } else if (!input::hasFocus(surface_, event)) {
        return true;
    } else if (event.isOver()) {
        const double travel = event.x - event.xStart;
        speed_ = std::abs(travel) / std::max(Clock::now() - touchTime_, frameTime) * flickFactor;
        direction_ = (travel > 0) - (travel < 0);
        isKeyHeld_ = false;
    } else {
        scroll(event.x - std::exchange(touchX_, event.x));
    }
    return true;
}

void Deck::key(const KeyEvent& event) {
    if (event.keyName != "left" && event.keyName != "right")
        return;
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
    speed_ = std::min(speed_ + (isKeyHeld_ ? acceleration : -deceleration), settings_.scrollSpeed);
    if (speed_ > 0)
        scroll(speed_ * direction_);
    else
        stop();
    Hud_Hide();
}

} // namespace adventure
