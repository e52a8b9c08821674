#pragma once

#include "game/patterns/picture_slot.hpp"
#include "game/patterns/room.hpp"

#include <map>

namespace game {

/// Three wheels, each of which steps through the same letters.
class GlobeLock : public Room {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;

private:
    int letterOn(const std::string& wheel) const;
    void displayLetter(const std::string& wheel, int index);
    void checkCurrentSequence() const;

    std::vector<std::string> letters_;
    std::map<std::string, PictureSlot> pictures_;
};

class OpenGlobe : public Room {
public:
    void onElementPress(Element& pressed) override;
};

} // namespace game
