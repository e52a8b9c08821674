/*
 * Gives scene scripts their shared helpers: one-shot flags, delayed sounds and exits, and checked
 * look-ups that turn a bad stored value or position into an unset value or the missing element.
 */
#include "game/patterns/room.hpp"

namespace game {

bool Room::takeFlag(std::string_view name, std::string_view alias) const {
    if (!flag(name, alias))
        return false;
    // Cleared on reading, so a second call gives false until the flag is set again.
    setFlag(name, false, alias);
    return true;
}

bool Room::cameFrom(std::initializer_list<std::string_view> aliases) {
    // Without a last scene the name is empty and matches only an empty entry.
    return std::ranges::find(aliases, Game_GetLastVisitedSceneName().value_or("")) != aliases.end();
}

void Room::playAfter(double delay, const std::string& sound) const {
    after(delay, [sound] { Audio_PlaySound(sound); });
}

void Room::leaveAfter(double delay, const std::string& alias) const {
    after(delay, [alias] { Game_ChangeScene(alias); });
}

void Room::makeItem(const std::string& from, const std::string& made, const std::string& message, double time) {
    Inventory_RemoveItem(from);
    Inventory_AddItem(made, true);
    Hud_CreateMessage(message, time);
}

void ArrivalSound::onActivate() {
    if (std::ranges::any_of(entrances_, [](const std::string& alias) { return cameFrom({alias}); }))
        Audio_PlaySound(sound_);
}

std::string numbered(std::string_view stem, int number, std::string_view ending) {
    return fmt::format("{}{}{}", stem, number, ending);
}

std::optional<int> wholeNumberIn(const Value& stored, int low, int high) {
    // With limits 1 and 4, a stored 4 is kept, while 0 and 5 count as unset.
    const auto number = stored.as<int>();
    return number && *number >= low && *number <= high ? number : std::nullopt;
}

Element& nth(const ElementList& elements, int position) {
    return position >= 1 && position <= std::ssize(elements) ? *elements[position - 1] : Element::missing();
}

} // namespace game
