// InternetCheckerV2: the internet flag that the login panel reads.
#pragma once

#include "platform/engine/core/single_instance.h"
#include "shell/network/internet_probe.h"

namespace kelvor {

class InternetCheckerV2 : public ContinuousInternetProbe, public SingleInstance<InternetCheckerV2> {
  void OnStart() override {
    ContinuousInternetProbe::OnStart();
    ClaimInstance();
  }
};

}  // namespace kelvor
