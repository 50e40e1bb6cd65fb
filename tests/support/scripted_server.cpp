/*
 * Runs an HTTP or HTTPS server on a thread of its own, at a free loopback port. Serve and Requests
 * share the answers and the request log with the server's handlers under one mutex. The free
 * functions run frames on the calling thread while replies are on their way.
 */
#include "support/scripted_server.h"

#include <httplib.h>

#include "engine/platform/http.h"
#include "support/frames.h"

namespace test {
namespace {

using namespace std::chrono_literals;

std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, and the key signs its own certificate, so a client finds
  // no outside authority to vouch for it.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct ScriptedServer::State {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    // Logging comes before the lookup, so requests that get a 404 are recorded too. The log is
    // keyed by the path without its query; target keeps both.
    requests[request.path].push_back(
        {request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
    // A copy, because the content provider below runs after this lock is released, when Serve may
    // already have replaced the entry.
    const Answer answer =
        answers.contains(request.path) ? answers[request.path] : Answer{.body = "missing", .status = 404};
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (answer.delivery == Delivery::Whole) return response.set_content(answer.body, answer.contentType);
    // The full size is announced even for Stall and Cut, so the client can tell that the body came
    // up short.
    response.set_content_provider(
        answer.body.size(), answer.contentType,
        [this, answer](size_t offset, size_t, httplib::DataSink& sink) { return Send(answer, offset, sink); });
  }

  bool Send(const Answer& answer, size_t offset, httplib::DataSink& sink) {
    // The provider is called again with a higher offset until the whole size is written: 20 bytes
    // take about a second.
    if (answer.delivery == Delivery::Trickle) {
      std::this_thread::sleep_for(50ms);
      return sink.write(&answer.body[offset], 1);
    }
    // Half is rounded down, so 5 bytes send 2. Stall then holds the connection until the client
    // leaves or the server stops; returning false abandons the response.
    sink.write(answer.body.data(), answer.body.size() / 2);
    while (answer.delivery == Delivery::Stall && !stopping && sink.is_writable()) std::this_thread::sleep_for(5ms);
    return false;
  }

  std::unique_ptr<httplib::Server> server;
  std::string address;
  std::thread thread;
  std::atomic<bool> stopping = false;
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::map<std::string, std::vector<Request>> requests;
};

ScriptedServer::ScriptedServer(Security security) : state(std::make_unique<State>()) {
  const bool secure = security == Security::SelfSigned;
  state->server = secure ? SelfSignedServer() : std::make_unique<httplib::Server>();
  httplib::Server& server = *state->server;
  const auto handle = [this](const auto& request, auto& response) { state->Handle(request, response); };
  server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle)).set_keep_alive_max_count(1);
  state->address =
      (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(server.bind_to_any_port("127.0.0.1"));
  // The port is bound before the thread starts, so the address is known by then. Waiting until the
  // server runs keeps an early destructor from calling stop before there is anything to stop.
  state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);
}

ScriptedServer::~ScriptedServer() {
  // Set before the join, which would otherwise wait on a stalled answer for as long as its client
  // stays connected.
  state->stopping = true;
  state->server->stop();
  state->thread.join();
}

std::string ScriptedServer::Serve(const std::string& path, Answer answer) {
  const std::scoped_lock lock(state->mutex);
  state->answers[path] = std::move(answer);
  return Url(path);
}

std::string ScriptedServer::Url(const std::string& path) const { return state->address + path; }

std::vector<ScriptedServer::Request> ScriptedServer::Requests(const std::string& path) const {
  const std::scoped_lock lock(state->mutex);
  // A path that was never requested gets an empty entry here, and so gives an empty list.
  return state->requests[path];
}

bool RunUntilAnswered(const std::function<bool()>& condition) {
  // The condition is tested before the first frame, so one that already holds runs none. The limit
  // is 30 seconds of real time.
  for (const auto end = std::chrono::steady_clock::now() + 30s; !condition(); RunFrames()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

void SettleRequests() {
  int quietFrames = 0;
  // Four checks in a row must find nothing in flight, which puts three RunFrames calls between
  // them; a new request starts the count again.
  RunUntilAnswered([&] { return (quietFrames = engine::HttpRequestsInFlight() > 0 ? 0 : quietFrames + 1) > 3; });
}

}  // namespace test
