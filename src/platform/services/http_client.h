// HTTP GET requests. Reached as Use<HttpClient>().
#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/core/service.h"
#include "platform/engine/time/routine.h"

namespace kelvor {

struct HttpRequest {
  std::string url;  // http or https only, also after redirects
  float timeoutSeconds = 10;
  std::size_t mostBytes = 4 << 20;
};

struct HttpResponse {
  int status = 0;  // 0 where no answer came
  std::string body;
  std::string error;  // why not, for a network error and for a status of 400 or more

  bool Ok() const { return error.empty(); }
  bool IsNetworkError() const { return status == 0; }
};

class HttpClient : public Service {
 public:
  // Answers exactly once, in a later frame, unless the callback's owner is gone by then.
  virtual void Get(HttpRequest request, Callback<HttpResponse> done) = 0;
};

// const HttpResponse response = co_await Fetch(url, 5);
class Fetch final : public Wait {
 public:
  Fetch(std::string url, float timeoutSeconds) : request_{std::move(url), timeoutSeconds} {}
  HttpResponse await_resume() { return std::move(response_); }

 private:
  void Begin() override;

  HttpRequest request_;
  HttpResponse response_;
};

}  // namespace kelvor
