#pragma once
// Readable C++ type names for error messages, object names and log lines.
#include <string>
#include <typeinfo>

namespace vora {

/// The demangled name of a type, with its namespaces ("vora::LevelPacksModel");
/// the raw name if demangling fails.
std::string TypeName(const std::type_info& type);
inline std::string DemangledName(const std::type_info& type) {
    return TypeName(type);
}

/// The full name of T, with its namespaces.
template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

/// The name of T without namespaces ("FrameRoutineRunner").
template <typename T>
std::string ShortTypeName() {
    std::string full = TypeName<T>();
    // Template arguments may contain "::" too; cut only before the outermost name.
    const auto end = full.find('<');
    const auto cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

/// ShortTypeName<T>() kept for the whole run, for names that must outlive what they label
/// (the owners of listeners, the modules of bindings).
template <typename T>
const std::string& StableTypeName() {
    static const std::string name = ShortTypeName<T>();
    return name;
}

}  // namespace vora
