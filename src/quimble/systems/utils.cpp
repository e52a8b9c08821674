/*
 * Forwards file, backup, Base64 and JSON work to the platform layer, and adds text splitting,
 * number and time formatting, identifiers and the logging of nested tables. The helpers for paths,
 * file names and word counts rest on splitString, so its dropping of empty pieces shapes their
 * results. The class keeps no state of its own, but generateUUID and shuffleTable draw on the
 * platform's random numbers.
 */
#include "quimble/systems/utils.hpp"

#include "platform/base/log.hpp"
#include "platform/base/strings.hpp"
#include "platform/input/input.hpp"

namespace quimble {
namespace {

using namespace platform;

// Returns nothing when the text has too few pieces. The index counts from 0 and a leading
// separator makes no piece, so ".profile" split at dots has "profile" at 0 and nothing at 1.
Utils::Text piece(std::string_view text, std::string_view separator, std::size_t index) {
    const auto pieces = Utils::splitString(text, separator);
    return index < pieces.size() ? Utils::Text(pieces[index]) : std::nullopt;
}

} // namespace

Utils::Text Utils::readInFile(const std::string& file, BaseDir base) {
    return files::read({file, base});
}

bool Utils::writeOutFile(std::string_view text, const std::string& file, BaseDir base) {
    return files::write({file, base}, text);
}

bool Utils::deleteFile(const std::string& file, BaseDir base) {
    // fileExists turns directories down, so a directory is not removed here.
    return fileExists(file, base) && files::remove({file, base});
}

bool Utils::fileExists(const std::string& file, BaseDir base) {
    return files::exists({file, base}) && !files::isDirectory({file, base});
}

std::optional<bool> Utils::getFileSync(const std::string& file, BaseDir base) {
    return files::isBackedUp({file, base});
}

void Utils::setFileSync(const std::string& file, BaseDir base, bool sync) {
    if (sync)
        files::includeInBackup({file, base});
    else
        files::excludeFromBackup({file, base});
}

std::optional<Json> Utils::decodeFile(const std::string& file, BaseDir base) {
    return files::readJson({file, base});
}

bool Utils::encodeFile(const Json& table, const std::string& file, BaseDir base) {
    return files::writeJson({file, base}, table);
}

std::string Utils::b64Encode(std::string_view bytes) {
    return strings::encodeBase64(bytes);
}

Utils::Text Utils::b64Decode(std::string_view text) {
    return strings::decodeBase64(text);
}

std::string Utils::generateUUID() {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    // One draw is passed over before each identifier.
    rng::integer(0, 15);
    // An x takes one of 16 digits, while the y draws from 8 to 11, that is 8, 9, A or B, as the
    // variant digit of a version 4 UUID must be.
    for (char& c : uuid) {
        if (c == 'x' || c == 'y')
            c = digits[c == 'x' ? rng::integer(0, 15) : rng::integer(8, 11)];
    }
    return uuid;
}

std::string Utils::seperateThousands(std::string_view number) {
    std::string text(number);
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    // Grouping stops at the first character that is no digit, which leaves a fraction alone.
    std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    // Going from right to left keeps the positions still to come valid. In "-1234567.5" first is 1
    // and end is 8, so commas go in at 5 and then at 2, giving "-1,234,567.5".
    for (; end > first + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string Utils::seperateThousands(double number) {
    return seperateThousands(fmt::format("{}", number));
}

Utils::ClockTime Utils::framesToTime(std::int64_t frames) {
    const auto seconds = frames / framesPerSecond;
    const auto twoDigits = [](std::int64_t value) { return fmt::format("{:02}", value); };
    // Left-over frames are dropped, and milliseconds keep their default. 3725 seconds give 01, 02
    // and 05; the hours do not wrap at 24.
    return {twoDigits(seconds / 3600), twoDigits(seconds / 60 % 60), twoDigits(seconds % 60)};
}

std::vector<std::string> Utils::splitString(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // For the last piece end is npos: substr clips the length to the text, and the next search
        // finds nothing and ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::size_t Utils::countWords(std::string_view text) {
    return splitString(text, " \t\n\r\f\v").size();
}

// A trailing slash does not count, so "a/b/" gives "b"; an empty path or one of slashes alone
// gives nothing.
Utils::Text Utils::getFilenameFromPath(std::string_view path) {
    const auto pieces = splitString(path, "/");
    return pieces.empty() ? std::nullopt : Text(pieces.back());
}

Utils::Text Utils::removeFilenameFromPath(std::string_view path) {
    return piece(path, "/", 0);
}

Utils::Text Utils::getExtensionFromFilename(std::string_view file) {
    return piece(file, ".", 1);
}

Utils::Text Utils::getFileFromFilename(std::string_view file) {
    return piece(file, ".", 0);
}

platform::Colour Utils::hexToRGB(std::string_view text) {
    return platform::Colour::fromHex(strings::replaceAll(text, "#", "")).withAlpha(1);
}

// An empty array or object counts 0, whereas null, numbers and texts have no count.
std::optional<std::size_t> Utils::countArray(const Json& table) {
    return table.is_structured() ? std::optional(table.size()) : std::nullopt;
}

void Utils::printTable(const Json& table, const std::string& prefix) {
    for (const auto& [key, value] : table.items()) {
        if (value.is_structured()) {
            logInfo("{}{}", prefix, key);
            logInfo("{}{{", prefix);
            // The longer prefix indents nested entries by three more spaces for each level.
            printTable(value, prefix + "   ");
            logInfo("{}}}", prefix);
        } else {
            logInfo("{}{}: {}", prefix, key, json::as<std::string>(value).value_or(jsonEncode(value)));
        }
    }
}

bool Utils::dragObject(const Visual& object, const TouchEvent& touch) {
    input::drag(object, touch);
    return true;
}

} // namespace quimble
