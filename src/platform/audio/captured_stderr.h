#pragma once
// What C libraries write straight to the process's stderr while a piece of work runs — a
// sound driver's chatter as it looks for a device — taken aside instead of shown, so the
// game can say in one line what happened. Only for start-up work: anything another thread
// writes to stderr in the meantime is taken aside too.

#include <functional>
#include <string>

namespace platform {

std::string captureStderr(const std::function<void()>& work);

}  // namespace platform
