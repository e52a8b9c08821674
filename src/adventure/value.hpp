#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

/// A flag, a scene's data item or a key of a layout record. Reading one never fails: what is missing or of another
/// type gives nothing or the fallback.
class Value {
public:
    Value() = default;
    explicit Value(Json json) : json_(std::move(json)) {}

    /// True for anything but nothing and false.
    explicit operator bool() const { return json::isSet(json_); }
    bool isNull() const { return json_.is_null(); }
    const Json& json() const& { return json_; }
    Json json() && { return std::move(json_); }

    /// For bool, int, std::int64_t, double and std::string.
    template <class T>
    std::optional<T> as() const {
        return json::as<T>(json_);
    }

    template <class T>
    T valueOr(T fallback) const {
        return as<T>().value_or(std::move(fallback));
    }

    std::string valueOr(const char* fallback) const { return as<std::string>().value_or(fallback); }

    /// The members of a list that are of the type.
    template <class T>
    std::vector<T> list() const {
        return json::list<T>(json_);
    }

    Value operator[](std::string_view key) const { return Value(json::at(json_, key)); }
    /// The member of a list at an index from 0.
    Value operator[](int index) const { return Value(json::at(json_, index)); }

    bool operator==(const Value& other) const { return json_ == other.json_; }
    bool operator==(const Json& other) const { return json_ == other; }
    friend void to_json(Json& target, const Value& value) { target = value.json_; }

private:
    Json json_;
};

} // namespace adventure
