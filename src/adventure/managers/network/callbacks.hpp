#pragma once

#include "adventure/prelude.hpp"

namespace adventure::Callbacks {

bool Network_CheckForConnection();
void Network_UploadSaveData(const std::string& text, std::function<void(const OptionalText&)> onDone);
void Network_DownloadSaveData(const std::string& code, std::function<void(const OptionalText&)> onDone);

} // namespace adventure::Callbacks
