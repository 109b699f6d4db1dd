// One rule for dates and numbers in every place that shows them: a date-time
// reads the same in the clock, the records grid, the date-time editor and the
// report (the locale's order, a four-digit year), and a number carries the
// locale's decimal mark in the main window, the dialogs, the statistics
// window and the reports. The seven-segment displays keep their point.

#include "measure/CurrentGroup.h"
#include "measure/Limits.h"
#include "measure/ui/LimitDialog.h"
#include "measure/ui/StatisticsWindow.h"
#include "platform/DateTimeText.h"
#include "platform/displays/NumericDisplay.h"
#include "platform/displays/NumericInput.h"
#include "platform/displays/SevenSegmentDisplay.h"
#include "platform/widgets/ClockDisplay.h"
#include "records/ui/GroupTableModel.h"
#include "records/ui/GroupTimeEdit.h"
#include "report/DataReport.h"
#include "report/ReportVariables.h"
#include "report/SummaryReport.h"

#include "FakeMessages.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>
#include <memory>

using namespace quorvel;

namespace {

// One row per locale: the exact texts expected for kTime and kMidnight, and the decimal mark that
// number() puts in place of each point.
struct LocaleCase {
    const char* name;
    QLocale locale;
    const char* dateTime;   // 2026-12-31 13:05:09
    const char* date;       // 2026-01-02, midnight
    char mark;              // the decimal mark
};

// gtest prints parameters through this overload, so failures name the locale instead of dumping
// the QLocale's bytes.
void PrintTo(const LocaleCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each row becomes one instance of every TEST_P below. Only de_DE uses a comma, so typing "12,5"
// gives 125 in the other three locales and 12.5 in de_DE.
const LocaleCase kLocales[] = {
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "12/31/2026 1:05:09 PM", "1/2/2026", '.'},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany), "31.12.2026 13:05:09", "02.01.2026", ','},
    {"zh_CN", QLocale(QLocale::Chinese, QLocale::China), "2026/12/31 13:05:09", "2026/1/2", '.'},
    {"C", QLocale::c(), "31 Dec 2026 13:05:09", "2 Jan 2026", '.'},
};

// An afternoon time tells the 12-hour and 24-hour forms apart: en_US must read 1:05:09 PM, while
// de_DE reads 13:05:09.
const QDateTime kTime(QDate(2026, 12, 31), QTime(13, 5, 9));
// An exact midnight, which the grid shows as a date alone. Single-digit day and month show the
// padding: 1/2/2026 in en_US, 02.01.2026 in de_DE.
const QDateTime kMidnight(QDate(2026, 1, 2), QTime(0, 0));

class LocaleFormats : public ::testing::TestWithParam<LocaleCase> {
protected:
    // QLocale::setDefault is process-wide, so the widgets built in the test body take this locale.
    void SetUp() override { QLocale::setDefault(GetParam().locale); }
    // m_before was default-constructed before SetUp ran, so it holds the earlier default.
    // Restoring it keeps the locale from leaking into later tests.
    void TearDown() override { QLocale::setDefault(m_before); }

    // "50.0" as this locale writes it.
    QString number(const char* withPoint) const
    {
        // Replaces every point with the parameter's mark, for example "50.00" becomes "50,00"
        // under de_DE. Every value passed is below one thousand, so no group separator appears.
        return QString::fromLatin1(withPoint).replace(QLatin1Char('.'), QLatin1Char(GetParam().mark));
    }

private:
    QLocale m_before;
};

TEST_P(LocaleFormats, everyPlaceShowsADateTimeTheSameWay)
{
    const QString expected = QString::fromUtf8(GetParam().dateTime);

    GroupTableModel grid;
    grid.setRows({GroupRow{1, kTime, 1, QString()}, GroupRow{2, kMidnight, 1, QString()}});
    // Row 0 holds kTime, and its time cell must match the clock and editor text exactly.
    EXPECT_EQ(grid.index(0, GroupTableModel::ColTime).data().toString(), expected) << "records grid";
    // Row 1 holds kMidnight, which the grid shows without a time, as the table's date column.
    EXPECT_EQ(grid.index(1, GroupTableModel::ColTime).data().toString(), QString::fromUtf8(GetParam().date))
        << "records grid, a date only";

    ClockDisplay clock;
    // 241 by 32 is the clock's size in the main window, so the fit check below runs at the real
    // size.
    clock.resize(241, 32);
    // The injected time source makes the clock show kTime, not the current time.
    clock.setNow([] { return kTime; });
    EXPECT_EQ(clock.text(), expected) << "clock";
    // The advance of the text in the font the clock picks must fit inside the width less the inset
    // on both sides. The long en_US text with AM/PM tests this.
    EXPECT_LE(QFontMetrics(clock.fontFor(clock.text())).horizontalAdvance(clock.text()),
              clock.width() - 2 * ClockDisplay::kInset)
        << "clock text cut";

    GroupTimeEdit editor;
    editor.setDateTime(kTime);
    EXPECT_EQ(editor.text(), expected) << "date-time editor";

    auto group = std::make_unique<CurrentGroup>();
    // The group is stored at kTime, and setUp is also given kTime, so both halves of Describ5 must
    // read the expected text.
    group->replaceWithStored(1, std::vector<float>{1.0f}, kTime, QString(), 1);
    ReportVariables variables;
    DataReport report(variables);
    report.setUp(*group, QStringLiteral("Quorvel"), kTime);
    // value_or turns a missing variable into an empty text, so a missing Describ5 fails the
    // comparison.
    EXPECT_EQ(variables.value(QStringLiteral("Describ5")).value_or(QString()),
              QStringLiteral("Time: ") + expected + QStringLiteral("    Print: ") + expected)
        << "data report";
}

