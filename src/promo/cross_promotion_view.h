#pragma once
// CrossPromotionView: what the three cross-promotion views share — the feed download
// `Delay` seconds after the view starts, the parse of its feed into a new entry table, one
// picture download per line (all started at once), deliveries by slot, the completion
// count that calls the view's show operation when every slot has arrived, and the tap
// that opens the store link of the entry on screen. A view states its differences: its
// feed file, layout and table, whether it logs the feed, how a line is fetched, and how
// it shows and rotates.

#include "platform/log/log.h"
#include "platform/media/sprite.h"
#include "platform/net/web_request.h"
#include "platform/object/component.h"
#include "platform/ui/image.h"
#include "promo/feed.h"
#include "promo/feed_host.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::promo {

class CrossPromotionViewBase : public platform::Component {
public:
    platform::Ref<platform::ui::Image> promoImage;
    float Delay = 0.1f;
    std::string urlPromo;
    // The base address of the feeds when the scene names no urlPromo of its own.
    std::shared_ptr<CrossPromotionFeedHost> feedHost;

    // The scene's address; a bare file name there is a feed on the feed host, and no
    // address at all the view's own feed file there.
    void wake() override;
    void start() override;
    void StartDownLoading();
    platform::Routine GetText();
    void LoadcrossPromotionData(std::string url);
    void OpenLinkcrossPromotionData();

    // Deliveries counted in the current parse.
    int completionCount() const { return completionCount_; }

protected:
    // The feed file a view reads when the scene gives no address.
    virtual std::string_view feedFile() const = 0;
    virtual bool logsFeedText() const = 0;
    virtual const FeedLayout& layout() const = 0;
    // Installs a new, empty entry table of that many slots.
    virtual void makeTable(std::size_t slots) = 0;
    // Starts the download of one line's picture into its slot.
    virtual void fetchEntry(int slot, const std::vector<std::string>& fields) = 0;
    // The show operation, once every slot of the table has been delivered.
    virtual void show() = 0;
    // The link of the entry on screen; null before the table exists.
    virtual const std::string* linkOnScreen() const = 0;

    // The address of a feed file on the feed host.
    std::string onFeedHost(std::string_view file) const { return feedAddress(feedHost.get(), file); }
    // One slot has been delivered: counts it, and shows once the table is complete.
    void countDelivery(int parse);
    int parse() const { return parse_; }
    std::size_t slots() const { return slots_; }

    void showPicture(const std::shared_ptr<const platform::Sprite>& sprite);

    // Fetches a still picture and hands on what fill makes of it; a failure is logged and
    // delivers nothing.
    platform::Routine fetchStill(std::string spritelink, std::function<void(std::shared_ptr<const platform::Sprite>)> fill);

private:
    int parse_ = 0;
    int completionCount_ = 0;
    std::size_t slots_ = 0;
};

// The tap target of a view's entry table: the link of the entry on screen, none before
// the table exists.
template <class Table>
const std::string* linkOnScreenOf(const std::optional<Table>& table) {
    if (!table || table->links.empty()) return nullptr;
    return &table->links[static_cast<std::size_t>(table->index)];
}

// A view with its entry record: the still-picture download of its lines.
template <class Info>
class CrossPromotionView : public CrossPromotionViewBase {
public:
    using Callback = std::function<void(Info)>;

    platform::Routine GetTextureRequest(int number, std::string spritelink, std::string applink, Callback callback) {
        return fetchStill(std::move(spritelink),
                          [number, applink = std::move(applink), callback = std::move(callback)](auto sprite) {
                              Info info;
                              info.applink = applink;
                              info.sprite = std::move(sprite);
                              info.index = number;
                              callback(std::move(info));
                          });
    }

protected:
    // The delivery action for a slot of the current parse.
    Callback delivery(std::function<void(const Info&)> fill) {
        platform::Ref<CrossPromotionViewBase> self(this);
        const int current = parse();
        return [self, current, fill = std::move(fill)](Info info) {
            if (!self) return;
            fill(info);
            static_cast<CrossPromotionView&>(*self).countDelivery(current);
        };
    }
};

}  // namespace game::promo
