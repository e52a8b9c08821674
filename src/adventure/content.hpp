#pragma once

#include "adventure/prelude.hpp"

/// Where a game's content lies in the resource directory, and how its tables are read.
namespace adventure::content {

inline const std::string directory = "game/content/";
inline const std::string layoutsDirectory = directory + "layouts/";

/// The layout folder of a scene, which in the front end lies below "frontEnd"; with a final slash.
std::string sceneDirectory(const std::string& sceneName);

/// A file of the content's data folder, such as "scenes.dat". Null when it is missing or malformed.
Json readTable(const std::string& fileName);

/// The default branch's name, then the current branch's when that is another.
std::vector<std::string> branches();
/// From a table keyed by branch: the default branch's entries, replaced key by key by the current branch's.
Json forCurrentBranch(const Json& table);

/// A picture's file name with `tag` and the forced suffix before its extension, in place of a suffix of its own.
std::string imageFileName(const std::string& path, const std::string& tag = {});

/// The current language's copy of a picture where there is one ("sign-de@2x.png" for "sign@2x.png"), else the path.
std::string localisedPicture(const std::string& path);

} // namespace adventure::content
