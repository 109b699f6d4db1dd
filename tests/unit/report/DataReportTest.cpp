// The program's share of the report: variables, row texts and the row cursor.

#include "ReportFixture.h"
#include "platform/DateTimeText.h"
#include <cstring>
#include <limits>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;

namespace {

class DataReportTest : public ReportFixture {};

const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

TEST_F(DataReportTest, headerTextsFollowTheGroupsSource)
{
    const QString now = dateTimeText(kNow, QLocale::c());
    const QDate midnight(2023, 11, 20);
    const QString date = QLocale::c().toString(midnight, QLocale::ShortFormat);
    const struct { uint8_t source; const char* sensor; const char* comments; QString time; } cases[] = {
        {2, "Group 7    Sensor: CQ5", "Comments: abc", "Time: " + date + "    Print: " + now},
        {1, "Sensor: ", "Comments: ", "Time:     Print: " + now},
        {0, "Sensor: ", "Comments: ", "Time:     Print: " + now},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.source));
        if (c.source == 2)
            stored({}, 4, QStringLiteral("abc"), QDateTime(midnight, QTime(0, 0)));
        else
            data->clear();
        const ReportPage page = print(kNow).pages.at(0);
        EXPECT_EQ(textOf(page, QStringLiteral("Memo4")), QString::fromLatin1(c.sensor));
        EXPECT_EQ(textOf(page, QStringLiteral("Memo6")), QString::fromLatin1(c.comments));
        EXPECT_EQ(textOf(page, QStringLiteral("Memo7")), c.time);
        EXPECT_EQ(variables.value(QStringLiteral("title")), QStringLiteral("Data Report"));
        EXPECT_EQ(report.title(), kCaption);
    }
}

TEST_F(DataReportTest, probeTypesOutsideTheListShowTheirNumberOrNothing)
{
    for (const auto& [sensor, text] :
         {std::pair{0, "Group 7    Sensor: "}, {10, "Group 7    Sensor: MC"}, {12, "Group 7    Sensor: 12"}}) {
        stored({}, sensor);
        report.setUp(*data, kCaption, kNow);
        EXPECT_EQ(variables.value(QStringLiteral("DESCRIB2")), QString::fromLatin1(text));
    }
}

TEST_F(DataReportTest, rowTextsPutTheIndexInBracketsAndTheReadingInEightPlaces)
{
    const struct { int index; float value; const char* locale; const char* text; } cases[] = {
        {12, 1234.5f, "C", "[12]  1234.5  μm"},
        {1, 0.0f, "C", "[1]     0.0  μm"},
        {3, 25.7f, "C", "[3]    25.7  μm"},
        {65530, 6553.5f, "C", "[65530]  6553.5  μm"},
        {3, 25.7f, "de_DE", "[3]    25,7  μm"},
        // Halves round up, minus zero loses its sign, and odd values from a
        // file keep the width: as Qt formats "%8.1f".
        {4, 0.25f, "C", "[4]     0.3  μm"},
        {5, -2.25f, "C", "[5]    -2.3  μm"},
        {6, -0.0f, "C", "[6]     0.0  μm"},
        {7, 123456789.0f, "C", "[7]123456792.0  μm"},
        {8, std::numeric_limits<float>::quiet_NaN(), "C", "[8]     nan  μm"},
        {9, -std::numeric_limits<float>::infinity(), "C", "[9]    -inf  μm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        report.setLocale(QLocale(QString::fromLatin1(c.locale)));
        std::vector<float> readings(static_cast<size_t>(c.index), 0.0f);
        readings.back() = c.value;
        data->replaceWithFile(1, readings);
        report.setUp(*data, kCaption, kNow);
        report.currentRow = uint16_t(c.index);
        QVariant value;
        report.variableValue(QStringLiteral("Data"), value);
        EXPECT_EQ(value.toString(), QString::fromUtf8(c.text));
    }
}

// Every kind of reading a group or a file may hold, against Qt's own "%8.1f".
TEST_F(DataReportTest, rowTextsFormatEveryReadingAsPrintfWould)
{
    std::vector<float> readings{-0.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(),
                                1e15f, 99999999.0f, 999999.95f};
    for (int tenths = -10000; tenths <= 70000; ++tenths)
        readings.push_back(float(tenths) / 10.0f);
    for (int hundredths = -2000; hundredths <= 2000; ++hundredths)
        readings.push_back(float(hundredths) / 100.0f);   // halves and near-halves
    for (uint32_t bits = 0; bits < 0xFFFF0000u; bits += 0x00010003u) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        readings.push_back(value);
    }
    for (const char* name : {"C", "de_DE"}) {
        const QLocale locale{QString::fromLatin1(name)};
        report.setLocale(locale);
        int wrong = 0;
        for (size_t i = 0; i < readings.size() && wrong < 5; ++i) {
            const int index = int(i % 65530) + 1;
            const QString expected = QLatin1Char('[') + QString::number(index) + QLatin1Char(']')
                + QString::asprintf("%8.1f", double(readings[i])).replace(QLatin1Char('.'), locale.decimalPoint())
                + QString::fromUtf8("  μm");
            const QString text = report.rowText(index, readings[i]);
            if (text != expected)
                ADD_FAILURE() << ++wrong << ": " << readings[i] << " in " << name << ": '" << text.toStdString()
                              << "' instead of '" << expected.toStdString() << "'";
        }
    }
}

