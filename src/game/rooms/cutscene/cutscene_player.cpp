/*
 * Plays a cut-scene from a JSON list of steps. runFrom hands each step to the method for its type,
 * together with an action that runs the step after it, so a method decides when the list goes on
 * by when it calls next. Pictures lie in the scene's visual, with frame_ as the current one and
 * the colour layer raised over it for fades, while native views are kept outside it. The list ends
 * by changing the scene, and onDestroy stops what would outlast it.
 */
#include "game/rooms/cutscene/cutscene_player.hpp"

#include "adventure/content.hpp"
#include "adventure/managers/fonts/callbacks.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/script.hpp"
#include "platform/base/log.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/host/device.hpp"
#include "platform/native/video.hpp"
#include "platform/native/web_view.hpp"

namespace game {

namespace {

constexpr Size frameSize{570, 360};
constexpr double usualFadeTime = 500;

double number(const Json& step, std::string_view field) {
    return json::get(step, field, 0.0);
}

TransitionParams fadeOf(const Json& step, double alpha, Action onComplete) {
    return {.time = json::get(step, "time", usualFadeTime),
            .delay = number(step, "delay"),
            .alpha = alpha,
            .onComplete = std::move(onComplete)};
}

} // namespace

void CutscenePlayer::onActivate() {
    scope.listen<SystemEvent>([this](const SystemEvent& system) {
        if (system.type == SystemEventType::ApplicationResume)
            onResume();
    });
    showCutscene(flag("cutsceneToPlay", "cutscene").valueOr("intro"));
}

void CutscenePlayer::onDestroy() {
    // The native view was not inserted into the scene, so it has to be removed here.
    nativeView_->removeSelf();
    animationTicks_.clear();
    // Music and voices do not follow a player who walks out.
    for (const Playback& sound : sounds_) {
        // The channel may have gone to another sound since; the handle shows whether it is still
        // this one.
        if (audio::getSound(sound.channel) == sound.handle)
            audio::stop(sound.channel);
    }
}

// Suspending takes away the bars and the message.
void CutscenePlayer::onResume() {
    Hud_StartCinematic();
    // Runs the waiting speech step again from its start, voice and delay included, because its
    // action to go on was tied to the lost message.
    if (isWaitingForMessage_)
        runFrom(stepIndex_);
}

void CutscenePlayer::showCutscene(const std::string& name) {
    name_ = name;
    folder_ = scene.getLayoutDirectory() + name + "/";
    Hud_StartCinematic();
    colourLayer_ = display::newRect(display::contentCentre(), frameSize);
    colourLayer_->fill = colours::black;
    colourLayer_->alpha = 0;
    scene.getVisual()->insert(colourLayer_);
    // An unseen first frame gives replaceFrame something to remove from the start.
    frame_ = createFrame(1, false);
    frame_->isVisible = false;

    const std::string file = folder_ + (System_IsWindows() ? "script-desktop-windows.json" : "script.json");
    steps_ = json::at(Utils::readInJson(file), "steps");
    if (json::elements(steps_).empty()) {
        logWarning("Cut-scene {} is passed over: no steps in {}", name, file);
        // A single step to the usual next scene keeps the player from being stuck on an empty
        // script.
        steps_ = Json::array({{{"type", "sceneChange"}, {"scene", usualNextScene()}}});
    }
    runFrom(0);
}

std::string CutscenePlayer::usualNextScene() const {
    return name_ == "end" ? "endCredits" : "mainRoom";
}

// Past the last index nothing runs, so a script has to end in a scene change. Steps that do not
// wait call next before they return, so several can run within one call. frameAnim and speech keep
// references to their step, so steps_ must not change while the cut-scene plays.
void CutscenePlayer::runFrom(int index) {
    stepIndex_ = index;
    isWaitingForMessage_ = false;
    if (index < std::ssize(steps_))
        doStep(json::at(steps_, index), [this, index] { runFrom(index + 1); });
}

void CutscenePlayer::doStep(const Json& step, Action next) {
    using Player = CutscenePlayer;
    static const std::map<std::string, void (Player::*)(const Json&, Action)> types = {
        {"playSound", &Player::playSound},
        {"showWebView", &Player::showWebView},
        {"showWebPopup", &Player::showWebPopup},
        {"playVideo", &Player::playVideo},
        {"fadeIn", &Player::fadeIn},
        {"fadeOut", &Player::fadeOut},
        {"frameAnim", &Player::frameAnim},
        {"showFrame", &Player::showFrame},
        {"fadeTo", &Player::fadeTo},
        {"speech", &Player::speech},
        {"fadeInText", &Player::fadeInText},
        {"sceneChange", &Player::sceneChange},
    };
    if (const auto type = types.find(json::get(step, "type", "")); type != types.end())
        return (this->*type->second)(step, std::move(next));

    logWarning("Cut-scene {} passes over an unknown step: {}", name_, json::dump(step));
    // The last step is the way out, even when it is misspelt.
    if (stepIndex_ + 1 == std::ssize(steps_))
        sceneChange(step, {});
    else
        next();
}

Visual CutscenePlayer::createFrame(const Json& frame, bool inRoot) const {
    const bool isSharp = !display::imageSuffix().empty();
    const std::string name = json::as<std::string>(frame).value_or(json::dump(frame));
    const std::string file = folder_ + (inRoot ? "" : "frames/") + name + (isSharp ? "@2x.jpg" : ".jpg");
    Visual picture = display::newImage({content::localisedPicture(file)});
    picture->setScale(isSharp ? 0.5 : 1);
    picture->setPosition(display::contentCentre());
    scene.getVisual()->insert(picture);
    return picture;
}

Visual CutscenePlayer::frameOf(const Json& step, std::string_view field) const {
    Visual picture = createFrame(json::at(step, field), json::get(step, "inRoot", false));
    if (json::get(step, "blurred", false))
        picture->effect = Effect::gaussianBlur(20, 140);
    return picture;
}

// The new frame is already in the scene when the old one goes, so no gap shows between them.
void CutscenePlayer::replaceFrame(const Visual& frame) {
    frame_->removeSelf();
    frame_ = frame;
}

void CutscenePlayer::playSound(const Json& step, Action next) {
    sounds_.push_back(Audio_PlaySound(json::get(step, "sound", "")));
    next();
}

void CutscenePlayer::showWebView(const Json& step, Action next) {
    const auto view = native::newWebView(display::contentSize());
    view->setPosition(display::contentCentre());
    view->request(folder_ + json::get(step, "name", ""));
    showNativeView(view, number(step, "lifetime"), std::move(next));
}

void CutscenePlayer::showWebPopup(const Json& step, Action next) {
    showNativeView(native::showWebPopup(display::contentBounds(), folder_ + json::get(step, "name", "")),
                   number(step, "lifetime"), std::move(next));
}

void CutscenePlayer::showNativeView(const Visual& view, double lifetime, Action next) {
    nativeView_ = view;
    after(lifetime, [view, next] {
        view->removeSelf();
        next();
    });
}

void CutscenePlayer::playVideo(const Json& step, Action next) {
    const auto video = native::newVideo(display::contentSize());
    nativeView_ = video;
    video->setPosition(display::contentCentre());
    video->own(video->onVideo.add([this, video, next](const VideoEvent& event) {
        if (event.phase == VideoEvent::Phase::Ready)
            return video->play();
        // An error takes the same way out as the end of the video, so a broken file does not hold
        // up the cut-scene.
        if (event.phase == VideoEvent::Phase::Error) {
            logWarning("Cut-scene {} passes over a video: {}", name_, event.errorMessage);
            native::showAlert({"Error! - " + std::to_string(event.errorCode), event.errorMessage, {"OK"}});
        }
        video->removeSelf();
        next();
    }));
    video->load({folder_ + json::get(step, "name", "")});
}

// The frame changes first, as the new picture comes in above the colour layer, which then has to
// be brought back to the front. The starting alpha shows from the beginning, even during the
// step's delay.
void CutscenePlayer::fadeColour(const Json& step, double from, double to, Action next) {
    if (step.contains("frame"))
        replaceFrame(frameOf(step, "frame"));
    colourLayer_->fill = Colour::fromJson(json::at(step, "colour")).value_or(colours::black);
    colourLayer_->alpha = from;
    colourLayer_->toFront();
    animate(colourLayer_, fadeOf(step, to, std::move(next)));
}

void CutscenePlayer::frameAnim(const Json& step, Action next) {
    animation_ = {.frame = json::get(step, "first", 1)};
    animationTicks_.listen<FrameEvent>([this, &step, next](const FrameEvent&) { tickAnimation(step, next); });
}

// Every display frame is a tick, and so is the end of each picture's own time. Every second tick brings a new picture.
void CutscenePlayer::tickAnimation(const Json& step, const Action& next) {
    if (std::exchange(animation_.isResting, !animation_.isResting))
        return;
    animation_.picture->removeSelf();
    // With first 1 and last 3, pictures 1 to 3 are drawn, and the next turn removes 3 and goes on.
    if (animation_.frame > json::get(step, "last", 0)) {
        // Cleared before next, which may start another frameAnim whose ticks would be lost if they
        // were cleared afterwards.
        animationTicks_.clear();
        return next();
    }
    animation_.picture = createFrame(animation_.frame++, json::get(step, "inRoot", false));
    // At 25 a second this adds a tick after 40 ms. Without a framerate the display's frames alone
    // set the pace, and nothing is divided by zero.
    if (const double framerate = number(step, "framerate"); framerate > 0)
        animationTicks_.keep(after(1000 / framerate, [this, &step, next] { tickAnimation(step, next); }));
}

void CutscenePlayer::showFrame(const Json& step, Action next) {
    replaceFrame(frameOf(step, "index"));
    after(number(step, "lifetime"), std::move(next));
}

void CutscenePlayer::fadeTo(const Json& step, Action next) {
    const Visual picture = frameOf(step, "index");
    picture->alpha = 0;
    const auto arrive = [this, picture, next] {
        replaceFrame(picture);
        next();
    };
    // The platform's transition takes its time even when there is no picture; the scene's would not start.
    scope.keep(transition::to(picture, fadeOf(step, 1, arrive)));
}

// A parallel speech lets the next step start at once, without waiting for the delay, and its
// message is not put back on resuming. The frame changes without the delay in either case; only
// voice and text wait for it.
void CutscenePlayer::speech(const Json& step, Action next) {
    const bool isParallel = json::get(step, "parallel", false);
    after(number(step, "delay"), [this, &step, isParallel, next] {
        if (const auto voice = json::get<std::string>(step, "voice"))
            sounds_.push_back(Audio_PlayVoice(*voice));
        const std::string text = json::get(step, "text", "");
        Hud_CreateMessage(text, number(step, "time"), {}, isParallel ? Action() : next);
        if (isParallel)
            return;
        // Without text there is no message to wait for, so the step goes on by itself.
        isWaitingForMessage_ = !text.empty();
        if (!isWaitingForMessage_)
            next();
    });
    if (isParallel)
        next();
    if (step.contains("frame"))
        replaceFrame(frameOf(step, "frame"));
}

void CutscenePlayer::fadeInText(const Json& step, Action next) {
    const std::string font = json::get(step, "font", "");
    const Visual text = display::newText({.text = Language_Translate(json::get(step, "text", "")),
                                          .x = display::contentCentre().x + number(step, "x"),
                                          .y = display::contentCentre().y + number(step, "y"),
                                          .width = number(step, "width"),
                                          .font = Fonts_GetFont(font).value_or(font),
                                          .fontSize = json::get(step, "fontSize", TextOptions().fontSize),
                                          .align = textAlignNamed(json::get(step, "align", "")),
                                          .evenLines = true});
    text->alpha = 0;
    scene.getVisual()->insert(text);
    TransitionParams fadeAway = fadeOf(step, 0, [text, next] {
        text->removeSelf();
        next();
    });
    // The step's delay was spent on the fade in. With delay 200, time 500 and lifetime 2000, the
    // text is full at 700, starts to fade at 2700 and is gone at 3200.
    fadeAway.delay = number(step, "lifetime");
    animate(text, fadeOf(step, 1, [this, text, fadeAway] { animate(text, fadeAway); }));
}

void CutscenePlayer::sceneChange(const Json& step, Action) {
    after(number(step, "delay"), [this, target = json::get(step, "scene", usualNextScene())] {
        // Forgetting the sounds keeps onDestroy from stopping them, so they carry on into the next
        // scene.
        sounds_.clear();
        Game_ChangeScene(target);
    });
}

} // namespace game
