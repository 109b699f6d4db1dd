#pragma once
// The first page of an Access (Jet) file, checked by us before the file
// reader sees it: that reader trusts what it reads, and a file cut short or
// filled with garbage must be refused with a message, not read.

#include <QString>
#include <QtGlobal>

namespace quorvel {

enum class JetVersion { Jet3, Jet4 };

// True when the file starts with the Jet (or ACE) signature, whatever else
// holds; an SQLite file, an empty file or a missing one are not.
bool hasJetSignature(const QString& path);

// What is wrong with a file that should be a Jet file; records/ui
// (AccessMessages) says it.
struct JetFileProblem {
    enum class Kind {
        None,
        Missing,
        NotAFile,
        Unreadable,           // systemText: the system's words
        NotJet,               // no Jet signature (or a file one of our connections holds)
        UnknownVersion,       // version: the version byte
        NotWholePages,        // size, pageSize, fewestPages
        DefinitionMisplaced,  // a table's definition is not where it belongs
        PageMapBroken,        // the map of a table's pages is broken
    };
    Kind kind = Kind::None;
    QString path;
    QString systemText;
    int version = 0;
    qint64 size = 0;
    qint64 pageSize = 0;
    qint64 fewestPages = 0;
    bool found() const { return kind != Kind::None; }
};

// None when the file looks like a whole Jet 3 or Jet 4 file (signature,
// version, a whole number of pages, the catalog's definition and its page
// maps in place). version is set on success.
JetFileProblem checkJetFile(const QString& path, JetVersion* version = nullptr);

// None when the table definition at definitionPage and the maps of its
// pages lie where they belong. The reader would follow them blindly.
JetFileProblem checkJetTable(const QString& path, quint32 definitionPage);

} // namespace quorvel
