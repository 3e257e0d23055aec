#pragma once
// TweenSystem: the engine's pool of tweens and sequences and its tween phase. Each engine
// has one, made on first use; game code reaches it through the functions in tween.h.
//
// Tweens and sequences live in nodes of their own, at fixed addresses, kept in two slot pools. A node that is done with
// (killed, or completed and removed) goes back to the pool only in a later frame's tween
// phase, so a reference taken in the frame it ended still reaches a dead tween, never
// another one. Playing needs no allocation: a frame in which no tween starts allocates
// nothing.

#include "platform/pool/slot_pool.h"
#include "platform/tween/tween.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class Object;

class TweenSystem {
public:
    // The engine's tween system, made (and its phase registered) on first use.
    static TweenSystem& of(Engine& engine);

    explicit TweenSystem(Engine& engine);
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    Tween& to(Object& target, std::function<float()> getter, std::function<void(float)> setter, float to,
              double seconds);
    Tween& toVector(Object& target, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                    glm::vec3 to, double seconds);
    Tween& move(Transform& transform, glm::vec3 to, double seconds);
    Tween& scale(Transform& transform, glm::vec3 to, double seconds);
    Tween& value(Object& target, float from, float to, double seconds);
    Sequence& sequence(Object& target);

    int restartById(std::string_view id);
    int killById(std::string_view id);
    int killTarget(const Object& target);
    bool isTweening(const Object& target) const;
    void killAll();

    // The frame's tween phase.
    void advance();

    std::uint32_t serial() const { return serial_; }
    // The live tween or sequence in that node, if it is still the same use of the node.
    Playback* find(bool sequence, std::uint32_t index, std::uint32_t generation);

private:
    friend class Playback;
    friend class Sequence;

    template <class T>
    T& takeNode(SlotPool<std::unique_ptr<T>, T>& pool);
    template <class T>
    void giveBack(SlotPool<std::unique_ptr<T>, T>& pool, T& node);
    Tween& newTween(Object& target, double seconds);
    Sequence& newSequence(Object& target);
    // Marks where a new or restarted playback sits in the frame (see Playback's timing).
    std::uint64_t startMark() const;
    void addToPlayList(Playback& playback);
    void takeOffPlayList(Playback& playback);
    // Done with: off the play list now, back to the pool from a later frame on.
    void retire(Playback& playback);
    void recycleRetired();
    void compactPlayList();

    Engine& engine_;
    std::uint32_t serial_;
    int hookId_ = 0;
    SlotPool<std::unique_ptr<Tween>, Tween> tweens_;
    SlotPool<std::unique_ptr<Sequence>, Sequence> sequences_;
    std::vector<Playback*> playing_;  // in start order; null where one left
    std::vector<Playback*> retired_;
    bool playListDirty_ = false;
    bool advancing_ = false;
};

}  // namespace platform
