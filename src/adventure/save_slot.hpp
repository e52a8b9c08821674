#pragma once

#include "adventure/value.hpp"

namespace adventure {

class DataBox;

/// One numbered store of game flags: 0 is the front end's, 1 to 8 are the player's games.
/// Each object has its own copy of the flags. Before `load` it holds nothing and does nothing.
class SaveSlot {
public:
    static constexpr int playerSlots = 8;

    /// Receives the transfer code, or nothing when the upload failed.
    using ExportListener = std::function<void(const OptionalText& code)>;
    using ImportListener = std::function<void(bool imported)>;

    explicit SaveSlot(int index) : index_(index) {}
    static bool exists(int index);

    void load();
    void save();
    /// Empties the slot and writes it.
    void reset();
    /// Empties the slot and removes its file.
    void deleteSlot();
    void destroy();

    int getIndex() const { return index_; }
    /// Seconds since the epoch.
    std::optional<std::int64_t> getCreationTime() { return getFlag("saveSlot-creationTime").as<std::int64_t>(); }
    std::optional<std::int64_t> getModifiedTime() { return getFlag("saveSlot-modifiedTime").as<std::int64_t>(); }

    // Flags are kept apart by the current branch.
    void setFlag(std::string_view key, Json value);
    Value getFlag(std::string_view key);

    // Without a connection these do nothing, and the listener is not called.
    void exportSlot(ExportListener onDone = {}) const;
    /// On success the imported slot becomes the current one.
    void importSlot(const std::string& code, ImportListener onDone = {}) const;

private:
    void stamp();

    int index_;
    std::shared_ptr<DataBox> state_;
};

} // namespace adventure
