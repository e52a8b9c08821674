#pragma once

namespace httplib {
class Server;
}

namespace server {

class Store;

/// Makes the server answer the upload, the download and the sign-up.
void addRoutes(httplib::Server& http, Store& store);

} // namespace server
