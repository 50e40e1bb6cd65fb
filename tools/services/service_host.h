#pragma once

#include <httplib.h>

#include <mutex>
#include <string>

namespace services {

/// A loopback HTTP server that prints every request it gets, one line each.
class ServiceHost {
 public:
  ServiceHost();

  /// Where endpoints are added, before Serve.
  httplib::Server& Routes() { return server; }
  /// Takes the port, or any free one for 0; false when it is in use.
  bool Bind(int port);
  /// The base address once bound, with its final slash.
  const std::string& Address() const { return address; }
  /// Answers requests until the process ends.
  bool Serve() { return server.listen_after_bind(); }

 private:
  void Print(const httplib::Request& request, const httplib::Response& response);

  httplib::Server server;
  std::string address;
  std::mutex printing;
};

}  // namespace services
