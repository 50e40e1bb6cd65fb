/*
 * Takes one request through libcurl: `Begin` sets up an easy handle and adds it to the shared set,
 * callbacks gather the answer, and `Report` hands it over. Success, failure, stall, refusal and
 * cancelling all go through `End`, where the first outcome stays. Ending only marks the transfer;
 * the handle is released later by `Detach`, outside libcurl's callbacks.
 */
#include "desktop/network/curl_transfer.h"

#include "desktop/network/curl_library.h"

#include "engine/data/url.h"

namespace desktop {
namespace {

using engine::HttpOutcome;

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 20;
constexpr size_t MaxHeaders = 256;

/// Only a transfer's client makes transfers, and it does so once the library has loaded.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  // For text of blanks only, the search finds nothing and the whole length is removed. Below,
  // `npos + 1` wraps to 0, which again gives an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

CurlTransfer::~CurlTransfer() { Detach(); }

CurlTransfer& CurlTransfer::Of(CURL* handle) {
  void* transfer = nullptr;
  Curl().easyGetinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *static_cast<CurlTransfer*>(transfer);
}

void CurlTransfer::Begin(CURLM* transfers) {
  multi = transfers;
  // The stall clock starts here, so time spent connecting counts as well.
  lastMovement = Clock::now();
  easy = Curl().easyInit();
  // A failed start is an ended transfer like any other and reaches its owner by the usual route.
  if (!easy) return EndWith(CURLE_FAILED_INIT);
  // libcurl keeps this pointer for `Of` and the callbacks, so the object must stay at its address
  // until `Detach`.
  Curl().easySetopt(easy, CURLOPT_PRIVATE, this);
  Curl().easySetopt(easy, CURLOPT_ERRORBUFFER, errorText);
  Curl().easySetopt(easy, CURLOPT_HEADERFUNCTION, &Receive<&CurlTransfer::TakeHeaderLine>);
  Curl().easySetopt(easy, CURLOPT_HEADERDATA, this);
  Curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, &Receive<&CurlTransfer::TakeBody>);
  Curl().easySetopt(easy, CURLOPT_WRITEDATA, this);
  SetMessage();
  SetPolicy();
  if (Curl().multiAddHandle(multi, easy) != CURLM_OK) EndWith(CURLE_FAILED_INIT);
}

void CurlTransfer::SetMessage() {
  // libcurl refuses a blank in an address, which servers hand out nonetheless.
  std::string address;
  for (const char character : request.url) address += character == ' ' ? "%20" : std::string(1, character);
  // libcurl copies this string, so the local may go. It does not copy the body or the header list
  // below, which therefore live in members.
  Curl().easySetopt(easy, CURLOPT_URL, address.c_str());

  if (request.body || request.method == "POST") {
    // The explicit size lets a body contain zero bytes. A POST without a body sends size 0 and an
    // empty string, so libcurl does not look for data elsewhere.
    Curl().easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                      static_cast<curl_off_t>(request.body ? request.body->size() : 0));
    Curl().easySetopt(easy, CURLOPT_POSTFIELDS, request.body ? request.body->data() : "");
  }
  // HEAD needs its own option, or libcurl would wait for a body. Setting post fields turns a
  // request into a POST, so a GET with a body must have its method named again, as must PUT and
  // the like.
  if (request.method == "HEAD") {
    Curl().easySetopt(easy, CURLOPT_NOBODY, 1L);
  } else if (request.method != "POST" && (request.method != "GET" || request.body)) {
    Curl().easySetopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  for (const auto& [name, value] : request.headers) {
    // libcurl reads "Name;" as a header with an empty value, whereas "Name:" would remove the
    // header.
    headerLines = Curl().slistAppend(headerLines, (value.empty() ? name + ";" : name + ": " + value).c_str());
  }
  Curl().easySetopt(easy, CURLOPT_HTTPHEADER, headerLines);
}

void CurlTransfer::SetPolicy() {
  Curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, Protocols);
  // Redirects are held to the same protocols, so an answer cannot lead to a local file, for
  // example.
  Curl().easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
  Curl().easySetopt(easy, CURLOPT_FOLLOWLOCATION, static_cast<long>(request.followRedirects));
  Curl().easySetopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
  Curl().easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Zero means no limit to libcurl, and negative values are raised to it.
  Curl().easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(request.timeoutMs, 0)));
  // Keeps libcurl from using signals for its timeouts, which does not go together with threads.
  Curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Without this, ending a transfer waits for a name lookup that is still under way.
  Curl().easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
  if (request.decompress) Curl().easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  if (const auto url = engine::Url::Parse(request.url); url && url->IsLoopback()) {
    // Requests to this machine go direct, even when the environment names a proxy.
    Curl().easySetopt(easy, CURLOPT_NOPROXY, "*");
  }
}

