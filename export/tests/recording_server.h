#pragma once
// A stand-in for "Excel.Application" that records every call made on it and
// on the objects it hands out, for as long as it is registered:
//   "#0 put Visible bool(-1)", "#0 read ActiveSheet -> #2", "#2 get Columns i4(2) -> #3".
// The application object is #0; each object handed out gets the next number.
// With an inner server, every call is passed on to it and its answers are
// recorded and handed back wrapped; without, reads and gets answer new
// objects and puts and calls answer nothing.

#include "platform/automation/automation.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace exporting::testing {

class RecordingServer {
public:
    explicit RecordingServer(platform::ServerFactory inner = {});
    ~RecordingServer();
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    const QStringList& log() const;
    // Adds a line of the test's own (a box's text being read, say).
    void Note(const QString& line);
    // The nth call (from 1) of `member` is refused as an unknown name.
    void Refuse(const QString& member, int nth = 1);

    int applications() const; // created so far
    int live() const;         // objects not yet released
    // The number of live objects at each call made on an application object.
    const std::vector<int>& liveAtApplicationCalls() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::unique_ptr<platform::ServerRegistration> registration_;
};

} // namespace exporting::testing
