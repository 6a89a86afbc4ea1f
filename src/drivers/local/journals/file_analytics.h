// Analytics that stay on the device, in "analytics.jsonl". The device id is random and says nothing about it.
#pragma once

#include <mutex>

#include "drivers/local/journals/journal.h"

namespace kelvor {

class FileAnalytics final : public AnalyticsService {
 public:
  FileAnalytics();

  void CheckDependencies(SharedCallback<DependencyStatus> done) override;
  std::string DeviceId() const override { return deviceId_; }
  void SetUserId(const std::string& id) override;
  void LogEvent(const std::string& name, const EventParameters& parameters) override;

 private:
  const std::string deviceId_;
  Journal journal_{"analytics.jsonl"};
  std::mutex mutex_;
  std::string userId_;
};

}  // namespace kelvor
