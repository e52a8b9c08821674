#pragma once

#include "adventure/content.hpp"

#include <map>

namespace adventure::managers {

/// The areas of one kind that the current branch defines. A name without an area is ignored.
template <class Area>
class AreaTable {
public:
    explicit AreaTable(const std::string& fileName) : data_(content::readTable(fileName)) { rebuild(); }

    /// Replaces every area with a new one of the current branch.
    void rebuild() {
        destroyAll();
        records_ = content::forCurrentBranch(data_);
        for (const auto& [name, record] : json::members(records_))
            areas_.try_emplace(name, name, record);
    }

    /// Calls a member of the area; without an area the result is false or nothing.
    template <class Member, class... Args>
    auto call(const std::string& name, Member member, const Args&... args) {
        using Result = std::invoke_result_t<Member, Area&, const Args&...>;
        const auto found = areas_.find(name);
        return found == areas_.end() ? Result() : std::invoke(member, found->second, args...);
    }

    void stopAll(const std::vector<std::string>& namesToSpare = {}) {
        for (auto& [name, area] : areas_) {
            if (std::ranges::count(namesToSpare, name) == 0)
                area.stop();
        }
    }

    /// A destroyed area keeps its name and record until the next rebuild.
    void destroy(const std::string& name) { areas_.erase(name); }
    void destroyAll() { areas_.clear(); }
    const Json& record(const std::string& name) const { return json::at(records_, name); }

    std::vector<std::string> names() const {
        const auto keys = std::views::keys(json::members(records_));
        return {keys.begin(), keys.end()};
    }

private:
    const Json data_;
    Json records_;
    std::map<std::string, Area> areas_;
};

} // namespace adventure::managers
