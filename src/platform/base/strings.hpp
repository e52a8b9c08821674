#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Byte-wise text helpers; letter case is ASCII's.
namespace platform::strings {

std::string trim(std::string_view text);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces. An empty separator gives the single bytes.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// A finite decimal number, with blanks around it allowed.
std::optional<double> toNumber(std::string_view text);

std::string encodeBase64(std::string_view bytes);
/// Passes over white space; nothing for any other text that is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace platform::strings
