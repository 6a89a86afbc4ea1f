#include "app/scenes/classic/classic.h"
#include "app/theme/widgets.h"
#include "cardkit/cards/card_visual.h"
#include "classic/board/m3_frame.h"
#include "classic/cards/m3_deck.h"
#include "classic/ui/m3_mask.h"

namespace kelvor::scenes {
namespace {

using namespace Match3;
using namespace theme;

// In canvas units.
constexpr Vec2 kCellPitch{142, 188};
constexpr float kCardWidth = 130;
constexpr Vec2 kBoardSize = kCellPitch * Vec2{M3Globals::MAX_ROWS_IN_TABLE, M3Globals::MAX_COLUMN_IN_TABLE};
constexpr float kBoardY = 6;
// The game gives cards and frames fixed scales, so the board is magnified to get these sizes.
constexpr float kZoom = kCardWidth / (MORLAK_KIT::kCardSize.x * M3Globals::CARD_SIZE);
constexpr Vec2 kFrameSize = kCellPitch / (kZoom * M3Globals::FRAME_SIZE);

Image& AddFill(Node& frame, std::string name, std::string_view art, Color color) {
  Image& image = frame.AddChild(std::move(name)).Stretched().Add<Image>(Art(art), color);
  image.fillMethod = FillMethod::Clockwise;
  image.fillAmount = 0;
  return image;
}

// The drop areas leave no gaps, in which a drop would go to another cell than the one that glows.
void BuildFrame(Node& frame) {
  frame.SetSizeDelta(kFrameSize).Add<Image>(Art("table/classic_cell"));
  frame.Add<M3Frame>();
  // The card hides all but its rim.
  AddFill(frame, "line fill", "cards/face", Color::Hex(0xffb020));
  AddFill(frame, "glow", "table/classic_glow", kWhite);
}

Node& AddMagnified(Node& table, std::string name) {
  return table.AddChild(std::move(name)).At(0, kBoardY).SetSizeDelta(kBoardSize / kZoom).SetScale(kZoom);
}

}  // namespace

Node& AddClassicBoard(Node& table) {
  Node& object = AddMagnified(table, "board");
  object.Add<M3FrameBuilder>().FrameFab = BuildFrame;
  auto& board = object.Add<M3Table>();
  board.frameParentTrans = object;
  Node& seats = table.AddChild("seats").Stretched();
  board.cardParentTrans = AddMagnified(table, "board cards");
  AddMagnified(table, "deck").Add<M3Deck>();

  // Only the board is dimmed, so that the score can be seen to grow.
  Node& mask = AddRounded(table, "mask", kBoardSize + Vec2{12, 12}, kDeepClaret.WithAlpha(0.74f), 18).node();
  mask.At(0, kBoardY).Add<Canvas>(M3Globals::MASK_SORT_LAYER, M3Globals::MASK_SORT_INDEX);
  mask.Add<CanvasGroup>();
  mask.Add<M3Mask>();
  return seats;
}

}  // namespace kelvor::scenes
