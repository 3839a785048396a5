#include "engine/platform/durable_storage.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace vora {

void PersistDurableWrites() {
#ifdef __EMSCRIPTEN__
    // The page's glue (cmake/web/page.js) writes the persistent folder back to IndexedDB.
    EM_ASM({
        if (Module['voraFlush']) Module['voraFlush']();
    });
#endif
}

}  // namespace vora
