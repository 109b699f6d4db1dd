#include "DownloadNotes.h"

#include <QCoreApplication>

namespace quorvel {

namespace {

// Files are named as the file picker lists them: File0 .. File5.
QString longFileNote(int file, int received)
{
    return QCoreApplication::translate("Link",
                                       "File%1 holds %2 readings, more than the %3 a file can keep here: "
                                       "only %3 were kept, the first %4 and the last one.")
        .arg(file)
        .arg(received)
        .arg(StoredFile::kCapacity)
        .arg(StoredFile::kCapacity - 1);
}

QString possibleRepeatNote(int file, const PossibleRepeat& r)
{
    return QCoreApplication::translate("Link",
                                       "File%1: readings %2 to %3 are the same as readings %4 to %5. A message on "
                                       "the line was lost, so they may be the gauge repeating readings %4 to %5 "
                                       "rather than readings of their own; both were kept. Download the files again "
                                       "to be sure.")
        .arg(file)
        .arg(r.first)
        .arg(r.first + r.count - 1)
        .arg(r.first - r.count)
        .arg(r.first - 1);
}

} // namespace

QStringList downloadNotes(const StoredFiles& files)
{
    QStringList notes;
    if (files.endMayBeRepeat)
        notes << QCoreApplication::translate("Link",
                                             "No file arrived, and the gauge's first answer was lost: it may not have "
                                             "heard the request and only repeated the end of an earlier download. "
                                             "Download the files again to be sure.");
    for (int k = 1; k <= StoredFiles::kSlots; ++k) {
        const StoredFile& slot = files[k];
        for (const PossibleRepeat& r : slot.possibleRepeats)
            notes << possibleRepeatNote(k - 1, r);
        if (slot.received > StoredFile::kCapacity)
            notes << longFileNote(k - 1, slot.received);
    }
    return notes;
}

} // namespace quorvel
