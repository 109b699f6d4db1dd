#pragma once
// The words of a PDF file as pdftotext reads them, for tests of what a
// report holds. pdftotext comes with poppler-utils, which
// scripts/install-deps.sh --tests installs; a test without it skips:
//   if (!test::havePdfText()) GTEST_SKIP() << test::kNoPdfText;

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace quorvel::test {

inline constexpr const char* kNoPdfText = "pdftotext is missing: scripts/install-deps.sh --tests installs poppler-utils";

inline bool havePdfText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The text of every page, blanks and line ends made single blanks;
// "<unreadable>" when pdftotext could not read the file.
inline QString pdfText(const QString& file)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!text.waitForFinished(30000) || text.exitStatus() != QProcess::NormalExit || text.exitCode() != 0)
        return QStringLiteral("<unreadable>");
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

} // namespace quorvel::test
