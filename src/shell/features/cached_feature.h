// What the hub's sub-managers share: a current record, its cache file, and the picture that goes with it.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/log.h"
#include "platform/engine/scene/component.h"
#include "platform/services/picture_download.h"
#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"
#include "shell/features/cached_records.h"
#include "shell/features/saf_manager.h"

namespace kelvor::StandaloneFeatrues {

template <class Record>
class CachedFeature : public Component {
 public:
  // The cache file. While it is empty there is none to read and none can be written.
  std::string SessionDataLocation;

 protected:
  void LocateCache(const char* nameEnding) {
    try {
      SessionDataLocation = DataFile(SAFManager::instance()->SavedFileName + nameEnding);
    } catch (const std::invalid_argument& error) {
      Log::Error(error.what());
    }
  }

  // Hands the record to SavedFiles, which keeps it, for reads too, until it is on disk.
  void SaveGamedata() const {
    Log::Info("saving GameData");
    if (SessionDataLocation.empty()) {
      Log::Error("The record has no cache file");
      return;
    }
    Use<SavedFiles>().Write(SessionDataLocation, nrbf::Write(current_.value()));
  }

  // A damaged file is set aside and counts as absent. So does one that cannot be read now, which is left as
  // it is: the record is only a copy of what the server sent.
  virtual std::optional<Record> LoadGameData() const {
    if (SessionDataLocation.empty()) return std::nullopt;
    try {
      return LoadOrSetAside(SessionDataLocation,
                            [](const std::string& bytes) { return nrbf::Read<Record>(bytes); });
    } catch (const UnreadableFile& error) {
      Log::Error(error.what());
      return std::nullopt;
    }
  }

  // False, with the current record left as it is, where there is no cached one.
  bool RestoreCached() {
    std::optional<Record> cached = LoadGameData();
    if (!cached) return false;
    current_ = std::move(cached);
    return true;
  }

  Record& CurrentOrNew() { return current_ ? *current_ : current_.emplace(); }

  // Downloads the current record's picture and caches the two together. Where that fails, the cached record
  // and its picture take their place; the picture handed over is none where there is no such picture.
  void LoadPicture(std::function<void(Sprite, bool isFresh)> handOver) {
    const auto onAnswer = [this, handOver](DownloadedPicture picture) {
      if (picture.sprite) {
        CurrentOrNew().ImageBytes = nrbf::Bytes{PngOf(picture)};
        SaveGamedata();
        handOver(picture.sprite, true);
        return;
      }
      Log::Info(picture.error);
      current_ = LoadGameData();
      const bool hasPicture = current_ && current_->ImageBytes && !current_->ImageBytes->data.empty();
      handOver(hasPicture ? Use<PictureCodec>().Decode(current_->ImageBytes->data) : nullptr, false);
    };
    DownloadPicture(CurrentOrNew().ImageUrl.value_or(""), {this, onAnswer},
                    static_cast<float>(SAFManager::instance()->requestTimeout));
  }

  std::optional<Record> current_ = Record{};
};

}  // namespace kelvor::StandaloneFeatrues
