#pragma once

#include "game/rooms/computer/desk.hpp"
#include "game/rooms/computer/typewriter.hpp"
#include "platform/display/effects.hpp"

namespace game {

/// The terminal's hardware: a tube on which pages are typed out, and the fields in which the player answers.
class Console : public NearTelevision {
public:
    void onActivate() override;
    void onUpdate(const FrameEvent&) override;
    void onElementPress(Element& pressed) override;
    void onUserInput(const std::string&, const UserInputEvent& input) override;
    void onOverlaySceneOpened(const std::string& name) override;
    void onOverlaySceneClosed(const std::string& name) override;
    void onPrePhoto(bool) override;
    void onPostPhoto(bool) override;
    void onPreDestroy() override { destroyTVShader(); }

protected:
    /// What a page asks for once it has been typed.
    struct Prompt {
        std::string field;
        /// A set of the data's "textFieldPositions".
        std::string position;
        std::function<void(const std::string&)> onSubmit;
        Point nudge;
    };

    struct Page {
        /// Stored, so that the page is there again on the next visit; empty for a page that never is.
        std::string name;
        std::string text;
        bool atOnce = false;
        std::optional<Prompt> prompt;
        Action onTyped;
        /// A field that the page empties besides the menu's.
        std::string emptied;
    };

    void present(Page page);
    void clearText();
    /// Leaves the prompt open, with a complaint in place of the entry.
    void rejectEntry();

private:
    void showText(const std::string& text);
    /// One byte a step, `textSpeed` ms apart; a mark holds the next one back.
    void typeNext();
    void finishPage();
    void skip();
    void updateFields();
    void destroyTVShader();

    Page page_;
    std::optional<Typewriter> typewriter_;
    Timer typing_;
    Timer promptDelay_;
    bool isPrompting_ = false;
    bool isUnderOverlay_ = false;
    Point textTop_;
    std::optional<CrtEffect> tube_;
    /// Where the tube draws the screen's content.
    GroupHandle effectGroup_;
    Visual bezel_;
    /// The screen as the tube draws it, while a photograph is taken.
    Visual capture_;
};

} // namespace game
