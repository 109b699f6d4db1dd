/*
 * Asks through Messages for the path of a CSV export, starting from the working folder. An empty
 * result means the user cancelled.
 */
#include "records/ui/CsvFileChoice.h"

#include "platform/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvel {

QString askCsvFileName(Messages& messages, const QString& suggestedName)
{
    QString file = messages.askSaveFileName(QCoreApplication::translate("CsvExport", "Export to CSV"),
                                            QDir::current().filePath(suggestedName),
                                            QCoreApplication::translate("CsvExport", "CSV files (*.csv)"));
    // Only a name with no suffix gets ".csv", so "data" becomes "data.csv" while "data.txt" is
    // kept as it is.
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".csv");
    return file;
}

} // namespace quorvel
