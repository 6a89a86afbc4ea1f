/*
 * Joins two things that may come in either order: a picture for the promotion and a screen with a
 * button for it. The record's arrival starts LoadPicture, whose callback stores mySprite;
 * ShowPromo stores the screen's controls. Both lead to ShowPromoUpdate, which shows the promotion
 * once it has both and showings are left.
 */
#include "shell/features/cross_promotion_manager.h"

#include "platform/services/device.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/features/saf_pop_up.h"

namespace kelvor::StandaloneFeatrues {

void CrossPromotionManager::Init() {
  // Set before subscribing, since a null record makes SetCrossPromotion read this file.
  LocateCache("cross_promotion_data.json");
  SAFManager::CrossPromotionData().Add(this,
                                       std::bind_front(&CrossPromotionManager::SetCrossPromotion, this));
}

void CrossPromotionManager::SetCrossPromotion(const CrossPromoInfo* cross_promo_info) {
  if (const CrossPromoInfo* info = cross_promo_info) {
    current_ = {.Title = info->title,
                .Text = info->message,
                .ImageUrl = info->imageURL,
                .AppUrl = info->appStoreURL,
                .appearCountPerUser = info->appearCountPerUser,
                .ImageBytes = CurrentOrNew().ImageBytes};
  } else if (RestoreCached()) {
    SAFManager::instance()->CrossPromoShowCount = current_->appearCountPerUser;
  } else {
    return Log::Info("Cross Promo Data null !");
  }
  LoadPicture([this](Sprite picture, bool isFresh) {
    if (isFresh) Log::Info("LoadImage web");
    mySprite = picture ? picture : defaultPromoSprite;
    Log::Info("Cross Promo Data mySprite !   {}", mySprite ? mySprite->name : "");
    ShowPromoUpdate();
  });
}

void CrossPromotionManager::ShowPromo(Ref<Button> _promoButton, Ref<Image> _promoImage, Ref<Text> _dataText,
                                      Ref<SAFPopUp> _pop) {
  promotionButton = std::move(_promoButton);
  promotionButtonImage = std::move(_promoImage);
  dataText = std::move(_dataText);
  popup = std::move(_pop);
  // Where there is no picture yet, LoadPicture's callback makes this call later.
  if (mySprite) ShowPromoUpdate();
}

void CrossPromotionManager::ShowPromoUpdate() {
  int& showingsLeft = SAFManager::instance()->CrossPromoShowCount;
  if (showingsLeft <= 0) return;
  if (promotionButton) {
    promotionButton->OnClick.Set(this, [this] { PromotionButtonPass(); });
    if (!promotionButtonImage) promotionButtonImage = promotionButton->node().Get<Image>();
  } else {
    // A stale image must not outlive a missing button: with it cleared, the check below returns
    // before promotionButton is dereferenced.
    promotionButtonImage = nullptr;
    Log::Info("Promotion Button Null !");
  }
  if (!mySprite) Log::Info("No Promo Sprite !");
  if (!mySprite || !promotionButtonImage) return Log::Info("Cross promo data not found !");

  promotionButton->node().Parent()->SetActive(true);
  promotionButtonImage->sprite = mySprite;
  // Counted only when the picture is really shown. With 1 left, this screen uses it up, and the
  // next ShowPromo returns early with its button's parent left as it was.
  --showingsLeft;
  if (dataText && current_)
    dataText->SetText(current_->Title.value_or("") + "\n" + current_->Text.value_or(""));
}

void CrossPromotionManager::PromotionButtonPass() {
  // A failed download with nothing cached leaves current_ empty.
  if (!current_) return;
  const std::string link = current_->AppUrl.value_or("");
  if (popup) {
    popup->Show(mySprite, current_->Title.value_or(""), current_->Text.value_or(""), link, true);
  } else {
    Use<Device>().OpenUrl(link);
  }
}

}  // namespace kelvor::StandaloneFeatrues
