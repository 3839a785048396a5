#include "services/config/abstract_config.hpp"

#include "engine/core/error.hpp"
#include "framework/core/action_extensions.hpp"

namespace vora {

void AbstractConfig::OnLoaded() {
    if (configID.empty()) configID = ClassName();
}

void AbstractConfig::ApplyJson(std::string_view json) {
    if (json.empty()) return;
    Json parsed;
    try {
        parsed = ParseBoundedJson(json);
    } catch (const Json::exception& e) {
        throw ArgumentError(e.what());
    }
    // Members are read one by one, so a member that does not fit would leave the earlier
    // ones applied: the fields are put back from this copy instead.
    const Json before = WriteJson();
    try {
        ReadJson(parsed);
    } catch (const Json::exception& e) {
        ReadJson(before);
        throw ArgumentError(e.what());
    }
    if (std::string problem = CheckValues(); !problem.empty()) {
        ReadJson(before);
        throw ArgumentError(problem);
    }
    ActionExtensions::Dispatch(OnChanged, *this);
}

}  // namespace vora
