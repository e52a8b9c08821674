#pragma once

#include "support/game_session.hpp"

#include <numbers>

namespace game::test {

/// Puts a finger down at the first bearing from an element's pivot, moves it through the others and lifts it.
/// Bearings are clockwise from straight up.
inline void dragRound(adventure::test::GameSession& player, const adventure::Element& element, double radius,
                      const std::vector<double>& bearings) {
    const platform::Point centre = element.getVisual()->parent()->localToContent(element.getPosition());
    const auto at = [&](double bearing) {
        const double angle = bearing * std::numbers::pi / 180;
        return platform::Point{centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
    };
    player.pilot->down(at(bearings.front()));
    for (const double bearing : bearings | std::views::drop(1))
        player.pilot->move(at(bearing));
    player.pilot->up(at(bearings.back()));
}

} // namespace game::test
