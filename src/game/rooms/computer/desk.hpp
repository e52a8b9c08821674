#pragma once

#include "game/rooms/mainRoom/tv_static.hpp"

namespace game {

/// The alias under which the desk, its close-ups and the terminal keep their flags.
constexpr std::string_view computer = "mainRoomComputer";

/// The desk, with its drawer, the disk drive and the diary.
class ComputerDesk : public NearTelevision {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;

private:
    void showState() const;
};

/// A nearer view, which leaves the television's noise as it was at the desk.
class ComputerCloseUp : public NearTelevision {
public:
    void onActivate() override { showIf("disk", flag("diskInserted", computer)); }
};

/// The red plate, laid over a scribbled-out symbol, tells its letter.
class Diary : public NearTelevision {
public:
    void onActivate() override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;
    ItemUse onItemUse(Element&, const Item& item) override;

private:
    void readSymbolAt(Point position) const;
    void restPlateAt(Point position) const;
};

} // namespace game
