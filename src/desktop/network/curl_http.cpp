/*
 * Carries out HTTP requests on one network thread that alone drives libcurl's transfers. Callers
 * only leave orders in `toStart` and `toCancel` under the mutex and wake the thread. Each round
 * takes up the orders, lets libcurl work, reports what has ended and sleeps until there is more.
 * `Stop` ends the thread for good, and later starts are ignored.
 */
#include "desktop/network/curl_http.h"

#include "desktop/network/curl_library.h"
#include "desktop/network/curl_transfer.h"
#include "engine/engine.h"
#include "engine/support/console.h"

namespace desktop {
namespace {

/// How often stalled transfers are looked for. With nothing running, the thread sleeps until it is woken.
constexpr int BusyPollMs = 50;
constexpr int IdlePollMs = 3'600'000;

}  // namespace

CurlHttp::CurlHttp() { engine::Engine::ShuttingDown.Add(this, &CurlHttp::Stop); }

CurlHttp::~CurlHttp() { Stop(); }

// Gives 0 when nothing was started; real ids begin at 1. A missing library is reported from within
// this call, while other results arrive on the network thread.
CurlHttp::TransferId CurlHttp::Start(engine::HttpRequest request) {
  const CurlLibrary* curl = CurlLibrary::Get();
  if (!curl) {
    if (request.onDone) request.onDone({.error = "The network library cannot be loaded: " + CurlLibrary::Error()});
    return 0;
  }
  const std::scoped_lock lock(mutex);
  if (stopped) return 0;
  if (!multi) {
    multi = curl->multiInit();
    thread = std::thread(&CurlHttp::Run, this);
  }
  toStart.push_back(std::make_unique<CurlTransfer>(++lastId, std::move(request)));
  ++inFlight;
  // The thread may be in a long poll. A wakeup that comes before the poll is not lost, since it
  // makes the next poll return at once.
  curl->multiWakeup(multi);
  return lastId;
}

void CurlHttp::Cancel(TransferId transfer) {
  const std::scoped_lock lock(mutex);
  if (stopped || !multi) return;
  // An id that matches no running transfer has no effect. A cancelled transfer still reports to
  // its owner.
  toCancel.push_back(transfer);
  CurlLibrary::Get()->multiWakeup(multi);
}

void CurlHttp::Stop() {
  {
    const std::scoped_lock lock(mutex);
    if (std::exchange(stopped, true) || !multi) return;
    CurlLibrary::Get()->multiWakeup(multi);
  }
  // The mutex must be free by now, because the thread needs it to see `stopped`. Its running
  // transfers leave `multi` as it ends, which has to come before the cleanup.
  thread.join();
  toStart.clear();
  inFlight = 0;
  CurlLibrary::Get()->multiCleanup(multi);
}

void CurlHttp::Run() {
  const CurlLibrary& curl = *CurlLibrary::Get();
  Transfers running;
  while (TakeOrders(running)) {
    int count = 0;
    curl.multiPerform(multi, &count);
    while (const CURLMsg* message = curl.multiInfoRead(multi, &count)) {
      if (message->msg == CURLMSG_DONE) CurlTransfer::Of(message->easy_handle).EndWith(message->data.result);
    }
    ReportEnded(running);
    curl.multiPoll(multi, nullptr, 0, running.empty() ? IdlePollMs : BusyPollMs, nullptr);
  }
}

bool CurlHttp::TakeOrders(Transfers& running) {
  const std::scoped_lock lock(mutex);
  if (stopped) return false;
  // Starts come before cancels, so a request cancelled straight after its start is found among the
  // running ones.
  for (auto& transfer : std::exchange(toStart, {})) running.emplace_back(std::move(transfer))->Begin(multi);
  for (const auto& transfer : running) {
    if (std::ranges::count(toCancel, transfer->Id()) > 0) transfer->Cancel();
  }
  toCancel.clear();
  return true;
}

void CurlHttp::ReportEnded(Transfers& running) {
  for (auto& transfer : running) {
    transfer->EndIfStalled();
    if (!transfer->HasEnded()) continue;
    // Handlers run without the mutex and so may call `Start` or `Cancel`. An exception that left
    // this thread would end the whole process.
    try {
      transfer->Report();
    } catch (const std::exception& error) {
      engine::Console::Error(std::string("A request's handler failed: ") + error.what());
    }
    // Emptied entries stay in place until the loop is over, since erasing them here would upset
    // the iteration.
    transfer.reset();
    --inFlight;
  }
  std::erase(running, nullptr);
}

}  // namespace desktop
