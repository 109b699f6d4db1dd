#include "app/JournalStart.h"

#include "app/JournalLocation.h"
#include "app/MainWindow.h"
#include "measure/journal/JournalRecovery.h"
#include "measure/journal/UnsavedJournal.h"
#include "platform/DateTimeText.h"
#include "platform/LogCategories.h"
#include "platform/Messages.h"
#include "platform/TranslatableText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QTimer>

namespace quorvel {

namespace {

constexpr TranslatableText kCaption{"JournalStart", QT_TRANSLATE_NOOP("JournalStart", "Unsaved readings")};
// %1: how many readings; %2 and %3: when the first and the last were taken.
constexpr TranslatableText kQuestion{
    "JournalStart", QT_TRANSLATE_NOOP("JournalStart", "The program ended before %1 readings from the gauge were saved; "
                                                      "they were taken from %2 to %3.\r\n"
                                                      "Restore them as the current group, or discard them?")};
// %1: where the damaged journal is now.
constexpr TranslatableText kDamaged{
    "JournalStart", QT_TRANSLATE_NOOP("JournalStart", "The journal of unsaved readings from the last run is damaged and "
                                                      "cannot be read. It was kept as %1; the program starts with an "
                                                      "empty group.")};
// %1: why there is no journal.
constexpr TranslatableText kNoJournal{"JournalStart",
                                      QT_TRANSLATE_NOOP("JournalStart", "Unsaved readings are not kept safe: %1.")};

QString timeText(qint64 ms)
{
    return dateTimeText(QDateTime::fromMSecsSinceEpoch(ms));
}

void offer(const RecoveredJournal& recovered, const QString& path, CurrentGroup& group, UnsavedJournal& journal,
           Messages& messages)
{
    if (recovered.outcome == RecoveredJournal::Outcome::SetAside) {
        messages.show(kCaption, kDamaged.toString().arg(QDir::toNativeSeparators(recovered.keptAs)), MsgIcon::Warning);
        return;
    }
    const journal::GroupSnapshot& g = recovered.contents.group;
    const QString text =
        kQuestion.toString().arg(recovered.contents.unsavedCount()).arg(timeText(g.sinceMs), timeText(g.lastMs));
    if (messages.askRestoreOrDiscard(kCaption, text))
        restoreRecovered(recovered.contents, group, journal);
    else
        discardRecovered(path);
}

} // namespace

std::unique_ptr<UnsavedJournal> startJournal(const QString& instanceName, CurrentGroup& group, MainWindow& window,
                                             Messages& messages)
{
    QString why;
    const QString path = prepareJournalPath(instanceName, &why);
    if (path.isEmpty()) {
        qCWarning(lcApp) << "no journal of unsaved readings:" << why;
        window.setStatusText(1, kNoJournal.toString().arg(why));
        return nullptr;
    }
    const RecoveredJournal recovered = recoverJournal(path);
    auto journal = std::make_unique<UnsavedJournal>(group, path);
    window.setJournal(journal.get());
    if (recovered.outcome != RecoveredJournal::Outcome::Nothing) {
        QTimer::singleShot(0, &window, [recovered, path, &group, j = journal.get(), &messages] {
            offer(recovered, path, group, *j, messages);
        });
    }
    return journal;
}

} // namespace quorvel
