/*
 * Binds the port before anything else, because the address to print is known only then, adds the
 * routes, and finally blocks in Serve. A port that cannot be taken ends the program with 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "campaign_endpoints.h"
#include "publishing_endpoints.h"
#include "service_host.h"

int main(int argc, char** argv) {
  int port = 8080;
  std::string remoteFile;
  CLI::App app("A loopback stand-in for the publisher's servers. Start the game with --services and its address.");
  app.add_option("--port", port, "Port to listen on; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--remote", remoteFile, "JSON file of remote values to serve in place of the samples")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  services::ServiceHost host;
  if (!host.Bind(port)) {
    std::fprintf(stderr, "Cannot listen on port %d.\n", port);
    return 1;
  }
  services::AddRemoteValues(host, remoteFile);
  services::AddImpressions(host);
  services::AddCampaign(host);

  std::printf("Listening on %s\n", host.Address().c_str());
  // Output to a pipe is buffered, so without this a program waiting for the address might not see
  // it while Serve runs.
  std::fflush(stdout);
  return host.Serve() ? 0 : 1;
}
