#include <emscripten.h>

#include "engine/platform/desktop_motion.hpp"

namespace vora {

std::optional<bool> BrowserDesktopMotionSetting::ReducedMotion() const {
    // 1 reduce, 0 no preference, -1 a browser without the media feature.
    const int answer = EM_ASM_INT({
        if (!window.matchMedia) return -1;
        var query = window.matchMedia('(prefers-reduced-motion: reduce)');
        if (query.media == 'not all') return -1;
        return query.matches ? 1 : 0;
    });
    if (answer < 0) return std::nullopt;
    return answer == 1;
}

}  // namespace vora
