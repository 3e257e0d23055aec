#pragma once
// libcurl's process-wide state (and the TLS library's under it), held while any HTTP
// client lives: the first client sets it up, the last one to go cleans it up, so a run
// ends with nothing of it left behind. Safe from any thread.

namespace platform {

class CurlGlobal {
public:
    CurlGlobal();
    ~CurlGlobal();
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    // False when libcurl could not be set up; no transfer can be made then.
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
};

}  // namespace platform
