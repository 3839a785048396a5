#pragma once
#include <string>

namespace vora {

/// A record that can be uploaded to and merged from a cloud store.
template <typename T>
class ICloudSaveable {
public:
    virtual ~ICloudSaveable() = default;
    /// The record as JSON text.
    virtual std::string GetJson() const = 0;
    /// Merges a fetched record into the local one; true when anything changed.
    virtual bool Merge(const T& obj) = 0;
};

}  // namespace vora
