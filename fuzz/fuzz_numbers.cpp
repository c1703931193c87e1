// Any text through the number parsers, and any parsed or raw value through
// every picture and the general format: no crash, no undefined behaviour, and
// what the formats write reads back.
#include "platform/core/errors.h"
#include "platform/text/numbers.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace platform;

namespace {

const char* const kPictures[] = {"0.###", "0.##", "0.#####", "#0.###", "#0", "0#", "0.0##%"};

void FormatsReadBack(long double value) {
    for (const char* picture : kPictures) {
        QString shown = FormatFloat(QString::fromLatin1(picture), value);
        if (!std::isfinite(value))
            continue;
        if (shown.endsWith(QLatin1Char('%')))
            shown.chop(1);
        StrToFloat(shown, LoneSeparator::Invalid); // must not throw
    }
    if (std::isfinite(value)) {
        const long double back = StrToFloat(FloatToStr(value), LoneSeparator::Invalid);
        // Fifteen significant digits survive the general format.
        if (value != 0 && std::fabs((back - value) / value) > 1e-14L)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        SetDecimalSeparator(separator);
        for (LoneSeparator lone : {LoneSeparator::Zero, LoneSeparator::Invalid}) {
            try {
                FormatsReadBack(StrToFloat(text, lone));
            } catch (const EConvertError&) {
            }
        }
        try {
            const std::int32_t n = StrToInt(text);
            if (StrToInt(IntToStr(n)) != n)
                std::abort();
        } catch (const EConvertError&) {
        }
        if (size >= sizeof(double)) {
            double raw;
            std::memcpy(&raw, data, sizeof raw);
            FormatsReadBack(raw);
        }
    }
    SetDecimalSeparator(QLatin1Char('.'));
    return 0;
}
