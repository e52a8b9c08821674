/*
 * Declares the manager that uploads and downloads saves; both public transfers share one private
 * method and a scope that holds their requests.
 */
#pragma once

#include "adventure/manager.hpp"
#include "adventure/managers/network/callbacks.hpp"
#include "adventure/managers/network/server_settings.hpp"
#include "platform/base/scope.hpp"
#include "platform/net/network.hpp"

namespace adventure::managers {

/// Moves save slots to and from the save server.
class Network : public ManagerOf<Network> {
public:
    Network() : ManagerOf("network") {}

    bool checkForConnection() const;
    void uploadSaveData(const std::string& text, TransferListener onDone);
    void downloadSaveData(const std::string& code, TransferListener onDone);

    // Read once at construction; the transfers use the value at the time of each call.
    ServerSettings settings = ServerSettings::configured();

private:
    void transfer(network::Request request, bool (*isExpected)(std::string_view reply), TransferListener onDone);

    Scope scope_;
};

} // namespace adventure::managers
