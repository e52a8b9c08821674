#pragma once

#include "adventure/save_slot.hpp"

namespace adventure {

/// The current save slot with its flags, and what the game does around saving, loading and resetting it.
class Saves {
public:
    void setFlag(std::string_view key, Json value, bool silent);
    Value getFlag(std::string_view key);

    bool isLoaded() const { return current_.has_value(); }
    void save(bool withoutPhoto);
    void load(int index);
    void reset();
    void deleteSlot();

    /// Reads the player's slots for the screens that list them. These are apart from the current slot.
    void loadPlayerSlots();
    /// Null for an index other than 1 to 8.
    SaveSlot* getSaveSlot(int index);
    SaveSlot* getCurrentSlot() { return current_ ? &*current_ : nullptr; }

private:
    std::optional<SaveSlot> current_;
    std::vector<SaveSlot> playerSlots_;
};

} // namespace adventure
