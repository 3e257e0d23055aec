#include "shop/looks.h"

#include "platform/log/log.h"

namespace game {

void showLook(const std::vector<platform::Ref<platform::GameObject>>& looks, int shown, std::string_view owner,
              std::string_view list) {
    if (shown < 0 || shown >= static_cast<int>(looks.size())) {
        platform::log::error("{}: {} has no look {} (it holds {})", owner, list, shown, looks.size());
        return;
    }
    if (platform::GameObject* look = looks[static_cast<std::size_t>(shown)].get()) look->setActive(true);
}

void showOneLook(const std::vector<platform::Ref<platform::GameObject>>& looks, int shown,
                 std::string_view owner, std::string_view list, bool noneAllowed) {
    for (const auto& look : looks)
        if (look) look->setActive(false);
    if (noneAllowed && shown < 0) return;
    showLook(looks, shown, owner, list);
}

}  // namespace game
