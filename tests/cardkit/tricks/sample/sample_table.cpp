// The scene of the sample game.
#include "app/scenes/cards/card_templates.h"
#include "app/theme/dialogs.h"
#include "cardkit/tricks/chat/emoji_panel.h"
#include "cardkit/tricks/sample/sample_game.h"
#include "platform/ui/layout.h"

namespace kelvor::test::sample {
namespace {

using namespace theme;

constexpr float kColumnX[] = {-285, -95, 95, 285};
// The order of the columns on both boards. The handler's fields and the score texts follow it,
// while the name arrays below are indexed by Place.
constexpr Place kColumnSeat[] = {kClient, kTop, kLeft, kRight};
constexpr const char* kSeatNames[] = {"client", "right", "top", "left"};
constexpr const char* kPlayerNames[] = {"Sam", "Rita", "Tom", "Lea"};

// Each pool faces the middle of the table.
CardPool& AddPool(Node& root, int seat) {
  constexpr float kFromMiddle[] = {600, 440, 600, 440};
  // Each pool is laid out as if it were at the bottom and then turned about the middle: (0, -440)
  // turned by 90 degrees comes to (440, 0), the right seat.
  Node& object = root.AddChild(std::string(kSeatNames[seat]) + " pool").SetRotation(90.f * seat);
  CardPool& pool = object.Add<CardPool>();
  pool.pivot = object.AddChild("pivot").At(0, -kFromMiddle[seat]);
  // A played card lands 170 from the middle on its seat's side, so the four of a round lie apart.
  pool.target = object.AddChild("target").At(0, -170);
  pool.CardPlayedScaling = {1.2f, 1.2f};
  if (seat == kClient) {
    pool.poolStyle = PoolStyle::ROUNDED;
    pool.CardScaling = {1.2f, 1.2f};
    pool.m_CurveAngleOffset = 10;
  } else {
    pool.CardScaling = {0.7f, 0.7f};
    pool.CardSpacing = 30;
  }
  return pool;
}

// Serves the seats and the heads of the score board's columns. The name stays empty here;
// AddSeat() fills it for a seat, and ShowScoreboard() passes the seats' pictures and names on to
// the board.
AvatarUI& AddSeatAvatar(Node& parent, std::string name, Vec2 at) {
  Node& object = parent.AddChild(name + " avatar").SetAnchoredPosition(at);
  AvatarUI& avatar = object.Add<AvatarUI>();
  avatar.AvatarImage = AddAvatar(object, "picture", 110);
  avatar.AvatarName = AddLabel(object, "name", "", kCaption, {170, 40});
  avatar.AvatarName->node().At(0, -82);
  return avatar;
}

void AddSeat(Node& root, Table& table, int seat) {
  constexpr Vec2 kPlaces[] = {{-420, -370}, {420, 400}, {-350, 640}, {-420, 400}};
  constexpr const char* kFaces[] = {"male_1", "female_1", "male_2", "female_2"};
  AvatarUI& avatar = *(table.avatars[seat] = AddSeatAvatar(root, kSeatNames[seat], kPlaces[seat]));
  avatar.AvatarImage->sprite = Art(std::string("avatars/") + kFaces[seat]);
  avatar.AvatarName->SetText(kPlayerNames[seat]);

  ChatVisual& bubble = *(table.bubbles[seat] = avatar.node().Add<ChatVisual>());
  // The animators take the emojis in the order of kAll. A node is named like "top Cry" and its
  // label reads "Cry!", so a test can ask for one seat's bubble or for the word from whichever
  // seat.
  for (std::size_t i = 0; i < bubble.chatAnimators.size(); ++i) {
    Node& emoji =
        AddRounded(avatar.node(), std::string(kSeatNames[seat]) + " " + Emoji::kAll[i], {170, 70}, kWhite)
            .node();
    AddLabel(emoji, "word", std::string(Emoji::kAll[i]) + "!", kLabel, {150, 60}, kInk);
    bubble.chatAnimators[i] = emoji.At(0, 100).SetActive(false);
  }
}

void AddEmojiPanel(Node& root) {
  Button& opener = AddIconButton(root, "emoji", "star");
  opener.node().At(440, -370);
  // The component sits on the opener, which stays active, while the window that it shows starts
  // inactive and at scale 0.
  EmojiPanel& panel = opener.node().Add<EmojiPanel>();
  opener.OnClick.Bind(&panel, [&panel] { panel.ShowPanel(); });
  Node& window = AddRounded(root, "emoji panel", {240, 420}, kNight).node().At(400, -90);
  window.Add<Stack>(Stack::Axis::Column, 10);
  const auto add = [&](const char* emoji) -> Button& {
    return AddButton(window, emoji, emoji, Tone::Blue, {210, 90});
  };
  panel.m_BtnAngry = add(Emoji::kAngry);
  panel.m_BtnCry = add(Emoji::kCry);
  panel.m_BtnLaugh = add(Emoji::kLaugh);
  panel.m_BtnWink = add(Emoji::kWink);
  panel.m_Panel = window.SetScale(0).SetActive(false);
}

Button& AddButtonAt(Node& window, const char* name, const char* label, Tone tone, Vec2 at, float width) {
  Button& button = AddButton(window, name, label, tone, {width, 120});
  button.node().SetAnchoredPosition(at);
  return button;
}

BidPanel& AddBidPanel(Node& root) {
  Node& window = AddPanel(root, "bid panel", {900, 620}, "YOUR CALL").SetActive(false);
  BidPanel& panel = window.Add<BidPanel>();
  panel.bidEditText = AddLabel(window, "bid", "", kTitle, {200, 100});
  panel.bidEditText->node().At(0, 110);
  panel.minusBtn = AddButtonAt(window, "minus", "-", Tone::Blue, {-220, 110}, 140);
  panel.plusBtn = AddButtonAt(window, "plus", "+", Tone::Blue, {220, 110}, 140);
  panel.hintBtn = AddButtonAt(window, "hint", "HINT", Tone::Green, {-200, -200}, 340);
  panel.confirmBtn = AddButtonAt(window, "call", "CALL", Tone::Gold, {200, -200}, 340);

  Slider& slider = *(panel.m_BidSlider = AddProgressBar(window, "bid slider", {780, 36}));
  slider.node().At(0, -10);
  // Lets the player set the bid on the bar itself. The panel hears of each change and of the
  // release.
  slider.interactable = true;
  slider.OnValueChanged.Bind(&panel, [&panel](float) { panel.OnSliderUpdated(); });
  slider.OnReleased.Bind(&panel, [&panel] { panel.OnSliderPointerUp(); });
  panel.m_BidbitsHolder = window.AddChild("ticks").Sized(780, 40).At(0, -70);
  // Builds one tick per call. With anchor and pivot at the left, a tick's x counts from the left
  // end of its holder, which is as wide as the slider.
  panel.m_Bidbits = [](Node& tick) {
    tick.SetName("tick").Anchored(Anchor::Left).SetPivot(Anchor::Left).Sized(50, 40);
    AddLabel(tick, "number", "", kCaption, {50, 40});
  };
  window.Add<Animator>().AddState({"hide", 0.1f, {}, [&panel] { panel.disableGameobject(); }});
  return panel;
}

std::array<Ref<Text>, kSeats> AddScoreColumns(Node& parent, const std::string& what, float y) {
  std::array<Ref<Text>, kSeats> texts;
  for (int column = 0; column < kSeats; ++column) {
    // The parentheses make a std::string of the space and `what` first; a pointer plus a literal
    // would not compile. Column 1 of "score" is thus named "top score".
    texts[column] = AddLabel(parent, kSeatNames[kColumnSeat[column]] + (" " + what), "", kLabel, {170, 60});
    texts[column]->node().At(kColumnX[column], y);
  }
  return texts;
}

void BuildScoreRow(Node& row) {
  const auto texts = AddScoreColumns(row.SetName("score row").Sized(780, 70), "score", 0);
  BasicScoreHandler& handler = row.Add<BasicScoreHandler>();
  // tuple_cat() turns the array into a tuple that tie() can take. The four fields stand in the
  // order of kColumnSeat, so a change to one needs the same change to the other.
  std::tie(handler.ClientScore, handler.TopScore, handler.LeftScore, handler.RightScore) =
      std::tuple_cat(texts);
}

BasicScoreBoard& AddScoreBoard(Node& root) {
  Node& window = AddPanel(root, "score board", {900, 960}, "SCORES").SetActive(false);
  BasicScoreBoard& board = window.Add<BasicScoreBoard>();
  board.anim = AddPopAnimation(window, window, window, [&board] { board.HandleEvent(); });
  board.ScorerTextzHolder = window.AddChild("captions");
  Node& heads = *(board.ScorerAvatarHolder = window.AddChild("heads").At(0, 250).SetActive(false));
  // The heads take the same x as the numbers below them, so each avatar stands over its own
  // column. The word "column" in the names keeps them apart from the avatars at the table.
  board.ClientAvatar = AddSeatAvatar(heads, "client column", {kColumnX[0], 0});
  board.TopPlayerAvatar = AddSeatAvatar(heads, "top column", {kColumnX[1], 0});
  board.LeftPlayerAvatar = AddSeatAvatar(heads, "left column", {kColumnX[2], 0});
  board.RightPlayerAvatar = AddSeatAvatar(heads, "right column", {kColumnX[3], 0});

  // Hung from its top edge, as is the content, which starts with height 0 and grows downwards with
  // its rows.
  Node& view = AddRounded(window, "rows", {780, 280}, kRow).node().SetPivot(Anchor::Top).At(0, 130);
  board.m_ScrollRect = view.Add<ScrollView>();
  board.Content = board.m_ScrollRect->content = view.AddChild("content").SetPivot(Anchor::Top).Sized(780, 0);
  board.Content->Add<Stack>().fitsContent = true;
  board.ScorePrefab = BuildScoreRow;
  board.TotalScores = AddScoreColumns(window, "total", -210);
  board.ScoreBtn = AddButtonAt(window, "go on", "GO ON", Tone::Gold, {0, -360}, 400);
  return board;
}

BasicFinalScoreBoard& AddFinalBoard(Node& root) {
  Node& window = AddPanel(root, "final board", {900, 800}).SetActive(false);
  BasicFinalScoreBoard& board = window.Add<BasicFinalScoreBoard>();
  const auto addGlow = [&](const char* name) -> Node& {
    return AddPicture(window, name, "ui/rays", {400, 400}, kGold.WithAlpha(0.2f)).node().At(0, 180);
  };
  board.win_glow1 = addGlow("win glow 1");
  board.win_glow2 = addGlow("win glow 2");
  board.lose_glow = addGlow("lose glow");
  board.winEffect = window.AddChild("confetti").Add<Particles>();
  // The board is shown after a lost match too, so showing it must not set off the confetti by
  // itself.
  board.winEffect->playOnEnable = false;

  Text& verdict = AddLabel(window, "verdict", "", kTitle, {600, 100});
  verdict.node().At(0, 180);
  board.anim = window.Add<Animator>();
  // The verdict stays empty until the animator enters one of these two states, which do nothing
  // but set its text.
  board.anim->AddState({"Win", 0, [&verdict](float) { verdict.SetText("YOU WIN"); }});
  board.anim->AddState({"Lose", 0, [&verdict](float) { verdict.SetText("YOU LOSE"); }});
  board.scores = AddScoreColumns(window, "result", -80);
  // So that the player can tell whose result is whose.
  const auto captions = AddScoreColumns(window, "caption", -10);
  for (int column = 0; column < kSeats; ++column) {
    const Place seat = kColumnSeat[column];
    captions[column]->SetText(seat == kClient ? "You" : kPlayerNames[seat]);
  }
  AddButtonAt(window, "replay", "REPLAY", Tone::Gold, {200, -270}, 340).OnClick.Bind(&board, [&board] {
    board.LoadCurrentGameScene();
  });
  AddButtonAt(window, "menu", "MENU", Tone::Blue, {-200, -270}, 340).OnClick.Bind(&board, [&board] {
    board.LoadMainMenu();
  });
  return board;
}

}  // namespace

// Each call makes a new Table with its counters at zero and its own copy of the options. The
// options, pools and widgets are in place before AddRules(), because the game's parts take them
// from the Table.
Table& BuildTable(Node& root, const Options& options) {
  AddBackground(root);
  // Tests drop dragged cards on this node by its name.
  AddSliced(root, "felt", "table/felt", 64, {1060, 1520});
  scenes::AddCardBuilder(root);
  Table& table = root.AddChild("table").Add<Table>();
  table.options = options;
  for (int seat = 0; seat < kSeats; ++seat) {
    table.pools[seat] = AddPool(root, seat);
    AddSeat(root, table, seat);
  }
  table.bidPanel = AddBidPanel(root);
  // A seat plays one card a round, so the highest bid is the number of cards each.
  table.bidPanel->Init(0, options.cardsEach);
  AddEmojiPanel(root);
  table.scoreBoard = AddScoreBoard(root);
  table.finalBoard = AddFinalBoard(root);
  AddRules(table);
  return table;
}

}  // namespace kelvor::test::sample
