/*
 * Acts as a small in-memory spreadsheet behind late-bound calls and hands the result to a desktop
 * program at the end. Each Invoke wraps its call in a Request, which folds the name and checks
 * kind, argument count and types before anything changes. Application, books, book, sheet and
 * range objects are thin handles that share the Model, Book or Sheet data, so a change through one
 * shows in the others. Nothing is written while calls arrive: releasing the last reference to a
 * visible application writes and opens the workbooks, in the order they were added.
 */
#include "platform/automation/spreadsheet_server.h"

#include "platform/automation/spreadsheet_model.h"
#include "platform/automation/xlsx_writer.h"
#include "platform/text/numbers.h"

#include <QStringList>
#include <cmath>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

namespace {

using namespace spreadsheet;

// Bounds the entries one call can add to Sheet::cells, which holds one per touched cell. Four
// whole rows (4 x 16384 = 65536) still pass; one whole column (1048576) does not.
constexpr qint64 kMostFormattedCells = 65536;
// Counted in UTF-16 units, as QString::size() does.
constexpr int kLongestText = 32767;

// ---- the application's state -----------------------------------------------

struct Model {
    // Chosen when the application object is created and used only in its Final().
    SpreadsheetApp app;
    bool visible = false;
    QString caption = QStringLiteral("Microsoft Excel");
    // In order of creation; the last one counts as the active workbook.
    std::vector<std::shared_ptr<Book>> books;
};

// A rectangle of cells, rows and columns from 1.
struct Area {
    // The default is the whole sheet, so code that wants full columns or rows narrows only the
    // other pair of sides.
    int top = 1, left = 1, bottom = kRows, right = kColumns;
    bool AllRows() const { return top == 1 && bottom == kRows; }
    bool AllColumns() const { return left == 1 && right == kColumns; }
    // Widened before multiplying: the whole sheet has 1048576 x 16384 = 17179869184 cells, more
    // than an int holds.
    qint64 Count() const { return qint64(bottom - top + 1) * (right - left + 1); }
};

// ---- member dispatch helpers -----------------------------------------------

[[noreturn]] void Fail(const QString& message) {
    throw EOleException(message);
}

[[noreturn]] void MemberNotFound(const QString& member) {
    throw EOleSysError(QStringLiteral("Member not found: '%1'").arg(member));
}

[[noreturn]] void TypeMismatch(const QString& member) {
    throw EOleSysError(QStringLiteral("Type mismatch: '%1'").arg(member));
}

// One incoming call: its name (as sent and folded), kind and arguments.
class Request {
public:
    // Keeps a reference to `args`, so a Request must not outlive the Invoke call it was built in.
    Request(const QString& member, CallKind kind, const VariantList& args)
        : member_(member)
        , key_(member.toLower())
        , kind_(kind)
        , args_(args) {}

    // `lowerName` must be in lower case, since it is compared with the folded name; "ColumnWidth"
    // would never match.
    bool Is(const char* lowerName) const { return key_ == QLatin1String(lowerName); }
    const QString& member() const { return member_; }
    const VariantList& args() const { return args_; }
    bool IsPut() const { return kind_ == CallKind::Put; }
    // Read and Get both ask for the property's value.
    bool IsGet() const { return kind_ == CallKind::Read || kind_ == CallKind::Get; }

    // The kind is checked before the count, so a write to a read-only member reports a missing
    // member rather than a wrong number of parameters.
    void ExpectGet(std::size_t count) const {
        if (!IsGet())
            MemberNotFound(member_);
        ExpectCount(count);
    }
    void ExpectPut() const {
        if (!IsPut())
            MemberNotFound(member_);
        ExpectCount(1);
    }
    // Read is accepted besides Call because a client that wants a method's result, such as the new
    // workbook from Add, has to ask with Read.
    void ExpectMethod() const {
        if (kind_ != CallKind::Call && kind_ != CallKind::Read)
            MemberNotFound(member_);
        ExpectCount(0);
    }
    void ExpectCount(std::size_t count) const {
        if (args_.size() != count)
            throw EOleSysError(QStringLiteral("Invalid number of parameters: '%1'").arg(member_));
    }

