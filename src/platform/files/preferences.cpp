/*
 * Stores values by category and name in one JSON file, which each `get` and `set` reads afresh;
 * `set` then writes it back whole.
 */
#include "platform/files/preferences.hpp"

#include "platform/files/files.hpp"

namespace platform::preferences {
namespace {

const FilePath store{"preferences.json", BaseDir::Documents};

Json readAll() {
    if (auto all = files::readJson(store); all && all->is_object())
        return *all;
    // Tells a damaged file from a missing one. Moving it aside keeps its contents from being
    // overwritten by the next `set`.
    if (files::exists(store))
        files::setAsideDamaged(store);
    return Json::object();
}

} // namespace

Json get(const std::string& category, const std::string& name) {
    return json::at(readAll(), category, name);
}

bool set(const std::string& category, const std::string& name, const Json& value) {
    Json all = readAll();
    Json::object_t values = json::members(json::at(all, category));
    if (value.is_null())
        values.erase(name);
    else
        values[name] = value;
    all[category] = std::move(values);
    return files::writeJson(store, all);
}

} // namespace platform::preferences
