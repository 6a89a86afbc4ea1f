// ExtentionMethod::DelayCall: a delayed call that, unlike Component::Delay, is dropped when the component's
// object goes inactive.
#pragma once

#include "platform/engine/scene/component.h"

namespace kelvor::IdentityAndSocial::ExtentionMethod {

// `delay` is in scaled seconds.
void DelayCall(Component& component, Action action, float delay);

}  // namespace kelvor::IdentityAndSocial::ExtentionMethod
