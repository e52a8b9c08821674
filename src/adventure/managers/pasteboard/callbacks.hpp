#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

struct PastedText {
    OptionalText string;
    OptionalText url;

    bool operator==(const PastedText&) const = default;
};

using PasteListener = std::function<void(const PastedText&)>;

// A desktop takes only the type "string", a phone or a tablet also "url"; a television has no clipboard.
namespace Callbacks {

void Pasteboard_Copy(const std::string& type, const std::string& data);
void Pasteboard_Paste(const PasteListener& listener);

// These act only on phones and tablets.
void Pasteboard_Clear();
OptionalText Pasteboard_GetType();
/// Limits what is pasted.
void Pasteboard_SetAllowedTypes(std::vector<std::string> types);

} // namespace Callbacks
} // namespace adventure
