/*
 * Keeps key-value pairs in memory and moves them to and from one JSON file. Changes reach the disk
 * only through save, while decode writes the file without touching memory, so load must follow it
 * to see the new contents. Missing keys read as null, and the conditional setters build on that.
 */
#include "adventure/data_box.hpp"

#include "platform/base/log.hpp"

namespace adventure {
namespace {

// Nothing for a damaged file. Some encoders write an empty record as an empty list.
std::optional<Json> readContents(const FilePath& file) {
    auto contents = json::parse(files::read(file).value_or(""));
    if (contents && *contents == Json::array())
        return std::optional<Json>(std::in_place, Json::object());
    return contents && contents->is_object() ? contents : std::nullopt;
}

// Values of different kinds, and kinds other than number and text, are never less in either
// direction. Texts compare character by character, so "10" is less than "9".
bool isLess(const Json& a, const Json& b) {
    return ((a.is_number() && b.is_number()) || (a.is_string() && b.is_string())) && a < b;
}

} // namespace

DataBox::DataBox(const std::string& id) : file_(fileOf(id)) {
    load();
}

void DataBox::load() {
    if (!files::exists(file_))
        return;
    if (auto contents = readContents(file_)) {
        contents_ = std::move(*contents);
    } else {
        logWarning("{} is damaged and counts as empty", file_.name);
        clear();
    }
}

bool DataBox::save() const {
    return write(json::dump(contents_));
}

bool DataBox::write(std::string_view text) const {
    // The damaged file is moved away before the write. If that fails nothing is written, so its
    // contents are not lost.
    const bool isDamaged = files::exists(file_) && !readContents(file_);
    if ((isDamaged && !files::setAsideDamaged(file_)) || !files::write(file_, text))
        return false;
    // Repeated after each write, since setSync can mark nothing while the file does not exist yet.
    if (!sync_)
        files::excludeFromBackup(file_);
    return true;
}

// Failed decoding becomes an empty text, which does not parse as an object, so the decoded value
// is dereferenced only when it exists.
bool DataBox::decode(const Decoder& decoder, std::string_view text) const {
    const auto decoded = decoder(text);
    const auto contents = json::parse(decoded.value_or(""));
    return contents && contents->is_object() && write(*decoded);
}

void DataBox::setSync(bool enabled) {
    sync_ = enabled;
    if (!enabled && files::exists(file_))
        files::excludeFromBackup(file_);
}

void DataBox::set(const std::string& key, Json value) {
    if (value.is_null())
        contents_.erase(key);
    else
        contents_[key] = std::move(value);
}

// The result may refer to the argument itself, so use it only while that lives.
const Json& DataBox::operand(const Json& other) const {
    return other.is_string() ? get(other.get_ref<const std::string&>()) : other;
}

bool DataBox::isValueHigher(std::string_view key, const Json& other) const {
    return isLess(operand(other), get(key));
}

bool DataBox::isValueLower(std::string_view key, const Json& other) const {
    return isLess(get(key), operand(other));
}

bool DataBox::isValueEqual(std::string_view key, const Json& other) const {
    return get(key) == operand(other);
}

void DataBox::setIfNew(const std::string& key, Json value) {
    if (!hasValue(key))
        set(key, std::move(value));
}

// Here a text is a plain value, not the name of another key as in isValueHigher. Equal values and
// values of another kind leave the stored one alone.
void DataBox::setIfHigher(const std::string& key, Json value) {
    if (!hasValue(key) || isLess(get(key), value))
        set(key, std::move(value));
}

void DataBox::setIfLower(const std::string& key, Json value) {
    if (!hasValue(key) || isLess(value, get(key)))
        set(key, std::move(value));
}

// A missing key starts from 0, and a stored value that is no number stays as it is.
void DataBox::increment(const std::string& key, double amount) {
    setIfNew(key, 0);
    if (const auto number = json::as<double>(get(key))) {
        const Json sum = *number + amount;
        const auto whole = json::as<std::int64_t>(sum);
        set(key, whole ? Json(*whole) : sum);
    }
}

} // namespace adventure
