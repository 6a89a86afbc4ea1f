// Shaker: one seeded run of random input over the shipped scenes, on a fresh data folder.
#pragma once

#include <map>
#include <memory>

#include "app/headless/headless_app.h"
#include "platform/engine/values/random.h"
#include "server/memory/memory_server.h"
#include "shake/chip_audit.h"
#include "support/bench/temp_folder.h"

namespace kelvor::test {

// It taps, drags, types, pauses, restarts and breaks services, and now and then proves that it can still get
// back to a working lobby. Whatever goes wrong throws.
class Shaker {
 public:
  explicit Shaker(std::uint64_t seed);
  ~Shaker();

  void Run(double seconds);
  double Seconds() const { return static_cast<double>(frames_) * Driver::kFrameSeconds; }
  std::string Summary() const;
  // Null between two launches.
  HeadlessApp* App() { return app_.get(); }

 private:
  void Launch();
  void AfterEachFrame();
  bool Chance(float share) { return random_.Between(0, 1) < share; }
  Vec2 AnyPoint() { return {random_.Between(-560, 560), random_.Between(-980, 980)}; }

  void Rattle();
  void PlayOn();
  void TapAnyControl();
  void DragACard(bool letGo);
  void BreakOrMendAService();
  void MendServices();
  void FindTheLobby();
  bool IsReachable(const Ref<Node>& node);
  bool TapFirstOf(std::initializer_list<const char*> names);

  Random random_;
  TempFolder data_;
  std::shared_ptr<server::MemoryServer> server_;
  ChipAudit chips_;
  std::unique_ptr<HeadlessApp> app_;
  long frames_ = 0;
  int launches_ = 0;
  bool playsWell_ = false;
  std::map<std::string, long> framesByScene_;
};

}  // namespace kelvor::test
