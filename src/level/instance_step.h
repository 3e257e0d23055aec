#pragma once
// A step of a flow that reaches another subsystem through its singleton. While the
// singleton is absent the step is a warning and the flow goes on.
//
//     onInstance(AdsManager::Instance, "AdsManager", "ShowBanner(true)",
//                [](AdsManager& ads) { ads.ShowBanner(true); });

#include "platform/log/log.h"
#include "platform/object/ref.h"

#include <string_view>

namespace game {

template <class T, class Step>
void onInstance(const platform::Ref<T>& instance, std::string_view type, std::string_view step, Step&& run) {
    if (T* target = instance.get()) {
        run(*target);
    } else {
        platform::log::warning("{}.Instance is absent: {} is skipped", type, step);
    }
}

}  // namespace game
