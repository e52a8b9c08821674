#pragma once

#include "adventure/manager.hpp"
#include "platform/base/scope.hpp"

namespace adventure::managers {

/// Knows each scene's alias and display name.
class SceneManager : public ManagerOf<SceneManager> {
public:
    SceneManager();

    OptionalText getAlias(const std::string& sceneName) const {
        return json::get<std::string>(aliasOfScene_, sceneName);
    }
    OptionalText getSceneFromAlias(const std::string& alias) const { return json::get<std::string>(aliases_, alias); }
    OptionalText getVerboseName(const std::string& alias) const;

private:
    void loadBranch();

    Json data_;
    /// Each branch's aliases as the file lists them, since `Json` sorts its keys.
    std::map<std::string, std::vector<std::string>> aliasOrder_;
    Json aliases_;
    Json aliasOfScene_;
    Json names_;
    Scope scope_;
};

} // namespace adventure::managers
