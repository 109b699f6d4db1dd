// Damaged copies of every old records fixture: each copy is either refused
// as a whole, or read exactly as the undamaged file. A copy that is read in
// part would put some groups in the database and leave others out without
// a word.

#include "FileContents.h"
#include "DamagedJetCopies.h"
#include "ImportPlanText.h"
#include "JetFileWriter.h"
#include "OldRecordsFixtures.h"

#include "records/access/AccessImport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

using namespace quorvel;
using namespace quorvel::test;

namespace quorvel::test {
// Named, not dumped as bytes, where a failure names the parameter.
void PrintTo(const OldRecordsFixture& fixture, std::ostream* out)
{
    *out << fixture.name;
}
} // namespace quorvel::test

namespace {

class DamagedAccessFileTest : public ::testing::TestWithParam<OldRecordsFixture> {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(writeJet4File(path(QStringLiteral("whole.mdb")), GetParam().build(), &why)) << why.toStdString();
        whole = fileContents(path(QStringLiteral("whole.mdb")));
        ImportPlan plan;
        wholeRead = readAccessFile(path(QStringLiteral("whole.mdb")), &plan, &why);
        wholePlan = importPlanText(plan);
    }

    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

    // A file of hundreds of pages gets a sample: its first pages (header,
    // maps, definitions, the first data pages), one in the middle and the
    // last two (a page of the readings and the map of the readings' pages).
    std::vector<int> pagesToDamage() const
    {
        const int pages = int(whole.size() / 4096);
        std::vector<int> picked;
        for (int p = 0; p < pages; ++p) {
            if (pages <= 16 || p < 7 || p == pages / 2 || p >= pages - 2)
                picked.push_back(p);
        }
        return picked;
    }

    QTemporaryDir dir;
    QByteArray whole;
    bool wholeRead = false;
    QString wholePlan;
};

TEST_P(DamagedAccessFileTest, everyCutOrZeroedCopyShouldBeRefusedOrReadWhole)
{
    int refused = 0;
    for (const DamagedCopy& copy : cutAndZeroedCopies(whole, pagesToDamage())) {
        SCOPED_TRACE(copy.name.toStdString());
        const QString file = path(copy.name + QStringLiteral(".mdb"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(copy.bytes);
        out.close();
        ImportPlan plan;
        QString error;
        if (!readAccessFile(file, &plan, &error)) {
            ++refused;
            EXPECT_TRUE(error.contains(file)) << error.toStdString();
            if (wholeRead && copy.bytes.left(4096) == whole.left(4096)) {
                EXPECT_TRUE(error.contains(QStringLiteral("damaged")) && error.contains(QStringLiteral("Nothing was imported")))
                    << error.toStdString();
            }
        } else {
            EXPECT_TRUE(wholeRead) << "a copy of a file that is refused was read";
            const QString difference = firstDifference(importPlanText(plan), wholePlan);
            EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
        }
        QFile::remove(file);
    }
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedAccessFileTest, ::testing::ValuesIn(oldRecordsFixtures()),
                         [](const ::testing::TestParamInfo<OldRecordsFixture>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
