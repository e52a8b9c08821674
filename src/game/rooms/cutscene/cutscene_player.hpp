#pragma once

#include "game/patterns/room.hpp"

namespace game {

/// Performs the steps in a cut-scene's "script.json", one after another. A step that cannot be performed is logged and
/// passed over, and so is a whole script.
class CutscenePlayer : public Room {
public:
    void onActivate() override;
    void onDestroy() override;

private:
    void showCutscene(const std::string& name);
    void runFrom(int index);
    void doStep(const Json& step, Action next);
    void onResume();
    /// Where the story goes on when the script does not say.
    std::string usualNextScene() const;

    /// Null for a file that cannot be loaded.
    Visual createFrame(const Json& frame, bool inRoot) const;
    /// The frame that a field of the step names, blurred if the step says so.
    Visual frameOf(const Json& step, std::string_view field) const;
    void replaceFrame(const Visual& frame);

    void playSound(const Json& step, Action next);
    void showWebView(const Json& step, Action next);
    void showWebPopup(const Json& step, Action next);
    void playVideo(const Json& step, Action next);
    void fadeIn(const Json& step, Action next) { fadeColour(step, 1, 0, std::move(next)); }
    void fadeOut(const Json& step, Action next) { fadeColour(step, 0, 1, std::move(next)); }
    void frameAnim(const Json& step, Action next);
    void showFrame(const Json& step, Action next);
    void fadeTo(const Json& step, Action next);
    void speech(const Json& step, Action next);
    void fadeInText(const Json& step, Action next);
    void sceneChange(const Json& step, Action next);

    void fadeColour(const Json& step, double from, double to, Action next);
    void tickAnimation(const Json& step, const Action& next);
    void showNativeView(const Visual& view, double lifetime, Action next);

    struct Animation {
        int frame = 0;
        bool isResting = false;
        Visual picture;
    };

    std::string name_;
    std::string folder_;
    Json steps_;
    int stepIndex_ = 0;
    bool isWaitingForMessage_ = false;
    Handle<PaintedObject> colourLayer_;
    Visual frame_;
    Visual nativeView_;
    std::vector<Playback> sounds_;
    Animation animation_;
    Scope animationTicks_;
};

} // namespace game
