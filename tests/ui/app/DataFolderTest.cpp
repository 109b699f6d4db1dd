#include "app/DataFolder.h"
#include "records/StoreSchema.h"
#include "records/ui/StoreMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Points XDG_DATA_HOME and HOME at a temporary folder and puts the working
// directory and both variables back afterwards.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        xdg = qgetenv("XDG_DATA_HOME");
        home = qgetenv("HOME");
        qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("xdg")).toUtf8());
        qputenv("HOME", tmp.filePath(QStringLiteral("home")).toUtf8());
    }
    void TearDown() override
    {
        QDir::setCurrent(cwd);
        qputenv("XDG_DATA_HOME", xdg);
        qputenv("HOME", home);
    }
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool hasRecordTables(const QString& path)
    {
        bool ok = false;
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("data_folder_check"));
            d.setDatabaseName(path);
            ok = d.open() && !StoreSchema::checkTables(d, false).found();
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("data_folder_check"));
        return ok;
    }

    QTemporaryDir tmp;
    QString cwd = QDir::currentPath();
    QByteArray xdg;
    QByteArray home;
};

TEST_F(DataFolderTest, firstUseMakesTheFolderAndAnEmptyDatabaseAndWorksThere)
{
    const QString folder = tmp.filePath(QStringLiteral("xdg/quorvel"));
    EXPECT_EQ(userDataFolder(), folder);
    QString message;
    ASSERT_TRUE(enterUserDataFolder(DatabaseConfig{}, &message)) << qPrintable(message);
    EXPECT_EQ(QDir::currentPath(), folder);
    EXPECT_TRUE(hasRecordTables(folder + QStringLiteral("/Qr.mdb")));
}

TEST_F(DataFolderTest, anExistingDatabaseIsLeftAsItIs)
{
    const QString folder = tmp.filePath(QStringLiteral("xdg/quorvel"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Qr.mdb");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the inspector's own groups");
    }
    QString message;
    ASSERT_TRUE(enterUserDataFolder(DatabaseConfig{}, &message)) << qPrintable(message);
    EXPECT_EQ(QDir::currentPath(), folder);
    EXPECT_EQ(fileBytes(file), QByteArray("the inspector's own groups"));
}

TEST_F(DataFolderTest, withoutAnAbsoluteXdgDataHomeTheFolderIsUnderHome)
{
    for (const QByteArray& value : {QByteArray(), QByteArray("relative/data")}) {
        qputenv("XDG_DATA_HOME", value);
        EXPECT_EQ(userDataFolder(), tmp.filePath(QStringLiteral("home/.local/share/quorvel"))) << value.constData();
    }
}

TEST_F(DataFolderTest, anotherDatabaseIsNotMadeInTheFolder)
{
    QString error;
    std::optional<DatabaseConfig> shared =
        databaseFromUrl(QStringLiteral("postgresql://inspector@db.invalid/records"), &error);
    ASSERT_TRUE(shared) << qPrintable(error);
    QString message;
    ASSERT_TRUE(enterUserDataFolder(*shared, &message)) << qPrintable(message);
    EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty());
}

struct Blocked {
    const char* name;
    const char* plainFile;   // a plain file where a folder should be: even root cannot make it
};

TEST_F(DataFolderTest, aFolderThatCannotBeMadeIsReportedWithItsReason)
{
    const Blocked cases[] = {{"parent is a file", "xdg"}, {"folder is a file", "xdg/quorvel"}};
    for (const Blocked& c : cases) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(tmp.filePath(QString::fromLatin1(c.plainFile))).path()));
        {
            QFile f(tmp.filePath(QString::fromLatin1(c.plainFile)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
        }
        QString message;
        EXPECT_FALSE(enterUserDataFolder(DatabaseConfig{}, &message)) << c.name;
        EXPECT_TRUE(message.contains(tmp.filePath(QStringLiteral("xdg/quorvel")))) << c.name << ": " << qPrintable(message);
        // The system's reason follows the folder: "...: Not a directory." or the like.
        const QString reason = message.section(QStringLiteral("cannot be used: "), 1).section(QLatin1Char('.'), 0, 0);
        EXPECT_FALSE(reason.trimmed().isEmpty()) << c.name << ": " << qPrintable(message);
        EXPECT_EQ(QDir::currentPath(), cwd) << c.name;
        QFile::remove(tmp.filePath(QString::fromLatin1(c.plainFile)));
        QDir(tmp.filePath(QStringLiteral("xdg"))).removeRecursively();
        QFile::remove(tmp.filePath(QStringLiteral("xdg")));
    }
}

// Without XDG_DATA_HOME and an absolute HOME there is no data folder: none is
// made under "/" or the working directory, and the message says why.
TEST_F(DataFolderTest, withoutAnAbsoluteHomeThereIsNoFolderAndNothingIsMade)
{
    const QString start = tmp.filePath(QStringLiteral("start"));
    ASSERT_TRUE(QDir().mkpath(start));
    ASSERT_TRUE(QDir::setCurrent(start));
    qunsetenv("XDG_DATA_HOME");
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        const char* label = home ? home : "(unset)";
        if (home)
            qputenv("HOME", home);
        else
            qunsetenv("HOME");
        QString why;
        EXPECT_TRUE(userDataFolder(&why).isEmpty()) << label;
        EXPECT_TRUE(why.contains(QStringLiteral("HOME"))) << label << ": " << qPrintable(why);
        QString message;
        EXPECT_FALSE(enterUserDataFolder(DatabaseConfig{}, &message)) << label;
        EXPECT_TRUE(message.contains(QStringLiteral("HOME"))) << label << ": " << qPrintable(message);
        EXPECT_EQ(QDir::currentPath(), start) << label;
        EXPECT_TRUE(QDir(start).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << label;
    }
}

} // namespace