TEST_P(LocaleFormats, everyTextedNumberCarriesTheLocalesDecimalMark)
{
    auto group = std::make_unique<CurrentGroup>();
    // The readings 47 and 53 give a mean of 50 and a minimum of 47, the figures checked below.
    group->replaceWithFile(1, std::vector<float>{47.0f, 53.0f});
    // Marking is on, with 60 and 40 as the limits: the limit dialog's upper input must show 60.0,
    // and the limits label must mention 40.0.
    Limits limits{true, 60.0f, 40.0f};

    StatisticsWindow statistics(*group, limits);
    // Figures are shown with one decimal and the micrometre unit after a space, for example "50,0
    // μm" under de_DE.
    EXPECT_EQ(statistics.figureText(StatisticsWindow::Figure::Mean), number("50.0") + QStringLiteral(u" \u03BCm"));
    EXPECT_EQ(statistics.figureText(StatisticsWindow::Figure::Minimum), number("47.0") + QStringLiteral(u" \u03BCm"));
    // The nominal spin box is shown with two decimals, not the figures' one.
    EXPECT_EQ(statistics.findChild<QDoubleSpinBox*>(QStringLiteral("nominalInput"))->text(),
              number("50.00") + QStringLiteral(u" \u03BCm"))
        << "the spin box beside the figures";
    // Only the lower limit's mark is checked, so contains() is used instead of comparing the whole
    // label.
    EXPECT_TRUE(statistics.findChild<QLabel*>(QStringLiteral("limitsText"))->text().contains(number("40.0")));

    NumericDisplay average;
    average.setDecimals(1);
    average.setUnits(QStringLiteral(u" \u03BCm"));
    average.setValue(47.0);
    EXPECT_EQ(average.text(), number("47.0") + QStringLiteral(u" \u03BCm")) << "main window";

    test::FakeMessages messages;
    LimitDialog dialog(limits, messages);
    EXPECT_EQ(dialog.findChild<NumericInput*>(QStringLiteral("upperInput"))->text(),
              number("60.0") + QStringLiteral(u" \u03BCm"))
        << "limit dialog";

    ReportVariables variables;
    DataReport data(variables);
    data.setUp(*group, QStringLiteral("Quorvel"), kTime);
    SummaryReport summary(data);
    summary.setUp(*group, limits);
    const auto pages = summary.prepare();
    // If prepare() yields nothing, the test stops here, before at(0) is read.
    ASSERT_TRUE(pages);
    QString mean;
    // If no object on the first page is named "mean", mean stays empty and the comparison below
    // fails.
    for (const auto& object : pages->pages.at(0).objects)
        if (object.name == QLatin1String("mean"))
            mean = object.text;
    EXPECT_EQ(mean, number("50.0") + QStringLiteral(u" \u03BCm")) << "summary report";

    // The reading column's seven segments have a point segment, whatever the locale.
    SevenSegmentDisplay segments;
    segments.setValue(47.0);
    // The point stays a point even under de_DE.
    EXPECT_EQ(segments.displayText(), QStringLiteral("47.0"));
}

// A limit is typed with the locale's mark or the gauge's point; a comma where
// it is no decimal mark is not taken.
TEST_P(LocaleFormats, aTypedLimitTakesTheLocalesMarkOrAPoint)
{
    // Each row pairs the keys typed with the value expected once focus leaves. A comma is taken as
    // the mark only where the locale uses one; elsewhere it is dropped, so "12,5" becomes 125.
    const struct {
        const char* typed;
        double value;
    } cases[] = {{"12.5", 12.5}, {"12,5", GetParam().mark == ',' ? 12.5 : 125.0}, {"-0.5", -0.5}};
    QWidget window;
    auto* input = new NumericInput(&window);
    // The second input exists only to take focus, so the first one commits what was typed.
    auto* other = new NumericInput(&window);
    window.show();
    // Without a shown, active window, setFocus has no effect and the key clicks reach no editor.
    QApplication::setActiveWindow(&window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from the same value, so a rejected entry cannot carry over from the
        // previous row.
        input->setValue(7.0);
        input->setFocus();
        // Selecting all makes the typed text replace "7" instead of being appended to it.
        input->selectAll();
        QTest::keyClicks(input, QString::fromLatin1(c.typed));
        // Moving focus away commits the text, and only then is value() read.
        other->setFocus();
        EXPECT_DOUBLE_EQ(input->value(), c.value);
    }
}

// With an empty prefix, instances are named after the locale, for example
// LocaleFormats.everyPlaceShowsADateTimeTheSameWay/de_DE.
INSTANTIATE_TEST_SUITE_P(, LocaleFormats, ::testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
