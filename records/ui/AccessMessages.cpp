#include "records/ui/AccessMessages.h"

#include <QCoreApplication>

namespace quorvel {

QString jetProblemText(const JetFileProblem& p)
{
    using Kind = JetFileProblem::Kind;
    switch (p.kind) {
    case Kind::None:
        break;
    case Kind::Missing:
        return QCoreApplication::translate("AccessImport", "The file \"%1\" does not exist.").arg(p.path);
    case Kind::NotAFile:
        return QCoreApplication::translate("AccessImport", "\"%1\" is not a file.").arg(p.path);
    case Kind::Unreadable:
        return QCoreApplication::translate("AccessImport", "The file \"%1\" cannot be read: %2").arg(p.path, p.systemText);
    case Kind::NotJet:
        return QCoreApplication::translate("AccessImport", "The file \"%1\" is not an Access (Jet) database.").arg(p.path);
    case Kind::UnknownVersion:
        return QCoreApplication::translate("AccessImport", "The file \"%1\" is an Access database of a version this program does not know (%2).")
            .arg(p.path).arg(p.version);
    case Kind::NotWholePages:
        return QCoreApplication::translate("AccessImport", "The Access database \"%1\" is damaged: it holds %2 bytes, which is not a whole number of its "
                  "pages of %3 bytes (at least %4 of them). It may have been cut short while it was copied.")
            .arg(p.path).arg(p.size).arg(p.pageSize).arg(p.fewestPages);
    case Kind::DefinitionMisplaced:
        return QCoreApplication::translate("AccessImport", "The Access database \"%1\" is damaged: the definition of a "
                                                           "table is not where it belongs.").arg(p.path);
    case Kind::PageMapBroken:
        return QCoreApplication::translate("AccessImport", "The Access database \"%1\" is damaged: the map of a table's "
                                                           "pages is broken.").arg(p.path);
    }
    return QString();
}

} // namespace quorvel
