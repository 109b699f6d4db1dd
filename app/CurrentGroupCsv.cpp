#include "app/CurrentGroupCsv.h"

#include "platform/DateTimeText.h"
#include "platform/Messages.h"
#include "records/GroupCsvFile.h"
#include "records/ui/CsvFileChoice.h"
#include "records/ui/RecordsCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>

namespace quorvel {

CsvGroup csvGroupOfCurrent(const CurrentGroup& cur, int loadedGid)
{
    CsvGroup g;
    if (cur.source == 2) {
        if (loadedGid > 0)
            g.gid = loadedGid;
        g.time = dateTimeFromDays(cur.time);
        g.probe = cur.probeType;
        g.comment = cur.comment;
    }
    g.readings.assign(cur.readings.begin() + 1, cur.readings.begin() + 1 + cur.count);
    return g;
}

void exportCurrentGroupCsv(const CurrentGroup& cur, int loadedGid, Messages& messages)
{
    const QString caption = QString::fromLatin1(kErrorCaption);
    if (cur.count == 0 && cur.source != 2) {
        messages.show(caption, QCoreApplication::translate("MainWindow", "There are no readings to export."),
                      MsgIcon::Information);
        return;
    }
    const QString suggested = cur.source == 2 && loadedGid > 0 ? QStringLiteral("group-%1.csv").arg(loadedGid)
                                                               : QStringLiteral("readings.csv");
    const QString file = askCsvFileName(messages, suggested);
    if (file.isEmpty())
        return;
    const CsvOutcome written = writeGroupCsv(csvGroupOfCurrent(cur, loadedGid), file);
    if (!written.ok()) {
        messages.show(caption, written.message, MsgIcon::Error);
        return;
    }
    messages.show(caption,
                  QCoreApplication::translate("MainWindow", "The current group was written to \"%1\".")
                      .arg(QDir::toNativeSeparators(file)),
                  MsgIcon::Information);
}

QAction* addCurrentGroupCsvAction(QWidget* window, QAbstractButton* menuButton)
{
    auto* action = new QAction(QCoreApplication::translate("MainWindow", "Export to CSV\u2026"), window);
    action->setObjectName(QStringLiteral("exportCsvAction"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    menuButton->addAction(action);
    menuButton->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

} // namespace quorvel
