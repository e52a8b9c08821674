/*
 * Passes network calls to the manager. Listeners of both transfers go through holdingScenes first;
 * the manager does not do this itself, so code that calls it directly skips that step.
 */
#include "adventure/managers/network/callbacks.hpp"

#include "adventure/managers/network/core.hpp"
#include "adventure/scene_hold.hpp"

namespace adventure::Callbacks {

bool Network_CheckForConnection() {
    return manager<managers::Network>().checkForConnection();
}

void Network_UploadSaveData(const std::string& text, TransferListener onDone) {
    manager<managers::Network>().uploadSaveData(text, holdingScenes(std::move(onDone)));
}

void Network_DownloadSaveData(const std::string& code, TransferListener onDone) {
    manager<managers::Network>().downloadSaveData(code, holdingScenes(std::move(onDone)));
}

} // namespace adventure::Callbacks
