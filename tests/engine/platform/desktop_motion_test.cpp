// The desktop's motion preference where none can be read: a desktop without the GNOME interface
// schema answers nothing (GSettings itself would end the process for a schema it does not know).
#include "engine/platform/desktop_motion.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vora {
namespace {

/// Sets an environment variable for its lifetime; the other tests of the binary see the old value.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DesktopMotion, ADesktopWithoutTheSchemaSaysNothing) {
    // Before the first GSettings call of the process, which reads the schema folders once.
    const ScopedEnv schemas("GSETTINGS_SCHEMA_DIR", "/nonexistent");
    const ScopedEnv data("XDG_DATA_DIRS", "/nonexistent");
    const ScopedEnv home("XDG_DATA_HOME", "/nonexistent");
    EXPECT_EQ(GSettingsDesktopMotionSetting().ReducedMotion(), std::nullopt);
    EXPECT_EQ(NullDesktopMotionSetting().ReducedMotion(), std::nullopt);
}

}  // namespace
}  // namespace vora
