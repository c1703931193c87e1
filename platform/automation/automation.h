#pragma once
// Late-bound automation: objects addressed by member name, with values of a
// few fixed kinds. Shaped after OLE automation (and ActiveQt's QAxObject), so
// that a Windows build could put real COM behind it; here the servers are the
// program's own, found by program identifier in a registry of known servers.
//
// Single-threaded, like the user-interface thread it serves: every call is
// synchronous.

#include "platform/core/errors.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace platform {

// Failures of automation. EOleSysError: a server could not be created or
// refused a call with a system error; EOleException: the server's own
// description of a failure.
class EOleError : public Exception {
public:
    explicit EOleError(const QString& message)
        : Exception(message.toStdString()) {}
};

class EOleSysError : public EOleError {
public:
    using EOleError::EOleError;
};

class EOleException : public EOleSysError {
public:
    using EOleSysError::EOleSysError;
};

// A member name the object does not know.
[[noreturn]] void ThrowUnknownMember(const QString& member);

// How a member is addressed.
enum class CallKind {
    Read, // method or property read without arguments, result asked
    Get,  // property read with arguments
    Put,  // property write of one value
    Call, // method call, no result asked
};

class Variant;
using VariantList = std::vector<Variant>;

// The server side of an automation object. References are counted: the last
// release runs Final() and deletes the object.
class Dispatch {
public:
    Dispatch() = default;
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    virtual ~Dispatch() = default;

    // `args` holds the arguments in order; for Put, the one value.
    virtual Variant Invoke(const QString& member, CallKind kind, const VariantList& args) = 0;

    void AddRef() noexcept { ++refs_; }
    // A failure of Final() is thrown after the object is gone.
    void Release();

protected:
    // Runs when the last reference goes.
    virtual void Final() {}

private:
    int refs_ = 0;
};

// A client's reference to an automation object (an empty one refers to
// nothing). Copies add references; destruction releases quietly, Release()
// reports what the server's last release did.
class AutoObject {
public:
    AutoObject() = default;
    explicit AutoObject(Dispatch* object);
    AutoObject(const AutoObject& other);
    AutoObject(AutoObject&& other) noexcept;
    AutoObject& operator=(AutoObject other) noexcept;
    ~AutoObject();

    bool IsNull() const { return object_ == nullptr; }
    Dispatch* get() const { return object_; }
    void Release();

    Variant Read(const QString& member) const;
    Variant Get(const QString& member, const VariantList& args) const;
    void Put(const QString& member, const Variant& value) const;
    void Call(const QString& member) const;
    // Read or Get whose result must be an object.
    AutoObject ReadSub(const QString& member) const;
    AutoObject GetSub(const QString& member, const VariantList& args) const;

private:
    Dispatch* target(const QString& member) const;
    Dispatch* object_ = nullptr;
};

// A count of ten-thousandths, as the automation currency type carries it:
// 16.5 travels as 165000.
struct Currency {
    std::int64_t tenThousandths = 0;
    bool operator==(const Currency&) const = default;
};

class Variant {
public:
    enum class Kind { Empty, Boolean, Integer, Currency, Text, Object };

    Variant() = default;
    static Variant Boolean(bool value) {
        return Variant(Storage(BoolValue{std::int16_t(value ? -1 : 0)}));
    }
    static Variant Integer(std::int32_t value) { return Variant(Storage(value)); }
    static Variant Currency(std::int64_t tenThousandths) {
        return Variant(Storage(platform::Currency{tenThousandths}));
    }
    static Variant Text(const QString& value) { return Variant(Storage(value)); }
    static Variant Object(AutoObject value) { return Variant(Storage(std::move(value))); }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    // True travels as -1, false as 0.
    std::int16_t boolean() const { return std::get<BoolValue>(value_).raw; }
    std::int32_t integer() const { return std::get<std::int32_t>(value_); }
    platform::Currency currency() const { return std::get<platform::Currency>(value_); }
    const QString& text() const { return std::get<QString>(value_); }
    const AutoObject& object() const { return std::get<AutoObject>(value_); }

    // "bool(-1)", "i4(2)", "cy(165000)", "str(风量)", "empty", "object": for
    // messages and test records.
    QString Describe() const;

private:
    struct BoolValue {
        std::int16_t raw;
    };
    using Storage = std::variant<std::monostate, BoolValue, std::int32_t, platform::Currency,
                                 QString, AutoObject>;
    explicit Variant(Storage value)
        : value_(std::move(value)) {}
    Storage value_;
};

// Creates an automation object of the server registered under `progId`
// (compared without regard to case). An unknown identifier, or a server that
// fails to start, raises EOleSysError.
AutoObject CreateOleObject(const QString& progId);

// A server's factory returns a new object or throws. The registry starts empty:
// the program's start-up registers the servers it offers, tests their own.
using ServerFactory = std::function<AutoObject()>;

// Registers `factory` under `progId` for the lifetime of this object and puts
// the earlier server, if any, back afterwards.
class ServerRegistration {
public:
    ServerRegistration(const QString& progId, ServerFactory factory);
    ~ServerRegistration();
    ServerRegistration(const ServerRegistration&) = delete;
    ServerRegistration& operator=(const ServerRegistration&) = delete;

private:
    QString progId_;
    ServerFactory previous_;
};

} // namespace platform
