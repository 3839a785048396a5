#pragma once
// "value1/value2" in the text on its object, or textWhenFull once value1 reaches value2.
#include <string>

#include "framework/views/scene_view.hpp"

namespace vora {

/// A progress counter text.
class IntCounter : public SceneView {
public:
    std::string separator = "/";
    /// Shown instead of the numbers once full; empty never replaces them.
    std::string textWhenFull = "100%";

    int Value1() const { return value1_; }
    int Value2() const { return value2_; }
    void SetValue1(int value);
    void SetValue2(int value);
    /// The text the counter shows.
    std::string Text() const;

protected:
    void RegisterWith(MediationBinder& binder) override { binder.Register(*this); }

private:
    void Refresh();

    int value1_ = 0;
    int value2_ = 0;
};

}  // namespace vora
