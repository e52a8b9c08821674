#include "adventure/managers/network/callbacks.hpp"

namespace adventure::Callbacks {

bool Network_CheckForConnection() {
    return {};
}
void Network_UploadSaveData(const std::string&, std::function<void(const OptionalText&)>) {}
void Network_DownloadSaveData(const std::string&, std::function<void(const OptionalText&)>) {}

} // namespace adventure::Callbacks
