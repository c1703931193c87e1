/*
 * Writes the export as a chain of late-bound automation calls on one application object.
 * ExportToSpreadsheet obtains that object, and FillSheet then makes it visible, adds a workbook,
 * sets the layout and walks the cell table from first to last. The workbook must be added before
 * anything else touches a sheet, since the later calls address the active sheet and not a kept
 * reference. Box texts are fetched through the callback during that walk, so none is read if the
 * application cannot be created.
 */
#include "export/spreadsheet_export.h"

#include "platform/automation/automation.h"
#include "platform/core/errors.h"
#include "platform/ui/dialogs.h"

namespace exporting {

namespace {

using platform::AutoObject;
using platform::Variant;

// Excel's values: a thin border line, centred alignment.
constexpr int xlThin = 2;
constexpr int xlCenter = -4108;

// One cell write: a fixed label, or the text of a box.
struct CellWrite {
    // Row and column count from 1, as Cells takes them: {2, 3} is C2.
    int row;
    int column;
    // Exactly one of label and box is set in each entry. FillSheet tests box first and uses label
    // only when box is null.
    const char16_t* label;
    const char* box;
};

// In the order they are written; the state headings of row 5 follow the
// states' values.
constexpr CellWrite kCells[] = {
    {2, 2, u"风量：（m3/h）", nullptr},
    {2, 3, nullptr, "edtcmh"},
    {3, 2, u"新风比：（％）", nullptr},
    {3, 3, nullptr, "edtxinfeng"},
    {6, 2, u"干球温度：（℃）", nullptr},
    {7, 2, u"湿球温度：（℃）", nullptr},
    {8, 2, u"相对湿度：（％）", nullptr},
    {9, 2, u"含湿量：（g/kg）", nullptr},
    {10, 2, u"焓值：（kj/kg）", nullptr},
    {11, 2, u"露点温度：（℃）", nullptr},
    {12, 2, u"密度：（kg/m3）", nullptr},
    {6, 3, nullptr, "edtt1"},
    {7, 3, nullptr, "edtts1"},
    {8, 3, nullptr, "edtxd1"},
    {9, 3, nullptr, "edtd1"},
    {10, 3, nullptr, "edth1"},
    {11, 3, nullptr, "edttl1"},
    {12, 3, nullptr, "edtmidu1"},
    {6, 4, nullptr, "edtt2"},
    {7, 4, nullptr, "edtts2"},
    {8, 4, nullptr, "edtxd2"},
    {9, 4, nullptr, "edtd2"},
    {10, 4, nullptr, "edth2"},
    {11, 4, nullptr, "edttl2"},
    {12, 4, nullptr, "edtmidu2"},
    {6, 5, nullptr, "edtt3"},
    {7, 5, nullptr, "edtts3"},
    {8, 5, nullptr, "edtxd3"},
    {9, 5, nullptr, "edtd3"},
    {10, 5, nullptr, "edth3"},
    {11, 5, nullptr, "edttl3"},
    {12, 5, nullptr, "edtmidu3"},
    {6, 6, nullptr, "edtt4"},
    {7, 6, nullptr, "edtts4"},
    {8, 6, nullptr, "edtxd4"},
    {9, 6, nullptr, "edtd4"},
    {10, 6, nullptr, "edth4"},
    {11, 6, nullptr, "edttl4"},
    {12, 6, nullptr, "edtmidu4"},
    {5, 3, u"室内参数", nullptr},
    {5, 4, u"室外参数", nullptr},
    {5, 5, u"混合参数", nullptr},
    {5, 6, u"出风参数", nullptr},
    {14, 2, u"全冷量：（kw）", nullptr},
    {15, 2, u"显冷量：（kw）", nullptr},
    {16, 2, u"潜冷量：（kw）", nullptr},
    {17, 2, u"除湿量：（kg/h）", nullptr},
    {18, 2, u"焓差：（kj/kg）", nullptr},
    {14, 3, nullptr, "edtquan"},
    {15, 3, nullptr, "edtxian"},
    {16, 3, nullptr, "edtqian"},
    {17, 3, nullptr, "edtshi"},
    {18, 3, nullptr, "edthancha"},
};

// The variant's type is part of the call: the tests expect a 32-bit integer here, logged as i4.
Variant Int(int value) {
    return Variant::Integer(value);
}

Variant Text(const QString& value) {
    return Variant::Text(value);
}

// Each statement starts afresh from the application object, so it acts on
// whatever sheet is active when it starts; its intermediate objects are
// released at its end.
void FillSheet(const AutoObject& excel, const BoxText& textOf) {
    // Visible is set before there is a workbook, so a failure further down leaves the application
    // already switched to visible.
    excel.Put(QStringLiteral("Visible"), Variant::Boolean(true));
    excel.Put(QStringLiteral("Caption"), Text(QStringLiteral("空气计算")));
    excel.ReadSub(QStringLiteral("WorkBooks")).Call(QStringLiteral("Add"));

    // Reads ActiveSheet anew on each use. Keeping the sheet in a variable would hold a reference
    // from one statement to the next.
    const auto sheet = [&excel] { return excel.ReadSub(QStringLiteral("ActiveSheet")); };
    // Currency is an integer scaled by 10000, so 165000 stands for a width of 16.5 exactly; Int
    // could not carry the fraction.
    sheet()
        .GetSub(QStringLiteral("Columns"), {Int(2)})
        .Put(QStringLiteral("ColumnWidth"), Variant::Currency(165000)); // 16.5
    for (int column = 3; column <= 6; ++column)
        sheet()
            .GetSub(QStringLiteral("Columns"), {Int(column)})
            .Put(QStringLiteral("ColumnWidth"), Int(9));
    sheet().ReadSub(QStringLiteral("Rows")).Put(QStringLiteral("RowHeight"), Int(21));

    // Three separate blocks, so that rows 4 and 13 between them stay without borders.
    for (const char* range : {"B2:C3", "B5:F12", "B14:C18"})
        sheet()
            .GetSub(QStringLiteral("Range"), {Text(QString::fromLatin1(range))})
            .ReadSub(QStringLiteral("Borders"))
            .Put(QStringLiteral("Weight"), Int(xlThin));

    sheet()
        .ReadSub(QStringLiteral("Rows"))
        .ReadSub(QStringLiteral("Font"))
        .Put(QStringLiteral("size"), Int(11));
    sheet()
        .ReadSub(QStringLiteral("Rows"))
        .ReadSub(QStringLiteral("Font"))
        .Put(QStringLiteral("bold"), Variant::Boolean(true));

    // B2:F18 spans all three bordered blocks and the rows between them, so one call for each
    // direction centres every cell written below.
    sheet()
        .GetSub(QStringLiteral("range"), {Text(QStringLiteral("B2:F18"))})
        .Put(QStringLiteral("HorizontalAlignment"), Int(xlCenter));
    sheet()
        .GetSub(QStringLiteral("range"), {Text(QStringLiteral("B2:F18"))})
        .Put(QStringLiteral("VerticalAlignment"), Int(xlCenter));

    // A box is read just before its own cell is written. If a write fails, the boxes after it are
    // never asked for.
    for (const CellWrite& cell : kCells) {
        const QString value =
            cell.box ? textOf(QString::fromLatin1(cell.box)) : QString::fromUtf16(cell.label);
        // Cells is taken from the application itself and takes the row first. The value goes over
        // as text even when it looks like a number, and an empty box still writes an empty string.
        excel.GetSub(QStringLiteral("Cells"), {Int(cell.row), Int(cell.column)})
            .Put(QStringLiteral("Value"), Text(value));
    }
}

} // namespace

void ExportToSpreadsheet(const BoxText& textOf) {
    AutoObject excel;
    // Only the creation is inside this block, so a failure while filling the sheet never brings up
    // the question about the installation.
    try {
        excel = platform::CreateOleObject(QStringLiteral("Excel.Application"));
    } catch (...) {
        // Whatever went wrong, the user gets the one question.
        platform::ShowMessage(QStringLiteral("系统是否正确安装了Excel？"));
        // Replaces the original exception, which the message has already answered for.
        throw platform::EAbort();
    }
    try {
        FillSheet(excel, textOf);
    } catch (...) {
        // What was written stays with the spreadsheet application; the
        // failure reported is the first one.
        excel = AutoObject();
        // Rethrows the exception that FillSheet raised, after the reference to the application is
        // gone.
        throw;
    }
    excel.Release();
}

} // namespace exporting
