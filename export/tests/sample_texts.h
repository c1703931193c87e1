#pragma once
// Texts of the main window's 35 edit boxes, by box name, for exports without
// the window: every box with a text of its own, as after a calculation.

#include <QHash>
#include <QString>

namespace exporting::testing {

const QHash<QString, QString>& SampleTexts();

} // namespace exporting::testing
