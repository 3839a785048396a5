#pragma once
// Readable type names for error messages.
#include <string>
#include <typeinfo>

namespace vora {

/// The demangled name of a type ("vora::LevelPacksModel"); the raw name if demangling fails.
std::string TypeName(const std::type_info& type);

/// The demangled name of T.
template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace vora
