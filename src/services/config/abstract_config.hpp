#pragma once
// Base of every config asset: a class of tunable values loaded from
// "config/<ClassName>.json" at start-up and, when marked remote, overwritten from
// JSON fetched by the remote-configuration service.
//
// C++ has no reflection, so a config class lists its serialized fields once with
// VORA_CONFIG, which also gives it its class name and JSON mapping:
//
//   class EconomyConfig : public AbstractConfig {
//   public:
//       int rewardedCurrencyAmount = 0;
//       std::vector<int> hintPrices;
//       VORA_CONFIG(EconomyConfig, rewardedCurrencyAmount, hintPrices)
//   };
//
// and its feature registers it in its module's MapBindings (see ConfigRegistry).
#include <string>
#include <string_view>

#include "engine/core/json.hpp"
#include "engine/di/signal.hpp"

namespace vora {

/// Base of every config asset.
class AbstractConfig {
public:
    AbstractConfig() = default;
    AbstractConfig(const AbstractConfig&) = delete;
    AbstractConfig& operator=(const AbstractConfig&) = delete;
    virtual ~AbstractConfig() = default;

    /// Raised after remote JSON has been applied to this asset.
    Signal<AbstractConfig&> OnChanged;

    /// The asset only stands in until a real asset of its class is found.
    bool IsPlaceholder() const { return isPlaceholder; }
    /// The remote service may overwrite this asset.
    bool IsRemote() const { return isRemote; }
    /// Key of the asset in the remote service; the class name unless authored otherwise.
    const std::string& ConfigID() const { return configID; }

    /// The class name given to VORA_CONFIG ("EconomyConfig").
    virtual const char* ClassName() const = 0;
    /// Every serialized field as JSON, base fields first.
    virtual Json WriteJson() const = 0;
    /// Overwrites the fields named in `json`; throws a JSON error when a member does not fit.
    virtual void ReadJson(const Json& json) = 0;

    /// Why the asset's values cannot be used (a negative price, say), or empty. Remote values
    /// that leave an asset failing this are refused.
    virtual std::string CheckValues() const { return {}; }

    /// Completes a freshly loaded asset: an empty configID becomes the class name.
    void OnLoaded();

    /// Overwrites the fields named in the JSON object text, then raises OnChanged. Empty text
    /// does nothing. Text that does not parse (or holds more than JsonTextLimits allow), does
    /// not fit the fields or fails CheckValues leaves the asset exactly as it was and throws
    /// ArgumentError saying why.
    void ApplyJson(std::string_view json);

    VORA_JSON(AbstractConfig, isPlaceholder, isRemote, configID)

protected:
    bool isPlaceholder = false;
    bool isRemote = false;
    /// Marked as the remote key for the authoring tools (a config ID field).
    std::string configID;

    friend class ConfigRegistry;
};

}  // namespace vora

/// Declares a config class's name and serialized fields (inside the class body, which it
/// leaves in a public section). The class derives directly from AbstractConfig.
#define VORA_CONFIG(Type, ...)                             \
public:                                                    \
    static constexpr const char* kConfigClassName = #Type; \
    const char* ClassName() const override {               \
        return #Type;                                      \
    }                                                      \
    ::vora::Json WriteJson() const override {              \
        return ::vora::Json(*this);                        \
    }                                                      \
    void ReadJson(const ::vora::Json& json) override {     \
        json.get_to(*this);                                \
    }                                                      \
    VORA_JSON_DERIVED(Type, ::vora::AbstractConfig, __VA_ARGS__)
