#include "engine/engine.h"
#include "framework/core/core.h"
#include "framework/threading/thread_utility.h"
#include "framework/web/file_download_request.h"
#include "framework/web/http_task.h"
#include "framework/web/web_request.h"
#include "support/online_fixture.h"

namespace {

using namespace Halvory;
using namespace Halvory::Web;
using test::ScriptedServer;

class Requests : public test::OnlineFixture {
 protected:
  Requests() { Core::Initialize(); }

  /// Sends the request and notes its events, in capitals when they come on the main thread.
  WebResponse Run(const std::shared_ptr<WebRequest>& request) {
    journal.clear();
    request->Succeeded.AddPermanent(Note('s'));
    request->Failed.AddPermanent(Note('f'));
    request->Executed.AddPermanent(Note('e'));
    request->Send(Note('c'));
    test::SettleRequests();
    return *request->Response();
  }

  std::shared_ptr<FileDownloadRequest> Download(const std::string& url, int timeout = 0, const char* path = "in/file") {
    journal.clear();
    const auto request = FileDownloadRequest::Create(url, path, Utility::TargetDirectory::PersistentDataPath, timeout);
    request->DispatchEventsInMainThread = true;
    request->OverwriteIfExists = overwrite;
    request->Succeded.AddPermanent(Note('s'));
    request->Failed.AddPermanent(Note('f'));
    request->Executed.AddPermanent(Note('e'));
    request->StartDownload();
    return request;
  }

  std::function<void()> Note(char letter) {
    return [this, letter] { journal += ThreadUtility::IsMainThread() ? std::toupper(letter) : letter; };
  }

