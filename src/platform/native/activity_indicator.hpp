#pragma once

namespace platform::native {

/// Shows or hides a spinner over the dimmed screen. While it shows, touches reach nothing but alerts.
void setActivityIndicator(bool shown);

} // namespace platform::native
