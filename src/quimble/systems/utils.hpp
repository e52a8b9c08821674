#pragma once

#include "platform/base/random.hpp"
#include "platform/display/display_object.hpp"
#include "quimble/service.hpp"

#include <algorithm>

namespace quimble {

/// Files, encodings, texts and lists.
class Utils : public Service {
public:
    using BaseDir = platform::BaseDir;
    using Text = std::optional<std::string>;

    /// Each field has at least two digits.
    struct ClockTime {
        std::string hours;
        std::string minutes;
        std::string seconds;
        std::string milliseconds = "00";
    };

    Utils() : Service("utils") {}

    static Text readInFile(const std::string& file, BaseDir base = BaseDir::Resources);
    static bool writeOutFile(std::string_view text, const std::string& file, BaseDir base = BaseDir::Documents);
    /// False when there is no such file, or it cannot be removed.
    static bool deleteFile(const std::string& file, BaseDir base = BaseDir::Documents);
    static bool fileExists(const std::string& file, BaseDir base = BaseDir::Documents);
    /// Whether the file is part of the device's backup; nothing where files have no such attribute.
    static std::optional<bool> getFileSync(const std::string& file, BaseDir base = BaseDir::Documents);
    static void setFileSync(const std::string& file, BaseDir base, bool sync);
    static std::optional<Json> decodeFile(const std::string& file, BaseDir base = BaseDir::Resources);
    static bool encodeFile(const Json& table, const std::string& file, BaseDir base = BaseDir::Documents);

    static std::string b64Encode(std::string_view bytes);
    static Text b64Decode(std::string_view text);
    static std::string jsonEncode(const Json& table) { return platform::json::dump(table); }
    static std::optional<Json> jsonDecode(std::string_view text) { return platform::json::parse(text); }
    static std::string generateUUID();

    static std::string seperateThousands(std::string_view number);
    static std::string seperateThousands(double number);
    static ClockTime framesToTime(std::int64_t frames);
    /// Every character of `separators` separates, and empty pieces are dropped.
    static std::vector<std::string> splitString(std::string_view text, std::string_view separators = ":");
    static std::size_t countWords(std::string_view text);
    static Text getFilenameFromPath(std::string_view path);
    /// The path's first piece.
    static Text removeFilenameFromPath(std::string_view path);
    /// The text between the first dot and the next.
    static Text getExtensionFromFilename(std::string_view file);
    static Text getFileFromFilename(std::string_view file);
    /// From "#" and six hexadecimal digits.
    static platform::Colour hexToRGB(std::string_view text);

    static std::optional<std::size_t> countArray(const Json& table);
    static void printTable(const Json& table, const std::string& prefix = "### ");

    template <class Table, class Value>
    static bool tableContains(const Table& table, const Value& value) {
        return std::find(table.begin(), table.end(), value) != table.end();
    }

    template <class T>
    static std::vector<T>& reverseTable(std::vector<T>& list) {
        std::ranges::reverse(list);
        return list;
    }

    template <class T>
    static std::vector<T>& shuffleTable(std::vector<T>& list) {
        return platform::rng::shuffle(list);
    }

    /// For a touch listener; always takes the touch.
    static bool dragObject(const platform::Visual& object, const platform::TouchEvent& touch);
};

} // namespace quimble
