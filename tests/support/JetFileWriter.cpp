#include "JetFileWriter.h"

namespace quorvel::test {

bool writeJet4File(const QString& path, const std::vector<JetTable>& tables, QString* error)
{
    Q_UNUSED(path);
    Q_UNUSED(tables);
    if (error)
        *error = QStringLiteral("not written yet");
    return false;
}

} // namespace quorvel::test
