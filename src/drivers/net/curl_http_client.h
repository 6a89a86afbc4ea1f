// CurlHttpClient: HTTP through libcurl, moved on a step in each frame without ever waiting.
#pragma once

#include <memory>
#include <vector>

#include "platform/services/http_client.h"

namespace kelvor {

// Connections are kept for later requests, two to a server at most. A body that is cut short or too large
// counts as no answer.
class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  void Get(HttpRequest request, Callback<HttpResponse> done) override;
  void Pump() override;

 private:
  class Transfer;

  void* multi_;  // CURLM
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace kelvor
