#pragma once
// Contract violations of the core raise these; texts are fixed and tested.
#include <stdexcept>
#include <string>

namespace vora {

/// A general error with a fixed message text.
class GeneralError : public std::runtime_error {
public:
    explicit GeneralError(const std::string& message) : std::runtime_error(message) {}
};

/// An argument that does not fit the operation.
class ArgumentError : public GeneralError {
public:
    explicit ArgumentError(const std::string& message) : GeneralError(message) {}
};

}  // namespace vora
