// An Access file in the records database's place: LOAD and SAVE ask whether
// to import it; No leaves everything as it was, Yes imports it and goes on
// with the new database. The real runner starts the program as a child.

#include "FakeMessages.h"
#include "StoreTestSupport.h"

#include "JetFileWriter.h"
#include "OldRecordsFixtures.h"

#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "records/access/AccessImportCommand.h"
#include "records/ui/AccessImportOffer.h"
#include "records/ui/AccessImportRunner.h"
#include "records/ui/ProcessImportRunner.h"
#include "records/ui/GroupBrowser.h"
#include "records/ui/SaveGroupDialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Does what the child process does, in this process.
class InProcessRunner : public AccessImportRunner {
public:
    // Imports the Access file in this process, the way the child process would, and returns true
    // only when the run's exit code is 0; summary and error are copied out on success and on
    // failure alike.
    bool run(const QString& accessFile, QWidget*, QString* summary, QString* error) override
    {
        // Counts the calls, so a test can tell that answering No kept the import from running at
        // all.
        ++runs;
        DatabaseConfig target;
        target.file = accessFile;
        // The target database names the same path as the Access file. The Yes test expects the
        // original bytes to end up under that path with ".access" appended.
        const AccessImportRun r = runAccessImport(accessFile, target, false);
        *summary = r.summary;
        *error = r.error;
        return r.exitCode == 0;
    }
    int runs = 0;
};

// Reads a whole file; a file that cannot be opened yields an empty array, so comparing it with
// bytes read earlier fails instead of stopping the test.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AccessImportOfferTest : public ::testing::Test {
protected:
    // Dialogs built in these tests reach this in-process runner rather than starting a child.
    // TearDown clears the setting again, since the runner is a member that dies with the fixture.
    void SetUp() override { setAccessImportRunner(&runner); }
    void TearDown() override { setAccessImportRunner(nullptr); }

    // Every test writes its Access file here and hands this same path to the dialogs through
    // config().
    QString qr() const { return dir.path() + QStringLiteral("/Qr.mdb"); }
    DatabaseConfig config() const
    {
        DatabaseConfig c;
        c.file = qr();
        return c;
    }
    void writeAccess(const std::vector<JetTable>& tables)
    {
        QString why;
        ASSERT_TRUE(writeJet4File(qr(), tables, &why)) << why.toStdString();
    }
    // Opens the records store at the configured path and counts its groups; -1 stands for a failed
    // listing, so no expected count can match by accident.
    int storedGroups()
    {
        RecordsStore store(config());
        QString why;
        EXPECT_TRUE(openStore(store, &why)) << why.toStdString();
        const StoreResult<QList<GroupRow>> rows = store.listGroups();
        EXPECT_TRUE(rows.ok()) << debugText(rows.error()).toStdString();
        return rows.ok() ? int(rows->size()) : -1;
    }

    QTemporaryDir dir;
    InProcessRunner runner;
    FakeMessages messages;
};

TEST_F(AccessImportOfferTest, loadAnsweredNoShouldShowTheOldMessageAndChangeNothing)
{
    writeAccess(smallOldRecords());
    const QByteArray before = contents(qr());
    // Scripts the reply to the one question the dialog asks.
    messages.answers = {false};
    GroupBrowser dlg(config(), messages);
    EXPECT_EQ(runner.runs, 0);
    // Two messages: first the question naming the ".access" backup, then the notice that the file
    // is an Access database. The file's bytes stay as they were and no backup appears.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Question);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Qr.mdb.access"))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[1].text.contains(QStringLiteral("is an Access (Jet) database"))) << messages.shown[1].text.toStdString();
    EXPECT_FALSE(dlg.loadButton->isEnabled());
    EXPECT_EQ(contents(qr()), before);
    EXPECT_FALSE(QFile::exists(qr() + QStringLiteral(".access")));
}

TEST_F(AccessImportOfferTest, loadAnsweredYesShouldImportAndListTheGroups)
{
    writeAccess(smallOldRecords());
    const QByteArray before = contents(qr());
    messages.answers = {true};
    GroupBrowser dlg(config(), messages);
    // One import run, then an information message with the counts: 3 groups, 9 readings. The
    // Access file's bytes now sit unchanged under the ".access" name.
    EXPECT_EQ(runner.runs, 1);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Information);
    EXPECT_TRUE(messages.shown[1].text.contains(QStringLiteral(": 3 (readings: 9)."))) << messages.shown[1].text.toStdString();
    EXPECT_TRUE(dlg.loadButton->isEnabled());
    EXPECT_EQ(contents(qr() + QStringLiteral(".access")), before);
}

