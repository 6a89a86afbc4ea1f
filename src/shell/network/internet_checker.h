// InternetChecker: the internet flag that matchmaking reads.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "shell/network/internet_probe.h"

namespace kelvor {

class InternetChecker : public ContinuousInternetProbe, public SingleInstance<InternetChecker> {
  void OnStart() override {
    ContinuousInternetProbe::OnStart();
    ClaimInstance();
  }
};

}  // namespace kelvor
