#include "platform/automation/xlsx_writer.h"

#include "platform/automation/automation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <locale.h>
#include <map>
#include <xlsxwriter.h>

namespace platform::spreadsheet {

static_assert(kDefaultWidth == LXW_DEF_COL_WIDTH && kDefaultHeight == LXW_DEF_ROW_HEIGHT,
              "the model's defaults are the writer's");

namespace {

[[noreturn]] void Fail(const QString& message) {
    throw EOleException(message);
}

lxw_format* FormatOf(lxw_workbook* workbook, std::map<Style, lxw_format*>& formats,
                     const Style& style) {
    if (style == Style{})
        return nullptr;
    auto found = formats.find(style);
    if (found != formats.end())
        return found->second;
    lxw_format* format = workbook_add_format(workbook);
    if (style.bold)
        format_set_bold(format);
    if (style.size != Style{}.size)
        format_set_font_size(format, style.size);
    switch (style.borderWeight) {
    case 1:
        format_set_border(format, LXW_BORDER_HAIR);
        break;
    case 2:
        format_set_border(format, LXW_BORDER_THIN);
        break;
    case -4138:
        format_set_border(format, LXW_BORDER_MEDIUM);
        break;
    case 4:
        format_set_border(format, LXW_BORDER_THICK);
        break;
    }
    switch (style.horizontal) {
    case -4131:
        format_set_align(format, LXW_ALIGN_LEFT);
        break;
    case xlCenter:
        format_set_align(format, LXW_ALIGN_CENTER);
        break;
    case -4152:
        format_set_align(format, LXW_ALIGN_RIGHT);
        break;
    case 5:
        format_set_align(format, LXW_ALIGN_FILL);
        break;
    case -4130:
        format_set_align(format, LXW_ALIGN_JUSTIFY);
        break;
    case 7:
        format_set_align(format, LXW_ALIGN_CENTER_ACROSS);
        break;
    case -4117:
        format_set_align(format, LXW_ALIGN_DISTRIBUTED);
        break;
    }
    switch (style.vertical) {
    case -4160:
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        break;
    case xlCenter:
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        break;
    case -4130:
        format_set_align(format, LXW_ALIGN_VERTICAL_JUSTIFY);
        break;
    case -4117:
        format_set_align(format, LXW_ALIGN_VERTICAL_DISTRIBUTED);
        break;
    }
    formats.emplace(style, format);
    return format;
}

// Column widths, and the sheet's own format on every column so that empty
// cells show it too.
lxw_error WriteColumns(lxw_worksheet* worksheet, const Sheet& sheet, lxw_format* sheetFormat) {
    const bool everyColumn = sheetFormat || sheet.defaultWidth != kDefaultWidth;
    int next = 1; // first column not yet written
    auto gap = [&](int upTo) {
        if (everyColumn && next <= upTo)
            return worksheet_set_column(worksheet, lxw_col_t(next - 1), lxw_col_t(upTo - 1),
                                        sheet.defaultWidth, sheetFormat);
        return LXW_NO_ERROR;
    };
    for (const auto& [column, width] : sheet.widths) {
        if (lxw_error e = gap(column - 1))
            return e;
        if (lxw_error e = worksheet_set_column(worksheet, lxw_col_t(column - 1),
                                               lxw_col_t(column - 1), width, sheetFormat))
            return e;
        next = column + 1;
    }
    return gap(kColumns);
}

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A cell's text as the workbook holds it, in UTF-8: what XML cannot carry (the
// controls but tab and line feed, a carriage return, which XML would read as
// a line feed, U+FFFE, U+FFFF and a lone surrogate) is written "_xHHHH_", and
// a literal "_xHHHH_" has its '_' written "_x005F_", so that the reader gets
// the text back as it stands. libxlsxwriter escapes only some controls, and
// its C strings would end at a NUL.
QByteArray CellText(const QString& text) {
    QString out;
    out.reserve(text.size());
    const auto escaped = [&out](char16_t c) {
        out += QStringLiteral("_x%1_").arg(
            QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if ((u < 0x20 && u != u'\t' && u != u'\n') || c.isSurrogate() || u == 0xFFFE ||
                   u == 0xFFFF) {
            escaped(u);
        } else if (u == u'_' && i + 6 < n && text[i + 1] == u'x' && IsHexDigit(text[i + 2]) &&
                   IsHexDigit(text[i + 3]) && IsHexDigit(text[i + 4]) && IsHexDigit(text[i + 5]) &&
                   text[i + 6] == u'_') {
            escaped(u);
        } else {
            out += c;
        }
    }
    return out.toUtf8();
}

lxw_error WriteSheet(lxw_workbook* workbook, lxw_worksheet* worksheet, const Sheet& sheet) {
    std::map<Style, lxw_format*> formats;
    lxw_format* sheetFormat = FormatOf(workbook, formats, sheet.style);
    if (lxw_error e = WriteColumns(worksheet, sheet, sheetFormat))
        return e;
    if (sheet.defaultHeight != kDefaultHeight)
        worksheet_set_default_row(worksheet, sheet.defaultHeight, LXW_FALSE);
    for (const auto& [row, height] : sheet.heights)
        if (lxw_error e = worksheet_set_row(worksheet, lxw_row_t(row - 1), height, nullptr))
            return e;
    for (const auto& [at, cell] : sheet.cells) {
        const lxw_row_t row = lxw_row_t(at.first - 1);
        const lxw_col_t column = lxw_col_t(at.second - 1);
        lxw_format* format = cell.style ? FormatOf(workbook, formats, *cell.style) : sheetFormat;
        lxw_error e = LXW_NO_ERROR;
        if (const double* number = std::get_if<double>(&cell.value))
            e = worksheet_write_number(worksheet, row, column, *number, format);
        else if (const QString* text = std::get_if<QString>(&cell.value))
            e = worksheet_write_string(worksheet, row, column, CellText(*text).constData(), format);
        else if (const bool* flag = std::get_if<bool>(&cell.value))
            e = worksheet_write_boolean(worksheet, row, column, *flag, format);
        else if (format)
            e = worksheet_write_blank(worksheet, row, column, format);
        if (e)
            return e;
    }
    return LXW_NO_ERROR;
}

// A message of Qt's in the user's language where Qt's translation has it (Qt
// leaves the system's error texts untranslated).
QString Translated(const QString& qtMessage) {
    return QCoreApplication::translate("QIODevice", qtMessage.toUtf8().constData());
}

// The system's temporary folder, for when the configured one is unusable.
const QString kSystemTemp = QStringLiteral("/tmp");

// A new folder that only the user may read, in the temporary folder (TMPDIR)
// or, when that cannot take it (missing, no folder, not writable), in the
// system's.
QString NewPrivateFolder() {
    // Empty when TMPDIR names nothing that exists.
    const QString configured = QDir::tempPath();
    QString base, reason;
    for (const QString& candidate : {configured, kSystemTemp}) {
        if (candidate.isEmpty() || candidate == base)
            continue;
        base = candidate;
        QTemporaryDir folder(base + QStringLiteral("/aircalc-XXXXXX"));
        if (folder.isValid()) {
            folder.setAutoRemove(false);
            return folder.path();
        }
        reason = Translated(folder.errorString());
    }
    Fail(QStringLiteral("无法在 %1 中创建存放工作簿的文件夹：%2").arg(base, reason));
}

// The workbook's numbers (cells, widths, heights, margins) are written by
// libxlsxwriter with printf, which follows the C library's LC_NUMERIC: a
// German locale would give "33,5", which no spreadsheet reads. While it
// lives, this thread formats numbers in the "C" locale.
class CNumbers {
public:
    CNumbers() {
        // The process's locale but for its numbers.
        const locale_t process = duplocale(LC_GLOBAL_LOCALE);
        locale_ = process ? newlocale(LC_NUMERIC_MASK, "C", process) : nullptr;
        if (locale_)
            previous_ = uselocale(locale_);
        else if (process)
            freelocale(process);
    }
    ~CNumbers() {
        if (locale_) {
            uselocale(previous_);
            freelocale(locale_);
        }
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    locale_t locale_ = nullptr;
    locale_t previous_ = nullptr;
};

} // namespace

QString WriteWorkbook(const Book& book, const QString& title) {
    const QString path = NewPrivateFolder() + QStringLiteral("/aircalc.xlsx");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            Fail(QStringLiteral("无法创建文件 %1：%2").arg(path, Translated(file.errorString())));
    }
    const CNumbers numbers;
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(name.constData());
    if (!workbook)
        Fail(QStringLiteral("无法写入文件 %1").arg(path));
    QByteArray titleText = title.toUtf8();
    lxw_doc_properties properties{};
    properties.title = titleText.data();
    workbook_set_properties(workbook, &properties);
    lxw_error error = LXW_NO_ERROR;
    for (const auto& sheet : book.sheets) {
        const QByteArray sheetName = sheet->name.toUtf8();
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheetName.constData());
        error =
            worksheet ? WriteSheet(workbook, worksheet, *sheet) : LXW_ERROR_MEMORY_MALLOC_FAILED;
        if (error)
            break;
    }
    if (!error && !book.sheets.empty()) {
        const QByteArray active = book.sheets.at(book.active)->name.toUtf8();
        if (lxw_worksheet* worksheet = workbook_get_worksheet_by_name(workbook, active.constData()))
            worksheet_activate(worksheet);
    }
    const lxw_error closed = workbook_close(workbook); // also frees it
    if (!error)
        error = closed;
    if (error)
        Fail(QStringLiteral("无法写入文件 %1：%2")
                 .arg(path, QString::fromUtf8(lxw_strerror(error))));
    return path;
}

} // namespace platform::spreadsheet
