#pragma once
// Work triggered by a signal. A command object is made for one dispatch; it may
// Retain() itself to outlive Execute() while work of its own goes on, and Release()
// itself when that work is done.
namespace vora {

class CommandBinder;

/// Base of every command.
class Command {
public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    virtual void Execute() = 0;

    /// Keeps the command alive after Execute() returns, until Release().
    void Retain() { retained_ = true; }
    /// Ends a Retain(). When Execute() has already returned, the command is destroyed inside
    /// this call, so touch no member of the command after it.
    void Release();
    bool IsRetained() const { return retained_; }

private:
    friend class CommandBinder;
    CommandBinder* binder_ = nullptr;
    bool kept_ = false;
    bool retained_ = false;
};

}  // namespace vora
