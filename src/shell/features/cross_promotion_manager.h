// The cross-promotion: puts another app's picture on the button of whichever screen asked last.
#pragma once

#include "shell/features/cached_feature.h"
#include "shell/features/features_record.h"

namespace kelvor {
class Button;
class Image;
class Text;
}  // namespace kelvor

namespace kelvor::StandaloneFeatrues {

class CrossPromotionManager final : public CachedFeature<CrossPromotionData> {
 public:
  Sprite defaultPromoSprite;

  void Init();
  // The button's parent is activated once the picture is ready. The other three may be none: the picture then
  // goes on the button's own image, and a tap opens the link without a pop-up.
  void ShowPromo(Ref<Button> _promoButton, Ref<Image> _promoImage, Ref<Text> _dataText, Ref<SAFPopUp> _pop);
  const std::optional<CrossPromotionData>& GetPromoData() const { return current_; }

 private:
  void SetCrossPromotion(const CrossPromoInfo* cross_promo_info);
  void ShowPromoUpdate();
  void PromotionButtonPass();

  Ref<Button> promotionButton;
  Ref<Image> promotionButtonImage;
  Ref<Text> dataText;
  Ref<SAFPopUp> popup;
  Sprite mySprite;
};

}  // namespace kelvor::StandaloneFeatrues
