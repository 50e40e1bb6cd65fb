/*
 * Sets up the server's limits, logging and socket, binds it to the loopback address and prints its
 * traffic. Bind must come before Serve, and also fills the address that endpoints put in their
 * links.
 */
#include "service_host.h"

#include <algorithm>
#include <cstdio>

namespace services {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t MaxRequestBytes = 1 << 20;

}  // namespace

ServiceHost::ServiceHost() {
  server.set_payload_max_length(MaxRequestBytes);
  server.set_logger([this](const auto& request, const auto& response) { Print(request, response); });
  // The library's default would let a second server share the port and take half of the requests.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
}

bool ServiceHost::Bind(int port) {
  if (port == 0) {
    // Gives the port taken, or -1 on failure, which the last line of Bind turns into false.
    port = server.bind_to_any_port(Loopback);
  } else if (!server.bind_to_port(Loopback, port)) {
    return false;
  }
  address = std::string("http://") + Loopback + ":" + std::to_string(port) + "/";
  return port > 0;
}

void ServiceHost::Print(const httplib::Request& request, const httplib::Response& response) {
  std::string line = request.method + " " + request.target + " " + std::to_string(response.status);
  if (!request.body.empty()) line += " " + request.body;
  // Line breaks in a body become spaces, which keeps one request on one line. As unsigned char,
  // UTF-8 bytes above 127 do not count as below a space.
  std::replace_if(
      line.begin(), line.end(), [](unsigned char c) { return c < ' '; }, ' ');

  // Requests are handled on several threads.
  const std::lock_guard lock(printing);
  std::puts(line.c_str());
  std::fflush(stdout);
}

}  // namespace services