TEST_F(DataReportTest, namesOtherThanExactlyDataAreLeftUnassigned)
{
    fill(3);
    report.setUp(*data, kCaption, kNow);
    for (const char* name : {"data", "DATA", "Data ", "Title", "Describ1", "PAGE#", ""}) {
        QVariant value;
        report.variableValue(QString::fromLatin1(name), value);
        EXPECT_FALSE(value.isValid()) << name;
    }
}

TEST_F(DataReportTest, rowCursorFollowsTheRowSourceAndNeverPassesTheCount)
{
    fill(3);
    report.setUp(*data, kCaption, kNow);
    report.rows.first();
    EXPECT_EQ(report.currentRow, 1);
    report.rows.next();
    report.rows.next();
    EXPECT_EQ(report.currentRow, 3);
    report.rows.next();   // at the end: no onNext
    EXPECT_EQ(report.currentRow, 3);
    EXPECT_TRUE(report.rows.eof());
    report.rows.prior();
    EXPECT_EQ(report.currentRow, 2);
}

TEST_F(DataReportTest, printingTwiceRewindsAndPrintsTheSameReadingsWithANewPrintTime)
{
    fill(6);
    const PreparedReport first = print(kNow);
    EXPECT_EQ(report.currentRow, 6);
    const PreparedReport second = print(kNow.addSecs(60));
    EXPECT_EQ(report.currentRow, 6);
    const auto a = named(first.pages.at(0), QStringLiteral("Memo2"));
    const auto b = named(second.pages.at(0), QStringLiteral("Memo2"));
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i]->text, b[i]->text);
    EXPECT_TRUE(b.front()->text.startsWith(QStringLiteral("[1]")));
    EXPECT_NE(textOf(first.pages[0], QStringLiteral("Memo7")), textOf(second.pages[0], QStringLiteral("Memo7")));
}

TEST(ReportVariablesTest, namesMatchInAnyCaseAndALaterSetOverwrites)
{
    ReportVariables vars;
    vars.set(QStringLiteral("Describ1"), QStringLiteral("one"));
    vars.set(QStringLiteral("DESCRIB1"), QStringLiteral("two"));
    EXPECT_EQ(vars.size(), 1);
    EXPECT_EQ(vars.value(QStringLiteral("describ1")), QStringLiteral("two"));
    EXPECT_FALSE(vars.value(QStringLiteral("Describ3")).has_value());
}

TEST_F(DataReportTest, bracketedTextInAVariableIsPrintedAsItStands)
{
    stored({}, 1, QStringLiteral("[Title] [PAGE#"));
    EXPECT_EQ(textOf(print(kNow).pages.at(0), QStringLiteral("Memo6")),
              QStringLiteral("Comments: [Title] [PAGE#"));
}

} // namespace
