/*
 * Loads one JSON file for each language, holding a table of texts per branch, and looks keys up in
 * the current branch first and the default branch second. The current language is kept in memory
 * and in a game flag, with the configured initial language standing in until one is set. The
 * callbacks at the end pass calls on to the manager.
 */
#include "adventure/managers/language/core.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/utils.hpp"

namespace adventure::managers {

void Language::add(const std::string& id, const std::string& directory) {
    Json tables = Utils::readInJson(directory + id + ".language");
    if (!tables.is_object())
        return;
    tables.emplace(Branch_GetDefaultBranchName(), Json::object());
    files_[id] = std::move(tables);
    // Keeps the current language, so with an initial language of en, adding de first still makes
    // en current. Only when there is neither does the added one become current.
    setCurrent(getCurrent().value_or(id));
}

const Json& Language::file(const OptionalText& id) const {
    return json::at(files_, id.value_or(""));
}

OptionalText Language::getString(const std::string& key, const OptionalText& language) const {
    const Json& tables = file(language ? language : getCurrent());
    const Json& own = json::at(tables, Branch_Get());
    if (!own.is_object())
        return std::nullopt;
    // The inner lookup gives the default branch's text or else the key, and the outer one uses
    // that when the branch's own table lacks the key.
    return json::get(own, key, json::get(json::at(tables, Branch_GetDefaultBranchName()), key, key));
}

void Language::setCurrent(const std::string& id) {
    current_ = id;
    Game_SetFlag("game-currentLanguage", id);
}

OptionalText Language::getCurrent() const {
    return current_ ? current_ : json::get<std::string>(Config_GetValue("game"), "initialLanguage");
}

OptionalText Language::getGlobal() {
    return Utils::readFile("language");
}

OptionalText Language::describeCurrent(std::string_view key) const {
    return json::get<std::string>(file(getCurrent()), key);
}

} // namespace adventure::managers

namespace adventure::Callbacks {

OptionalText Language_GetString(const std::string& key, const OptionalText& language) {
    return manager<managers::Language>().getString(key, language);
}

std::string Language_Translate(const std::string& key) {
    return Language_GetString(key).value_or(key);
}

OptionalText Language_GetCurrent() {
    // Without a loaded game the choice is read from the file that getGlobal names.
    return Game_IsLoaded() ? manager<managers::Language>().getCurrent() : managers::Language::getGlobal();
}

void Language_SetCurrent(const std::string& id) {
    manager<managers::Language>().setCurrent(id);
}

void Language_Add(const std::string& id, const std::string& directory) {
    manager<managers::Language>().add(id, directory);
}

OptionalText Language_GetName() {
    return manager<managers::Language>().describeCurrent("name");
}

std::string Language_GetCode() {
    return manager<managers::Language>().describeCurrent("code").value_or("");
}

} // namespace adventure::Callbacks
