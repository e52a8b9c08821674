#pragma once

#include "adventure/managers/photoAlbum/deck_settings.hpp"
#include "adventure/managers/photoAlbum/dropdown_menu.hpp"
#include "adventure/managers/photoAlbum/sketch.hpp"
#include "platform/display/image.hpp"

namespace adventure {

/// One card of the deck: a photograph with its notes on a white frame. It rests in the row, is maximised to be drawn
/// on, or is popped out to float over the game.
class Photo : public GroupObject {
public:
    /// How a card of the row reports to its deck.
    struct Listeners {
        std::function<void(Photo&)> onMaximise;
        std::function<void(Photo&)> onMinimise;
        std::function<void(Photo&)> onNotesClear;
        std::function<void(Photo&)> onExport;
        std::function<void(Photo&)> onPopout;
        std::function<void(Photo&)> onPreDelete;
        std::function<void(Photo&)> onDelete;
    };

    enum class Button {
        Delete,
        Edit,
        Popout,
        Clear,
        Export,
        Close,
        HeaderClear,
        Palette,
        Brush,
        Focus,
        Resize,
        Rotate,
        Move
    };

    Photo() = default;
    Photo(Photograph photograph, int index, DeckSettings settings, Listeners listeners = {});

    /// Before the card's scale.
    static Size frameSize();
    /// Where the cards of the row stand.
    static double rowY();

    const Photograph& getPhotograph() const { return photograph_; }
    const std::string& getFilename() const { return photograph_.filename; }
    /// In the listing, from 1.
    int getIndex() const { return index_; }
    Visual getButton(Button button) const { return buttons_.at(button); }
    /// The photograph with its notes, in whose coordinates it has the content area's size.
    Visual getPrint() const { return print_; }

    /// Shrinks and darkens the card with its distance from the middle of the screen.
    void adjustForPosition();
    void setDarkness(double darkness);
    void setAsPrimary(bool primary);
    bool isPrimary() const { return isPrimary_; }
    bool isMaximised() const {
        return state_ == State::Growing || state_ == State::Maximised || state_ == State::Shrinking;
    }

    void maximise();
    void minimise();
    void deletePhoto();
    void deleteNotes();
    void exportPhoto();
    /// For a card that goes before its time: stores its strokes, or completes its deletion.
    void finishPendingWork();

    void markAsPoppedOut();
    bool isPoppedOut() const { return state_ == State::PoppedOut; }
    /// Gives up a popped-out card for the deck, opened at its photograph.
    void focus();
    bool isMoving() const { return isMoving_; }
    bool isRotating() const { return isRotating_; }
    bool isResizing() const { return isResizing_; }

private:
    enum class State { InRow, Growing, Maximised, Shrinking, Deleting, Deleted, PoppedOut };

    /// How a card of the row stood before it was maximised.
    struct Rest {
        Point position;
        double scale = 1;
    };

    /// The first distance of a resize, and the scale the card had then.
    struct Stretch {
        double distance = 0;
        double scale = 1;
    };

    /// Where the photograph lies on the card.
    static Bounds printBounds();

    void addFrame();
    void addPrint();
    void addCaption();
    void addDateStamp();
    void addVeil();

    void addButtons();
    void addButton(Button button, const std::string& picture, Point at, bool isInHeader);
    ImageHandle newIcon(const std::string& picture, double scale) const;
    void showButtons();
    void touchButton(Button button, const TouchEvent& touch);
    void press(Button button);
    void confirmDelete();
    void removeFiles();

    bool touch(const TouchEvent& event);
    void tap(const TapEvent& event);

    Brush brush() const;
    void togglePalette();
    void toggleBrushSizes();
    void toggleMenu(Button button, std::string_view flag, const std::function<std::vector<Visual>()>& makeItems);

    /// Moving the popped-out card by its body.
    bool drag(const TouchEvent& touch);
    /// The move, rotate and resize buttons.
    void gesture(Button button, const TouchEvent& touch);
    void follow(const TouchEvent& touch);
    void startMoving();
    void stopMoving();
    void startRotating();
    void stopRotating();
    void startResizing();
    void stopResizing();
    void fadeGestureIcon(Button button, bool shown);
    /// Turns and resizes the popped-out card from the latest touch point.
    void enterFrame();

    Photograph photograph_;
    int index_ = 0;
    DeckSettings settings_;
    Listeners listeners_;
    State state_ = State::InRow;
    bool isPrimary_ = false;
    Rest rest_;

    bool isMoving_ = false;
    bool isRotating_ = false;
    bool isResizing_ = false;
    /// Where the card stood when the finger began to move it.
    std::optional<Point> heldAt_;
    /// The bearing at which the card stands unturned, from the first one measured.
    std::optional<double> rotationReference_;
    std::optional<Stretch> stretch_;
    /// The fixed point of a turn or resize, and the latest touch point of the gesture.
    std::optional<Point> pointA_;
    std::optional<Point> pointB_;

    Handle<PaintedObject> frame_;
    GroupHandle print_;
    Handle<Sketch> sketch_;
    Visual veil_;
    std::map<Button, Visual> buttons_;
    std::map<Button, Handle<DropdownMenu>> menus_;
    std::map<Button, Visual> gestureIcons_;
};

} // namespace adventure
