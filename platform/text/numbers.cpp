/*
 * Turns number texts into values and values into texts, with one process-wide decimal separator
 * used in both directions. Parsing checks the text by hand, rebuilds it with a plain '.' and
 * leaves the conversion to std::from_chars. Formatting goes the other way: ToDecimal breaks a
 * value into sign, digits and point position, RoundAt shortens the digits if a picture asks for
 * it, and the caller lays them out around the separator. Infinities and NaN are turned away before
 * that, as Decimal cannot hold them.
 */
#include "platform/text/numbers.h"

#include "platform/core/errors.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace platform {

namespace {

// Shared by parsing and formatting, so a text written under one separator may fail to parse after
// it changes.
QChar g_separator = QLatin1Char('.');

// Does not return, so callers need no code after it. toStdString keeps a NUL inside the text,
// which Exception::message() can then give back whole.
[[noreturn]] void NotAFloat(const QString& text) {
    throw EConvertError(
        QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
}

[[noreturn]] void NotAnInt(const QString& text) {
    throw EConvertError(
        QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
}

// Takes ASCII digits only, unlike QChar::isDigit, which also accepts digits of other scripts. The
// casts to char and the subtraction of '0' further down depend on that.
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A finite number as decimal digits: value = 0.d1d2d3... × 10^point.
struct Decimal {
    // Held apart from the digits, so it survives rounding to zero; whoever prints the number must
    // check for empty digits to avoid "-0".
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    int point = 0;
};

// Precision counts the digits after the first, hence significant - 1. For 19.5 the buffer reads
// 1.95 followed by zeros and e+01, which gives digits 195 and point 2, that is 0.195 × 10^2.
// Trailing zeros are cut, so the digit count tells how many places are really used.
Decimal ToDecimal(long double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0)
        return d;
    // std::to_chars, unlike printf, ignores the C library's locale: a German
    // LC_NUMERIC would otherwise put a comma among the digits.
    char buf[128];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                       std::chars_format::scientific, significant - 1);
    // "d.ddddde+XX"
    std::string s(buf, written.ptr);
    const auto e = s.find('e');
    const int exp10 = std::stoi(s.substr(e + 1));
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            d.digits.push_back(s[i]);
    d.point = exp10 + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Rounds half away from zero so that at most `decimals` digits follow the point.
void RoundAt(Decimal& d, int decimals) {
    // For 2.7295127 at three decimals, point is 1 and keep is 4: digits 2729 stay and the next
    // one, 5, rounds them up to 2730, trimmed to 273.
    const int keep = d.point + decimals; // digits that survive
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // The cut lies left of the first digit's place, so the number is below a tenth of the last
    // kept unit and becomes zero. With keep at exactly 0 the first digit still decides: 0.5 at no
    // decimals becomes 1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        // Every kept digit was a 9, or none was kept, so the carry adds a new leading 1 and the
        // point moves right. 999.9996 at three decimals becomes 1 with point 4, which prints as
        // 1000.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.point = 0;
}

QString NonFinite(long double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QChar DecimalSeparator() {
    return g_separator;
}

void SetDecimalSeparator(QChar separator) {
    g_separator = separator;
}

void InitDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    // The locale gives a string; its first character is used, and an empty one falls back to '.'.
    g_separator = point.isEmpty() ? QLatin1Char('.') : point.front();
}

long double StrToFloat(const QString& text, LoneSeparator lone) {
    const QChar sep = g_separator;
    qsizetype i = 0;
    const qsizetype n = text.size();
    std::string mantissa;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        // A plus sign is accepted but not copied, because std::from_chars takes a minus in front
        // and rejects a plus.
        if (text[i] == QLatin1Char('-'))
            mantissa.push_back('-');
        ++i;
    }
    int digits = 0;
    bool seenSeparator = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            mantissa.push_back(static_cast<char>(c.unicode()));
            ++digits;
        } else if (c == sep && !seenSeparator) {
            // Whatever the user's separator is, std::from_chars expects a '.'. A second separator
            // ends the loop and fails the end-of-text check below.
            mantissa.push_back('.');
            seenSeparator = true;
        } else {
            break;
        }
    }
    std::string exponent;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        if (digits == 0)
            NotAFloat(text);
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            if (text[i] == QLatin1Char('-'))
                exponent.push_back('-');
            ++i;
        }
        int expDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i, ++expDigits)
            exponent.push_back(static_cast<char>(text[i].unicode()));
        if (expDigits == 0)
            NotAFloat(text);
    }
    // Anything left over, such as a trailing blank or the second point of 1.2.3, makes the whole
    // text invalid.
    if (i != n)
        NotAFloat(text);
    if (digits == 0) {
        if (!seenSeparator || lone == LoneSeparator::Invalid)
            NotAFloat(text);
        // mantissa cannot be empty here, since the separator was seen and stored.
        return mantissa.front() == '-' ? -0.0L : 0.0L;
    }
    std::string all = mantissa;
    if (!exponent.empty())
        all += "e" + exponent;
    long double value = 0;
    const char* first = all.data();
    const char* last = all.data() + all.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the extended range: too small reads as zero, too large is no number.
        if (!exponent.empty() && exponent.front() == '-')
            return mantissa.front() == '-' ? -0.0L : 0.0L;
        NotAFloat(text);
    }
    if (ec != std::errc() || end != last)
        NotAFloat(text);
    return value;
}

