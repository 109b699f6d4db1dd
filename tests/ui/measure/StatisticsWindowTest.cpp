#include "measure/ui/HistogramView.h"
#include "measure/ui/StatisticsWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

using namespace quorvel;
using Figure = StatisticsWindow::Figure;

namespace {

const QString kMu = QString::fromUtf8(" \xCE\xBCm");
const QString kDash = QString::fromUtf8("\xE2\x80\x94");

class StatisticsWindowTest : public ::testing::Test {
protected:
    void fill(std::initializer_list<float> values)
    {
        data->clear();
        for (float v : values)
            data->appendLive(v);
    }
    template <typename T>
    T* child(const char* name)
    {
        auto* w = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QDoubleSpinBox* nominal() { return child<QDoubleSpinBox>("nominalInput"); }
    QDoubleSpinBox* tolerance() { return child<QDoubleSpinBox>("toleranceInput"); }
    QComboBox* toleranceKind() { return child<QComboBox>("toleranceKindBox"); }

    std::unique_ptr<CurrentGroup> data = std::make_unique<CurrentGroup>();
    Limits limits;
    StatisticsWindow window{*data, limits};
};

} // namespace

TEST_F(StatisticsWindowTest, showsTheFiguresWithUnitsAndDashesWhereNotDefined)
{
    fill({10.0f, 12.0f});
    limits = {true, 20.0f, 5.0f};
    window.refresh();
    EXPECT_EQ(window.figureText(Figure::Count), QStringLiteral("2"));
    EXPECT_EQ(window.figureText(Figure::Mean), QStringLiteral("11.0") + kMu);
    EXPECT_EQ(window.figureText(Figure::StdDev), QStringLiteral("1.4") + kMu);
    EXPECT_EQ(window.figureText(Figure::Range), QStringLiteral("2.0") + kMu);
    EXPECT_EQ(window.figureText(Figure::Cv), QStringLiteral("12.86 %"));
    EXPECT_EQ(window.figureText(Figure::Outside), QStringLiteral("0 (0.0 %)"));
    EXPECT_EQ(window.figureText(Figure::Cp), QStringLiteral("1.77"));
    EXPECT_EQ(window.figureText(Figure::Cpk), QStringLiteral("1.41"));

    fill({30.0f, 30.0f, 30.0f});   // no spread: no capability
    window.refresh();
    EXPECT_EQ(window.figureText(Figure::Cp), kDash);
    EXPECT_EQ(window.figureText(Figure::Cpk), kDash);

    fill({});
    window.refresh();
    EXPECT_EQ(window.figureText(Figure::Count), QStringLiteral("0"));
    EXPECT_EQ(window.figureText(Figure::Mean), kDash);
    EXPECT_EQ(window.figureText(Figure::Cv), kDash);
    EXPECT_EQ(window.histogramView()->histogram().classCount(), 0);
}

TEST_F(StatisticsWindowTest, milsChangeTheDisplayOnly)
{
    fill({25.4f, 50.8f});
    limits = {true, 60.0f, 20.0f};
    window.refresh();
    child<QRadioButton>("milsButton")->click();
    ASSERT_EQ(window.unit(), ThicknessUnit::Mil);
    EXPECT_EQ(window.figureText(Figure::Minimum), QStringLiteral("1.000 mil"));
    EXPECT_EQ(window.figureText(Figure::Maximum), QStringLiteral("2.000 mil"));
    EXPECT_EQ(data->value(0), 25.4f);
    EXPECT_EQ(data->value(1), 50.8f);
    EXPECT_EQ(limits.upper, 60.0f);
    EXPECT_EQ(limits.lower, 20.0f);

    window.setUnit(ThicknessUnit::Micrometre);
    EXPECT_TRUE(child<QRadioButton>("micrometresButton")->isChecked());
    EXPECT_EQ(window.figureText(Figure::Minimum), QStringLiteral("25.4") + kMu);
}

TEST_F(StatisticsWindowTest, nominalAndToleranceSetTheLimitsAndSwitchMarkingOn)
{
    fill({45.0f, 52.0f, 58.0f});
    window.refresh();
    QSignalSpy changed(&window, &StatisticsWindow::limitsChanged);
    toleranceKind()->setCurrentIndex(1);
    nominal()->setValue(50.0);
    tolerance()->setValue(10.0);
    QTest::mouseClick(child<QPushButton>("applyLimitsButton"), Qt::LeftButton);
    EXPECT_TRUE(limits.markingOn);
    EXPECT_EQ(limits.lower, 45.0f);
    EXPECT_EQ(limits.upper, 55.0f);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(window.figureText(Figure::Outside), QStringLiteral("1 (33.3 %)"));

    toleranceKind()->setCurrentIndex(0);   // the same tolerance in µm; the limits stay
    EXPECT_DOUBLE_EQ(tolerance()->value(), 5.0);
    EXPECT_EQ(limits.upper, 55.0f);
    tolerance()->setValue(8.0);
    window.applyNominalTolerance();
    EXPECT_EQ(limits.lower, 42.0f);
    EXPECT_EQ(limits.upper, 58.0f);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(StatisticsWindowTest, limitsSetElsewhereShowAsNominalAndTolerance)
{
    limits = {true, 110.0f, 90.0f};   // as LIMIT's OK leaves them
    window.refresh();
    EXPECT_DOUBLE_EQ(nominal()->value(), 100.0);
    EXPECT_DOUBLE_EQ(tolerance()->value(), 10.0);
    toleranceKind()->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(tolerance()->value(), 10.0);   // 10 µm of 100 is 10 %
    limits = {true, 60.0f, 40.0f};
    window.refresh();
    EXPECT_DOUBLE_EQ(nominal()->value(), 50.0);
    EXPECT_DOUBLE_EQ(tolerance()->value(), 20.0);
    EXPECT_TRUE(child<QLabel>("limitsText")->text().contains(QStringLiteral("marking on")));
}

TEST_F(StatisticsWindowTest, limitEntriesFollowWhetherLimitCouldBeUsed)
{
    window.setLimitsEditable(false);
    EXPECT_FALSE(child<QPushButton>("applyLimitsButton")->isEnabled());
    EXPECT_FALSE(nominal()->isEnabled());
    window.setLimitsEditable(true);
    EXPECT_TRUE(child<QPushButton>("applyLimitsButton")->isEnabled());
}

TEST_F(StatisticsWindowTest, histogramPaintsEveryCase)
{
    window.resize(800, 420);
    window.show();
    for (auto values : {std::initializer_list<float>{}, {25.4f}, {30.0f, 30.0f}, {10.0f, 12.0f, 15.0f, 11.0f}}) {
        fill(values);
        for (bool on : {false, true}) {
            limits = {on, 14.0f, 10.5f};
            window.refresh();
            const QImage picture = window.histogramView()->grab().toImage();
            EXPECT_FALSE(picture.isNull());
        }
    }
}

// The window follows the group reading by reading; what it shows must be what
// a window opened afresh on the same readings shows: past the cap, after a
// change of limits, after CLEAR and a new start.
TEST_F(StatisticsWindowTest, followedFiguresShowAsAWindowOpenedAfresh)
{
    std::vector<float> full;
    for (int i = 0; i < CurrentGroup::kMaxCount; ++i)
        full.push_back(float(800 + (i * 7919) % 400) / 10.0f);
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"full group loaded", [&] { data->replaceWithStored(1, full, QDateTime(), QString(), 1); }},
        {"a reading past the cap", [&] { data->appendLive(6553.5f); }},
        {"another one", [&] { data->appendLive(100.0f); }},
        {"limits set", [&] { limits = {true, 110.0f, 90.0f}; window.refresh(); }},
        {"a low reading past the cap", [&] { data->appendLive(0.0f); }},
        {"CLEAR", [&] { data->clear(); }},
        {"a new start", [&] { for (float v : {12.0f, 15.5f, 9.9f}) data->appendLive(v); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        CurrentGroup copy;
        copy.replaceWithStored(1, std::vector<float>(data->readings().begin(), data->readings().end()), QDateTime(),
                               QString(), 1);
        StatisticsWindow afresh(copy, limits);
        for (const Figure f : {Figure::Count, Figure::Mean, Figure::StdDev, Figure::Minimum, Figure::Maximum,
                               Figure::Range, Figure::Cv, Figure::Outside, Figure::Cp, Figure::Cpk})
            EXPECT_EQ(window.figureText(f), afresh.figureText(f)) << int(f);
        const Histogram& shown = window.histogramView()->histogram();
        const Histogram expected = buildHistogram(data->readings());
        EXPECT_EQ(shown.counts, expected.counts);
        EXPECT_EQ(shown.start, expected.start);
        EXPECT_EQ(shown.width, expected.width);
    }
}
