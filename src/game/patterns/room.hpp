#pragma once

#include "adventure/script.hpp"
#include "game/prelude.hpp"

namespace game {

/// The script of one of this game's scenes. By itself it does nothing but caption its photographs.
class Room : public SceneScript {
public:
    OptionalText caption;

    OptionalText getPhotoStatusText() override { return caption; }

protected:
    /// Shows the elements of the name when the flag is set, and hides them when it is not.
    void showIf(std::string_view name, const Value& condition) const { show(name, static_cast<bool>(condition)); }
    /// True once after the flag was set: a close-up that is solved leaves one for its parent to play the reveal.
    bool takeFlag(std::string_view name, std::string_view alias = {}) const;
    /// Whether the player has just come from one of these scenes.
    static bool cameFrom(std::initializer_list<std::string_view> aliases);
    void playAfter(double delay, const std::string& sound) const;
    void leaveAfter(double delay, const std::string& alias) const;
    /// Exchanges an item for one that the scene makes of it, with a message of the scene's own.
    static void makeItem(const std::string& from, const std::string& made, const std::string& message, double time);
};

/// What an area's table says of a scene besides its folder.
struct Place {
    /// Where the back button leads.
    OptionalText parent;
    OptionalText caption;
};

/// A row of an area's table. The folder lies below "game/"; further arguments go to the script's constructor.
template <class Script = Room, class... Args>
ScriptEntry room(const std::string& folder, const Place& place, Args... args) {
    return {sceneScriptPath("game/" + folder), [=] {
                Game_SetPreviousSceneName(place.parent);
                Game_IsInFrontEnd(false);
                auto script = std::make_unique<Script>(args...);
                script->caption = place.caption;
                return script;
            }};
}

/// A scene that only makes a sound when the player enters it through its door, lid or cover.
class ArrivalSound : public Room {
public:
    ArrivalSound(std::string sound, std::vector<std::string> entrances)
        : sound_(std::move(sound)), entrances_(std::move(entrances)) {}

    void onActivate() override;

private:
    std::string sound_;
    std::vector<std::string> entrances_;
};

/// The name of one of a series: numbered("lock", 2, "Unlocked") is "lock2Unlocked".
std::string numbered(std::string_view stem, int number, std::string_view ending = {});

/// A stored whole number from `low` to `high`. Anything else, as a foreign save may hold, counts as unset.
std::optional<int> wholeNumberIn(const Value& stored, int low, int high);

/// The element at a position from 1, or the missing element.
Element& nth(const ElementList& elements, int position);

} // namespace game
