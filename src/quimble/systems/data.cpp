/*
 * Holds the whole store in memory as one JSON object and writes all of it on each save. Loading
 * replaces the contents, and set and wipe save at once while autosave is on. A store file that
 * does not decode is set aside before anything is written in its place.
 */
#include "quimble/systems/data.hpp"

#include "platform/base/strings.hpp"
#include "platform/files/files.hpp"
#include "platform/files/preferences.hpp"
#include "platform/host/device.hpp"

namespace quimble {
namespace {

using namespace platform;

const FilePath storeFile{"quimble.io", BaseDir::Documents};
constexpr const char* preferenceCategory = "app";
constexpr const char* preferenceName = "encodedData";

} // namespace

Data::Data() : Service("data") {
    scope_.listen<SystemEvent>([this](const SystemEvent& event) {
        // Also catches changes that save nothing themselves, such as deleteKey and edits made
        // through get().
        if (event.type == SystemEventType::ApplicationSuspend || event.type == SystemEventType::ApplicationExit)
            save();
    });
}

void Data::postInit() {
    // Loading must come first, or the save would replace the stored entries with an empty object.
    load();
    save();
}

bool Data::load() {
    const auto text = inPreferences_ ? json::as<std::string>(preferences::get(preferenceCategory, preferenceName))
                                     : files::read(storeFile);
    // A failure at any stage ends as empty text, which is no store, and so leaves the contents
    // empty.
    const auto decoded = json::parse(strings::decodeBase64(text.value_or("")).value_or(""));
    // An empty store may have been written as an empty list.
    const bool isStore = decoded && (decoded->is_object() || *decoded == Json::array());
    contents_ = isStore ? json::members(*decoded) : Json::object_t();
    if (!inPreferences_)
        isFileDamaged_ = !isStore && files::exists(storeFile);
    return text.has_value();
}

bool Data::save() {
    const std::string text = strings::encodeBase64(json::dump(contents_));
    if (inPreferences_)
        return preferences::set(preferenceCategory, preferenceName, text);
    // If the damaged file cannot be set aside, the flag stays, nothing is written, and the next
    // save tries again.
    isFileDamaged_ = isFileDamaged_ && !files::setAsideDamaged(storeFile);
    return !isFileDamaged_ && files::write(storeFile, text);
}

void Data::set(const std::string& key, Json value) {
    if (value.is_null())
        deleteKey(key);
    else
        contents_[key] = std::move(value);
    autosave();
}

void Data::wipe() {
    contents_ = Json::object();
    autosave();
}

bool Data::increment(const std::string& key, double amount) {
    // Stored "5" plus 1 becomes the number 6, an unset key starts from 0, and text such as "abc"
    // is refused.
    return setIfUnsetOr(isNumber(key), key, number(key).value_or(0) + amount);
}

std::optional<double> Data::number(std::string_view key) const {
    const auto text = json::as<std::string>(get(key));
    return text ? strings::toNumber(*text) : json::as<double>(get(key));
}

bool Data::setIfUnsetOr(bool condition, const std::string& key, Json value) {
    // The condition matters only for a key that is set: over a stored 10, setIfHigher takes 12 and
    // refuses 8.
    if (isSet(key) && !condition)
        return false;
    set(key, std::move(value));
    return true;
}

void Data::autosave() {
    if (autosave_)
        save();
}

} // namespace quimble
