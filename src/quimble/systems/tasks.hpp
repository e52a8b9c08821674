#pragma once

#include "platform/time/transition.hpp"
#include "quimble/service.hpp"

namespace quimble {

/// Timers or transitions filed under names. Without a name, `pause`, `resume` and `cancel` act on all of them.
class NamedTasks : public Service {
public:
    using Name = std::optional<std::string>;

    struct Filed {
        platform::Task handle;
        std::string name;
    };

    using Service::Service;
    ~NamedTasks() override { cancel(); }

    /// Makes up a name when none is given. A task already filed under the name runs on unfiled.
    Filed add(const platform::Task& handle, const Name& name = {});
    std::optional<platform::Task> get(std::string_view name) const { return lookUp(tasks_, name); }
    void pause(const Name& name = {}) { apply(&platform::Task::pause, name); }
    void resume(const Name& name = {}) { apply(&platform::Task::resume, name); }
    void cancel(const Name& name = {});

    void onPause() override { pause(); }
    void onResume() override { resume(); }

private:
    void apply(void (platform::Task::*operation)() const, const Name& name);

    Named<platform::Task> tasks_;
};

class Timer : public NamedTasks {
public:
    Timer() : NamedTasks("timer") {}

    Filed performWithDelay(double delay, Action action, int iterations = 1, const Name& name = {});
};

class Transition : public NamedTasks {
public:
    Transition() : NamedTasks("transition") {}

    Filed to(const platform::Visual& object, platform::TransitionParams params, const Name& name = {});
    Filed from(const platform::Visual& object, platform::TransitionParams params, const Name& name = {});
};

} // namespace quimble
