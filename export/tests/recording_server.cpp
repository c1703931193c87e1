/*
 * Poses as "Excel.Application" and writes down every call made on it or on an object obtained from
 * it. With an inner server the calls are passed on and its answers returned; without one, empty
 * objects keep the call chains going. Each object in an answer is wrapped again, so no step of a
 * chain escapes the log. The server, its factory and all wrappers share one State, which holds the
 * log, the numbering and the count of live objects.
 */
#include "export/tests/recording_server.h"

#include <QHash>

namespace exporting::testing {

using platform::AutoObject;
using platform::CallKind;
using platform::Variant;
using platform::VariantList;

// Held by shared pointer, so a wrapper that outlives the server can still count itself out.
struct RecordingServer::State {
    platform::ServerFactory inner;
    QStringList log;
    int nextId = 0;
    int applications = 0;
    int live = 0;
    std::vector<int> liveAtApplicationCalls;
    QString refused;
    // Counts from 1. The default 0 refuses nothing, since the count compared with it is already at
    // least 1.
    int refusedCall = 0;
    // Counts calls of the refused member alone, over all objects and kinds of call together.
    QHash<QString, int> calls;
};

namespace {

const char* KindName(CallKind kind) {
    switch (kind) {
    case CallKind::Read:
        return "read";
    case CallKind::Get:
        return "get";
    case CallKind::Put:
        return "put";
    case CallKind::Call:
        return "call";
    }
    return "?";
}

class RecordedObject : public platform::Dispatch {
public:
    RecordedObject(std::shared_ptr<RecordingServer::State> state, AutoObject inner,
                   bool application)
        : state_(std::move(state))
        , inner_(std::move(inner))
        , id_(state_->nextId++)
        , application_(application) {
        ++state_->live;
    }
    ~RecordedObject() override { --state_->live; }

    platform::Variant Invoke(const QString& member, CallKind kind,
                             const VariantList& args) override {
        State& state = *state_;
        // Noted before the answer is wrapped, so a value of 1 means that only the application
        // object exists.
        if (application_)
            state.liveAtApplicationCalls.push_back(state.live);
        QString line = QStringLiteral("#%1 %2 %3").arg(id_).arg(KindName(kind), member);
        for (const Variant& arg : args)
            line += u' ' + arg.Describe();
        // Logged before the refusal and before the inner call, so a call that throws still leaves
        // its line, without an object number.
        state.log << line;
        if (member == state.refused && ++state.calls[member] == state.refusedCall)
            platform::ThrowUnknownMember(member);

        Variant answer;
        // Without an inner object, Read and Get answer with an empty object, which is wrapped
        // below; Put and Call answer with an empty value.
        if (!inner_.IsNull())
            answer = inner_.get()->Invoke(member, kind, args);
        else if (kind == CallKind::Read || kind == CallKind::Get)
            answer = Variant::Object(AutoObject());
        if (answer.kind() != Variant::Kind::Object)
            return answer;
        auto* wrapped = new RecordedObject(state_, answer.object(), false);
        state.log.back() += QStringLiteral(" -> #%1").arg(wrapped->id_);
        return Variant::Object(AutoObject(wrapped));
    }

private:
    using State = RecordingServer::State;
    // Must stay declared before id_, whose initialiser takes the next number from it.
    std::shared_ptr<State> state_;
    AutoObject inner_;
    int id_;
    bool application_;
};

} // namespace

RecordingServer::RecordingServer(platform::ServerFactory inner)
    : state_(std::make_shared<State>()) {
    state_->inner = std::move(inner);
    // The factory captures the shared state, not this.
    registration_ = std::make_unique<platform::ServerRegistration>(
        QStringLiteral("Excel.Application"), [state = state_] {
            // Counted before the inner factory runs, so a start that fails counts too.
            ++state->applications;
            AutoObject inner = state->inner ? state->inner() : AutoObject();
            return AutoObject(new RecordedObject(state, std::move(inner), true));
        });
}

RecordingServer::~RecordingServer() = default;

const QStringList& RecordingServer::log() const {
    return state_->log;
}

// Goes into the same log as the calls, which shows where a box read falls between them.
void RecordingServer::Note(const QString& line) {
    state_->log << line;
}

// One refusal at a time: a second call replaces the first.
void RecordingServer::Refuse(const QString& member, int nth) {
    state_->refused = member;
    state_->refusedCall = nth;
}

int RecordingServer::applications() const {
    return state_->applications;
}

int RecordingServer::live() const {
    return state_->live;
}

const std::vector<int>& RecordingServer::liveAtApplicationCalls() const {
    return state_->liveAtApplicationCalls;
}

} // namespace exporting::testing
