/*
 * Turns one JSON record of an item into an ItemDefinition and finds the rule by which it combines
 * with another item. Missing keys fall back to defaults, and the whole record is kept beside the
 * fields read from it.
 */
#include "adventure/managers/inventory/item_definition.hpp"

#include <ranges>

namespace adventure {
namespace {

ItemDefinition::CombineRule readRule(const Json& rule) {
    // The key create may hold one string or a list: a lone "rope" becomes a list of one.
    const auto single = json::get<std::string>(rule, "create");
    return {
        .with = json::get(rule, "with", ""),
        .create = single ? std::vector{*single} : json::list<std::string>(json::at(rule, "create")),
        .keep = json::get<std::string>(rule, "keep"),
    };
}

ItemDefinition::ExamineImage readImage(const Json& image) {
    const auto width = json::get<double>(image, "width");
    const auto height = json::get<double>(image, "height");
    return {
        .file = json::get(image, "file", ""),
        .size = width && height ? std::optional(Size{*width, *height}) : std::nullopt,
        .canBeDragged = json::get(image, "canBeDragged", false),
        .isFullScreen = json::get(image, "isFullScreen", false),
    };
}

} // namespace

ItemDefinition ItemDefinition::read(const std::string& id, const Json& record) {
    ItemDefinition item{
        .id = id,
        .name = json::get(record, "name", ""),
        .description = json::get(record, "description", ""),
        .pickup = json::get(record, "pickup", ""),
        .pickupSound = json::get<std::string>(record, "pickupSound"),
        .frame = json::get(record, "frame", 1),
        .split = json::list<std::string>(json::at(record, "split")),
        .record = record.is_object() ? record : Json::object(),
    };
    // Works for any record, as one that is not an object was replaced by an empty object above.
    item.record["id"] = id;
    // An empty array still gives a list, without rules; anything but an array leaves combine
    // unset.
    if (const Json& rules = json::at(record, "combine"); rules.is_array())
        std::ranges::transform(json::elements(rules), std::back_inserter(item.combine.emplace()), readRule);
    std::ranges::transform(json::elements(json::at(record, "examine")), std::back_inserter(item.examine), readImage);
    return item;
}

const ItemDefinition::CombineRule* ItemDefinition::ruleFor(const std::string& otherId) const {
    if (!combine)
        return nullptr;
    // Searched from the back, so of two rules for the same item the later wins. The result points
    // into combine and lasts only as long as this definition.
    const auto rules = std::views::reverse(*combine);
    const auto rule = std::ranges::find(rules, otherId, &CombineRule::with);
    return rule == rules.end() ? nullptr : &*rule;
}

} // namespace adventure
