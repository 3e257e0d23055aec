#pragma once
// A step of a flow that reaches another subsystem through its singleton. While the
// singleton is absent the step is a warning and the flow goes on.
//
//     onInstance(AdsManager::Instance, "AdsManager", "ShowBanner(true)",
//                [](AdsManager& ads) { ads.ShowBanner(true); });
//
// The singleton is anything that hands out its target with get(): a Ref<T> or a
// Published<T> (a higher folder's component reached through an interface).

#include "platform/log/log.h"

#include <string_view>

namespace game {

template <class Instance, class Step>
void onInstance(const Instance& instance, std::string_view type, std::string_view step, Step&& run) {
    if (auto* target = instance.get()) {
        run(*target);
    } else {
        platform::log::warning("{}.Instance is absent: {} is skipped", type, step);
    }
}

}  // namespace game
