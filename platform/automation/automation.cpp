/*
 * Client references and a server registry for objects driven by member name. CreateOleObject finds
 * a factory by folded identifier and returns a counted AutoObject; its Read, Get, Put and Call
 * pass through target() to Dispatch::Invoke, and ReadSub and GetSub also insist on an object as
 * the result. The count lives in the Dispatch, so the last AutoObject to let go triggers Final()
 * and deletion. The registry is one process-wide table, and ServerRegistration objects for the
 * same identifier must end in reverse order of creation.
 */
#include "platform/automation/automation.h"

#include <QHash>
#include <memory>

namespace platform {

void ThrowUnknownMember(const QString& member) {
    throw EOleError(QStringLiteral("Method '%1' not supported by automation object").arg(member));
}

void Dispatch::Release() {
    if (--refs_ > 0)
        return;
    // Takes ownership before Final() runs, so the object is deleted when Final() throws as well as
    // when it returns.
    std::unique_ptr<Dispatch> doomed(this);
    Final();
}

AutoObject::AutoObject(Dispatch* object)
    : object_(object) {
    if (object_)
        object_->AddRef();
}

AutoObject::AutoObject(const AutoObject& other)
    : AutoObject(other.object_) {}

AutoObject::AutoObject(AutoObject&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)) {}

AutoObject& AutoObject::operator=(AutoObject other) noexcept {
    // The old reference leaves with `other`, whose destructor swallows a failure of the release;
    // call Release() first where that failure matters.
    std::swap(object_, other.object_);
    return *this;
}

AutoObject::~AutoObject() {
    try {
        Release();
    } catch (...) {
        // Whoever needs to know what the last release did calls Release().
    }
}

void AutoObject::Release() {
    // Empties this reference before the call, so after a throw neither a second Release() nor the
    // destructor lets go twice.
    if (Dispatch* object = std::exchange(object_, nullptr))
        object->Release();
}

Dispatch* AutoObject::target(const QString& member) const {
    if (!object_)
        throw EOleError(
            QStringLiteral("Invalid variant operation: '%1' called on no object").arg(member));
    return object_;
}

Variant AutoObject::Read(const QString& member) const {
    return target(member)->Invoke(member, CallKind::Read, {});
}

Variant AutoObject::Get(const QString& member, const VariantList& args) const {
    return target(member)->Invoke(member, CallKind::Get, args);
}

void AutoObject::Put(const QString& member, const Variant& value) const {
    target(member)->Invoke(member, CallKind::Put, {value});
}

void AutoObject::Call(const QString& member) const {
    target(member)->Invoke(member, CallKind::Call, {});
}

namespace {

AutoObject ObjectOf(const Variant& result, const QString& member) {
    // The kind is tested first because object() throws on a value of another kind.
    if (result.kind() != Variant::Kind::Object || result.object().IsNull())
        throw EOleError(
            QStringLiteral("Invalid variant operation: '%1' returned no object").arg(member));
    return result.object();
}

} // namespace

AutoObject AutoObject::ReadSub(const QString& member) const {
    return ObjectOf(Read(member), member);
}

AutoObject AutoObject::GetSub(const QString& member, const VariantList& args) const {
    return ObjectOf(Get(member, args), member);
}

QString Variant::Describe() const {
    switch (kind()) {
    case Kind::Empty:
        return QStringLiteral("empty");
    case Kind::Boolean:
        return QStringLiteral("bool(%1)").arg(boolean());
    case Kind::Integer:
        return QStringLiteral("i4(%1)").arg(integer());
    case Kind::Currency:
        return QStringLiteral("cy(%1)").arg(currency().tenThousandths);
    case Kind::Text:
        return QStringLiteral("str(%1)").arg(text());
    case Kind::Object:
        return QStringLiteral("object");
    }
    return {};
}

namespace {

// Program identifiers are case-insensitive, as in the Windows registry.
QHash<QString, ServerFactory>& Servers() {
    static QHash<QString, ServerFactory> servers;
    return servers;
}

} // namespace

AutoObject CreateOleObject(const QString& progId) {
    const auto found = Servers().constFind(progId.toLower());
    if (found == Servers().constEnd() || !*found)
        throw EOleSysError(QStringLiteral("Invalid class string"));
    AutoObject object = (*found)();
    if (object.IsNull())
        throw EOleSysError(QStringLiteral("Server execution failed"));
    return object;
}

ServerRegistration::ServerRegistration(const QString& progId, ServerFactory factory)
    : progId_(progId.toLower())
    , previous_(Servers().value(progId_)) {
    // previous_ was read before this insert replaces the entry; it is an empty function when the
    // identifier was free.
    Servers().insert(progId_, std::move(factory));
}

ServerRegistration::~ServerRegistration() {
    if (previous_)
        Servers().insert(progId_, previous_);
    else
        Servers().remove(progId_);
}

} // namespace platform
