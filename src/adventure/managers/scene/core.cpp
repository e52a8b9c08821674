/*
 * Merges the branches' alias and name tables from scenes.dat into flat look-ups, and rebuilds them
 * when a BranchSet event arrives. The file is read once as data and once as text for the order of
 * its aliases, which decides the alias that a scene with several goes by.
 */
#include "adventure/managers/scene/core.hpp"

#include "adventure/content.hpp"
#include "adventure/events.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "platform/files/files.hpp"

namespace adventure::managers {
namespace {

// The text must be valid JSON.
std::map<std::string, std::vector<std::string>> readAliasOrder(const std::string& text) {
    std::map<std::string, std::vector<std::string>> order;
    std::string branch;
    std::string table;
    // For {"main": {"aliases": {"hall": "s1"}}} the keys come at depths 1, 2 and 3, and
    // order["main"] becomes ["hall"]. Keys at depth 3 of other tables are passed over.
    std::ignore = Json::parse(text, [&](int depth, Json::parse_event_t event, const Json& key) {
        if (event != Json::parse_event_t::key)
            return true;
        if (depth == 1)
            branch = key.get<std::string>();
        else if (depth == 2)
            table = key.get<std::string>();
        else if (depth == 3 && table == "aliases")
            order[branch].push_back(key.get<std::string>());
        return true;
    });
    return order;
}

} // namespace

SceneManager::SceneManager() : ManagerOf("scene"), data_(content::readTable("scenes.dat")) {
    if (data_.is_object())
        aliasOrder_ = readAliasOrder(files::read({content::directory + "data/scenes.dat"}).value_or("{}"));
    // Needs aliasOrder_ to be filled, or no scene would get an alias.
    loadBranch();
    scope_.listen<event::BranchSet>([this](const event::BranchSet&) { loadBranch(); });
}

void SceneManager::loadBranch() {
    aliases_ = aliasOfScene_ = names_ = Json::object();
    for (const std::string& branch : content::branches()) {
        aliases_.update(json::members(json::at(data_, branch, "aliases")));
        names_.update(json::members(json::at(data_, branch, "names")));
    }
    // This waits for the whole merge: if a later branch moves alias a from s1 to s2, a must count
    // for s2 only. emplace then keeps the first alias that a scene gets.
    for (const std::string& branch : content::branches()) {
        for (const std::string& alias : aliasOrder_[branch]) {
            if (const auto scene = getSceneFromAlias(alias))
                aliasOfScene_.emplace(*scene, alias);
        }
    }
}

OptionalText SceneManager::getVerboseName(const std::string& alias) const {
    // The table holds language keys, not texts, so the text is looked up at each call.
    const auto key = json::get<std::string>(names_, alias);
    return key ? Language_GetString(*key) : std::nullopt;
}

} // namespace adventure::managers
