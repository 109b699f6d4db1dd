// The reader of a build made without the Access file library.

#include "records/access/OldRecordsReader.h"

namespace quorvel {

bool accessReadingAvailable()
{
    return false;
}

OldRecordsProblem readOldRecords(const QString& path, OldRecords*)
{
    OldRecordsProblem p;
    p.kind = OldRecordsProblem::Kind::Unavailable;
    p.path = path;
    return p;
}

} // namespace quorvel
