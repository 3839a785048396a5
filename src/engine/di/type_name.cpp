/*
 * Turns a type's mangled name into readable C++ through the Itanium ABI demangler, falling back to
 * the raw name on failure.
 */
#include "engine/di/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vora {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !demangled) return type.name();
    return demangled.get();
}

}  // namespace vora
