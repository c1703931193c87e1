#include "platform/ui/testing.h"

#include "platform/ui/application.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

namespace platform::testing {

BoxRecorder::BoxRecorder() {
    SetBoxSeam([this](const BoxRecord& box) {
        boxes_.push_back(box);
        if (onBox)
            onBox(box);
    });
}

BoxRecorder::~BoxRecorder() {
    SetBoxSeam(nullptr);
}

QStringList BoxRecorder::texts() const {
    QStringList out;
    for (const auto& box : boxes_)
        out << box.text;
    return out;
}

void CommitText(QWidget* input, const QString& commit, const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(input, &event);
}

bool ShownFromStart(QLineEdit* box) {
    box->repaint(); // the box scrolls its text to the cursor when it paints
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return box->cursorPosition() == 0 && cursor.left() <= 4;
}

} // namespace platform::testing

// The main of every window test: the offscreen platform unless told otherwise,
// and the program's own application object.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
