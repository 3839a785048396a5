#include "engine/app/input_router.hpp"

namespace vora {

InputRouter::InputRouter() : slot_(std::make_shared<InputSink*>(nullptr)) {}

Connection InputRouter::Connect(InputSink& sink) {
    *slot_ = &sink;
    std::weak_ptr<InputSink*> weak = slot_;
    InputSink* connected = &sink;
    return Connection([weak, connected] {
        // A sink connected later must not be cut off by an older subscription.
        if (auto slot = weak.lock(); slot && *slot == connected) *slot = nullptr;
    });
}

}  // namespace vora
