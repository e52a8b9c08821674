/*
 * Reads and writes the system clipboard by kind of device: desktop, handheld or television.
 * Handhelds also tell addresses from other text, using the address remembered by copy.
 */
#include "adventure/managers/pasteboard/core.hpp"

#include "adventure/managers/system/callbacks.hpp"
#include "platform/host/desktop.hpp"

namespace adventure::managers {
namespace {

bool isHandheld() {
    return !System_IsDesktop() && !System_IsAppleTV();
}

} // namespace

void Pasteboard::copy(const std::string& type, const std::string& data) {
    if (System_IsDesktop() && type == "string") {
        clipboard::setText(System_IsOSX() ? data + '\n' : data);
    } else if (isHandheld() && (type == "string" || type == "url")) {
        clipboard::setText(data);
        // Copying a string forgets the address, so the same text then counts as a string.
        copiedUrl_ = type == "url" ? data : OptionalText();
    }
}

void Pasteboard::paste(const PasteListener& listener) const {
    if (!listener || System_IsAppleTV())
        return;
    const std::string text = clipboard::text();
    const auto textAs = [&](const std::string& type) {
        const bool isOffered = getType() == type && std::ranges::count(allowedTypes_, type) > 0;
        // A desktop gets the text in both fields; elsewhere only the field of the current type is
        // filled, if that type is allowed.
        return System_IsDesktop() || isOffered ? text : OptionalText();
    };
    listener({textAs("string"), textAs("url")});
}

void Pasteboard::clear() {
    if (isHandheld())
        clipboard::setText("");
}

OptionalText Pasteboard::getType() const {
    const std::string text = clipboard::text();
    if (!isHandheld() || text.empty())
        return std::nullopt;
    // Once other text is on the clipboard it no longer equals the address and counts as a string.
    return text == copiedUrl_ ? "url" : "string";
}

} // namespace adventure::managers