  std::string journal;
  bool overwrite = true;
};

TEST_F(Requests, APostCarriesItsJsonAndHeaders) {
  const auto request =
      WebRequest::Create(server.Serve("/api", {"\xEF\xBB\xBFthanks"}),
                         JsonPayload::CreatePostFromObject(std::map<std::string, std::string>{{"k", "é"}}));
  request->SetRequestHeader("User-Agent", "test");
  request->SetRequestHeader("If-Modified-Since", "2024-12-31T23:59:00");
  request->SetRequestHeader("Content-Length", "1");
  request->Authorization = "Bearer 1";
  request->DispatchEventsInMainThread = true;
  const WebResponse response = Run(request);
  EXPECT_EQ(journal, "SEC");
  EXPECT_EQ(response.Text(), "thanks");
  EXPECT_EQ(request->GetResponseHeader("content-type"), "text/plain");

  auto got = server.Requests("/api").at(0);
  EXPECT_EQ(got.headers["If-Modified-Since"], "Tue, 31 Dec 2024 23:59:00 GMT");
  EXPECT_EQ(got.method + got.body, R"(POST{"k":"é"})");
  EXPECT_EQ(got.headers["Content-Type"] + got.headers["User-Agent"] + got.headers["Authorization"],
            "application/jsontestBearer 1");
}

TEST_F(Requests, ASentRequestsTaskCompletesOnTheMainThread) {
  const auto task = SendAsync({.url = server.Serve("/task", {"done"})});
  task.ContinueWith([note = Note('c')](const auto&) { note(); });
  EXPECT_FALSE(task.IsCompleted());
  test::SettleRequests();
  EXPECT_EQ(journal, "C");
  EXPECT_EQ(task.Result().status, 200);
  EXPECT_EQ(task.Result().body, "done");
}

TEST_F(Requests, AnErrorStatusFailsWithItsCodeAndBody) {
  const auto response =
      Run(WebRequest::Create(server.Url("/no"), UrlEncodedPayload::CreateFromDictionary({{"a", "x y"}, {"b", "&é"}})));
  EXPECT_EQ(journal, "fec");
  EXPECT_EQ(response.code, 404);
  EXPECT_EQ(response.Text(), "missing");
  EXPECT_TRUE(response.message);
  EXPECT_EQ(server.Requests("/no").at(0).target, "/no?a=x%20y&b=%26%C3%A9");
}

TEST_F(Requests, BrokenAndUnsafeAnswersFail) {
  ScriptedServer untrusted(ScriptedServer::Security::SelfSigned);
  const std::pair<std::string, const char*> cases[] = {
      {server.Serve("/stall", {.body = "abcd", .delivery = Delivery::Stall}), "timed out"},
      {server.Serve("/cut", {.body = "abcd", .delivery = Delivery::Cut}), "closed"},
      {server.Serve("/huge", {std::string(5 << 20, 'x')}), "too large"},
      {server.Serve("/file", {.status = 302, .location = "file://" + setup.data.Write("secret", "x")}), "file"},
      {untrusted.Serve("/", {"x"}), "certificate"},
  };
  for (const auto& [url, reason] : cases) {
    const auto request = WebRequest::Create(url);
    if (url.ends_with("stall")) request->Timeout = 300;
    const WebResponse response = Run(request);
    EXPECT_EQ(journal, "fec") << url;
    EXPECT_EQ(response.Text(), std::nullopt);
    EXPECT_NE(response.message.value_or("").find(reason), std::string::npos) << response.message.value_or("");
  }
  EXPECT_TRUE(untrusted.Requests("/").empty());
}

TEST_F(Requests, UnsafeAddressesAndHeadersAreRefused) {
  for (const char* url : {"file:///etc/passwd", "ftp://host/x", "nonsense", "http://", "http://host/\r\nX: y"}) {
    EXPECT_THROW(WebRequest::Create(url)->Send(), std::invalid_argument) << url;
  }
  const auto request = WebRequest::Create(server.Url("/"));
  EXPECT_THROW(request->SetRequestHeader("A", "b\r\nC: d"), ArgumentError);
  request->Authorization = "x\nHost: elsewhere";
  EXPECT_THROW(request->Send(), std::invalid_argument);
}

TEST_F(Requests, AnAbortFailsTheRequestAndQuittingDropsIt) {
  const std::string url = server.Serve("/stall", {.body = "abcd", .delivery = Delivery::Stall});
  const auto aborted = WebRequest::Create(url);
  aborted->Send();
  aborted->Abort();
  test::SettleRequests();
  EXPECT_EQ(aborted->Response()->message, "The request was cancelled.");

  const std::weak_ptr<FileDownloadRequest> dropped = Download(url, INT32_MAX);
  bool underWay = false;
  dropped.lock()->DownloadProgressChangedTo.AddPermanent([&](float) { underWay = true; });
  ASSERT_TRUE(test::RunUntilAnswered([&] { return underWay; }));
  engine::Engine::Shutdown();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(journal, "");
}

TEST_F(Requests, SteadyProgressOutlastsTheTimeOut) {
  const std::string body(30, 'x');
  const auto request = Download(
      server.Serve("/go",
                   {.status = 302, .location = server.Serve("/slow", {.body = body, .delivery = Delivery::Trickle})}),
      1000);
  std::vector<float> progress;
  request->DownloadProgressChangedTo.AddPermanent([&](float value) { progress.push_back(value); });
  test::SettleRequests();
  EXPECT_EQ(journal, "SE");
  EXPECT_EQ(setup.data.Read("in/file"), body);
  EXPECT_TRUE(progress.size() > 1 && std::ranges::is_sorted(progress) && progress.back() == 1);

  overwrite = false;
  EXPECT_EQ(Download(server.Url("/slow"))->StatusCode(), 102);
  EXPECT_EQ(journal, "FE");
}

TEST_F(Requests, AFailedDownloadTellsWhy) {
  const std::string stall = server.Serve("/stall", {.body = "abcd", .delivery = Delivery::Stall});
  const std::string whole = server.Serve("/whole", {"abcd"});
  const std::tuple<std::string, int, const char*, int> cases[] = {
      {server.Url("/no"), 0, "file", 400},
      {server.Serve("/busy", {.status = 503}), 0, "file", 500},
      {server.Serve("/cut", {.body = "abcd", .delivery = Delivery::Cut}), 0, "file", 1},
      {stall, 200, "file", 2},
      {"nonsense", 0, "file", 100},
      {whole, 0, "file/under a file", 100},
      {whole, 0, "/dev/full", 101},
  };
  for (const auto& [url, timeout, path, status] : cases) {
    const auto request = Download(url, timeout, path);
    test::SettleRequests();
    EXPECT_EQ(request->StatusCode(), status) << url << request->Error();
    EXPECT_EQ(journal, "FE");
  }

  const auto cancelled = Download(stall);
  cancelled->CancelDownload();
  test::SettleRequests();
  EXPECT_EQ(cancelled->StatusCode(), 401);
}

}  // namespace
