#pragma once
// The reports a group can be printed as.

namespace quorvel {

enum class ReportKind { Data, Summary };

} // namespace quorvel
