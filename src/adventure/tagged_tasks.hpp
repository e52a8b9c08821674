#pragma once

#include "adventure/prelude.hpp"
#include "platform/base/scope.hpp"
#include "platform/time/transition.hpp"

namespace adventure {

enum class TransitionKind { To, From };

/// Timers or transitions that end together, some of them known by a tag.
class TaggedTasks {
public:
    /// A task that had the tag before runs on without it.
    Task keep(Task task, const std::string& tag = {});
    /// Starts a transition and keeps it. Nothing starts without an object.
    Transition newTransition(const Visual& object, TransitionParams params, TransitionKind kind,
                             const std::string& tag);

    /// An empty handle for a tag that holds nothing.
    Task get(const std::string& tag) const;
    void cancel(const std::string& tag);
    void cancelAll();

private:
    std::map<std::string, Task> tagged_;
    Scope all_;
};

} // namespace adventure
