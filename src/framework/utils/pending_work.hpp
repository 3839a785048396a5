#pragma once
// Counts the steps the game has promised after a wait (a window that opens after a delay, a tab
// switch after a level starts loading), so that scripted runs and tests can wait until the game
// has settled instead of guessing a number of frames.
namespace vora {

/// A process-wide count of promised steps still on their way.
class PendingWork {
public:
    /// Holds one promised step from its creation until it is destroyed; move-only.
    class Scope {
    public:
        Scope() { ++count_; }
        Scope(Scope&& other) noexcept : held_(other.held_) { other.held_ = false; }
        Scope& operator=(Scope&& other) noexcept {
            if (this != &other) {
                Release();
                held_ = other.held_;
                other.held_ = false;
            }
            return *this;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { Release(); }

        /// Ends the step early.
        void Release() {
            if (held_) --count_;
            held_ = false;
        }

    private:
        bool held_ = true;
    };

    /// Steps promised and not yet taken.
    static int Count() { return count_; }

private:
    static inline int count_ = 0;
};

}  // namespace vora
