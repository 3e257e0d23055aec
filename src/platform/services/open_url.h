#pragma once
// Opening an outside page: the store page, the developer page, the privacy policy, a
// promoted game. Only web pages (http, https) and the app store's own links (market) are
// handed on; anything else is refused with a logged warning. An opened page is journalled
// ("url https://…"). Headless runs and tests only record; a player installs the system's
// opener, which starts the desktop's URL handler directly, never through a shell.

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Who shows a page once its address has been accepted.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the page could not be handed on (logged by the opener).
    virtual bool open(const std::string& url) = 0;
};

// Starts `program URL` as a child process (xdg-open unless told otherwise): the address is
// one argument of its own and no shell ever reads it. The child is reaped in the background.
class SystemUrlOpener final : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    bool open(const std::string& url) override;

private:
    std::string program_;
};

// True for an address whose scheme is http, https or market (letters in any case) and
// that holds no spaces or control characters.
bool isOpenableUrl(std::string_view url);

// Checks, journals and hands on the address; false when refused or not handed on.
bool openUrl(std::string_view url);

// The opener openUrl hands pages to; null (the default) records them only.
void installUrlOpener(std::unique_ptr<UrlOpener> opener);

}  // namespace platform
