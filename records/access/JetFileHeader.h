#pragma once
// The first page of an Access (Jet) file, checked by us before the file
// reader sees it: that reader trusts what it reads, and a file cut short or
// filled with garbage must be refused with a message, not read.

#include <QString>

namespace quorvel {

enum class JetVersion { Jet3, Jet4 };

// True when the file starts with the Jet (or ACE) signature, whatever else
// holds; an SQLite file, an empty file or a missing one are not.
bool hasJetSignature(const QString& path);

// Empty when the file looks like a whole Jet 3 or Jet 4 file (signature,
// version, a whole number of pages, the catalog's definition and its page
// maps in place); else a message naming the file and what is wrong.
// version is set on success.
QString jetFileProblem(const QString& path, JetVersion* version = nullptr);

// Empty when the table definition at definitionPage and the maps of its
// pages lie where they belong; else a message. The reader would follow
// them blindly.
QString jetTableProblem(const QString& path, quint32 definitionPage);

} // namespace quorvel
