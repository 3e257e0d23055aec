/*
 * Runs the refresh loop as a routine, asking the derived line for its ends.
 */
#include "world/guidance_path.h"

namespace game {

void GuidancePath::SpawnNewObject() {
    // loop_ holds only the newest routine, so without oneLoop_ the earlier loops run on.
    if (oneLoop_ && loop_.valid()) stopRoutine(loop_);
    loop_ = startRoutine(DrawPath());
}

platform::Routine GuidancePath::DrawPath() {
    const platform::WaitSeconds pause = wait(PathUpdateSpeed);
    loopStarts();
    while (keepsGoing()) {
        glm::vec3 start, end;
        if (ends(start, end)) route_.refresh(*this, type_, Path, start, end, PathHeightOffset);
        co_await pause;
    }
}

}  // namespace game
