/*
 * Declares the HUD's script, whose buttons can be hidden, shown or switched off by name; a press
 * on a switched-off button is dropped before its action is looked up.
 */
#pragma once

#include "adventure/scene_script.hpp"
#include "platform/display/text.hpp"

#include <set>

namespace adventure {

/// What the HUD's buttons do.
class HudScene : public SceneScript {
public:
    static constexpr auto path = "adventure/scenes/hud/scene";

    void onLoad() override;
    void onActivate() override;
    void onElementPress(Element& button) override;

    void hideButton(const std::string& name) { scene.hideElement(name); }
    void showButton(const std::string& name) { scene.showElement(name); }
    bool isButtonVisible(const std::string& name) const { return scene.isElementVisible(name); }
    /// An inactive button ignores presses.
    void deactivateButton(const std::string& name) { inactiveButtons_.insert(name); }
    void activateButton(const std::string& name) { inactiveButtons_.erase(name); }
    // A name that was never deactivated counts as active, whether or not such a button exists.
    bool isButtonActive(const std::string& name) const { return !inactiveButtons_.contains(name); }

private:
    void showSceneName(const std::string& name);

    // Holds a name once, so a single activateButton() undoes repeated calls of deactivateButton().
    std::set<std::string> inactiveButtons_;
    /// Only in the debug and testing modes.
    TextHandle sceneText_;
};

} // namespace adventure
