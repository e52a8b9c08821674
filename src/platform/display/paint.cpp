/*
 * Reads colours from JSON lists or hexadecimal digits, falling back to 1 for each component it
 * cannot read, and builds the parameters of a blur.
 */
#include "platform/display/paint.hpp"

#include <charconv>

namespace platform {

std::optional<Colour> Colour::fromJson(const Json& list) {
    if (!list.is_array())
        return std::nullopt;
    const auto component = [&](int index) { return json::as<double>(json::at(list, index)).value_or(1); };
    return Colour{component(0), component(1), component(2), component(3)};
}

Colour Colour::fromHex(std::string_view digits) {
    const auto component = [&](std::size_t index) {
        // The start is held to the length because substr throws beyond it. "FF80" gives 1, about
        // 0.502, 1 and 1.
        const std::string_view pair = digits.substr(std::min(2 * index, digits.size()), 2);
        unsigned value = 0;
        // The end is compared too, since from_chars would accept the 1 of "1G".
        const bool isRead = pair.size() == 2 && std::from_chars(pair.begin(), pair.end(), value, 16).ptr == pair.end();
        return isRead ? value / 255.0 : 1;
    };
    return {component(0), component(1), component(2), component(3)};
}

Effect Effect::gaussianBlur(double blurSize, double sigma) {
    const Json pass{{"blurSize", blurSize}, {"sigma", sigma}};
    return {"filter.blurGaussian", {{"horizontal", pass}, {"vertical", pass}}};
}

} // namespace platform
