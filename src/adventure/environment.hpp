#pragma once

#include "adventure/prelude.hpp"

#include <set>

namespace adventure {

/// The overlay of particle effects that lies over the scenes for the whole run. An effect is an emitter of its layout.
class Environment {
public:
    Environment();

    void update() const;
    bool isEffectActive(const std::string& name) const { return active_.contains(name); }
    void activateEffect(const std::string& name);
    void deactivateEffect(const std::string& name);
    void deactivateAllEffects();
    void hideEffect(const std::string& name) const;
    void showEffect(const std::string& name) const;
    void hide() const;
    void show() const;

private:
    std::shared_ptr<Scene> scene_;
    std::set<std::string> active_;
};

} // namespace adventure
