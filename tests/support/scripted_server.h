#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real HTTP server on loopback that answers each path as it has been told to, and anything else with 404.
class ScriptedServer {
 public:
  enum class Delivery {
    Whole,
    Trickle,  ///< A byte every 50 ms.
    Stall,    ///< Half of the body, and then nothing.
    Cut       ///< Half of the body, and then the connection closes.
  };
  struct Answer {
    std::string body;
    std::string contentType = "text/plain";
    int status = 200;
    Delivery delivery = Delivery::Whole;
    std::string location;
  };
  struct Request {
    std::string method, target, body;
    std::map<std::string, std::string> headers;
  };
  enum class Security { Plain, SelfSigned };

  explicit ScriptedServer(Security security = Security::Plain);
  ~ScriptedServer();

  /// Gives the path's address.
  std::string Serve(const std::string& path, Answer answer);
  std::string Url(const std::string& path) const;
  /// What has arrived for that path so far.
  std::vector<Request> Requests(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Runs frames until the condition holds, giving other threads real time; false when it still does not after a while.
bool RunUntilAnswered(const std::function<bool()>& condition);

/// Runs frames until no request is in flight and all that they queued has run.
void SettleRequests();

}  // namespace test