    // Needs at least one argument; callers run ExpectPut() first, which guarantees exactly one.
    const Variant& value() const { return args_.front(); }

    // Turns an integer, a currency or a numeric text into a double: currency 165000 gives 16.5.
    // Booleans, empty values, objects and texts that do not parse end in a type mismatch. The
    // count must have been checked before, as at() throws its own exception for a missing
    // argument.
    double Number(std::size_t index = 0) const {
        const Variant& v = args_.at(index);
        switch (v.kind()) {
        case Variant::Kind::Integer:
            return v.integer();
        case Variant::Kind::Currency:
            return double(v.currency().tenThousandths) / 10000.0;
        case Variant::Kind::Text:
            // A text that is no number falls out of the empty handler to the common type mismatch
            // below.
            try {
                return double(StrToFloat(v.text().trimmed(), LoneSeparator::Invalid));
            } catch (const EConvertError&) {
            }
            break;
        default:
            break;
        }
        TypeMismatch(member_);
    }

    int Integer(std::size_t index = 0) const {
        const double n = Number(index);
        // The first test refuses fractions and NaN, the range tests refuse infinities and values
        // that would overflow the cast. The text "12" gives 12, while 12.5 is a mismatch.
        if (n != std::floor(n) || n < INT32_MIN || n > INT32_MAX)
            TypeMismatch(member_);
        return int(n);
    }

    bool Boolean() const {
        const Variant& v = value();
        if (v.kind() == Variant::Kind::Boolean)
            return v.boolean() != 0;
        // Other kinds count as true when their number is not zero; a text that is no number is a
        // mismatch.
        return Number() != 0;
    }

    // Does no conversion: a number passed where a text is expected is a mismatch.
    QString Text(std::size_t index = 0) const {
        const Variant& v = args_.at(index);
        if (v.kind() != Variant::Kind::Text)
            TypeMismatch(member_);
        return v.text();
    }

private:
    QString member_;
    QString key_;
    CallKind kind_;
    const VariantList& args_;
};

// ---- addresses --------------------------------------------------------------

// One side of an address: "B2", "B" or "2", with optional '$' signs.
struct Corner {
    // Zero can stand for "none given" because ParseCorner refuses a written row 0.
    int row = 0;    // 0: none given
    int column = 0; // 0: none given
};

// Reads optional letters and then optional digits from left to right, and accepts only if that
// uses up the whole text. Only ASCII counts, so full-width letters and digits are refused. An
// empty text or a lone '$' gives nothing.
std::optional<Corner> ParseCorner(QStringView text) {
    Corner corner;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && text[i] == u'$')
        ++i;
    qsizetype letters = 0;
    for (; i < n && text[i].isLetter() && text[i].unicode() < 128; ++i, ++letters) {
        // A fourth letter is refused before it is added, which keeps the sum far from overflow.
        if (letters == 3)
            return std::nullopt;
        // Base 26 with digits 1 to 26 and no zero: "AB" gives 1 x 26 + 2 = 28, and "XFD" gives
        // 16384, the last column.
        corner.column = corner.column * 26 + (text[i].toUpper().unicode() - 'A' + 1);
    }
    // Without letters the first '$' already belonged to the row, so "$2" is accepted and "$$2" is
    // not.
    if (i < n && text[i] == u'$' && letters > 0)
        ++i;
    qsizetype digits = 0;
    for (; i < n && text[i].isDigit() && text[i].unicode() < 128; ++i, ++digits) {
        if (digits == 7)
            return std::nullopt;
        corner.row = corner.row * 10 + (text[i].unicode() - '0');
    }
    if (i != n || (letters == 0 && digits == 0))
        return std::nullopt;
    // Each side is checked only if it was written, since a missing one is 0 and would fail the
    // range.
    if ((letters > 0 && (corner.column < 1 || corner.column > kColumns)) ||
        (digits > 0 && (corner.row < 1 || corner.row > kRows)))
        return std::nullopt;
    return corner;
}

