#pragma once
// Frame clocks: the real clock measures the time between frames; the fixed-step clock of
// headless runs and tests advances the same amount every frame.

#include <chrono>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Unscaled seconds since the previous frame.
    virtual double tick() = 0;
};

class FixedStepClock final : public Clock {
public:
    explicit FixedStepClock(double frameSeconds = 1.0 / 60.0) : frame_(frameSeconds) {}
    double tick() override { return frame_; }
    double frameSeconds() const { return frame_; }

private:
    double frame_;
};

class RealClock final : public Clock {
public:
    // A frame longer than this (a breakpoint, a suspended app) counts as this long.
    static constexpr double kLongestFrame = 0.25;
    double tick() override;

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace platform
