#include "drivers/net/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace kelvor {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr float kLongestTimeoutSeconds = 600;
// A transfer gets one read a frame, so the buffer sets its top speed.
constexpr long kBufferBytes = 256 << 10;
constexpr int kFirstErrorStatus = 400;
// Connections to one server, open at once and kept for later requests.
constexpr long kMostConnections = 2;

// curl would guess a missing scheme, and stop reading at a zero byte.
bool IsWebAddress(const std::string& url) {
  return (curl_strnequal(url.c_str(), "http://", 7) || curl_strnequal(url.c_str(), "https://", 8)) &&
         url.find('\0') == std::string::npos;
}

// Giving curl a list replaces the player's own, so that one is carried along.
std::string HostsWithoutProxy() {
  const char* own = std::getenv("no_proxy");
  if (!own) own = std::getenv("NO_PROXY");
  const std::string others = own ? own : "";
  return others == "*" ? others : "localhost,127.0.0.0/8,::1," + others;
}

}  // namespace

class CurlHttpClient::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, Callback<HttpResponse> done)
      : multi_(multi), mostBytes_(request.mostBytes), done_(std::move(done)) {
    if (!IsWebAddress(request.url)) {
      Fail("Not an http or https address");
    } else if (easy_ = curl_easy_init(); !easy_ || !Start(request)) {
      Fail("Cannot start the request");
    }
  }
  ~Transfer() {
    if (!easy_) return;
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool IsWanted() const { return static_cast<bool>(done_); }
  bool IsFinished() const { return finished_; }
  void Answer() { done_(std::move(response_)); }

  void Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (status == 0 || status >= kFirstErrorStatus) response_.error = "HTTP " + std::to_string(status);
    finished_ = true;
  }

 private:
  bool Start(const HttpRequest& request) {
    const auto set = [&](CURLoption option, auto value) {
      return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    };
    // Zero would mean no limit.
    const float seconds = std::max(0.001f, std::min(request.timeoutSeconds, kLongestTimeoutSeconds));
    return set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PRIVATE, this) &&
           set(CURLOPT_PROTOCOLS_STR, kProtocols) && set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) &&
           set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMostRedirects) &&
           set(CURLOPT_TIMEOUT_MS, static_cast<long>(seconds * 1000)) &&
           set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str()) && set(CURLOPT_USERAGENT, "Kelvor") &&
           set(CURLOPT_BUFFERSIZE, kBufferBytes) && set(CURLOPT_NOSIGNAL, 1L) &&
           // Without this, ending a request waits for its name lookup.
           set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &Receive) &&
           set(CURLOPT_WRITEDATA, this) && curl_multi_add_handle(multi_, easy_) == CURLM_OK;
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    if (count > transfer.mostBytes_ - transfer.response_.body.size()) return 0;
    transfer.response_.body.append(bytes, count);
    return count;
  }

  void Fail(std::string error) {
    response_ = {.error = std::move(error)};
    finished_ = true;
  }

  CURLM* multi_;
  CURL* easy_ = nullptr;
  std::size_t mostBytes_;
  Callback<HttpResponse> done_;
  HttpResponse response_;
  bool finished_ = false;
};

CurlHttpClient::CurlHttpClient() {
  // Never undone: an abandoned name lookup may still be running when the client goes.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi_) throw std::runtime_error("Cannot start the HTTP client");
  // The game asks one server for a few things at a time: more requests than this wait for a connection,
  // rather than each opening one that the server must hold.
  curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMostConnections);
  curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kMostConnections);
}

CurlHttpClient::~CurlHttpClient() {
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

void CurlHttpClient::Get(HttpRequest request, Callback<HttpResponse> done) {
  transfers_.push_back(std::make_unique<Transfer>(multi_, request, std::move(done)));
}

void CurlHttpClient::Pump() {
  std::erase_if(transfers_, [](const auto& transfer) { return !transfer->IsWanted(); });
  if (transfers_.empty()) return;

  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Finish(message->data.result);
  }

  // Taken out first, since an answer may well ask again.
  std::vector<std::unique_ptr<Transfer>> finished;
  for (auto& transfer : transfers_) {
    if (transfer->IsFinished()) finished.push_back(std::move(transfer));
  }
  std::erase(transfers_, nullptr);
  for (const auto& transfer : finished) transfer->Answer();
}

}  // namespace kelvor
