/*
 * Works out paths below the content directory and reads tables from it, taking branch, language,
 * display suffix and front-end mark from the managers at each call. Results therefore change with
 * that state and should not be kept across a change of it.
 */
#include "adventure/content.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/display/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/utils.hpp"
#include "platform/display/image.hpp"

namespace adventure::content {

std::string sceneDirectory(const std::string& sceneName) {
    return layoutsDirectory + (Game_IsInFrontEnd() ? "frontEnd/" : "") + sceneName + "/";
}

Json readTable(const std::string& fileName) {
    return Utils::readInJson(directory + "data/" + fileName);
}

std::vector<std::string> branches() {
    if (Branch_Get() == Branch_GetDefaultBranchName())
        return {Branch_Get()};
    return {Branch_GetDefaultBranchName(), Branch_Get()};
}

// Entries are replaced whole, not merged inside. Default {a: 1, b: 2} with current {b: 3} gives
// {a: 1, b: 3}.
Json forCurrentBranch(const Json& table) {
    Json merged = Json::object();
    for (const std::string& branch : branches()) {
        for (const auto& [key, entry] : json::members(json::at(table, branch)))
            merged[key] = entry;
    }
    return merged;
}

std::string imageFileName(const std::string& path, const std::string& tag) {
    return Utils::getFileFromFilename(path) + tag + Display_GetForcedSuffix().value_or("") + "." +
           Utils::getExtensionFromFilename(path).value_or("");
}

std::string localisedPicture(const std::string& path) {
    const std::size_t folder = path.rfind('/');
    // Searching after the last slash keeps a dot in a folder name from being taken for the
    // extension. A name with neither "@" nor "." gets the language code at its end.
    const std::size_t name = path.find_first_of("@.", folder == std::string::npos ? 0 : folder + 1);
    std::string translated = path;
    translated.insert(std::min(name, path.size()), "-" + Language_GetCode());
    return display::imageContentSize({translated}) ? translated : path;
}

} // namespace adventure::content
