#include "measure/journal/JournalRecovery.h"

#include "measure/CurrentGroup.h"
#include "measure/journal/UnsavedJournal.h"
#include "platform/LogCategories.h"

#include <QDebug>
#include <QFile>

namespace quorvel {

namespace {

QString freeDamagedName(const QString& path)
{
    QString name = path + QStringLiteral(".damaged");
    for (int i = 2; QFile::exists(name); ++i)
        name = path + QStringLiteral(".damaged.%1").arg(i);
    return name;
}

} // namespace

RecoveredJournal recoverJournal(const QString& path)
{
    RecoveredJournal out;
    QFile file(path);
    if (!file.exists())
        return out;
    if (!file.open(QIODevice::ReadOnly)) {
        out.problem = file.errorString();
        qCWarning(lcMeasure) << "journal" << path << "cannot be read:" << out.problem;
        return out;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    out.contents = journal::readJournal(bytes);
    using State = journal::JournalContents::State;
    if (out.contents.state == State::Damaged) {
        out.outcome = RecoveredJournal::Outcome::SetAside;
        out.problem = out.contents.problem;
        out.keptAs = freeDamagedName(path);
        if (!QFile::rename(path, out.keptAs)) {
            qCWarning(lcMeasure) << "damaged journal" << path << "could not be renamed";
            out.keptAs = path;
        }
        qCWarning(lcMeasure) << "damaged journal kept as" << out.keptAs << ":" << out.problem;
        return out;
    }
    if (out.contents.state == State::TornTail)
        qCWarning(lcMeasure) << "journal" << path << ":" << out.contents.problem << "- dropped";
    if (out.contents.unsavedCount() == 0) {
        QFile::remove(path);
        return out;
    }
    out.outcome = RecoveredJournal::Outcome::Readings;
    qCDebug(lcMeasure) << "journal" << path << "holds" << out.contents.unsavedCount() << "unsaved readings";
    return out;
}

void restoreRecovered(const journal::JournalContents& contents, CurrentGroup& group, UnsavedJournal& journal)
{
    const journal::GroupSnapshot& g = contents.group;
    journal.expectRestored(g.sinceMs, g.lastMs);
    group.restoreUnsaved(g.values, g.firstPart, g.firstOrigin);
}

void discardRecovered(const QString& path)
{
    QFile::remove(path);
    qCDebug(lcMeasure) << "journal" << path << "discarded";
}

} // namespace quorvel
