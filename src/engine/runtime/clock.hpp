#pragma once
// Time sources of the frame loop. The real clock reads the monotonic system
// clock; the manual clock only moves when told to, so tests step frames
// without depending on wall time.

namespace vora {

/// A monotonic time source in seconds.
class Clock {
public:
    virtual ~Clock() = default;
    /// Current time in seconds; only differences are meaningful.
    virtual double Now() const = 0;
    /// Returns once Now() has reached `time` (frame pacing).
    virtual void SleepUntil(double time) = 0;
};

/// The monotonic system clock.
class RealClock final : public Clock {
public:
    double Now() const override;
    void SleepUntil(double time) override;
};

/// A clock that tests move by hand.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0) : now_(start) {}

    double Now() const override { return now_; }
    /// Jumps forward to `time`; never sleeps.
    void SleepUntil(double time) override;
    /// Moves the clock forward; negative steps are refused (ArgumentError).
    void Advance(double seconds);

private:
    double now_;
};

}  // namespace vora
