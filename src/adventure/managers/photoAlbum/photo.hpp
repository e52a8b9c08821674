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
    /// Gives up a popped-out card for the deck, opened at its photograph.
    void focus();

private:
    enum class State { InRow, Growing, Maximised, Shrinking, Deleting, Deleted, PoppedOut };

    /// How the card stood when a finger took hold of it.
    struct Grip {
        Point position;
        double rotation = 0;
        double scale = 1;
        Point corner;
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

    void gesture(Button button, const TouchEvent& touch);
    void follow(Button button, const TouchEvent& touch);

    Photograph photograph_;
    int index_ = 0;
    DeckSettings settings_;
    Listeners listeners_;
    State state_ = State::InRow;
    bool isPrimary_ = false;
    Grip grip_;

    Handle<PaintedObject> frame_;
    GroupHandle print_;
    Handle<Sketch> sketch_;
    Visual veil_;
    std::map<Button, Visual> buttons_;
    std::map<Button, Handle<DropdownMenu>> menus_;
    std::map<Button, Visual> gestureIcons_;
};

} // namespace adventure
