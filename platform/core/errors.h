#pragma once
// The program's failure types. Standard library only, so that the numeric cores
// (moist_air, the coil geometry) can raise them without knowing any window.
//
// Every handler runs through platform::Guard (guard.h), which decides what the
// user sees for each of them:
//   Abort          nothing at all (the handler just ends);
//   Warning        an ownerless warning box with its text, then nothing more;
//   anything else  the standard error box with its message.
// Messages are UTF-8.

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message)
        , message_(std::make_shared<const std::string>(message)) {}
    explicit Exception(const char* message)
        : Exception(std::string(message)) {}
    // The whole message. what() ends at the first NUL character, and a pasted
    // text quoted in a message can hold one.
    const std::string& message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_; // shared: copying must not throw
};

// A text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Raised by the numeric cores' explicit checks of divisors and operands, and by
// the narrowing stores (narrowing.h).
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide()
        : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp()
        : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
    EOverflow()
        : EMathError("Floating point overflow") {}
};

// Ends a handler without any message.
class EAbort : public Exception {
public:
    EAbort()
        : Exception("Operation aborted") {}
};

// Shows an ownerless warning box (caption "警告") with its message, then ends the
// handler silently.
class EWarning : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform
