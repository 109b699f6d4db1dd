#pragma once
// Every dialog of the program, each made with the least it needs, for the
// tests that walk them all (captions that fit, one language throughout).
// A new dialog goes in here once, and every such test sees it.

#include "FakeMessages.h"

#include "link/FileSlots.h"
#include "link/ui/TfrmComTest.h"
#include "link/ui/TfrmComset.h"
#include "link/ui/TfrmFiles.h"
#include "measure/DataRec.h"
#include "measure/Limits.h"
#include "measure/ui/StatisticsWindow.h"
#include "measure/ui/TfrmLimit.h"
#include "records/RecordsStore.h"
#include "records/ui/TfrmDb.h"
#include "records/ui/TfrmSave.h"
#include "records/ui/TfrmUpdate.h"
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
        m_files[1].Count = 3;
        m_group->Count = 1;
        m_group->Data[1] = 1.0f;
        m_report.setUp(*m_group, reportCaption, QDateTime::currentDateTime());
    }

    std::vector<Maker> makers(bool printersAvailable)
    {
        return {
            [this] { return std::make_unique<TfrmSave>(*m_group, m_db, messages); },
            [this] { return std::make_unique<TfrmDb>(*m_group, m_db, messages); },
            [this] { return std::make_unique<TfrmUpdate>(m_store, GroupRow{}, messages); },
            [this] { return std::make_unique<TfrmLimit>(m_limits, messages); },
            [this] { return std::make_unique<StatisticsWindow>(*m_group, m_limits); },
            [this] { return std::make_unique<TfrmComset>([] { return QList<PortEntry>{}; }, messages); },
            [this] { return std::make_unique<TfrmFiles>(m_files, *m_group); },
            [] { return std::make_unique<TfrmComTest>(); },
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
    TLimits m_limits;
    TFileSlots m_files;
    std::unique_ptr<TDataRec> m_group = std::make_unique<TDataRec>();
    ReportVariables m_variables;
    DataReport m_report;
};

} // namespace quorvel::test
