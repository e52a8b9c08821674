/*
 * Keeps one overlay scene of emitters for the whole run and records by name which effects have
 * been started. The constructor opens the overlay, holds a shared reference to it and stops every
 * emitter, so an effect has to be activated before it runs. The overlay's script then follows
 * scene changes, activating the effects configured for the new scene and hiding the others.
 */
#include "adventure/environment.hpp"

#include "adventure/content.hpp"
#include "adventure/elements/pictures.hpp"
#include "adventure/events.hpp"
#include "adventure/scenes/scripts.hpp"
#include "adventure/script.hpp"

namespace adventure {
namespace {

const std::string builtInFolder = "adventure/scenes/global/environment";

/// Runs the effects that the configuration lists for the scene being entered, and hides the others.
class EnvironmentScript : public SceneScript {
public:
    void onLoad() override {
        scope.listen<event::SceneLoading>([this](const event::SceneLoading& loading) { chooseEffects(loading.scene); });
        // `SceneLoading` is sent for overlays too, so opening one chooses by the overlay's alias.
        // When it closes, the scene beneath is not loaded again, and its effects have to be chosen
        // afresh.
        scope.listen<event::OverlaySceneClosed>([this](const event::OverlaySceneClosed&) {
            if (const auto alias = Scene_GetCurrentSceneAlias())
                chooseEffects(*alias);
        });
    }

private:
    void chooseEffects(const std::string& alias) const {
        for (const Element* effect : scene.getElementsOfType(Element::Type::Emitter)) {
            const Json& scenes = json::at(Config_GetValue("environment"), "effects", effect->getName());
            if (Utils::tableContains(json::list<std::string>(scenes), alias))
                Environment_ActivateEffect(effect->getName());
            else
                Environment_HideEffect(effect->getName());
        }
    }
};

} // namespace

ScriptTable environmentScripts() {
    return {{builtInFolder + "/scene", script<EnvironmentScript>()}};
}

Environment::Environment() {
    const auto layout = json::get<std::string>(Config_GetValue("environment"), "layout");
    // The configuration can replace the layout but not the script, whose path must match the key
    // in `environmentScripts`.
    Game_LoadOverlayScene("environment", std::nullopt,
                          layout ? content::layoutsDirectory + "global/" + *layout : builtInFolder,
                          builtInFolder + "/scene");
    scene_ = Game_GetOverlayScene("environment")->shared_from_this();
    deactivateAllEffects();
}

// Called every frame, so that a scene opened later does not stay on top of the effects.
void Environment::update() const {
    scene_->getVisual()->toFront();
}

void Environment::activateEffect(const std::string& name) {
    if (Emitter& effect = scene_->getElement<Emitter>(name)) {
        effect.show();
        effect.start();
        active_.insert(name);
    }
}

void Environment::deactivateEffect(const std::string& name) {
    scene_->getElement<Emitter>(name).stop();
    active_.erase(name);
}

void Environment::deactivateAllEffects() {
    for (Element* element : scene_->getElements())
        element->as<Emitter>().stop();
    active_.clear();
}

// Changes visibility alone: the name stays in `active_`, so `isEffectActive` still reports a
// hidden effect as active.
void Environment::hideEffect(const std::string& name) const {
    scene_->hideElement(name);
}

void Environment::showEffect(const std::string& name) const {
    scene_->showElement(name);
}

void Environment::hide() const {
    scene_->hide();
}

void Environment::show() const {
    scene_->show();
}

} // namespace adventure
