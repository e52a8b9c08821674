#pragma once

#include "quimble/service.hpp"

namespace quimble {

/// The key-value store, kept as Base64 of JSON in "quimble.io" or in the platform's preferences.
class Data : public Service {
public:
    Data();

    void postInit() override;

    /// True when there was stored text, even if it did not decode.
    bool load();
    bool save();

    /// Null removes the key.
    void set(const std::string& key, Json value);
    const Json& get(std::string_view key) const { return platform::json::at(contents_, key); }
    /// All entries; changing them saves nothing.
    Json& get() { return contents_; }
    /// Never saves.
    void deleteKey(const std::string& key) { contents_.erase(key); }
    void wipe();

    /// False counts as not set.
    bool isSet(std::string_view key) const { return platform::json::isSet(get(key)); }
    /// Text that reads as a number counts as one.
    bool isNumber(std::string_view key) const { return number(key).has_value(); }
    /// Whether `value` is higher, or lower, than the stored number.
    bool isHigher(std::string_view key, double value) const { return isNumber(key) && value > *number(key); }
    bool isLower(std::string_view key, double value) const { return isNumber(key) && value < *number(key); }

    // These tell whether they stored anything.
    bool setIfHigher(const std::string& key, double value) { return setIfUnsetOr(isHigher(key, value), key, value); }
    bool setIfLower(const std::string& key, double value) { return setIfUnsetOr(isLower(key, value), key, value); }
    bool setIfNew(const std::string& key, Json value) { return setIfUnsetOr(false, key, std::move(value)); }
    bool increment(const std::string& key, double amount = 1);
    bool decrement(const std::string& key, double amount = 1) { return increment(key, -amount); }

    void enableAutosave() { autosave_ = true; }
    void disableAutosave() { autosave_ = false; }
    bool isAutosaveEnabled() const { return autosave_; }
    void enablePreferenceStorage() { inPreferences_ = true; }
    void disablePreferenceStorage() { inPreferences_ = false; }
    bool isPreferenceStorageEnabled() const { return inPreferences_; }

private:
    std::optional<double> number(std::string_view key) const;
    bool setIfUnsetOr(bool condition, const std::string& key, Json value);
    void autosave();

    Json contents_ = Json::object();
    bool autosave_ = true;
    bool inPreferences_ = false;
    bool isFileDamaged_ = false;
    platform::Scope scope_;
};

} // namespace quimble
