#pragma once
// The sentences about an old Access (Jet) file that cannot be read: what is
// wrong with it, naming the file.

#include "records/access/JetFileHeader.h"

#include <QString>

namespace quorvel {

// One sentence naming the file and what is wrong; empty when nothing is.
QString jetProblemText(const JetFileProblem& problem);

// checkJetFile and checkJetTable, said in a sentence; empty when the file
// (or the table) is whole. Inline: the checks live in the import's library,
// which links these texts, not the other way round.
inline QString jetFileProblem(const QString& path, JetVersion* version = nullptr)
{
    return jetProblemText(checkJetFile(path, version));
}

inline QString jetTableProblem(const QString& path, quint32 definitionPage)
{
    return jetProblemText(checkJetTable(path, definitionPage));
}

} // namespace quorvel
