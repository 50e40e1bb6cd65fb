#pragma once

#include <curl/curl.h>

#include <chrono>

#include "engine/platform/http.h"

namespace desktop {

/// One request in libcurl's hands. Private to `CurlHttp`, and after its construction to the network thread.
class CurlTransfer {
 public:
  CurlTransfer(engine::Http::TransferId id, engine::HttpRequest request) : id(id), request(std::move(request)) {}
  CurlTransfer(const CurlTransfer&) = delete;
  ~CurlTransfer();

  static CurlTransfer& Of(CURL* handle);
  engine::Http::TransferId Id() const { return id; }

  void Begin(CURLM* transfers);
  void EndWith(CURLcode result);
  void Cancel() { End(engine::HttpOutcome::Cancelled, "The request was cancelled."); }
  void EndIfStalled();
  bool HasEnded() const { return ended; }
  /// Hands the response to the request's owner.
  void Report();

 private:
  using Clock = std::chrono::steady_clock;

  void SetMessage();
  void SetPolicy();
  /// The first end is the one that counts.
  void End(engine::HttpOutcome outcome, std::string error);
  void Detach();
  void TakeHeaderLine(std::string_view line);
  void TakeBody(std::string_view piece);

  template <void (CurlTransfer::*Take)(std::string_view)>
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);

  engine::Http::TransferId id;
  engine::HttpRequest request;
  engine::HttpResponse response;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headerLines = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  int64_t received = 0;
  Clock::time_point lastMovement;
  bool ended = false;
};

}  // namespace desktop
