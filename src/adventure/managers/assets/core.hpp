#pragma once

#include "adventure/manager.hpp"
#include "adventure/managers/assets/callbacks.hpp"
#include "platform/base/scope.hpp"

namespace adventure::managers {

/// Registers the current branch's content with the other managers, and keeps image sheets and picture sizes.
class Assets : public ManagerOf<Assets> {
public:
    Assets();

    RegisteredSheet getImageSheet(const std::string& name) const;
    std::optional<Size> getCachedSize(const std::string& key) const;
    void setCachedSize(const std::string& key, Size size);
    /// A list of keyframes, which lasts as long as the manager.
    const Json& getAnimation(std::string_view name) const { return json::at(animations_, name); }

private:
    void loadFilters() const;
    void loadBranch();
    void registerAudio() const;
    void registerPuzzles() const;
    /// A table's entries for the current branch.
    Json::object_t entries(std::string_view table) const;

    /// By file name.
    Json tables_;
    Json animations_;
    Json imageSheets_;
    Json cachedSizes_;
    Scope scope_;
};

} // namespace adventure::managers
