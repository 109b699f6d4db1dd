#include "platform/LogCategories.h"

namespace quorvel {

// Debug output is off unless QT_LOGGING_RULES turns it on; warnings stay on.
Q_LOGGING_CATEGORY(lcLink, "quorvel.link", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSerial, "quorvel.serial", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRecords, "quorvel.records", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMeasure, "quorvel.measure", QtInfoMsg)
Q_LOGGING_CATEGORY(lcReport, "quorvel.report", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "quorvel.app", QtInfoMsg)

} // namespace quorvel
