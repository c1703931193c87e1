#pragma once
// Test support for window tests: every message box is recorded and answered
// OK at once, so that no test can hang on a modal box.

#include "platform/ui/dialogs.h"

#include <functional>
#include <vector>

namespace platform::testing {

class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    const std::vector<BoxRecord>& boxes() const { return boxes_; }
    QStringList texts() const;
    void clear() { boxes_.clear(); }
    // Runs while a box is "open", before it is answered.
    std::function<void(const BoxRecord&)> onBox;

private:
    std::vector<BoxRecord> boxes_;
};

} // namespace platform::testing