std::int32_t StrToInt(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == n)
        NotAnInt(text);
    std::int64_t value = 0;
    for (; i < n; ++i) {
        if (!IsDigit(text[i]))
            NotAnInt(text);
        value = value * 10 + (text[i].unicode() - '0');
        // Checked after each digit, so value cannot overflow 64 bits however long the text is. The
        // limit is one above the largest int32 to let -2147483648 through; the check after the
        // sign is applied rejects the positive 2147483648.
        if (value > 2147483648LL)
            NotAnInt(text);
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        NotAnInt(text);
    return static_cast<std::int32_t>(value);
}

QString FormatFloat(const QString& picture, long double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    // Layout of the picture: placeholders before and after the point.
    const qsizetype pointAt = picture.indexOf(QLatin1Char('.'));
    const QString intPart = pointAt < 0 ? picture : picture.left(pointAt);
    const QString fracPart = pointAt < 0 ? QString() : picture.mid(pointAt + 1);
    int minInt = 0;
    {
        // Each place from the first '0' on must be filled, so "0#" needs two digits and shows 6 as
        // 06, while "#0" needs one.
        const qsizetype firstZero = intPart.indexOf(QLatin1Char('0'));
        if (firstZero >= 0)
            for (qsizetype k = firstZero; k < intPart.size(); ++k)
                if (intPart[k] == QLatin1Char('0') || intPart[k] == QLatin1Char('#'))
                    ++minInt;
    }
    int maxDec = 0, minDec = 0;
    for (qsizetype k = 0; k < fracPart.size(); ++k) {
        if (fracPart[k] == QLatin1Char('0') || fracPart[k] == QLatin1Char('#')) {
            ++maxDec;
            // Ends as the position of the last '0': "0.0##" gives at least one decimal and at most
            // three.
            if (fracPart[k] == QLatin1Char('0'))
                minDec = maxDec;
        }
    }
    // Like the Windows class library, '%' is a literal that does not scale.
    const bool percent = picture.contains(QLatin1Char('%'));

    Decimal d = ToDecimal(value, 18);
    RoundAt(d, maxDec);

    std::string intDigits, fracDigits;
    for (int k = 0; k < d.point; ++k)
        intDigits.push_back(k < static_cast<int>(d.digits.size()) ? d.digits[k] : '0');
    // A negative point stands for zeros between the separator and the first digit: 0.05 has digits
    // 5 and point -1, giving 05.
    for (int k = d.point; k < static_cast<int>(d.digits.size()); ++k)
        fracDigits.push_back(k < 0 ? '0' : d.digits[k]);
    while (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(intDigits.begin(), '0');
    while (static_cast<int>(fracDigits.size()) < minDec)
        fracDigits.push_back('0');

    QString out;
    // Empty digits mean that the value rounded to zero, so -0.0004 under "0.###" shows 0 without a
    // sign.
    if (d.negative && !d.digits.empty())
        out += QLatin1Char('-');
    out += QString::fromLatin1(intDigits.data(), static_cast<qsizetype>(intDigits.size()));
    if (!fracDigits.empty()) {
        out += g_separator;
        out += QString::fromLatin1(fracDigits.data(), static_cast<qsizetype>(fracDigits.size()));
    }
    // Reached when the picture demands no digit, as "#" does for zero.
    if (out.isEmpty() || out == QLatin1String("-"))
        out = QStringLiteral("0");
    if (percent)
        out += QLatin1Char('%');
    return out;
}

QString FloatToStr(long double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    const Decimal d = ToDecimal(value, 15);
    if (d.digits.empty())
        return QStringLiteral("0");
    QString out;
    if (d.negative)
        out += QLatin1Char('-');
    const int exp10 = d.point - 1;
    const QString digits =
        QString::fromLatin1(d.digits.data(), static_cast<qsizetype>(d.digits.size()));
    // Plain notation covers exponents -5 to 14. 1e20 has digit 1 and exponent 20 and becomes 1E20,
    // while 0.00001 is still written out.
    if (exp10 >= 15 || exp10 < -5) {
        out += digits.front();
        if (digits.size() > 1)
            out += g_separator + digits.mid(1);
        out += QLatin1Char('E') + QString::number(exp10);
        return out;
    }
    // 0.001 has digits 1 and point -2, so two zeros go between the separator and the digit. In the
    // next branch 30000 has digit 3 and point 5 and gets four zeros appended.
    if (d.point <= 0) {
        out +=
            QLatin1Char('0') + QString(g_separator) + QString(-d.point, QLatin1Char('0')) + digits;
    } else if (d.point >= digits.size()) {
        out += digits + QString(d.point - digits.size(), QLatin1Char('0'));
    } else {
        out += digits.left(d.point) + g_separator + digits.mid(d.point);
    }
    return out;
}

QString IntToStr(std::int64_t value) {
    return QString::number(value);
}

} // namespace platform