// "B2", "B2:C3", "B:D" or "2:5".
std::optional<Area> ParseAddress(const QString& address) {
    // A single address has one part, so front() and back() are the same corner and "B2" becomes an
    // area of one cell.
    const QStringList parts = address.trimmed().split(u':');
    if (parts.size() > 2)
        return std::nullopt;
    const auto a = ParseCorner(parts.front());
    const auto b = ParseCorner(parts.back());
    if (!a || !b)
        return std::nullopt;
    const bool aCell = a->row && a->column, bCell = b->row && b->column;
    const bool aColumn = !a->row, bColumn = !b->row;
    const bool aRow = !a->column, bRow = !b->column;
    Area area;
    if (aCell && bCell) {
        // The corners may come in either order: "C3:B2" gives the same area as "B2:C3".
        area = {std::min(a->row, b->row), std::min(a->column, b->column), std::max(a->row, b->row),
                std::max(a->column, b->column)};
    } else if (parts.size() == 2 && aColumn && bColumn) {
        // Top and bottom keep their defaults, so "B:D" covers columns 2 to 4 over all rows. A bare
        // "B" has only one part and is refused, as is a mixture such as "B2:C".
        area.left = std::min(a->column, b->column);
        area.right = std::max(a->column, b->column);
    } else if (parts.size() == 2 && aRow && bRow) {
        area.top = std::min(a->row, b->row);
        area.bottom = std::max(a->row, b->row);
    } else {
        return std::nullopt;
    }
    return area;
}

// ---- changes to a range -------------------------------------------------------

// A format reaches every cell of the area, those with formats of their own
// included; a format of the whole sheet is kept once.
template <class Change>
void Format(Sheet& sheet, const Area& area, const QString& member, Change change) {
    // The sheet's style serves cells without their own, so only cells that carry a style need the
    // change as well. This avoids an entry for each of the sheet's cells.
    if (area.AllRows() && area.AllColumns()) {
        change(sheet.style);
        for (auto& [at, cell] : sheet.cells)
            if (cell.style)
                change(*cell.style);
        return;
    }
    // Checked before the loop, so a refused format leaves the sheet as it was.
    if (area.Count() > kMostFormattedCells)
        Fail(QStringLiteral("Unable to set the %1 property: this spreadsheet formats the "
                            "whole sheet or at most %2 cells at a time")
                 .arg(member)
                 .arg(kMostFormattedCells));
    for (int r = area.top; r <= area.bottom; ++r)
        for (int c = area.left; c <= area.right; ++c) {
            Cell& cell = sheet.cells[{r, c}];
            // A cell's first own style starts as a copy of the sheet's, because from then on it
            // replaces that style completely; setting bold alone must not lose the sheet's font
            // size.
            if (!cell.style)
                cell.style = sheet.style;
            change(*cell.style);
        }
}

// As Excel takes a text: empty leaves the cell empty, a number becomes a
// number, anything else stays text.
CellValue ValueOf(const Request& request) {
    // The caller must have run ExpectPut(), since value() takes the first argument unchecked.
    const Variant& v = request.value();
    switch (v.kind()) {
    case Variant::Kind::Empty:
        // An empty value clears the content only; the cell's style is stored apart and stays.
        return {};
    case Variant::Kind::Boolean:
        return v.boolean() != 0;
    case Variant::Kind::Integer:
    case Variant::Kind::Currency:
        return request.Number();
    case Variant::Kind::Text: {
        const QString& text = v.text();
        if (text.isEmpty())
            return {};
        if (text.size() > kLongestText)
            Fail(QStringLiteral("Unable to set the Value property of the Range class"));
        try {
            // Spaces around a number are ignored, but a text that stays a text is stored untrimmed
            // below.
            const double number = double(StrToFloat(text.trimmed(), LoneSeparator::Invalid));
            // A result that is infinite or NaN is not kept as a number; the original text is
            // stored instead.
            if (std::isfinite(number))
                return number;
        } catch (const EConvertError&) {
        }
        return text;
    }
    case Variant::Kind::Object:
        break;
    }
    TypeMismatch(request.member());
}

