#pragma once
// Shared helpers of the render tests: data files, a clean output folder per test, pixel checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/image.hpp"

namespace vora::test {

inline std::filesystem::path RenderData(const std::string& name) {
    return std::filesystem::path(VORA_SOURCE_DIR) / "tests/engine/render/data" / name;
}

/// A fresh folder for the running test's files.
inline std::filesystem::path TestOutputDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const auto dir = std::filesystem::path(VORA_BINARY_DIR) / "test-output/render" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline int VisiblePixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) count += image.Pixel(x, y).a > 0 ? 1 : 0;
    }
    return count;
}

/// Colours equal within `tolerance` per channel, printed readably on failure.
inline ::testing::AssertionResult Near(Color actual, Color expected, int tolerance = 2) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure()
               << "rgba(" << int{actual.r} << "," << int{actual.g} << "," << int{actual.b} << ","
               << int{actual.a} << ") is not rgba(" << int{expected.r} << "," << int{expected.g} << ","
               << int{expected.b} << "," << int{expected.a} << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vora::test
