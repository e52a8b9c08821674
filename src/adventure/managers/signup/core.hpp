#pragma once

#include "adventure/manager.hpp"
#include "adventure/managers/network/server_settings.hpp"
#include "adventure/managers/signup/callbacks.hpp"
#include "platform/base/scope.hpp"

namespace adventure::managers {

/// Posts the newsletter form.
class Signup : public ManagerOf<Signup> {
public:
    Signup() : ManagerOf("signup") {}

    void submit(const SignupFields& fields, SignupListener onDone);
    /// Forgets the address, so that nothing more is sent.
    void destroy() { server.clear(); }

    /// The site's base address; without one nothing is sent.
    std::string server = ServerSettings::configured().signupServer;

private:
    Scope scope_;
};

} // namespace adventure::managers
