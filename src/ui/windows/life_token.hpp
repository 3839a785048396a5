#pragma once
// A liveness token: routines and tweens that outlive a scene component hold a weak watch of its
// token and skip their work once the component is gone.
#include <memory>

namespace vora {

/// Expires when its owner is destroyed.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    /// A weak watch that expires with the owner.
    std::weak_ptr<const void> Watch() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

}  // namespace vora
