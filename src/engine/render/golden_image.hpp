#pragma once
// Compares pictures with golden PNGs. On a mismatch the actual picture and a difference picture are
// written next to the golden file (<name>.actual.png, <name>.diff.png) for inspection.
// Set VORA_UPDATE_GOLDEN=1 to (re)write the golden files from the actual pictures instead.
#include <filesystem>
#include <string>

#include "engine/render/image.hpp"

namespace vora {

/// How close a picture must be to its golden.
struct GoldenTolerance {
    /// Largest difference per channel (0-255) that still counts as the same pixel.
    int channel = 2;
    /// Largest share of differing pixels (0-1) that still passes.
    double maxDifferingShare = 0.001;
};

/// Pixel-by-pixel comparison of two pictures of the same size.
struct ImageDifference {
    long long differingPixels = 0;
    long long totalPixels = 0;
    int maxChannelDelta = 0;
    /// Differing pixels in red over a faded copy of the actual picture.
    Image diff;
    double Share() const { return totalPixels ? static_cast<double>(differingPixels) / totalPixels : 0.0; }
};

/// Result of a golden comparison; `message` says what happened and where the files are.
struct GoldenResult {
    bool passed = false;
    std::string message;
    explicit operator bool() const { return passed; }
};

/// Compares two pictures; ArgumentError if their sizes differ.
ImageDifference CompareImages(const Image& actual, const Image& expected, int channelTolerance);

/// True when VORA_UPDATE_GOLDEN is set to 1.
bool GoldenUpdateRequested();

/// Compares `actual` with the golden PNG at `golden`; with `update` the golden is written and passes.
GoldenResult CompareWithGolden(const Image& actual, const std::filesystem::path& golden,
                               const GoldenTolerance& tolerance = {}, bool update = GoldenUpdateRequested());

}  // namespace vora