TEST_F(AccessImportOfferTest, aFailedImportShouldSayWhyOnceAndLeaveTheFile)
{
    // This set of old records is refused by the import; the error is the second and last message,
    // and the file is left byte for byte.
    writeAccess(textSensorOldRecords());
    const QByteArray before = contents(qr());
    messages.answers = {true};
    GroupBrowser dlg(config(), messages);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].icon, MsgIcon::Error);
    EXPECT_TRUE(messages.shown[1].text.contains(QStringLiteral("\u63a2\u5934"))) << messages.shown[1].text.toStdString();
    EXPECT_FALSE(dlg.loadButton->isEnabled());
    EXPECT_EQ(contents(qr()), before);
}

TEST_F(AccessImportOfferTest, saveAnsweredYesShouldStoreTheGroupInTheNewDatabase)
{
    writeAccess(smallOldRecords());
    CurrentGroup cur;
    cur.appendLive(1.5f);
    cur.appendLive(2.5f);
    messages.answers = {true};
    SaveGroupDialog dlg(cur, config(), messages);
    dlg.saveButton->click();
    EXPECT_EQ(runner.runs, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The saved group takes the next free number after the three imported groups, so the new
    // database holds four.
    EXPECT_EQ(dlg.savedAs().number, 4);   // above the imported 1, 2 and 3
    EXPECT_EQ(storedGroups(), 4);
}

TEST_F(AccessImportOfferTest, saveAnsweredNoShouldKeepTheReadings)
{
    writeAccess(smallOldRecords());
    CurrentGroup cur;
    cur.appendLive(1.5f);
    messages.answers = {false};
    SaveGroupDialog dlg(cur, config(), messages);
    dlg.saveButton->click();
    EXPECT_EQ(runner.runs, 0);
    // With No answered, the dialog is rejected, no group number is reported and no ".access"
    // backup is made.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.savedAs().number, 0);
    EXPECT_FALSE(QFile::exists(qr() + QStringLiteral(".access")));
}

TEST_F(AccessImportOfferTest, theChildProcessShouldImportOrPassItsOneLineOn)
{
    // Runs the real program binary as a child three times: on a good file, on a refused file and
    // on a cut copy.
    ProcessImportRunner child(QStringLiteral(QUORVEL_BINARY));
    writeAccess(smallOldRecords());
    QString summary;
    QString error;
    ASSERT_TRUE(child.run(qr(), nullptr, &summary, &error)) << error.toStdString();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Groups imported from")) && summary.contains(QStringLiteral(": 3 (readings: 9)."))) << summary.toStdString();
    EXPECT_EQ(storedGroups(), 3);

    const QString refused = dir.path() + QStringLiteral("/refused.mdb");
    QString why;
    ASSERT_TRUE(writeJet4File(refused, textSensorOldRecords(), &why));
    EXPECT_FALSE(child.run(refused, nullptr, &summary, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nothing was imported"))) << error.toStdString();

    // A copy that lost its last page: refused whole, the one line passed on
    // past what the reader underneath printed, the copy left as it was.
    const QString cut = dir.path() + QStringLiteral("/cut.mdb");
    ASSERT_TRUE(writeJet4File(cut, smallOldRecords(), &why));
    // Keeps the first 7 × 4096 = 28672 bytes, a whole number of 4096-byte pages.
    const QByteArray shortened = contents(cut).left(7 * 4096);
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(shortened);
    file.close();
    EXPECT_FALSE(child.run(cut, nullptr, &summary, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("The Access database")) && error.contains(QStringLiteral("is damaged"))
                && error.endsWith(QStringLiteral("Nothing was imported.")))
        << error.toStdString();
    // The failed import must not rewrite the cut copy or move it aside.
    EXPECT_TRUE(contents(cut) == shortened);
    EXPECT_FALSE(QFile::exists(cut + QStringLiteral(".access")));
}

} // namespace
