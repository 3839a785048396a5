#pragma once
// Shared helpers of the application tests: a clean folder per test and an input recorder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/input_sink.hpp"

namespace vora::test {

/// A fresh folder for the running test's files.
inline std::filesystem::path AppTestDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const auto dir = std::filesystem::path(VORA_BINARY_DIR) / "test-output/app" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::filesystem::path WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

/// One input event as a sink saw it.
struct InputRecord {
    std::string kind;  // "down", "move", "up", "back", "key NAME"
    float x = 0;
    float y = 0;
    int64_t frame = 0;
    bool operator==(const InputRecord&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const InputRecord& r) {
    return out << r.kind << "(" << r.x << "," << r.y << ")@" << r.frame;
}

/// Records input with the frame it arrived in.
class RecordingSink : public InputSink {
public:
    explicit RecordingSink(std::function<int64_t()> frame = [] { return int64_t{0}; })
        : frame_(std::move(frame)) {}

    void PointerDown(float x, float y) override { records.push_back({"down", x, y, frame_()}); }
    void PointerMove(float x, float y) override { records.push_back({"move", x, y, frame_()}); }
    void PointerUp(float x, float y) override { records.push_back({"up", x, y, frame_()}); }
    void BackKey() override { records.push_back({"back", 0, 0, frame_()}); }
    void KeyDown(KeyPress press) override {
        records.push_back({"key " + KeyPressName(press), 0, 0, frame_()});
    }

    std::vector<InputRecord> records;

private:
    std::function<int64_t()> frame_;
};

}  // namespace vora::test
