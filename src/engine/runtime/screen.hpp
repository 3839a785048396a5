#pragma once
// The screen as the presentation layer reports it; read by layout code.

namespace vora {

/// Size and density of the screen in pixels; zero until a display reports it.
class Screen {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    float Dpi() const { return dpi_; }

    /// Set by the display backend when the window is created or resized.
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetDpi(float dpi) { dpi_ = dpi; }

private:
    int width_ = 0;
    int height_ = 0;
    float dpi_ = 0.0f;
};

}  // namespace vora
