#include "app/CurrentGroupCsv.h"

#include "platform/Messages.h"
#include "records/GroupCsvFile.h"
#include "records/ui/CsvFileChoice.h"
#include "records/ui/RecordsCommands.h"
#include "records/ui/StoreMessages.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>

namespace quorvel {

CsvGroup csvGroupOfCurrent(const CurrentGroup& cur, const InspectionRecord& inspection)
{
    CsvGroup g;
    if (const int number = cur.storedGroupNumber(); number > 0) {
        g.gid = number;
        g.time = cur.time();
        g.probe = cur.probeType();
        g.comment = cur.comment();
    }
    g.readings.assign(cur.readings().begin(), cur.readings().end());
    if (!inspection.isEmpty())
        g.inspection = inspection;
    return g;
}

void exportCurrentGroupCsv(const CurrentGroup& cur, const InspectionRecord& inspection, Messages& messages)
{
    const QString caption = QString::fromLatin1(kErrorCaption);
    const int number = cur.storedGroupNumber();
    if (cur.isEmpty() && number == 0) {
        messages.show(caption, QCoreApplication::translate("MainWindow", "There are no readings to export."),
                      MsgIcon::Information);
        return;
    }
    const QString suggested = number > 0 ? QStringLiteral("group-%1.csv").arg(number) : QStringLiteral("readings.csv");
    const QString file = askCsvFileName(messages, suggested);
    if (file.isEmpty())
        return;
    const CsvOutcome written = writeGroupCsv(csvGroupOfCurrent(cur, inspection), file);
    if (!written.ok()) {
        messages.show(caption, csvFileMessage(written), MsgIcon::Error);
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
