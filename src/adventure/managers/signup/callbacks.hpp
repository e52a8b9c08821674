#pragma once

#include "adventure/prelude.hpp"

#include <map>

namespace adventure {

/// The code and the message are missing when the server was out of reach.
struct SignupResult {
    bool isError = true;
    std::optional<int> errorCode;
    OptionalText errorMessage;

    bool operator==(const SignupResult&) const = default;
};

using SignupFields = std::map<std::string, std::string>;
using SignupListener = std::function<void(const SignupResult&)>;

namespace Callbacks {

void Signup_Submit(const SignupFields& fields, SignupListener onDone = {});

} // namespace Callbacks
} // namespace adventure
