#pragma once

#include "adventure/prelude.hpp"
#include "platform/base/geometry.hpp"

namespace adventure {

/// One record of "inventory.dat". Its texts are language keys.
struct ItemDefinition {
    struct CombineRule {
        std::string with;
        std::vector<std::string> create;
        /// The one of the two items that is not used up.
        OptionalText keep;
    };

    /// A close-up that the inventory bar shows.
    struct ExamineImage {
        std::string file;
        std::optional<Size> size;
        bool canBeDragged = false;
        bool isFullScreen = false;
    };

    static ItemDefinition read(const std::string& id, const Json& record);

    /// The last of this item's rules for the other, if it has one.
    const CombineRule* ruleFor(const std::string& otherId) const;

    std::string id;
    std::string name;
    std::string description;
    std::string pickup;
    OptionalText pickupSound;
    /// In the image sheet "inventoryIcons", from 1.
    int frame = 1;
    /// Even an empty list keeps the other item's rules from being asked.
    std::optional<std::vector<CombineRule>> combine;
    std::vector<std::string> split;
    std::vector<ExamineImage> examine;
    /// The whole record, with "id" set to its key: a game may keep keys of its own there.
    Json record;
};

} // namespace adventure
