/*
 * Hands over no image and no text, so the picture goes on the button itself. SAFManager and its
 * CrosspromoManager must exist when this starts.
 */
#include "shell/features/promo_ui_manager.h"

#include "shell/features/cross_promotion_manager.h"

namespace kelvor {

void PromoUIManager::OnStart() {
  StandaloneFeatrues::SAFManager::instance()->CrosspromoManager->ShowPromo(PromoButton, nullptr, nullptr,
                                                                           PromoPopupPanel);
}

}  // namespace kelvor
