/*
 * Activates list entries by index, checking the bounds before the signed index is cast to an
 * unsigned subscript.
 */
#include "shop/looks.h"

#include "core/scene_references.h"
#include "platform/log/log.h"

#include <fmt/format.h>

namespace game {

void showLook(const std::vector<platform::Ref<platform::GameObject>>& looks, int shown, std::string_view owner,
              std::string_view list) {
    if (shown < 0 || shown >= static_cast<int>(looks.size())) {
        platform::log::error("{}: {} has no look {} (it holds {})", owner, list, shown, looks.size());
        return;
    }
    setShown(looks[static_cast<std::size_t>(shown)], true, owner, fmt::format("{}[{}]", list, shown));
}

void showOneLook(const std::vector<platform::Ref<platform::GameObject>>& looks, int shown,
                 std::string_view owner, std::string_view list, bool noneAllowed) {
    // Hiding comes first because it covers the whole list, looks[shown] included; in the other
    // order nothing would stay visible.
    hideAll(looks, owner, list);
    if (noneAllowed && shown < 0) return;
    showLook(looks, shown, owner, list);
}

}  // namespace game
