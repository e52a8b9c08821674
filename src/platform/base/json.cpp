/*
 * Reads and writes JSON without throwing on bad input. Text first passes a depth scan and then the
 * parser; lookups go through members and elements, which fall back on shared empty containers, and
 * at falls back on one shared null. Since lookups return references into the value or to those
 * constants, they can be chained, but the value must outlive them.
 */
#include "platform/base/json.hpp"

#include <cmath>
#include <limits>

namespace platform::json {
namespace {

const Json nothing;

// Parsing is iterative, but copying, comparing and writing a value recurse.
bool isTooDeep(std::string_view text) {
    // The scan ends at depth 101. Brackets inside strings do not count, and a backslash there
    // skips the next character, so an escaped quote does not end the string.
    constexpr int maxDepth = 100;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > maxDepth;
}

template <class Whole>
std::optional<Whole> asWhole(const Json& value) {
    if (!value.is_number())
        return std::nullopt;
    const auto number = value.get<double>();
    const auto lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    // Negating the lowest value gives the first number too high, exactly as a double: 2147483648
    // for int. So 3.0 passes and 2.5 fails.
    if (number != std::floor(number) || number < lowest || number >= -lowest)
        return std::nullopt;
    // Read afresh from the value, because a double cannot hold every 64-bit integer.
    return value.get<Whole>();
}

} // namespace

std::optional<Json> parse(std::string_view text) {
    if (isTooDeep(text))
        return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string dump(const Json& value) {
    // Without the replace handler, bytes that are not UTF-8 would make dump throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& at(const Json& object, std::string_view key) {
    const auto& all = members(object);
    const auto found = all.find(key);
    return found == all.end() ? nothing : found->second;
}

const Json& at(const Json& list, int index) {
    const auto& all = elements(list);
    return index >= 0 && index < std::ssize(all) ? all[index] : nothing;
}

template <class T>
std::optional<T> as(const Json& value) {
    bool matches = false;
    if constexpr (std::is_same_v<T, bool>)
        matches = value.is_boolean();
    else if constexpr (std::is_integral_v<T>)
        return asWhole<T>(value);
    else if constexpr (std::is_floating_point_v<T>)
        matches = value.is_number();
    else
        matches = value.is_string();
    return matches ? std::optional(value.get<T>()) : std::nullopt;
}

// The body of as is visible only here, so a further type needs its own line.
template std::optional<bool> as(const Json&);
template std::optional<int> as(const Json&);
template std::optional<std::int64_t> as(const Json&);
template std::optional<double> as(const Json&);
template std::optional<std::string> as(const Json&);

const Json::array_t& elements(const Json& list) {
    static const Json::array_t none;
    return list.is_array() ? list.get_ref<const Json::array_t&>() : none;
}

const Json::object_t& members(const Json& object) {
    static const Json::object_t none;
    return object.is_object() ? object.get_ref<const Json::object_t&>() : none;
}

bool isSet(const Json& value) {
    return value.is_boolean() ? value.get<bool>() : !value.is_null();
}

} // namespace platform::json
