/*
 * Sends the clicked button's emoji as seat 0 and then closes the pop-up. Opening and closing share
 * one tween handle, and each kills the other's tween before starting its own, so the latest
 * request decides the panel's size.
 */
#include "cardkit/tricks/chat/emoji_panel.h"

#include "cardkit/tricks/chat/chat_manager.h"
#include "cardkit/tricks/chat/emoji.h"

namespace kelvor::MORLAK_KIT {
namespace {

constexpr float kOpenSeconds = 0.15f;
constexpr float kCloseSeconds = 0.1f;

}  // namespace

void EmojiPanel::OnStart() {
  m_BtnAngry->OnClick.Add(this, [this] { Send(Emoji::kAngry); });
  m_BtnCry->OnClick.Add(this, [this] { Send(Emoji::kCry); });
  m_BtnLaugh->OnClick.Add(this, [this] { Send(Emoji::kLaugh); });
  m_BtnWink->OnClick.Add(this, [this] { Send(Emoji::kWink); });
}

void EmojiPanel::OnDestroy() {
  for (const Ref<Button>& button : {m_BtnAngry, m_BtnCry, m_BtnLaugh, m_BtnWink}) {
    if (button) button->OnClick.RemoveAll();
  }
}

void EmojiPanel::Send(const char* emoji) {
  // A running exchange does not turn seat 0 away, so the result needs no check.
  ChatManager::instance()->TrytoBroadcastMessage(0, emoji);
  HidePanel();
}

void EmojiPanel::ShowPanel() {
  if (isShown) return HidePanel();
  isShown = true;
  scaling_.Kill();
  // The node is activated first, because a finished close leaves it inactive.
  scaling_ = tween::Scale(this, m_Panel->SetActive(true), 1, kOpenSeconds);
}

void EmojiPanel::HidePanel() {
  isShown = false;
  scaling_.Kill();
  scaling_ = tween::Scale(this, m_Panel, 0, kCloseSeconds).OnComplete([this] { m_Panel->SetActive(false); });
}

}  // namespace kelvor::MORLAK_KIT
