#pragma once

#include "adventure/managers/photoAlbum/photo.hpp"
#include "platform/input/events.hpp"

#include <deque>

namespace adventure {

/// The photographs as a fanned row of cards that wraps around. Only the cards in the row exist: as it moves, one goes
/// at one end and a new one comes at the other.
class Deck {
public:
    /// Puts the row into the scene, around the photograph that is asked for, was last viewed or is the newest.
    void show(Scene& scene);
    void update();
    void destroy();

    /// From left to right.
    const std::deque<Handle<Photo>>& getCards() const { return cards_; }
    /// Null while no card is maximised.
    Handle<Photo> getMaximised() const { return busy_ && busy_->isMaximised() ? busy_ : nullptr; }

private:
    /// The position of the photograph to centre on; beyond the last for the newest.
    static int findFocus();
    /// A position in the listing, however far beyond its ends.
    int wrapped(int index) const;
    /// Clears the focus asked for, which every build answers, and reads the folders again.
    void readPhotos();
    void createStrip(int focus);
    void rebuildInPlace();
    Handle<Photo> createPhoto(int index, double x);
    void popOut(const Photo& card) const;
    void onDelete(int index);

    void updatePhotos();
    void scroll(double dx);
    void createNewPhotosIfNeeded();
    bool touch(const TouchEvent& event);
    void key(const KeyEvent& event);
    void stop();

    const DeckSettings settings_ = DeckSettings::read();
    PhotoListing photos_;
    Visual surface_;
    GroupHandle strip_;
    std::deque<Handle<Photo>> cards_;
    /// Where the outermost cards stood when the row was first built.
    std::optional<std::pair<double, double>> anchors_;
    /// The card that is maximised or being deleted, for which the row stands still.
    Handle<Photo> busy_;

    double speed_ = 0;
    int direction_ = 0;
    bool isKeyHeld_ = false;
    double touchTime_ = 0;
    double touchX_ = 0;
    Scope scope_;
};

} // namespace adventure
