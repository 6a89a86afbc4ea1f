// Seat: one participant at the table: a name, a picture, a score, a turn ring and a hand that can be dragged.
// Who plays when, and what a move leads to, is up to the games.
#pragma once

#include <string>
#include <vector>

#include "table/board/board.h"

namespace kelvor::table {

enum class CardHolderAlignment { LEFT, RIGHT, TOP, BOTTOM, NULL_ALIGNMENT };

class Seat : public Component {
 public:
  static constexpr float kTurnSeconds = 30;
  static constexpr float kHolderSideOffset = 165;
  static constexpr float kHolderStackOffset = 198;

  // Mirrored by the LEFT alignment; optional.
  Ref<Node> m_BgRT;
  Ref<Text> m_NameText;
  Ref<Image> m_ProfilePic;
  // The turn ring, and its colour over the turn. Without stops it keeps its colour.
  Ref<Image> m_LoadingPic;
  ColorRamp m_LoadingGradient;
  Ref<Text> m_ScoreText;
  Ref<Node> m_CardHolderTrans;
  std::vector<Ref<Node>> m_All4CardAnchors;
  table::CardHolderAlignment m_CardHolderAlignment = table::CardHolderAlignment::NULL_ALIGNMENT;

  // Whether the hand takes drags at this moment.
  bool canMoveCard = false;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name);
  const Sprite& ProfileSprite() const { return m_profileSprite; }
  // Without a picture the one that the scene put there shows.
  void SetProfileSprite(Sprite sprite);
  int Score() const { return m_Score; }
  void SetScore(int score);
  table::CardHolderAlignment CardHolderAlignment() const { return m_CardHolderAlignment; }
  void SetCardHolderAlignment(table::CardHolderAlignment alignment);

  // The turn ring. A stopped one never expires.

  void StartTurnRing(Action expired, Ease ease = Ease::Linear);
  void PauseTurnRing() { loadingPicTweener.Pause(); }
  void StopTurnRing();

  // The hand, in the order in which the cards came.

  std::vector<Ref<CardData>> GetCards() const { return m_AllCards; }
  Ref<CardData> GetCardByHolderIndex(int index) const;
  // A new card grows in on an anchor.
  CardData& DealCard(int anchorIndex, rules::Card card, bool faceDown);
  // Takes a card that is being played out of the hand and ends the drag input. Answers its anchor's index.
  int TakeFromHand(CardData& card);
  // A played card comes back from wherever it lies.
  void ReturnToHand(CardData& card, int anchorIndex, float seconds, Action arrived);
  // Gives every card the disabled look, or takes it away.
  void ToggleOverlay(bool enable);

  // Drag and drop.

  // Lets the cards now in the hand be dragged while canMoveCard is set. `dropped` is told of the first drop
  // on the board that is accepted; after any other the card glides back.
  void AwaitDrop(Board& board, std::function<void(Move)> dropped);
  // Ends the drag input and sends every card back to its anchor.
  void RestHand(Board& board);

 protected:
  void OnWake() override;

  virtual void OnDragStarted() {}
  virtual bool AcceptsDrop(const Cell&) const { return true; }
  // After a refused card is back on its anchor, or once an accepted move has been handed on.
  virtual void OnDragEnded(bool /*isInsideBoard*/, bool /*accepted*/) {}

  std::vector<Ref<CardData>> m_AllCards;

 private:
  void OnCardDragStart(CardData& card);
  void OnCardDrag(CardData& card, Board& board);
  void OnCardDragEnd(CardData& card, Board& board, std::function<void(Move)> dropped);
  void ClearHandListeners();

  Sprite m_profileSprite;
  Sprite placeholder_;
  std::string m_Name;
  int m_Score = 0;
  Tween loadingPicTweener;
  Tween scorePunch_;
  Ref<CardData> dragged_;
};

// What a seat shows of a longer name: its leading run of letters, digits, underscores and hyphens.
std::string ShortName(std::string_view name);

}  // namespace kelvor::table
