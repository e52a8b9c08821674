#pragma once

#include "platform/base/json.hpp"

#include <map>
#include <set>

namespace game::test {

using platform::Json;
using Names = std::set<std::string>;

/// A text somewhere in a layout, a table or a script.
struct Mention {
    std::string text;
    /// The path of the file: below the resources, or below "src".
    std::string file;
    /// In JSON the key that it stands under, directly or in a list. In a script the call and the argument from 1, as
    /// "playAfter#2", or what it is compared with, as "id==".
    std::string role;
};

/// The shipped resources and the scripts' sources, read from the source tree without the engine.
struct Catalogue {
    Catalogue();

    /// A table of the content's data folder; its default branch where it has branches.
    const Json& table(const std::string& name) const;
    const Json& texts(const std::string& language) const;

    /// Every file's path below the resources.
    Names files;
    /// Those that hold JSON.
    std::map<std::string, Json> documents;
    std::vector<Mention> mentions;
};

/// As a shell would: "dial{1..2}.{png,jpg}" is four names.
Names expand(const Names& patterns);
Names keysOf(const Json& record);

} // namespace game::test
