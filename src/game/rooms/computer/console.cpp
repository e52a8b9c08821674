/*
 * Types pages on the terminal's screen and takes the player's answers. present() drops what is
 * left of the page before and starts typeNext(), which sets a timer for its own next step until
 * finishPage() shows the whole text, runs onTyped and soon after opens the prompt. While the
 * prompt is open, updateFields() decides at each frame whether its field may show, and a submitted
 * entry goes to the page's onSubmit. A press outside the fields finishes the typing at once.
 */
#include "game/rooms/computer/console.hpp"

#include "adventure/elements/controls.hpp"
#include "platform/display/capture.hpp"
#include "platform/native/text_field.hpp"

namespace game {
namespace {

// A prompt's field must be one of these, as no other is ever shown by updateFields().
constexpr std::array fieldNames{"passwordField", "menuInput", "textField"};

bool coversTheScreen(const std::string& overlay) {
    return overlay == "inventory" || overlay == "photoAlbum" || overlay == "photoDeck";
}

bool isUnderFloatingObject(const Element& field) {
    const Bounds bounds = field.getBounds();
    const std::array corners{Point{bounds.xMin, bounds.yMin}, Point{bounds.xMax, bounds.yMin},
                             Point{bounds.xMin, bounds.yMax}, Point{bounds.xMax, bounds.yMax}};
    // One corner inside a floating object's bounds is enough to count as covered.
    return std::ranges::any_of(Game_GetFloatingDisplayObjects(), [&](const FloatingObject& floating) {
        return floating.object && std::ranges::any_of(corners, [&](Point corner) {
                   return floating.object->contentBounds().contains(corner);
               });
    });
}

} // namespace

void Console::onActivate() {
    // The place of unscrolled text, from which showText() measures.
    textTop_ = element("text").getPosition();
    for (const char* name : fieldNames) {
        const auto field = element(name).getVisual().as<TextFieldObject>();
        TextFieldStyle style = field->style();
        style.hasBackground = false;
        style.textColour = Colour::fromJson(element(name).field("visual")["textColour"].json());
        field->setStyle(style);
    }
    updateFields();

    effectGroup_ = scene.getVisual()->add<GroupObject>();
    if (data("useShader"))
        tube_.emplace(element("contentGroup").getVisual().as<GroupObject>(), effectGroup_);
    // The bezel stays inside the scene, so that overlays cover it.
    bezel_ = PictureSlot(scene).show("front.png", backgroundSize, display::contentCentre());
    // It takes no touch, so that the fields and the scene's areas beneath it still get theirs.
    bezel_->onTouch.add([this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Ended)
            skip();
    });
    NearTelevision::onActivate();
}

void Console::onPrePhoto(bool) {
    if (!tube_)
        return;
    // A still left from an earlier photograph goes first, so that there is never more than one.
    if (capture_)
        capture_->removeSelf();
    capture_ = display::capture(effectGroup_);
    capture_->setPosition(display::contentCentre());
    scene.getVisual()->insert(capture_);
    // The still has just been put into the scene, and the bezel has to frame it.
    bezel_->toFront();
}

void Console::onPostPhoto(bool) {
    if (capture_)
        capture_->removeSelf();
    // Emptied, so that destroyTVShader() does not remove it a second time.
    capture_ = {};
}

void Console::destroyTVShader() {
    // The effect ends before the group it draws into is removed.
    tube_.reset();
    for (const Visual& made : {Visual(effectGroup_), bezel_, capture_}) {
        if (made)
            made->removeSelf();
    }
}

void Console::onUpdate(const FrameEvent&) {
    // Checked at each frame, because floating objects can come to lie over a field or leave it at
    // any time.
    updateFields();
    bezel_->toFront();
}

void Console::onElementPress(Element& pressed) {
    if (pressed.getType() != Element::Type::TextField)
        skip();
}

void Console::onUserInput(const std::string&, const UserInputEvent& input) {
    // The handler usually replaces the page that holds it.
    if (const auto prompt = page_.prompt; isPrompting_ && input.phase == InputPhase::Submitted)
        prompt->onSubmit(input.text);
}

void Console::onOverlaySceneOpened(const std::string& name) {
    isUnderOverlay_ = isUnderOverlay_ || coversTheScreen(name);
    updateFields();
    NearTelevision::onOverlaySceneOpened(name);
}

