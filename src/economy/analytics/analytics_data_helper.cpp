/*
 * Supplies the clock, source names and starting values that the analytics commands share.
 */
#include "economy/analytics/analytics_data_helper.hpp"

#include "engine/runtime/engine.hpp"

namespace vora {

const char* PackUnlockedSourceName(PackUnlockedSource source) {
    switch (source) {
        case PackUnlockedSource::Progress:
            return "Progress";
        case PackUnlockedSource::Currency:
            return "Currency";
        case PackUnlockedSource::Ad:
            return "Ad";
    }
    // Reached only by a value outside the enum, as each named source returns above.
    return "Progress";
}

float AnalyticsDataHelper::RealtimeSinceStartup() {
    Engine* engine = Engine::Current();
    return engine ? static_cast<float>(engine->Loop().Time().unscaledTime) : 0.0f;
}

void AnalyticsDataHelper::Reset() {
    // Starts from now, not zero: after a reset at 40 s, GameTime at 55 s gives 15 even if no level
    // has started.
    gameStartTimestamp = RealtimeSinceStartup();
    previousTab = TabType::Gameplay;
    packUnlockedSource = PackUnlockedSource::Progress;
}

}  // namespace vora
