#pragma once
// The one way into a handler. A silent abort ends it without a word, a warning
// shows its ownerless box, every other failure the standard error box; no
// exception ever reaches Qt's event loop. What the handler did before the
// failure stays done.

#include "platform/core/errors.h"

#include <functional>

namespace platform {

void Guard(const std::function<void()>& handler) noexcept;

// The answer to a failure that left a handler (used by Guard and by the
// application's last-resort catch around event delivery).
void ReportFailure(std::exception_ptr failure) noexcept;

} // namespace platform
