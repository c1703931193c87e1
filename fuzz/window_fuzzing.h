// What the window fuzz targets share: the one-time headless application, the
// recorded boxes, and the decoding of input fields and picks from the bytes.
#pragma once

#include "platform/ui/dialogs.h"

#include <QString>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <vector>

class QLineEdit;

namespace window_fuzzing {

constexpr int kMaxActions = 8;

// Creates the application once, headless, with '.' as the decimal separator,
// and records every box instead of showing it. AIRCALC_FUZZ_TRACE=1 prints
// each box, to follow what a finding does. `name` starts every Fail line.
void StartApplication(const char* name);
bool Tracing();
// The boxes since the last clear.
std::vector<platform::BoxRecord>& Boxes();

[[noreturn]] void Fail(const char* what, const QString& detail = QString());

// The next byte, 0 once the input is used up.
std::uint8_t Byte(FuzzedDataProvider& in);

// Whether mode 'l' writes a run of nines (30 + the next byte mod 16) before
// the typed text.
enum class Nines { None, OnL };

// One input field; nullopt keeps the box's text. Mode 'k' keeps, 'p' (or any
// byte that is 0 mod 16) pastes the bytes as UTF-8, any other types them, a
// character outside `typed` standing for one of it.
std::optional<QString> Field(FuzzedDataProvider& in, const char* typed, Nines nines);

// A letter of `letters`, or any byte by its value.
int Choice(std::uint8_t b, const char* letters);

bool ShowsNumber(const QLineEdit* box);

enum class Conversions { Float, FloatAndInteger };

// A floating-point failure's message or a failed conversion's.
bool PlatformFailure(const QString& text, Conversions conversions);

// The boxes of one action: texts `known` accepts, and a stop only as the last.
void CheckBoxes(bool (*known)(const QString&));

} // namespace window_fuzzing
