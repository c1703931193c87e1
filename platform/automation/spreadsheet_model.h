#pragma once
// The workbooks of our spreadsheet server as plain data: what the automation
// calls build and the .xlsx writer writes. Internal to the server.

#include <QString>
#include <compare>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace platform::spreadsheet {

inline constexpr int kRows = 1048576;
inline constexpr int kColumns = 16384;
// Excel's default column width (characters) and row height (points).
inline constexpr double kDefaultWidth = 8.43;
inline constexpr double kDefaultHeight = 15;

// Excel's constants for what the ranges take.
inline constexpr int xlGeneral = 1;
inline constexpr int xlCenter = -4108;
inline constexpr int xlBottom = -4107;

struct Style {
    bool bold = false;
    double size = 11;
    int borderWeight = 0; // none, or Excel's border weight
    int horizontal = xlGeneral;
    int vertical = xlBottom;
    auto operator<=>(const Style&) const = default;
};

using CellValue = std::variant<std::monostate, double, QString, bool>;

struct Cell {
    CellValue value;
    std::optional<Style> style; // else the sheet's
};

struct Sheet {
    QString name;
    Style style; // of every cell without one of its own
    double defaultWidth = kDefaultWidth;
    std::map<int, double> widths; // by column, from 1
    double defaultHeight = kDefaultHeight;
    std::map<int, double> heights;             // by row, from 1
    std::map<std::pair<int, int>, Cell> cells; // by (row, column)
};

struct Book {
    std::vector<std::shared_ptr<Sheet>> sheets;
    std::size_t active = 0;
};

} // namespace platform::spreadsheet