bool IsHorizontalAlignment(int value) {
    // general, left, centre, right, fill, justify, centre across, distributed
    for (int known : {1, -4131, -4108, -4152, 5, -4130, 7, -4117})
        if (value == known)
            return true;
    return false;
}

bool IsVerticalAlignment(int value) {
    // top, centre, bottom, justify, distributed
    for (int known : {-4160, -4108, -4107, -4130, -4117})
        if (value == known)
            return true;
    return false;
}

bool IsBorderWeight(int value) {
    // hairline, thin, medium, thick
    return value == 1 || value == 2 || value == -4138 || value == 4;
}

// ---- the automation objects -------------------------------------------------

Variant ObjectValue(Dispatch* object) {
    // The AutoObject takes the first reference, so a new object passed here is deleted once the
    // client drops the result.
    return Variant::Object(AutoObject(object));
}

// Border settings of an area; the weight can be written but not read. It shares the sheet, so it
// stays usable after the range it came from is released.
class BordersObject : public Dispatch {
public:
    BordersObject(std::shared_ptr<Sheet> sheet, Area area)
        : sheet_(std::move(sheet))
        , area_(area) {}

    Variant Invoke(const QString& member, CallKind kind, const VariantList& args) override {
        const Request request(member, kind, args);
        if (request.Is("weight")) {
            request.ExpectPut();
            const int weight = request.Integer();
            // Refused before Format() runs, so a wrong weight changes no cell.
            if (!IsBorderWeight(weight))
                Fail(QStringLiteral("Unable to set the Weight property of the Border class"));
            Format(*sheet_, area_, member, [weight](Style& s) { s.borderWeight = weight; });
            return {};
        }
        ThrowUnknownMember(member);
    }

private:
    std::shared_ptr<Sheet> sheet_;
    Area area_;
};

// Font settings of an area, both write-only. Each write goes straight into the styles through
// Format(), so the object holds no font state of its own.
class FontObject : public Dispatch {
public:
    FontObject(std::shared_ptr<Sheet> sheet, Area area)
        : sheet_(std::move(sheet))
        , area_(area) {}

    Variant Invoke(const QString& member, CallKind kind, const VariantList& args) override {
        const Request request(member, kind, args);
        if (request.Is("size")) {
            request.ExpectPut();
            const double size = request.Number();
            // Written as a negated range so that NaN, which fails both comparisons, is refused
            // too.
            if (!(size >= 1 && size <= 409))
                Fail(QStringLiteral("Unable to set the Size property of the Font class"));
            Format(*sheet_, area_, member, [size](Style& s) { s.size = size; });
            return {};
        }
        if (request.Is("bold")) {
            request.ExpectPut();
            const bool bold = request.Boolean();
            Format(*sheet_, area_, member, [bold](Style& s) { s.bold = bold; });
            return {};
        }
        ThrowUnknownMember(member);
    }

private:
    std::shared_ptr<Sheet> sheet_;
    Area area_;
};

// A fixed rectangle on a shared sheet. Widths and heights belong to whole columns and rows,
// whatever part of them the area covers, while values and styles go to the single cells. Each
// branch checks its argument and the size of the area before it writes.
class RangeObject : public Dispatch {
public:
    RangeObject(std::shared_ptr<Sheet> sheet, Area area)
        : sheet_(std::move(sheet))
        , area_(area) {}

