#pragma once
// Preparing a report under a progress window with Cancel; the report's
// title is its caption. Cancelled means no pages.

#include "report/BandEngine.h"
#include "report/DataReport.h"
#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

std::optional<PreparedReport> prepareWithProgress(QWidget* parent, DataReport& report,
                                                  int showAfterMs = 400);

// Any report's preparation, told the progress callback to report to.
using PrepareFunction = std::function<std::optional<PreparedReport>(const ProgressCallback&)>;
std::optional<PreparedReport> prepareWithProgress(QWidget* parent, const QString& title,
                                                  const PrepareFunction& prepare, int showAfterMs = 400);

} // namespace quorvel
