// The statistics window's inspection: only the chosen standard's inputs, the
// record edited in the current inspection and shown when it changes from
// elsewhere, the verdict following the group reading by reading, the
// breaking readings listed and marked in the histogram, and all of it by
// keyboard alone.

#include "measure/inspection/CurrentInspection.h"
#include "measure/ui/HistogramView.h"
#include "measure/ui/InspectionPanel.h"
#include "measure/ui/StatisticsWindow.h"
#include "measure/ui/VerdictView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace quorvel;

namespace {

const QString kMu = QString::fromUtf8(" \xCE\xBCm");

class InspectionPanelTest : public ::testing::Test {
protected:
    void SetUp() override { window.showInspection(); }

    template <typename T>
    T* child(const QString& name)
    {
        auto* w = window.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(QString::fromLatin1(name)); }
    void choose(const char* box, int data)
    {
        auto* b = child<QComboBox>(QString::fromLatin1(box));
        b->setCurrentIndex(b->findData(data));
        emit b->activated(b->currentIndex());
    }
    void type(const char* name, const QString& text)
    {
        QLineEdit* e = edit(name);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    void fill(std::initializer_list<float> values)
    {
        group->clear();
        for (float v : values)
            group->appendLive(v);
    }
    InspectionPanel* panel() { return window.inspectionPanel(); }
    QString outcome() { return panel()->verdictView()->outcomeText(); }
    QStringList visibleInputs()
    {
        QStringList names;
        for (const char* n : {"nominalEdit", "minimumEdit", "maximumEdit", "correctionBox", "correctionValueEdit",
                              "areaEdit", "spotSizeBox", "levelBox", "spotLowBox", "spotHighBox"}) {
            if (child<QWidget>(QString::fromLatin1(n))->isVisibleTo(&window))
                names << QString::fromLatin1(n);
        }
        return names;
    }

    std::unique_ptr<CurrentGroup> group = std::make_unique<CurrentGroup>();
    Limits limits;
    CurrentInspection inspection;
    StatisticsWindow window{*group, limits, inspection};
};

} // namespace

TEST_F(InspectionPanelTest, showsOnlyTheChosenStandardsInputs)
{
    const struct {
        InspectionStandard standard;
        QStringList inputs;
    } cases[] = {
        {InspectionStandard::None, {}},
        {InspectionStandard::Iso19840, {"nominalEdit", "maximumEdit", "correctionBox", "areaEdit"}},
        {InspectionStandard::ImoPspc, {"nominalEdit"}},
        {InspectionStandard::SspcPa2, {"minimumEdit", "maximumEdit", "spotSizeBox", "levelBox"}},
    };
    for (const auto& c : cases) {
        choose("standardBox", int(c.standard));
        EXPECT_EQ(visibleInputs(), c.inputs) << int(c.standard);
        EXPECT_EQ(inspection.inputs().standard, c.standard);
    }
    choose("standardBox", int(InspectionStandard::Iso19840));
    choose("correctionBox", int(RoughnessProfile::Value));   // a value of its own is asked for
    EXPECT_TRUE(visibleInputs().contains(QStringLiteral("correctionValueEdit")));
    choose("standardBox", int(InspectionStandard::SspcPa2));
    choose("levelBox", 0);   // "Other": the spot band's two percentages
    EXPECT_TRUE(visibleInputs().contains(QStringLiteral("spotLowBox")));
    EXPECT_TRUE(visibleInputs().contains(QStringLiteral("spotHighBox")));
}

TEST_F(InspectionPanelTest, entriesGoIntoTheRecordAndTheVerdictFollows)
{
    fill({120.0f, 110.0f, 70.0f});
    choose("standardBox", int(InspectionStandard::Iso19840));
    EXPECT_TRUE(outcome().contains(QStringLiteral("Cannot judge"))) << outcome().toStdString();
    type("nominalEdit", QStringLiteral("100"));
    EXPECT_EQ(inspection.inputs().nominal, 100.0);
    EXPECT_TRUE(outcome().contains(QStringLiteral("Does not conform"))) << outcome().toStdString();

    type("nominalEdit", QStringLiteral("80"));   // 70 is now 87.5 % of it, but still below it
    EXPECT_EQ(inspection.inputs().nominal, 80.0);
    type("nominalEdit", QStringLiteral("70"));
    EXPECT_TRUE(outcome().contains(QStringLiteral("Conforms"))) << outcome().toStdString();

    // An optional figure left empty is not given, and 0 is a figure.
    type("maximumEdit", QStringLiteral("0"));
    EXPECT_EQ(inspection.inputs().maximum, 0.0);
    type("maximumEdit", QString());
    EXPECT_EQ(inspection.inputs().maximum, std::nullopt);
    EXPECT_EQ(inspection.inputs().area, std::nullopt);
    for (const QString& halfTyped : {QStringLiteral("."), QStringLiteral("1.2.")}) {
        type("areaEdit", halfTyped);   // Return: what is no number is emptied, as the record has it
        EXPECT_EQ(edit("areaEdit")->text(), QString()) << halfTyped.toStdString();
        EXPECT_EQ(inspection.inputs().area, std::nullopt);
    }
    type("areaEdit", QStringLiteral("2.5"));
    EXPECT_EQ(inspection.inputs().area, 2.5);

    type("structureEdit", QStringLiteral("Hull, frame 12"));
    auto* coat = child<QComboBox>(QStringLiteral("coatBox"));
    coat->setCurrentIndex(2);
    EXPECT_EQ(inspection.record().structure, QStringLiteral("Hull, frame 12"));
    EXPECT_EQ(inspection.record().coat, QStringLiteral("top"));
    type("foilStatedEdit", QStringLiteral("250"));
    EXPECT_EQ(inspection.record().foilStated, 250.0);
}

TEST_F(InspectionPanelTest, eachFinishedEntrySaysSoOnce)
{
    QSignalSpy finished(panel(), &InspectionPanel::recordFinished);
    choose("standardBox", int(InspectionStandard::ImoPspc));
    EXPECT_EQ(finished.count(), 1);
    type("nominalEdit", QStringLiteral("250"));
    EXPECT_EQ(finished.count(), 2);
    type("inspectorEdit", QStringLiteral("Inspector One"));
    EXPECT_EQ(finished.count(), 3);
}

TEST_F(InspectionPanelTest, aRecordPutThereFromElsewhereIsShown)
{
    InspectionRecord r;
    r.inputs.standard = InspectionStandard::SspcPa2;
    r.inputs.minimum = 75.0;
    r.inputs.maximum = 125.5;
    r.inputs.spotSize = 5;
    r.inputs.spotLowPercent = 70;
    r.inputs.spotHighPercent = 130;
    r.structure = QStringLiteral("Tank 4");
    r.coat = QStringLiteral("a coat of our own");
    r.foilMeasured = 101.5;
    inspection.setRecord(r);
    EXPECT_EQ(child<QComboBox>(QStringLiteral("standardBox"))->currentData().toInt(), int(InspectionStandard::SspcPa2));
    EXPECT_EQ(edit("minimumEdit")->text(), QStringLiteral("75"));
    EXPECT_EQ(edit("maximumEdit")->text(), QStringLiteral("125.5"));
    EXPECT_EQ(edit("nominalEdit")->text(), QString());
    EXPECT_EQ(child<QSpinBox>(QStringLiteral("spotSizeBox"))->value(), 5);
    EXPECT_EQ(child<QComboBox>(QStringLiteral("levelBox"))->currentData().toInt(), 0);
    EXPECT_TRUE(visibleInputs().contains(QStringLiteral("spotLowBox")));
    EXPECT_EQ(child<QComboBox>(QStringLiteral("coatBox"))->currentText(), r.coat);
    EXPECT_EQ(edit("foilMeasuredEdit")->text(), QStringLiteral("101.5"));
    EXPECT_EQ(inspection.record(), r);   // showing it wrote nothing back

    inspection.setRecord({});   // a loaded group without a record
    EXPECT_EQ(edit("structureEdit")->text(), QString());
    EXPECT_TRUE(outcome().contains(QStringLiteral("No standard")));
}

TEST_F(InspectionPanelTest, thicknessesFollowTheWindowsUnitAndTheRecordKeepsMicrometres)
{
    InspectionRecord r;
    r.inputs.standard = InspectionStandard::ImoPspc;
    r.inputs.nominal = 254.0;
    inspection.setRecord(r);
    window.setUnit(ThicknessUnit::Mil);
    EXPECT_EQ(edit("nominalEdit")->text(), QStringLiteral("10"));
    EXPECT_EQ(inspection.inputs().nominal, 254.0);
    type("nominalEdit", QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(*inspection.inputs().nominal, 50.8);
    window.setUnit(ThicknessUnit::Micrometre);
    EXPECT_EQ(edit("nominalEdit")->text(), QStringLiteral("50.8"));
}

TEST_F(InspectionPanelTest, theVerdictFollowsTheGroupReadingByReading)
{
    InspectionRecord r;
    r.inputs.standard = InspectionStandard::Iso19840;
    r.inputs.nominal = 100.0;
    r.inputs.maximum = 200.0;
    inspection.setRecord(r);
    group->appendLive(120.0f);
    EXPECT_TRUE(outcome().contains(QStringLiteral("Conforms")));
    EXPECT_TRUE(window.histogramView()->breakingReadings().empty());
    group->appendLive(150.0f);
    group->appendLive(70.0f);    // below 80 % of the nominal
    EXPECT_TRUE(outcome().contains(QStringLiteral("Does not conform")));
    group->appendLive(210.0f);   // above the maximum
    const QStringList rows = panel()->verdictView()->breakingRows();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Reading 3: 70.0") + kMu, QStringLiteral("Reading 4: 210.0") + kMu}));
    EXPECT_EQ(window.histogramView()->breakingReadings(), (std::vector<float>{70.0f, 210.0f}));
    std::set<double> bounds;
    for (const HistogramView::Bound& b : window.histogramView()->bounds())
        bounds.insert(b.micrometres);
    EXPECT_EQ(bounds, (std::set<double>{80.0, 100.0, 200.0}));
    const QStringList clauses = panel()->verdictView()->clauseTexts();
    ASSERT_EQ(clauses.size(), 4);
    EXPECT_TRUE(clauses[1].startsWith(QStringLiteral("\u2717 Not met:"))) << clauses[1].toStdString();
    EXPECT_TRUE(clauses[1].contains(QStringLiteral("Readings: 3"))) << clauses[1].toStdString();

    group->clear();
    EXPECT_TRUE(outcome().contains(QStringLiteral("Cannot judge")));
    EXPECT_TRUE(panel()->verdictView()->breakingRows().isEmpty());
    EXPECT_TRUE(window.histogramView()->breakingReadings().empty());
}

TEST_F(InspectionPanelTest, theCorrectionMovesTheBoundsOnTheReadingsScale)
{
    InspectionRecord r;
    r.inputs.standard = InspectionStandard::Iso19840;
    r.inputs.nominal = 100.0;
    r.inputs.correction = {RoughnessProfile::Medium, 0.0};
    inspection.setRecord(r);
    fill({130.0f, 126.0f, 128.0f});
    std::set<double> bounds;
    for (const HistogramView::Bound& b : window.histogramView()->bounds())
        bounds.insert(b.micrometres);
    EXPECT_EQ(bounds, (std::set<double>{105.0, 125.0}));
    EXPECT_TRUE(outcome().contains(QStringLiteral("Conforms")));
}

TEST_F(InspectionPanelTest, breakingSpotsAreListedWithTheirReadings)
{
    InspectionRecord r;
    r.inputs.standard = InspectionStandard::SspcPa2;
    r.inputs.minimum = 100.0;
    r.inputs.maximum = 150.0;
    inspection.setRecord(r);
    fill({120, 120, 120, 60, 70, 80, 120, 120, 120, 120, 120, 120, 120, 120, 120});
    EXPECT_TRUE(outcome().contains(QStringLiteral("Does not conform")));
    EXPECT_EQ(panel()->verdictView()->breakingRows(),
              QStringList{QStringLiteral("Spot 2 (readings 4 to 6): 60.0%1, 70.0%1, 80.0%1; mean 70.0%1").arg(kMu)});
    EXPECT_EQ(window.histogramView()->breakingReadings(), (std::vector<float>{60.0f, 70.0f, 80.0f}));
}

TEST_F(InspectionPanelTest, theListOfBreakingReadingsStopsAtItsMost)
{
    InspectionRecord r;
    r.inputs.standard = InspectionStandard::ImoPspc;
    r.inputs.nominal = 100.0;
    inspection.setRecord(r);
    group->clear();
    for (int i = 0; i < VerdictView::kMaxListed + 5; ++i)
        group->appendLive(10.0f);
    const QStringList rows = panel()->verdictView()->breakingRows();
    ASSERT_EQ(rows.size(), VerdictView::kMaxListed + 1);
    EXPECT_TRUE(rows.back().contains(QStringLiteral("5 more"))) << rows.back().toStdString();
}

// Tab goes through the inputs, then the record's details; Alt and a letter
// reach a field; Return finishes an entry and closes nothing.
TEST_F(InspectionPanelTest, canBeFilledByKeyboardAlone)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    fill({130.0f, 125.0f, 140.0f});
    auto* standard = child<QComboBox>(QStringLiteral("standardBox"));
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), standard);
    QTest::keyClick(standard, Qt::Key_Down);   // ISO 19840
    const auto typeThenTab = [](const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    QTest::keyClick(standard, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("nominalEdit"));
    typeThenTab(QStringLiteral("100"));
    typeThenTab(QStringLiteral("300"));   // the maximum
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("correctionBox"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);   // fine, 10 µm
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeThenTab(QStringLiteral("2"));     // the area
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("structureEdit"));
    typeThenTab(QStringLiteral("Deck"));
    typeThenTab(QStringLiteral("primer"));
    typeThenTab(QStringLiteral("Inspector One"));
    typeThenTab(QStringLiteral("G-1"));
    typeThenTab(QStringLiteral("P-2"));
    typeThenTab(QStringLiteral("250"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("252"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());

    InspectionRecord expected;
    expected.inputs.standard = InspectionStandard::Iso19840;
    expected.inputs.nominal = 100.0;
    expected.inputs.maximum = 300.0;
    expected.inputs.correction = {RoughnessProfile::Fine, 0.0};
    expected.inputs.area = 2.0;
    expected.structure = QStringLiteral("Deck");
    expected.coat = QStringLiteral("primer");
    expected.inspector = QStringLiteral("Inspector One");
    expected.gaugeSerial = QStringLiteral("G-1");
    expected.probeSerial = QStringLiteral("P-2");
    expected.foilStated = 250.0;
    expected.foilMeasured = 252.0;
    EXPECT_EQ(inspection.record(), expected);
    EXPECT_TRUE(outcome().contains(QStringLiteral("Conforms"))) << outcome().toStdString();

    QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("nominalEdit"));
}