void Console::onOverlaySceneClosed(const std::string& name) {
    // Closing an overlay that does not cover the screen leaves the state as it was.
    isUnderOverlay_ = isUnderOverlay_ && !coversTheScreen(name);
    NearTelevision::onOverlaySceneClosed(name);
}

void Console::present(Page page) {
    page_ = std::move(page);
    // A step of the page before must not run on this one.
    typing_.cancel();
    promptDelay_.cancel();
    // Must come before updateFields(), which then hides the old page's field.
    isPrompting_ = false;
    updateFields();
    for (const std::string& name : {std::string("menuInput"), page_.emptied}) {
        if (!name.empty())
            element<TextField>(name).setText("");
    }
    // This also clears currentScreen, so the new page's name can only be stored afterwards.
    clearText();
    if (!page_.name.empty())
        setFlag("currentScreen", page_.name, computer);
    typewriter_.emplace(page_.text);
    if (page_.atOnce)
        finishPage();
    else
        typeNext();
}

void Console::typeNext() {
    const double stepTime = data("textSpeed").valueOr(0.0);
    // The pause is counted in steps: with a textSpeed of 30, a pause of 4 makes 120 ms, and the
    // next byte follows after 150.
    const double pause = typewriter_->step() * stepTime;
    showText(typewriter_->typed());
    // A pause after the last byte is still waited out before the page is finished.
    if (!typewriter_->isFinished())
        typing_ = after(pause + stepTime, [this] { typeNext(); });
    else if (pause > 0)
        typing_ = after(pause, [this] { finishPage(); });
    else
        finishPage();
}

void Console::clearText() {
    showText("");
    setFlag("currentScreen", nullptr, computer);
    native::setKeyboardFocus(nullptr);
}

void Console::rejectEntry() {
    Audio_PlaySound("computerInvalid");
    // Needs a page with a prompt, since its field takes the complaint.
    const auto field = element(page_.prompt->field).getVisual().as<TextFieldObject>();
    field->setText(Language_Translate("Computer_Invalid"));
    // Selected, so that the next typing replaces the complaint.
    field->selectAll();
}

void Console::showText(const std::string& text) {
    const auto label = element("text").getVisual().as<TextObject>();
    label->setText(text);
    // With 10 rows, 12 lines scroll by 2; at a height of 240 the label moves up by 240 * 2 / 12 =
    // 40.
    const int scrolled = std::max(label->numLines() - data("rows").valueOr(0), 0);
    label->y = textTop_.y - label->height() * scrolled / std::max(label->numLines(), 1);
}

void Console::finishPage() {
    typing_.cancel();
    typewriter_->finish();
    showText(typewriter_->typed());
    // An empty typewriter_ tells skip() that there is nothing left to finish.
    typewriter_.reset();
    if (const auto& prompt = page_.prompt) {
        const Value offset = data("textFieldPositions")[prompt->position][Language_GetCurrent().value_or("")];
        // Offsets depend on the language; a missing one counts as 0, which leaves the field at the
        // centre plus the nudge.
        const Point position{offset["x"].valueOr(0.0), offset["y"].valueOr(0.0)};
        element(prompt->field).setPosition(display::contentCentre() + position + prompt->nudge);
        promptDelay_ = after(50, [this] { isPrompting_ = true; });
    }
    // Copied and run last, because it may present another page and so replace page_.
    if (const Action onTyped = page_.onTyped)
        onTyped();
}

void Console::skip() {
    native::setKeyboardFocus(nullptr);
    if (typewriter_) {
        clearText();
        finishPage();
    }
}

void Console::updateFields() {
    for (const char* name : fieldNames) {
        Element& field = element(name);
        // isPrompting_ is tested first, as the page may have no prompt while it is false.
        const bool shows =
            isPrompting_ && page_.prompt->field == name && !isUnderOverlay_ && !isUnderFloatingObject(field);
        // Focus is given only when the field appears; given at each frame, it would undo the
        // release in skip().
        const bool appears = shows && !field.isVisible();
        field.setVisible(shows);
        if (appears)
            native::setKeyboardFocus(field.getVisual().as<TextFieldObject>());
    }
}

} // namespace game
