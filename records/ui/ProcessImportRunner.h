#pragma once
// The import as a child process of the program ("PROGRAM --import-access
// FILE --database FILE"), under a wait dialog: the window stays responsive,
// and a file that brings the reader down ends only the child. Only a child
// that ends normally with exit code 0 has imported; any other end is a
// failure, and what the child may have left half-made is removed.

#include "records/ui/AccessImportRunner.h"

namespace quorvel {

class ProcessImportRunner : public AccessImportRunner {
public:
    // program: the executable to start; empty means this program itself.
    explicit ProcessImportRunner(QString program = QString());
    bool run(const QString& accessFile, QWidget* parent, QString* summary, QString* error) override;

private:
    QString m_program;
};

} // namespace quorvel