    Variant Invoke(const QString& member, CallKind kind, const VariantList& args) override {
        const Request request(member, kind, args);
        Sheet& sheet = *sheet_;
        if (request.Is("columnwidth")) {
            request.ExpectPut();
            const double width = request.Number();
            if (!(width >= 0 && width <= 255))
                Fail(QStringLiteral("Unable to set the ColumnWidth property of the Range class"));
            // An area across all columns, such as "2:5", sets the default instead. The single
            // widths must be cleared with it, or they would go on overriding the new default.
            if (area_.AllColumns()) {
                sheet.defaultWidth = width;
                sheet.widths.clear();
            } else {
                // Needs no limit of its own: short of all columns, this adds at most 16383
                // entries. For "B2:C3" it sets columns 2 and 3 as a whole.
                for (int c = area_.left; c <= area_.right; ++c)
                    sheet.widths[c] = width;
            }
            return {};
        }
        if (request.Is("rowheight")) {
            request.ExpectPut();
            const double height = request.Number();
            if (!(height >= 0 && height <= 409))
                Fail(QStringLiteral("Unable to set the RowHeight property of the Range class"));
            if (area_.AllRows()) {
                sheet.defaultHeight = height;
                sheet.heights.clear();
            } else {
                // The difference is one less than the number of rows, hence >=: rows 1 to 65536
                // differ by 65535 and pass, one row more is refused.
                if (area_.bottom - area_.top >= kMostFormattedCells)
                    Fail(QStringLiteral("Unable to set the RowHeight property: this spreadsheet "
                                        "sets all rows or at most %1 rows at a time")
                             .arg(kMostFormattedCells));
                for (int r = area_.top; r <= area_.bottom; ++r)
                    sheet.heights[r] = height;
            }
            return {};
        }
        if (request.Is("borders")) {
            request.ExpectGet(0);
            return ObjectValue(new BordersObject(sheet_, area_));
        }
        if (request.Is("font")) {
            request.ExpectGet(0);
            return ObjectValue(new FontObject(sheet_, area_));
        }
        if (request.Is("horizontalalignment") || request.Is("verticalalignment")) {
            request.ExpectPut();
            const int value = request.Integer();
            const bool horizontal = request.Is("horizontalalignment");
            // The two directions have different sets of values: 1 is valid horizontally only,
            // -4160 vertically only, -4108 for both.
            if (!(horizontal ? IsHorizontalAlignment(value) : IsVerticalAlignment(value)))
                Fail(QStringLiteral("Unable to set the %1 property of the Range class")
                         .arg(horizontal ? QStringLiteral("HorizontalAlignment")
                                         : QStringLiteral("VerticalAlignment")));
            // Capturing by reference is enough because Format() applies the change before it
            // returns and does not keep it.
            Format(sheet, area_, member,
                   [&](Style& s) { (horizontal ? s.horizontal : s.vertical) = value; });
            return {};
        }
        if (request.Is("value")) {
            request.ExpectPut();
            // Converted once, before the loop, so a bad value fails without touching a cell and
            // all cells get the same content.
            const CellValue value = ValueOf(request);
            if (area_.Count() > kMostFormattedCells)
                Fail(QStringLiteral("Unable to set the Value property: this spreadsheet fills "
                                    "at most %1 cells at a time")
                         .arg(kMostFormattedCells));
            // Assigns the value alone: an existing cell keeps its style, and a new one has none
            // and follows the sheet's.
            for (int r = area_.top; r <= area_.bottom; ++r)
                for (int c = area_.left; c <= area_.right; ++c)
                    sheet.cells[{r, c}].value = value;
            return {};
        }
        ThrowUnknownMember(member);
    }

private:
    std::shared_ptr<Sheet> sheet_;
    Area area_;
};

// Serves Cells for both the sheet and the application. Without arguments it gives the whole sheet;
// otherwise it wants exactly a row and a column, in that order and counted from 1, so Cells(2, 3)
// is C2.
Variant CellsOf(const std::shared_ptr<Sheet>& sheet, const Request& request) {
    if (request.args().empty()) {
        // The count is known to be 0 here; this call is for the kind, and refuses a plain method
        // call.
        request.ExpectGet(0);
        return ObjectValue(new RangeObject(sheet, Area{}));
    }
    request.ExpectGet(2);
    const int row = request.Integer(0);
    const int column = request.Integer(1);
    if (row < 1 || row > kRows || column < 1 || column > kColumns)
        Fail(QStringLiteral("Application-defined or object-defined error: Cells(%1, %2)")
                 .arg(row)
                 .arg(column));
    return ObjectValue(new RangeObject(sheet, Area{row, column, row, column}));
}

