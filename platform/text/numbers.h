#pragma once
// Number texts as the windows read and show them: parsing with the user's
// decimal separator, picture formats ("0.###", "#0", "0#", "0.0##%") and the
// general number format. Every window goes through these; none formats or
// parses on its own.

#include <QChar>
#include <QString>
#include <cstdint>

namespace platform {

// The user's decimal separator: taken from the system locale at start-up
// (InitDecimalSeparator), '.' until then. Tests may set it.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);
void InitDecimalSeparator();

// What a text holding only the separator (optionally signed) means.
enum class LoneSeparator { Zero, Invalid };

// A floating-point text: an optional sign, digits with at most one separator
// (which may stand first or last) and an optional exponent. Anything else
// raises EConvertError "'<text>' is not a valid floating point value".
long double StrToFloat(const QString& text, LoneSeparator lone = LoneSeparator::Zero);

// A 32-bit integer text: an optional sign and decimal digits, within range.
// Anything else raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const QString& text);

// The picture format: the number is first taken to 18 significant digits, then
// rounded half away from zero at the picture's last decimal place; no trailing
// zeros beyond the picture's '0's, no grouping, the user's separator. A '%'
// is written as it stands.
QString FormatFloat(const QString& picture, long double value);

// The general number format: the shortest text of up to 15 significant digits.
QString FloatToStr(long double value);

QString IntToStr(std::int64_t value);

} // namespace platform
