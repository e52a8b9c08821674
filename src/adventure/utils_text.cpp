/*
 * Takes texts apart and judges or converts the pieces. Splitting walks through the text once and
 * tries the separator's pattern at each position. The email check cuts the text at its "@" and
 * gives each half to a check of its own. File names are cut into the runs between their dots, from
 * which both the name and the extension are picked. Layout values are tried as a display property,
 * then as a random range, and otherwise come back as they were.
 */
#include "adventure/utils.hpp"

#include "platform/base/strings.hpp"
#include "platform/display/stage.hpp"
#include "platform/net/network.hpp"

namespace adventure::Utils {
namespace {

constexpr auto npos = std::string_view::npos;

// The unsigned parameter matters: std::isalnum is undefined for the negative values that a plain
// char can have.
bool isLetterOrDigit(unsigned char c) {
    return std::isalnum(c);
}

// How many characters the separator matches at the start of the text; 0 when it does not.
std::size_t matchLength(std::string_view text, std::string_view separator) {
    std::size_t length = 0;
    // Here `i` walks along the separator and `length` along the text. An escape moves `i` one
    // further, so "%." takes up a single character of the text.
    for (std::size_t i = 0; i < separator.size(); ++i, ++length) {
        // A "%" at the very end has nothing to escape and stands for itself.
        const bool isEscaped = separator[i] == '%' && i + 1 < separator.size();
        i += isEscaped;
        // A text that ends before the separator does is no match. Only a dot that is not escaped
        // accepts a different character.
        if (length == text.size() || (text[length] != separator[i] && (isEscaped || separator[i] != '.')))
            return 0;
    }
    return length;
}

// Separators side by side or at an end leave empty pieces: "a,,b" at "," gives "a", an empty piece
// and "b". An empty text gives one empty piece.
std::vector<std::string> splitAtPattern(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces(1);
    while (!text.empty()) {
        const std::size_t length = matchLength(text, separator);
        if (length > 0)
            pieces.emplace_back();
        else
            pieces.back() += text.front();
        // At least one character goes in each round, or a position without a match would keep the
        // loop running for ever.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return pieces;
}

std::vector<std::string> runsBetweenDots(std::string_view fileName) {
    std::vector<std::string> runs = strings::split(fileName, ".");
    // Dots at the start or side by side add no run: ".notes..txt" has the runs "notes" and "txt".
    std::erase(runs, "");
    return runs;
}

// The barred characters are looked for at the two ends only; inside the text just a doubled dot is
// refused.
bool hasCleanEnds(std::string_view text, std::string_view barred) {
    return !text.empty() && barred.find(text.front()) == npos && barred.find(text.back()) == npos &&
           text.find("..") == npos;
}

bool isLocalPart(std::string_view local) {
    const auto isUsual = [](char c) {
        return isLetterOrDigit(c) || std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != npos;
    };
    return local.size() <= 64 && std::ranges::any_of(local, isUsual) && hasCleanEnds(local, ".");
}

bool isDomain(std::string_view domain) {
    const std::size_t dot = domain.rfind('.');
    if (dot == npos)
        return false;
    // The last dot divides: "one.two.abc" has the host "one.two" and the ending "abc".
    const std::string_view host = domain.substr(0, dot);
    const std::string_view ending = domain.substr(dot + 1);
    // hasCleanEnds has to come first, because it refuses an empty host, on which back() would be
    // undefined.
    return hasCleanEnds(host, "_-.") && isLetterOrDigit(host.back()) && ending.size() >= 2 &&
           std::ranges::all_of(ending, [](unsigned char c) { return std::isalpha(c); });
}

std::optional<double> displayProperty(std::string_view name) {
    // Built anew in each call, so the values are those of the display at that moment.
    const std::map<std::string_view, double> properties{
        {"contentWidth", display::contentSize().width},   {"contentHeight", display::contentSize().height},
        {"contentCenterX", display::contentCentre().x},   {"contentCenterY", display::contentCentre().y},
        {"screenOriginX", display::contentBounds().xMin}, {"screenOriginY", display::contentBounds().yMin},
    };
    const auto found = properties.find(name);
    return found == properties.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> randomNumber(std::string_view text) {
    constexpr std::string_view prefix = "random|";
    if (!text.starts_with(prefix))
        return std::nullopt;
    std::vector<int> ends;
    for (const std::string& end : strings::split(text.substr(prefix.size()), "~")) {
        // An end that is not a whole number is left out, so "random|1~x" keeps one end and gives
        // nothing, while "random|1~6" keeps 1 and 6.
        if (const auto whole = json::as<int>(json::parse(end).value_or(Json())))
            ends.push_back(*whole);
    }
    return ends.size() == 2 ? std::optional(rng::integer(ends[0], ends[1])) : std::nullopt;
}

} // namespace

std::vector<std::string> splitString(std::string_view text, std::string_view separator, int maximum) {
    // An empty separator would match nowhere in splitAtPattern and leave the text in one piece, so
    // it goes to the platform's split.
    auto pieces = separator.empty() ? strings::split(text, "") : splitAtPattern(text, separator);
    if (maximum > 0 && maximum < std::ssize(pieces))
        pieces.resize(maximum);
    return pieces;
}

std::string trimString(std::string_view text) {
    return strings::trim(text);
}

std::string capitaliseFirstLetterOfString(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A word starts at the beginning or after anything but a letter or digit, so "left-wing"
        // becomes "Left-Wing".
        if (i == 0 || !isLetterOrDigit(text[i - 1]))
            text.replace(i, 1, strings::toUpper(text.substr(i, 1)));
    }
    return text;
}

std::string encodeUrl(std::string_view text) {
    return network::encodeUrl(text);
}

bool isEmail(std::string_view text) {
    // Exactly two parts mean exactly one "@".
    const std::vector<std::string> parts = strings::split(text, "@");
    return parts.size() == 2 && text.size() <= 254 && text.find_first_of(" \t\n\v\f\r") == npos &&
           isLocalPart(parts[0]) && isDomain(parts[1]);
}

std::string getFilenameFromPath(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string getFileFromFilename(std::string_view fileName) {
    const auto runs = runsBetweenDots(fileName);
    return runs.empty() ? "" : strings::replaceAll(strings::replaceAll(runs[0], "@4x", ""), "@2x", "");
}

OptionalText getExtensionFromFilename(std::string_view fileName) {
    const auto runs = runsBetweenDots(fileName);
    // One run alone is a name without an extension: "notes" gives nothing, "notes.txt" gives
    // "txt".
    return runs.size() < 2 ? std::nullopt : OptionalText(runs[1]);
}

Json getNumberFromString(Json value) {
    // A record has its members converted one by one through this same function. As it is not a
    // text itself, neither lookup below finds anything, and it is returned with the new members.
    for (const char* axis : {"x", "y"}) {
        if (value.contains(axis))
            value[axis] = getNumberFromString(value[axis]);
    }
    const std::string text = json::as<std::string>(value).value_or("");
    if (const auto property = displayProperty(text))
        return *property;
    if (const auto random = randomNumber(text))
        return *random;
    return value;
}

} // namespace adventure::Utils
