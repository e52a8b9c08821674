#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

/// Gets the code or the save; nothing when the server was out of reach, refused, or answered with something else.
using TransferListener = std::function<void(const OptionalText&)>;

namespace Callbacks {

/// Blocks for up to a second.
bool Network_CheckForConnection();
void Network_UploadSaveData(const std::string& text, TransferListener onDone);
void Network_DownloadSaveData(const std::string& code, TransferListener onDone);

} // namespace Callbacks
} // namespace adventure
