#pragma once
// Writes a file whole or not at all, and says why when it cannot.
//
// A new name or a regular file is written beside its place and put there only
// when complete, so a failure leaves an earlier file as it was. Anything else
// that already has the name (a pipe, a terminal, /dev/stdout, a device) is
// written into as it is and never replaced by a regular file.

#include <QByteArray>
#include <QString>

namespace quorvel {

// False with the system's reason in error ("No space left on device", ...).
bool writeWholeFile(const QString& fileName, const QByteArray& bytes, QString* error);

// True when fileName names something other than a regular file or a folder
// (following links): a pipe, a socket or a device.
bool isSpecialFile(const QString& fileName);

} // namespace quorvel
