#pragma once
// Asks where a CSV export goes: the file chooser starts in the working
// folder with a suggested name, and a name without an ending gets ".csv".

#include <QString>

namespace quorvel {

class Messages;

// The chosen file, or an empty text when the user cancelled.
QString askCsvFileName(Messages& messages, const QString& suggestedName);

} // namespace quorvel
