// The reader of a build made without the Access file library.

#include "records/access/OldRecordsReader.h"

#include <QCoreApplication>

namespace quorvel {

bool accessReadingAvailable()
{
    return false;
}

bool readOldRecords(const QString&, OldRecords*, QString* error)
{
    *error = QCoreApplication::translate("AccessImport", "Importing Access files is not available in this build of the "
                                                         "program (it was built without libmdb).");
    return false;
}

} // namespace quorvel
