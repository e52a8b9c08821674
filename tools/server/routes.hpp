#pragma once

#include "http.hpp"
#include "tally.hpp"

namespace server {

class Store;

/// What one client may do in an hour.
struct Allowances {
    /// Saves and sign-ups.
    std::size_t uploads = 60;
    /// Downloads of codes that hold no save; past them every download waits, so that codes cannot be guessed.
    std::size_t failedDownloads = 30;
};

/// The upload, the download and the sign-up. It may be used from several threads.
class Routes {
public:
    Routes(Store& store, const Allowances& allowances)
        : store_(store), uploads_(allowances.uploads), failedDownloads_(allowances.failedDownloads) {}

    /// A refusal that needs no body: a request for nothing here, or a body that would not be taken.
    std::optional<Answer> screen(const Head& head) const;
    Answer respond(const Request& request);

private:
    Answer upload(const Request& request);
    Answer download(const Request& request);
    Answer signUp(const Request& request);

    Store& store_;
    Tally uploads_;
    Tally failedDownloads_;
};

} // namespace server
