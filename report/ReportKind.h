#pragma once
// The reports a group can be printed as.

namespace quorvel {

// Inspection: the group's verdict against a standard, with its inspection record.
enum class ReportKind { Data, Summary, Inspection };

} // namespace quorvel
