#pragma once

#include "adventure/script.hpp"

namespace adventure::frontend {

/// The way from one page, step, pack or branch to its neighbour.
enum class Direction { Previous = -1, Next = 1 };

/// The position, from 1, that lies beside another in a ring of `count`.
int neighbourOf(int position, Direction direction, int count);

/// The time of every change of screen and every entrance.
double transitionTime();
/// The branch's game settings.
Value gameSetting(std::string_view key);

/// The slot from 1 to 8 that a file's text names.
std::optional<int> slotNamedBy(const OptionalText& text);
/// Makes the slot the current one. Its game offers hints until the player says otherwise.
void loadSlot(int index);
/// The screen from which games are chosen: the packs if there are any, else the main menu.
std::string homeScreen();

/// An alert that needs no answer. Its texts may be language keys.
void inform(const std::string& title, const std::string& message, const std::string& button = "FrontEnd_Alert_Ok");

/// What all front-end screens share.
class Screen : public SceneScript {
public:
    Screen() { Game_IsInFrontEnd(true); }

    /// Fades the screen in. As an overlay it does without the elements that are marked `primaryOnly`.
    void onActivate() override;
    bool onBackButtonPress() final;
    void onElementTouch(Element& touched, const TouchEvent& touch) final;

protected:
    /// The back key, which the screens beneath hear as well.
    virtual void onBack() {}
    /// A swipe, or an arrow key after `listenToArrowKeys`.
    virtual void onTurn(Direction) {}
    /// A touch that has ended without being a swipe.
    virtual void onChoose(Element&, Point) {}

    void listenToArrowKeys();
    void hidePrimaryOnlyElements() const;
    /// Sets a label, and its "-shadow" if it has one. The text may be a language key.
    void setText(const std::string& name, const std::string& text) const;
    /// Fills a shape with a picture of the layouts directory, or with nothing when there is none.
    void fillWithPicture(const std::string& name, const std::string& file) const;

    /// Fades to another screen. An overlay closes first, or it would stay above that one.
    void open(const std::string& screen) const;
    void closeIfOverlay() const;

    /// Asks with the texts of "FrontEnd_<subject>Alert_...".
    void confirm(const std::string& subject, Action onYes);
    void confirmExit();
    void confirmBranchReset();
};

/// A screen of settings, which are saved when it goes, and from which the way back leads to the options.
class SettingsPane : public Screen {
public:
    void onElementPress(Element& pressed) override;
    void onDestroy() override { Game_Save(true); }

protected:
    void onBack() override;
};

} // namespace adventure::frontend