// Hands out ranges of one sheet. It checks addresses and indexes here, so a RangeObject always
// gets an area inside the sheet.
class SheetObject : public Dispatch {
public:
    explicit SheetObject(std::shared_ptr<Sheet> sheet)
        : sheet_(std::move(sheet)) {}

    Variant Invoke(const QString& member, CallKind kind, const VariantList& args) override {
        const Request request(member, kind, args);
        if (request.Is("columns") || request.Is("rows")) {
            const bool columns = request.Is("columns");
            Area area;
            if (!args.empty()) {
                request.ExpectGet(1);
                const Variant& which = args.front();
                std::optional<Area> picked;
                if (which.kind() == Variant::Kind::Text) {
                    QString address = which.text().trimmed();
                    // ParseAddress takes whole columns or rows only as a pair, so "B" is doubled
                    // to "B:B" and "2" to "2:2".
                    if (!address.contains(u':'))
                        address += u':' + address;
                    picked = ParseAddress(address);
                    // The address must run the right way: Columns("2:5") and Columns("B2") parse
                    // but do not span all rows, so they are dropped and fail below.
                    if (picked && (columns ? !picked->AllRows() : !picked->AllColumns()))
                        picked.reset();
                } else {
                    const int n = request.Integer();
                    if (n >= 1 && n <= (columns ? kColumns : kRows)) {
                        // Starts from the whole sheet and narrows one direction: Columns(2) keeps
                        // all rows and sets left and right to 2.
                        picked = Area{};
                        if (columns)
                            picked->left = picked->right = n;
                        else
                            picked->top = picked->bottom = n;
                    }
                }
                if (!picked)
                    Fail(QStringLiteral("Application-defined or object-defined error: %1")
                             .arg(member));
                area = *picked;
            } else {
                request.ExpectGet(0);
            }
            return ObjectValue(new RangeObject(sheet_, area));
        }
        if (request.Is("range")) {
            request.ExpectGet(1);
            const auto area = ParseAddress(request.Text());
            if (!area)
                Fail(QStringLiteral("Method 'Range' of object '_Worksheet' failed: '%1'")
                         .arg(request.Text()));
            return ObjectValue(new RangeObject(sheet_, *area));
        }
        if (request.Is("cells"))
            return CellsOf(sheet_, request);
        if (request.Is("name")) {
            request.ExpectGet(0);
            return Variant::Text(sheet_->name);
        }
        ThrowUnknownMember(member);
    }

private:
    std::shared_ptr<Sheet> sheet_;
};

// The active sheet of the workbook added last, or null while there is no workbook; callers must
// handle the null.
std::shared_ptr<Sheet> ActiveSheetOf(const Model& model) {
    if (model.books.empty())
        return nullptr;
    const Book& book = *model.books.back();
    return book.sheets.at(book.active);
}

// A handle on one workbook, shared with the model. It keeps addressing that workbook after others
// are added, unlike ActiveSheet on the application.
class BookObject : public Dispatch {
public:
    explicit BookObject(std::shared_ptr<Book> book)
        : book_(std::move(book)) {}

    Variant Invoke(const QString& member, CallKind kind, const VariantList& args) override {
        const Request request(member, kind, args);
        if (request.Is("activesheet")) {
            request.ExpectGet(0);
            // at() finds a sheet because Add puts one into the book and leaves `active` at 0.
            return ObjectValue(new SheetObject(book_->sheets.at(book_->active)));
        }
        ThrowUnknownMember(member);
    }

private:
    std::shared_ptr<Book> book_;
};

