#pragma once

#include <string>
#include <vector>

namespace game::test {

/// A scene, and how it is entered from the one that its back button leads to.
struct Way {
    std::string scene;
    /// The element to press, where a script takes the exit. Otherwise the layout says which it is.
    std::string exit = {};
};

/// The ways that lead from the main room to a scene.
std::vector<Way> waysTo(const std::string& scene);

} // namespace game::test
