/*
 * Indexes the content so that tests can compare names without running a game. The constructor
 * lists the resource files, parses the JSON ones into `documents`, and then gathers `mentions`
 * from those documents and from the string literals in the sources. JSON is walked recursively,
 * while sources go through a small character scanner that keeps a stack of open brackets. The
 * lookups afterwards build a path from a short name and read the parsed documents.
 */
#include "catalogue.hpp"

#include "platform/base/strings.hpp"
#include "platform/files/files.hpp"

namespace game::test {
namespace {

using namespace platform;
namespace fs = std::filesystem;

// Cuts the root and one separator off each path, so the root must not end in a separator itself.
Names filesBelow(const fs::path& root) {
    Names found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            found.insert(entry.path().string().substr(root.string().size() + 1));
    }
    return found;
}

// A list hands its own key down to its elements, so both texts in {"ids": ["a", "b"]} get the role
// "ids". Member names are recorded too, with the role "key".
void findInJson(const Json& value, const std::string& file, const std::string& key, std::vector<Mention>& found) {
    if (const auto text = json::as<std::string>(value))
        found.push_back({*text, file, key});
    for (const Json& member : json::elements(value))
        findInJson(member, file, key, found);
    for (const auto& [name, member] : json::members(value)) {
        found.push_back({name, file, "key"});
        findInJson(member, file, name, found);
    }
}

// Steps over a backslash together with the character after it, so an escaped quote does not end
// the literal. Without a closing quote the result is at or just past the end of the code.
std::size_t closingQuote(std::string_view code, std::size_t opening) {
    std::size_t at = opening + 1;
    while (at < code.size() && code[at] != code[opening])
        at += code[at] == '\\' ? 2 : 1;
    return at;
}

std::string_view lastWord(std::string_view code) {
    std::size_t start = code.size();
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(code[start - 1])) || code[start - 1] == '_'))
        --start;
    return code.substr(start);
}

void findInScript(std::string_view code, const std::string& file, std::vector<Mention>& found) {
    struct Call {
        std::string_view name;
        int argument = 1;
    };
    // The nameless bottom entry is never popped, so `open.back()` is valid outside all brackets
    // too.
    std::vector<Call> open(1);
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char letter = code[at];
        if (letter == '#' || (letter == '/' && code.substr(at, 2) == "//")) {
            at = std::min(code.find('\n', at), code.size());
        } else if (letter == '\'' && lastWord(code.substr(0, at)).empty()) {
            // A quote right after a letter or digit, as in 100'000, separates digits and does not
            // get here. Real character literals are skipped, or a '"' or '(' in one would upset
            // the scan.
            at = closingQuote(code, at);
        } else if (letter == '"') {
            const std::string_view before = code.substr(0, at);
            const bool isCompared = before.ends_with(" == ") || before.ends_with(" != ");
            const std::string role = isCompared ? fmt::format("{}==", lastWord(before.substr(0, at - 4)))
                                                : fmt::format("{}#{}", open.back().name, open.back().argument);
            const std::size_t end = closingQuote(code, at);
            found.push_back({std::string(code.substr(at + 1, end - at - 1)), file, role});
            // Stands on the closing quote, which the loop's increment then passes; otherwise it
            // would be read as an opening one.
            at = end;
        } else if (letter == '(' || letter == '{') {
            // In playAfter(2, "door") this pushes "playAfter" with argument 1 and the comma makes
            // it 2, hence "playAfter#2". Braces get an entry as well, so that commas in a nested
            // list do not count for the call around it.
            open.push_back({lastWord(code.substr(0, at))});
        } else if ((letter == ')' || letter == '}') && open.size() > 1) {
            open.pop_back();
        } else if (letter == ',') {
            ++open.back().argument;
        }
    }
}

std::vector<std::string> choicesOf(const std::string& braced) {
    const auto ends = strings::split(braced, "..");
    if (ends.size() != 2)
        return strings::split(braced, ",");
    std::vector<std::string> numbers;
    for (int number = std::stoi(ends[0]); number <= std::stoi(ends[1]); ++number)
        numbers.push_back(std::to_string(number));
    return numbers;
}

} // namespace

Catalogue::Catalogue() {
    // Resolves links first, since the sources are looked for beside the real resources folder.
    const fs::path resources = fs::canonical(programDirectory() / "resources");
    files = filesBelow(resources);
    for (const std::string& file : files) {
        const auto endsIt = [&](const char* ending) { return file.ends_with(ending); };
        if (std::ranges::none_of(std::array{".layout", ".dat", ".json", ".language", "/config"}, endsIt))
            continue;
        documents[file] = Json::parse(files::readAt(resources / file).value());
        // Translations stay out of the mentions, where their words could pass for uses of a sound
        // or a scene.
        if (!endsIt(".language"))
            findInJson(documents[file], file, "", mentions);
    }
    const fs::path sources = resources.parent_path() / "src";
    for (const std::string& file : filesBelow(sources)) {
        if (file.starts_with("game/") || file.starts_with("adventure/"))
            findInScript(files::readAt(sources / file).value(), file, mentions);
    }
}

const Json& Catalogue::table(const std::string& name) const {
    const Json& whole = documents.at("game/content/data/" + name + ".dat");
    return whole.contains("default") ? whole["default"] : whole;
}

const Json& Catalogue::texts(const std::string& language) const {
    return documents.at("game/content/text/" + language + ".language").at("default");
}

Names expand(const Names& patterns) {
    Names names;
    for (const std::string& pattern : patterns) {
        // Replaces the first group and leaves the later ones to the recursion:
        // "dial{1..4}-{1..12}.png" becomes four patterns and then 48 names. Groups cannot nest,
        // because the first '}' ends the first '{'.
        const std::size_t from = pattern.find('{');
        const std::size_t to = pattern.find('}');
        if (from == std::string::npos) {
            names.insert(pattern);
            continue;
        }
        for (const std::string& choice : choicesOf(pattern.substr(from + 1, to - from - 1)))
            names.merge(expand({pattern.substr(0, from) + choice + pattern.substr(to + 1)}));
    }
    return names;
}

Names keysOf(const Json& record) {
    Names keys;
    for (const auto& [key, value] : json::members(record))
        keys.insert(key);
    return keys;
}

} // namespace game::test
