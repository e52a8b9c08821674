#pragma once

#include "game/patterns/picture_slot.hpp"
#include "game/patterns/room.hpp"

namespace game {

bool isTelevisionOn();
bool isTelevisionTuned();
/// On, and not yet tuned.
bool isTelevisionNoisy();

/// A scene within earshot of the television. A script that overrides `onActivate` calls this one's last.
class NearTelevision : public Room {
public:
    explicit NearTelevision(std::string noise = "tvStaticQuiet") : noise_(std::move(noise)) {}

    void onActivate() override { hushUnlessNoisy(); }
    void onOverlaySceneOpened(const std::string&) override { hushUnlessNoisy(); }
    void onOverlaySceneClosed(const std::string&) override;

private:
    void hushUnlessNoisy() const;

    /// A sound area.
    std::string noise_;
};

/// The moving static on the screen. It runs until the set is switched off.
class StaticAnimation {
public:
    struct Setup {
        /// The file of a frame is its number between these two.
        std::string prefix;
        std::string extension;
        Size size;
        /// The element at whose position the frames stand.
        std::string anchor;
        /// Raises whatever belongs above a new frame.
        Action raise;
    };

    StaticAnimation(Scene& scene, Setup setup) : scene_(scene), setup_(std::move(setup)), frame_(scene) {}

    /// Replaces a run that is still going.
    void animateTV();
    void removeFrame() { frame_.clear(); }

private:
    void tick();

    Scene& scene_;
    Setup setup_;
    PictureSlot frame_;
    int counter_ = 1;
    Timer nextTick_;
};

} // namespace game
