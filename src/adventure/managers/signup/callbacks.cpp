/*
 * Passes the form to the Signup manager, with the listener wrapped by holdingScenes.
 */
#include "adventure/managers/signup/callbacks.hpp"

#include "adventure/managers/signup/core.hpp"
#include "adventure/scene_hold.hpp"

namespace adventure::Callbacks {

void Signup_Submit(const SignupFields& fields, SignupListener onDone) {
    manager<managers::Signup>().submit(fields, holdingScenes(std::move(onDone)));
}

} // namespace adventure::Callbacks
