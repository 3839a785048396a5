#pragma once
// The tween engine that interface views animate with. The application owns the engine and
// installs it for as long as it runs; tests install their own on a manual clock:
//
//   TweenEngine tweens;
//   ViewTweens::Scope installed(tweens);
#include "engine/tween/tween_engine.hpp"

namespace vora {

/// Process-wide access to the views' tween engine.
class ViewTweens {
public:
    /// The installed engine, or none (views then skip their animations).
    static TweenEngine* Current();

    /// Installs an engine for its lifetime and restores the previous one afterwards.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(TweenEngine& engine);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenEngine* previous_;
        TweenEngine* installed_;
    };
};

}  // namespace vora
