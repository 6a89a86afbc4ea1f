/*
 * Starts the request behind a co_await of Fetch, storing the answer before Finish so that
 * await_resume can move it out.
 */
#include "platform/services/http_client.h"

namespace kelvor {

void Fetch::Begin() {
  Use<HttpClient>().Get(request_, {this, [this](HttpResponse response) {
                                     response_ = std::move(response);
                                     Finish();
                                   }});
}

}  // namespace kelvor
