/*
 * Runs Qt without a display, turns fuzz bytes into field texts and picks, and checks the message
 * boxes that follow. StartApplication comes first: it stores the name Fail prints and installs the
 * callback that appends each box to a shared vector. CheckBoxes reads that vector without clearing
 * it, so callers empty it through Boxes between actions.
 */
#include "window_fuzzing.h"

#include "platform/core/errors.h"
#include "platform/text/numbers.h"
#include "platform/ui/application.h"

#include <QLineEdit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace window_fuzzing {

namespace {

constexpr std::size_t kMaxText = 64;

std::string g_name;
bool g_trace = false;
std::vector<platform::BoxRecord> g_boxes;

} // namespace

void StartApplication(const char* name) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_name = name;
    static int argc = 1;
    // Qt keeps using argc and argv while the application lives, so both are static and g_name must
    // not change afterwards.
    static char* argv[] = {g_name.data(), nullptr};
    new platform::Application(argc, argv);
    platform::SetDecimalSeparator(QLatin1Char('.'));
    g_trace = qEnvironmentVariableIsSet("AIRCALC_FUZZ_TRACE");
    platform::SetBoxSeam([](const platform::BoxRecord& box) {
        if (g_trace)
            std::fprintf(stderr, "box %s: %s\n", qPrintable(box.caption), qPrintable(box.text));
        g_boxes.push_back(box);
    });
}

bool Tracing() {
    return g_trace;
}

std::vector<platform::BoxRecord>& Boxes() {
    return g_boxes;
}

void Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s: %s %s\n", g_name.c_str(), what, qPrintable(detail));
    std::abort();
}

std::uint8_t Byte(FuzzedDataProvider& in) {
    const auto b = in.ConsumeBytes<std::uint8_t>(1);
    return b.empty() ? 0 : b[0];
}

std::optional<QString> Field(FuzzedDataProvider& in, const char* typed, Nines nines) {
    if (in.remaining_bytes() == 0)
        return std::nullopt;
    const std::uint8_t mode = Byte(in);
    // The extra byte is read only for 'l' with OnL and gives 30 to 45 nines.
    const int run = nines == Nines::OnL && mode == 'l' ? 30 + Byte(in) % 16 : 0;
    const std::string bytes = in.ConsumeRandomLengthString(kMaxText);
    // Decided after the text is consumed, so a kept field uses up its bytes like a typed one.
    if (mode == 'k')
        return std::nullopt;
    if (mode == 'p' || mode % 16 == 0)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::size_t n = std::strlen(typed);
    QString text(run, QLatin1Char('9'));
    // Zero is tested first because strchr would match the terminator. With `typed` "0123456789.",
    // 'A' (65) is not found and becomes index 65 % 11 = 10, the point. `typed` must not be empty,
    // as n is the divisor.
    for (unsigned char c : bytes)
        text += QLatin1Char(c && std::strchr(typed, c) ? char(c) : typed[c % n]);
    return text;
}

int Choice(std::uint8_t b, const char* letters) {
    const char* at = b ? std::strchr(letters, b) : nullptr;
    return at ? int(at - letters) : b % int(std::strlen(letters));
}

bool ShowsNumber(const QLineEdit* box) {
    try {
        return std::isfinite(platform::StrToFloat(box->text(), platform::LoneSeparator::Invalid));
    } catch (const platform::EConvertError&) {
        return false;
    }
}

bool PlatformFailure(const QString& text, Conversions conversions) {
    static const QStringList failures = {
        QStringLiteral("Floating point division by zero"),
        QStringLiteral("Invalid floating point operation"),
        QStringLiteral("Floating point overflow"),
    };
    return failures.contains(text) ||
           (text.startsWith(u'\'') && (text.endsWith(u"' is not a valid floating point value") ||
                                       (conversions == Conversions::FloatAndInteger &&
                                        text.endsWith(u"' is not a valid integer value"))));
}

void CheckBoxes(bool (*known)(const QString&)) {
    static const QString prompt = QStringLiteral("提示");
    for (std::size_t i = 0; i < g_boxes.size(); ++i) {
        if (!known(g_boxes[i].text))
            Fail("unknown message", g_boxes[i].text);
        // Boxes captioned with the prompt may be followed by others; any other caption must be on
        // the last box.
        if (i + 1 < g_boxes.size() && g_boxes[i].caption != prompt)
            Fail("a box after the stop", g_boxes[i + 1].text);
    }
}

} // namespace window_fuzzing
