// The table that the games share: felt, board, seats, cards, mask and notices.
#pragma once

#include "app/scenes/cards/rules_window.h"
#include "table/seat/seat.h"
#include "table/ui/table_ui.h"

namespace kelvor::scenes {

// From the top of the safe area to the felt's lower edge. What lies below is each game's own.
inline constexpr float kTableBottom = 1480;
// What a game keeps below the felt is at most this tall, a gap below it, so that a notice fits between it
// and a banner.
inline constexpr float kBelowTableHeight = 164;
// Puts the object, at most kBelowTableHeight tall, at the top of that room, `x` from the middle.
Node& BelowTable(Node& node, float x = 0);
// A cell at scale 1, and the scale at which the board shows its cells and cards.
inline constexpr Vec2 kCellLook{127, 165};
inline constexpr float kBoardScale = 0.93f;

// The scene's card builder, with cards that carry table::CardData and the store's back.
void AddTableCards(Node& root);

// The cell's well, highlight, frame, shine and hidden label.
void AddCellLook(Node& object, table::Cell& cell);
// A frame around a card on a cell or an anchor.
Image& AddCardFrame(Node& parent, std::string name, Color color);

struct TableLook {
  // Centred on the board.
  Node& table;
  // For the seats' objects: under the board's cards, so that a played card flies over both.
  Node& seats;
  Node& notices;
};
// The felt, the mask and all of the board's fields but its cell template.
TableLook AddTable(Node& area, table::Board& board);

// The near seat is the local player's: its anchors are "hand 0" to "hand 3", its score "player score".
enum class SeatSide { Near, Far };
// Places the seat's own object, which is a child of TableLook::seats, and sets its fields.
void AddSeatLook(table::Seat& seat, SeatSide side);

// The notices, the hidden score card and the rules panel.
RulesWindow AddTableUI(Node& root, const TableLook& look, table::TableUI& ui);

}  // namespace kelvor::scenes
