#pragma once
// Readable C++ type names for object names and log lines.
#include <string>
#include <typeinfo>

namespace vora {

/// The demangled name of a type, with its namespaces ("vora::FrameRoutineRunner").
std::string DemangledName(const std::type_info& type);

/// The full name of T, with its namespaces.
template <typename T>
std::string TypeName() {
    return DemangledName(typeid(T));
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

}  // namespace vora
