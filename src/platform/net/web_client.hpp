#pragma once

#include "platform/base/current.hpp"
#include "platform/base/scope.hpp"
#include "platform/net/network.hpp"

namespace platform::network {

/// Carries the requests that are under way a step further in each frame.
class WebClient : public Current<WebClient> {
public:
    explicit WebClient(bool headless);
    ~WebClient();

    Task send(Request request, ResponseListener listener);

private:
    class Transfer;
    using Multi = std::unique_ptr<void, void (*)(void*)>;

    void poll();
    /// Works on the transfers without waiting; true while any is unfinished.
    bool perform();

    const bool headless_;
    Multi multi_{nullptr, nullptr};
    std::vector<std::shared_ptr<Transfer>> transfers_;
    Scope scope_;
};

} // namespace platform::network
