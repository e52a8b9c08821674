/*
 * Works on text byte by byte and returns new strings, leaving the input as it was. The Base64 pair
 * shares one digit table and moves bits through a small buffer, eight at one end and six at the
 * other.
 */
#include "platform/base/strings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform::strings {
namespace {

constexpr std::string_view blanks = " \t\n\r\f\v";
constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Moves 26 letters by a fixed distance. Bytes outside that range, such as those of UTF-8
// sequences, stay as they are.
std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c < fromA + 26)
            c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

} // namespace

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    // Text of blanks alone has no first character to cut from, and substr would throw.
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern is found at 0 every time, so the loop would never end.
    if (from.empty())
        return std::string(text);
    std::string result;
    // Only the rest of the text is searched, never what was put in: "a" to "aa" turns "aba" into
    // "aabaa".
    for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        for (const char byte : text)
            pieces.emplace_back(1, byte);
        return pieces;
    }
    for (auto found = text.find(separator); found != std::string_view::npos; found = text.find(separator)) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    // The rest is a piece even when empty, so "a," gives two pieces and empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

std::optional<double> toNumber(std::string_view text) {
    const std::string digits = trim(text);
    const char* end = digits.data() + digits.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(digits.data() + digits.starts_with('+'), end, number);
    // from_chars stops at the first character it cannot use, so "12px" is caught by the end test.
    // It also reads "inf" and "nan", which the last test refuses.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    unsigned buffer = 0;
    int bits = 0;
    for (const char byte : bytes) {
        buffer = buffer << 8 | static_cast<unsigned char>(byte);
        for (bits += 8; bits >= 6; bits -= 6)
            text += base64Digits[buffer >> (bits - 6) & 63];
    }
    // "M" is 77: its upper six bits give T, the two left over are filled with zeros to give Q, and
    // padding makes "TQ==".
    if (bits > 0)
        text += base64Digits[buffer << (6 - bits) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned buffer = 0;
    int bits = 0;
    int padding = 0;
    for (const char c : text) {
        if (blanks.find(c) != std::string_view::npos)
            continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const auto digit = base64Digits.find(c);
        if (digit == std::string_view::npos || padding > 0)
            return std::nullopt;
        buffer = buffer << 6 | static_cast<unsigned>(digit);
        if (bits += 6; bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>(buffer >> bits & 255);
        }
    }
    // Six bits left over mean a lone last digit, too little for a byte. Padding may be absent:
    // "TQ" and "TQ==" both give "M".
    if (bits == 6 || padding > 2)
        return std::nullopt;
    return bytes;
}

} // namespace platform::strings
