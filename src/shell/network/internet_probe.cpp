#include "shell/network/internet_probe.h"

#include "platform/engine/host/screen.h"
#include "platform/services/device.h"
#include "platform/services/http_client.h"

namespace kelvor {
namespace {

constexpr float kTimeoutSeconds = 5;
// The server paces probes by its answers. A refused connection or another host answers at once, and without
// this floor would be asked again in every physics step.
constexpr float kLeastSecondsBetweenProbes = 2;

}  // namespace

Routine InternetProbe::CheckInternetConnection(std::function<void(bool)> callback) const {
  const HttpResponse response = co_await Fetch(probeAddress, kTimeoutSeconds);
  callback(response.Ok() || IsNetworkAvailable());
}

bool InternetProbe::IsNetworkAvailable() const { return Use<Device>().IsNetworkAvailable(); }

void ContinuousInternetProbe::OnStart() { Use<Screen>().neverSleep = true; }

void ContinuousInternetProbe::OnFixedStep() {
  if (IsChecking()) return;
  pause_ = Delay(kLeastSecondsBetweenProbes, [] {});
  probe_ = StartRoutine(CheckInternetConnection([this](bool online) { IsInternetAvailable = online; }));
}

}  // namespace kelvor
