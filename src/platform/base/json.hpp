#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Open data: flags, layout records, content tables. Null stands for nothing.
using Json = nlohmann::json;

/// Reading that cannot fail: whatever is missing or of another type gives null, nothing or the fallback.
namespace json {

/// Nothing for text that is not JSON or is nested absurdly deep.
std::optional<Json> parse(std::string_view text);
/// Bytes that are not UTF-8 become replacement characters.
std::string dump(const Json& value);

const Json& at(const Json& object, std::string_view key);
/// The member at an index from 0.
const Json& at(const Json& list, int index);

template <class First, class Second, class... Rest>
const Json& at(const Json& value, const First& first, const Second& second, const Rest&... rest) {
    return at(at(value, first), second, rest...);
}

/// For bool, int, std::int64_t, double and std::string. A whole number must fit its type.
template <class T>
std::optional<T> as(const Json& value);

template <class T>
std::optional<T> get(const Json& object, std::string_view key) {
    return as<T>(at(object, key));
}

template <class T>
T get(const Json& object, std::string_view key, T fallback) {
    return get<T>(object, key).value_or(std::move(fallback));
}

inline std::string get(const Json& object, std::string_view key, const char* fallback) {
    return get<std::string>(object, key).value_or(fallback);
}

/// The value itself when it is a list, else an empty one.
const Json::array_t& elements(const Json& list);
/// The value itself when it is an object, else an empty one. Its keys are sorted.
const Json::object_t& members(const Json& object);

/// The members of a list that are of the type.
template <class T>
std::vector<T> list(const Json& value) {
    std::vector<T> result;
    for (const Json& member : elements(value)) {
        if (auto typed = as<T>(member))
            result.push_back(std::move(*typed));
    }
    return result;
}

/// Anything but null and false.
bool isSet(const Json& value);

} // namespace json
} // namespace platform