// The list of workbooks, working directly on the shared Model; Add makes the new workbook the
// active one by appending it.
class BooksObject : public Dispatch {
public:
    explicit BooksObject(std::shared_ptr<Model> model)
        : model_(std::move(model)) {}

    Variant Invoke(const QString& member, CallKind kind, const VariantList& args) override {
        const Request request(member, kind, args);
        if (request.Is("add")) {
            request.ExpectMethod();
            auto book = std::make_shared<Book>();
            auto sheet = std::make_shared<Sheet>();
            sheet->name = QStringLiteral("Sheet1");
            // The sheet goes in before the book is published, since ActiveSheetOf expects every
            // listed book to have one.
            book->sheets.push_back(std::move(sheet));
            // Copies the pointer, so the model keeps the workbook alive even if the client drops
            // the returned object at once; only the line after may move it.
            model_->books.push_back(book);
            return ObjectValue(new BookObject(std::move(book)));
        }
        if (request.Is("count")) {
            request.ExpectGet(0);
            return Variant::Integer(std::int32_t(model_->books.size()));
        }
        ThrowUnknownMember(member);
    }

private:
    std::shared_ptr<Model> model_;
};

// The root object, and the one whose release matters: its Final() hands over the workbooks.
// Handles to books, sheets and ranges do not keep it alive, so a client must hold it until the
// content is complete.
class ApplicationObject : public Dispatch {
public:
    explicit ApplicationObject(SpreadsheetApp app)
        : model_(std::make_shared<Model>()) {
        model_->app = std::move(app);
    }

    Variant Invoke(const QString& member, CallKind kind, const VariantList& args) override {
        const Request request(member, kind, args);
        Model& model = *model_;
        if (request.Is("visible")) {
            if (request.IsPut()) {
                request.ExpectPut();
                model.visible = request.Boolean();
                return {};
            }
            request.ExpectGet(0);
            return Variant::Boolean(model.visible);
        }
        if (request.Is("caption")) {
            if (request.IsPut()) {
                request.ExpectPut();
                model.caption = request.Text();
                return {};
            }
            request.ExpectGet(0);
            return Variant::Text(model.caption);
        }
        if (request.Is("workbooks")) {
            request.ExpectGet(0);
            return ObjectValue(new BooksObject(model_));
        }
        if (request.Is("activesheet")) {
            request.ExpectGet(0);
            const auto sheet = ActiveSheetOf(model);
            // Without a workbook the answer is an empty value, not an error; a client that asks
            // through ReadSub gets its "returned no object" failure.
            return sheet ? ObjectValue(new SheetObject(sheet)) : Variant();
        }
        if (request.Is("cells")) {
            const auto sheet = ActiveSheetOf(model);
            // Cells has no empty answer to give, so here a missing workbook is an error.
            if (!sheet)
                Fail(QStringLiteral("Method 'Cells' of object '_Application' failed"));
            return CellsOf(sheet, request);
        }
        ThrowUnknownMember(member);
    }

protected:
    // The user takes over a visible application: each workbook goes to the
    // desktop's spreadsheet application. An invisible one just ends.
    void Final() override {
        // An application never made visible discards its workbooks without writing a file.
        if (!model_->visible)
            return;
        for (const auto& book : model_->books) {
            // A failure here ends the loop, so later workbooks are not opened. It reaches a client
            // that calls AutoObject::Release(), while the destructor swallows it.
            OpenWorkbook(model_->app, spreadsheet::WriteWorkbook(*book, model_->caption));
        }
    }

private:
    std::shared_ptr<Model> model_;
};

} // namespace

AutoObject CreateSpreadsheetApplication() {
    // Looked up before anything is built, so a desktop without a suitable program fails at
    // creation and not after the client has filled its workbooks.
    const std::optional<SpreadsheetApp> app = DesktopSpreadsheetApp();
    if (!app)
        throw EOleSysError(QStringLiteral(
            "No spreadsheet application found (LibreOffice Calc, or a default application "
            "for .xlsx files)"));
    return AutoObject(new ApplicationObject(*app));
}

} // namespace platform
