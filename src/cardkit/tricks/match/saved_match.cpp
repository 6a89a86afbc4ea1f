/*
 * Writes a match record to its file, and reads it back only if it fits the seats at the table.
 * Decoding and RecordCheck both run inside the loader's callback, so a record that breaks a rule
 * fails there by an exception, just as unreadable bytes do.
 */
#include "cardkit/tricks/match/saved_match.h"

#include "platform/engine/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"

namespace kelvor::MORLAK_KIT {
namespace {

// A record that decodes but cannot be played on would otherwise break the table at every start.
class RecordCheck {
 public:
  explicit RecordCheck(const Seats& seats) : seats_(seats) {}

  void Run(IGameData* record) const {
    Require(record, "it holds no record");
    for (const auto& [seat, held] : record->NonPlayedCards()) CheckHand(seat, held.get());
    for (const SharedRound& round : record->PreviousRoundData()) CheckRound(round.get());
    // Having no running round is accepted. One that exists must pass the same check as the
    // finished rounds.
    if (const SharedRound& round = record->CurrentRoundData()) {
      CheckRound(round.get());
      // At a table of four, a running round may hold up to three hands. With four, no seat would
      // be left to play.
      Require(round->playedCards.size() < seats_.size(), "its running round is over");
    }
    const BySeat<int>& calls = record->AllPlayerCallsInLastGame();
    // No calls at all is accepted. Once there is one, every seat that is an IPlayerCall needs its
    // own: calls for seats 0 to 2 fail at a calling seat 3.
    for (int seat = 0; !calls.empty() && seat < std::ssize(seats_); ++seat) {
      Require(calls.contains(seat) || !seats_[seat]->As<IPlayerCall>(), "a call is missing");
    }
  }

 private:
  // The first failure ends the whole check, so later lines may use a pointer that was tested
  // before them.
  static void Require(bool holds, const char* complaint) {
    if (!holds) throw std::runtime_error(complaint);
  }

  void CheckSeat(int seat) const {
    Require(seat >= 0 && seat < std::ssize(seats_), "it names an unknown seat");
  }

  void CheckHand(int seat, const CardList* cards) const {
    CheckSeat(seat);
    Require(cards, "a hand is missing");
    for (const SharedCard& card : *cards) {
      Require(card != nullptr, "a card is missing");
      RankText(card->Value());  // throws for a value that is no card's
    }
  }

  void CheckRound(const RoundData* round) const {
    Require(round, "a round is missing");
    CheckSeat(round->winnerPlayerIndex);
    for (const auto& [seat, cards] : round->playedCards) CheckHand(seat, &cards);
  }

  // Only a reference, so a check must not outlive the list of seats.
  const Seats& seats_;
};

}  // namespace

void WriteSavedMatch(const std::string& path, const std::shared_ptr<IGameData>& record,
                     const nrbf::Subtypes& classes) {
  Use<SavedFiles>().Write(path, nrbf::Write(record, classes));
}

std::shared_ptr<IGameData> ReadSavedMatch(const std::string& path, const nrbf::Subtypes& classes,
                                          const Seats& seats) {
  Log::Info("Trying to read previously saved game data");
  const auto record = LoadOrSetAside(path, [&](const std::string& bytes) {
    auto read = nrbf::Read<std::shared_ptr<IGameData>>(bytes, classes);
    RecordCheck(seats).Run(read.get());
    return read;
  });
  if (record) {
    Log::Info("Previously saved gamedata found and restored");
    // Run has already refused an empty record, so a null result from this function means that
    // there is no match to resume.
    return *record;
  }
  Log::Info("No previously saved game data found. It will be a fresh start");
  return nullptr;
}

}  // namespace kelvor::MORLAK_KIT