// When a callback has refused the data, libcurl's write error arrives here too, but `End` keeps
// the earlier reason. The text in `errorText` is preferred as it is more specific than the general
// one for the code.
void CurlTransfer::EndWith(CURLcode result) {
  if (result == CURLE_OK) return End(HttpOutcome::Answered, {});
  End(result == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Failed,
      *errorText ? errorText : Curl().easyStrerror(result));
}

// Only header and body bytes that arrive move `lastMovement`. A limit of 0 or less turns the check
// off.
void CurlTransfer::EndIfStalled() {
  if (request.stallTimeoutMs > 0 && Clock::now() - lastMovement > std::chrono::milliseconds(request.stallTimeoutMs)) {
    End(HttpOutcome::TimedOut, "The server stopped sending.");
  }
}

void CurlTransfer::Report() {
  // libcurl lets go of the request before its handler runs and the response is moved away.
  Detach();
  if (request.onDone) request.onDone(std::move(response));
}

void CurlTransfer::End(HttpOutcome outcome, std::string error) {
  if (std::exchange(ended, true)) return;
  response.outcome = outcome;
  response.error = std::move(error);
}

// Called by both `Report` and the destructor; the second call finds null pointers, which libcurl's
// free functions accept. The handle leaves the set before it is freed, and the header list goes
// after the handle that uses it.
void CurlTransfer::Detach() {
  if (easy) Curl().multiRemoveHandle(multi, easy);
  Curl().easyCleanup(std::exchange(easy, nullptr));
  Curl().slistFreeAll(std::exchange(headerLines, nullptr));
}

void CurlTransfer::TakeHeaderLine(std::string_view line) {
  // Each redirect or interim answer brings its own status line. Starting over leaves only the last
  // answer's headers, so a 301 followed by a 200 keeps those of the 200.
  if (line.starts_with("HTTP/")) {
    long status = 0;
    Curl().easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.headers.clear();
  } else if (response.headers.size() == MaxHeaders) {
    End(HttpOutcome::Refused, "The answer has too many headers.");
  } else if (const size_t colon = line.find(':'); colon != line.npos) {
    response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
}

void CurlTransfer::TakeBody(std::string_view piece) {
  received += piece.size();
  // Checked before the piece is stored, so a body of exactly the limit passes and the piece that
  // crosses it is dropped. With decompression on, the unpacked bytes count.
  if (received > request.maxBodyBytes) return End(HttpOutcome::Refused, "The answer is too large.");
  if (!request.onBody) {
    response.body += piece;
  } else if (response.HasSuccessStatus()) {
    if (!request.onBody(piece)) return End(HttpOutcome::Refused, "The answer could not be stored.");
    curl_off_t total = 0;
    Curl().easyGetinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // libcurl gives -1 for an unknown length, which becomes 0 here.
    if (request.onProgress) request.onProgress(received, std::max<curl_off_t>(total, 0));
  }
}

// Turns a member function into the plain callback that libcurl takes. Exceptions stop here because
// they must not pass through C code. Once the transfer has ended, by a cancel for instance, the
// error value makes libcurl abort it.
template <void (CurlTransfer::*Take)(std::string_view)>
size_t CurlTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
  auto& self = *static_cast<CurlTransfer*>(transfer);
  self.lastMovement = Clock::now();
  try {
    if (!self.ended) (self.*Take)({bytes, size * count});
  } catch (const std::exception& error) {
    self.End(HttpOutcome::Refused, error.what());
  }
  return self.ended ? CURL_WRITEFUNC_ERROR : size * count;
}

}  // namespace desktop
