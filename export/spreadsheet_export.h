#pragma once
// The export of the main window's inputs and results into a new workbook of
// the spreadsheet application ("Excel.Application"), with fixed labels,
// column widths, row height, font, borders and centring. It reads the texts
// of 35 edit boxes as they stand, computes nothing and checks nothing.

#include <QString>
#include <functional>

namespace exporting {

// The text an edit box of the main window shows, by the box's name
// ("edtcmh", "edtt1", ... "edthancha").
using BoxText = std::function<QString(const QString& boxName)>;

// One complete export: a new application object, a new workbook, the whole
// layout. Without a spreadsheet application it shows "系统是否正确安装了Excel？"
// and ends in a silent abort; any later failure propagates once the
// references are released, and what was written until then stays.
void ExportToSpreadsheet(const BoxText& textOf);

} // namespace exporting
