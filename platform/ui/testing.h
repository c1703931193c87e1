#pragma once
// Test support for window tests: every message box is recorded and answered
// OK at once, so that no test can hang on a modal box; text committed by an
// input method; what a box shows of its text.

#include "platform/ui/dialogs.h"

#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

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

// Sends `commit` to the focused control `input` as an input method commits it
// (a dead key, a compose sequence or a Chinese input method), with `preedit`
// still being composed.
void CommitText(QWidget* input, const QString& commit, const QString& preedit = QString());

// Whether the box shows its text from the first character: the cursor stands
// before it and, once painted, at the box's left edge.
bool ShownFromStart(QLineEdit* box);

} // namespace platform::testing
