#pragma once
// What the config module asks of the platform's dependency check. Bind an
// implementation into the container before the context starts; without one the
// remote client's dependencies count as usable.

namespace vora {

/// Whether the remote-configuration client can be used on this device.
class RemoteConfigDependencyCheck {
public:
    virtual ~RemoteConfigDependencyCheck() = default;
    /// True when the client's dependencies are available.
    virtual bool Check() = 0;
};

}  // namespace vora
