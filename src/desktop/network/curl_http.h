#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/http.h"
#include "engine/scene/ref.h"

namespace desktop {

class CurlTransfer;

/// HTTP through libcurl. One thread serves all transfers; it starts with the first and ends when the engine shuts down.
class CurlHttp : public engine::Http, public engine::Tracked {
 public:
  CurlHttp();
  ~CurlHttp() override;

  TransferId Start(engine::HttpRequest request) override;
  void Cancel(TransferId transfer) override;
  int RequestsInFlight() const override { return inFlight; }

 private:
  using Transfers = std::vector<std::unique_ptr<CurlTransfer>>;

  /// Drops every transfer without a word and ends the thread.
  void Stop();
  void Run();
  /// Takes up what other threads have asked for; false when that is to stop.
  bool TakeOrders(Transfers& running);
  void ReportEnded(Transfers& running);

  std::atomic<int> inFlight = 0;
  std::thread thread;
  /// libcurl's set of transfers.
  void* multi = nullptr;

  std::mutex mutex;
  TransferId lastId = 0;
  Transfers toStart;
  std::vector<TransferId> toCancel;
  bool stopped = false;
};

}  // namespace desktop
