#pragma once
// The ears of the game: once a frame, before drawing, the audio device's listener takes
// the pose of the main camera, so positional sounds are heard from where the player looks.

namespace platform {

class Engine;

class AudioListener {
public:
    // Adds the frame hook; returns its id (for Engine::removePhaseHook).
    static int followMainCamera(Engine& engine);
    // Moves the listener to the main camera now; false when there is no main camera.
    static bool update(Engine& engine);
};

}  // namespace platform
