#pragma once
// Every dialog of the program, each made with the least it needs, for the
// tests that walk them all (captions that fit, one language throughout).
// A new dialog goes in here once, and every such test sees it.

#include "FakeMessages.h"

#include "link/StoredFiles.h"
#include "link/ui/ConnectingNotice.h"
#include "link/ui/PortDialog.h"
#include "link/ui/FilePicker.h"
#include "measure/CurrentGroup.h"
#include "measure/Limits.h"
#include "measure/ui/StatisticsWindow.h"
#include "measure/ui/LimitDialog.h"
#include "records/RecordsStore.h"
#include "records/ui/GroupBrowser.h"
#include "records/ui/SaveGroupDialog.h"
#include "records/ui/EditGroupDialog.h"
#include "report/DataReport.h"
#include "report/ReportVariables.h"
#include "report/ui/ReportPreview.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace quorvel::test {

class EveryDialog {
public:
    using Maker = std::function<std::unique_ptr<QWidget>()>;

    // The report's caption is the one its preview shows; the database file
    // is missing, which the records dialogs survive with a message.
    explicit EveryDialog(const QString& reportCaption)
        : m_db(databaseIn(m_dir)), m_store(m_db), m_report(m_variables)
    {
        m_files[1].count = 3;
        m_group->appendLive(1.0f);
        m_report.setUp(*m_group, reportCaption, QDateTime::currentDateTime());
    }

    std::vector<Maker> makers(bool printersAvailable)
    {
        return {
            [this] { return std::make_unique<SaveGroupDialog>(*m_group, m_db, messages); },
            [this] { return std::make_unique<GroupBrowser>(m_db, messages); },
            [this] { return std::make_unique<EditGroupDialog>(m_store, GroupRow{}, messages); },
            [this] { return std::make_unique<LimitDialog>(m_limits, messages); },
            [this] { return std::make_unique<StatisticsWindow>(*m_group, m_limits); },
            [this] { return std::make_unique<PortDialog>([] { return QList<PortEntry>{}; }, messages); },
            [this] { return std::make_unique<FilePicker>(m_files); },
            [] { return std::make_unique<ConnectingNotice>(); },
            [this, printersAvailable] {
                return std::make_unique<ReportPreview>(m_report, *m_report.prepare(), printersAvailable);
            },
        };
    }

    FakeMessages messages;   // what the dialogs said on the way

private:
    static DatabaseConfig databaseIn(const QTemporaryDir& dir)
    {
        DatabaseConfig db;
        db.file = dir.filePath(QStringLiteral("Qr.mdb"));
        return db;
    }

    QTemporaryDir m_dir;
    DatabaseConfig m_db;
    RecordsStore m_store;
    Limits m_limits;
    StoredFiles m_files;
    std::unique_ptr<CurrentGroup> m_group = std::make_unique<CurrentGroup>();
    ReportVariables m_variables;
    DataReport m_report;
};

} // namespace quorvel::test
