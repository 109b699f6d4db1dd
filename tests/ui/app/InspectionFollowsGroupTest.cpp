// The current group's inspection record goes with the group: SAVE stores it,
// LOAD brings the loaded group's (or none), an edit of a stored group's record
// is written to it when the entry is finished, and a new group keeps the
// record as a draft that is not written to the group before it.

#include "app/CurrentGroupCsv.h"
#include "app/InspectionKeeper.h"
#include "app/MainWindow.h"
#include "measure/ui/InspectionPanel.h"
#include "measure/ui/StatisticsWindow.h"
#include "records/RecordsStore.h"
#include "report/ui/ReportPreview.h"

#include "FakeComPort.h"
#include "FakeMessages.h"
#include "StoreTestSupport.h"
#include "WhenModal.h"
#include "WindowRecordsSteps.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

const QDateTime kSaveTime(QDate(2026, 3, 12), QTime(14, 5));

InspectionRecord pspcRecord(const QString& structure)
{
    InspectionRecord r;
    r.inputs.standard = InspectionStandard::ImoPspc;
    r.inputs.nominal = 250.0;
    r.structure = structure;
    r.coat = QStringLiteral("primer");
    r.inspector = QStringLiteral("Inspector One");
    r.foilStated = 251.0;
    return r;
}

class InspectionFollowsGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
        window.setDatabase(scratch.config());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A stored group of its own, with this record or none.
    int seed(const std::vector<float>& readings, const std::optional<InspectionRecord>& record)
    {
        RecordsStore store(scratch.config());
        EXPECT_FALSE(store.open().failed());
        const auto gid = store.saveGroup({readings, kSaveTime, 1, QStringLiteral("seed"), record});
        EXPECT_TRUE(bool(gid));
        return gid ? *gid : 0;
    }
    std::optional<InspectionRecord> storedRecord(int gid)
    {
        RecordsStore store(scratch.config());
        EXPECT_FALSE(store.open().failed());
        const auto record = store.readInspection(gid);
        EXPECT_TRUE(bool(record)) << debugText(record.error()).toStdString();
        return record ? *record : std::nullopt;
    }
    void readings(std::initializer_list<float> values)
    {
        for (float v : values)
            window.liveReading(v);
    }
    InspectionPanel* panel()
    {
        window.showStatisticsWindow();
        window.statisticsWindow()->showInspection();
        return window.statisticsWindow()->inspectionPanel();
    }
    QLineEdit* field(const char* name) { return panel()->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Types into a field of the statistics window and finishes the entry.
    void enter(const char* name, const QString& text)
    {
        QLineEdit* edit = field(name);
        ASSERT_NE(edit, nullptr) << name;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();   // the write waits for the entry's own handling
    }
    QString note() { return panel()->findChild<QLabel*>(QStringLiteral("recordNote"))->text(); }

    test::ScratchDatabase scratch;
    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeMessages messages;
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
};

} // namespace

TEST_F(InspectionFollowsGroupTest, saveStoresTheRecordWithTheGroup)
{
    readings({255.0f, 262.5f, 248.0f});
    state->inspection.setRecord(pspcRecord(QStringLiteral("Ballast tank 3")));
    EXPECT_TRUE(note().startsWith(QStringLiteral("Draft"))) << note().toStdString();
    test::saveFromWindow(window, kSaveTime);
    ASSERT_EQ(state->currentGroup.storedGroupNumber(), 1);
    EXPECT_EQ(storedRecord(1), pspcRecord(QStringLiteral("Ballast tank 3")));
    EXPECT_EQ(note(), QStringLiteral("Saved with group 1."));

    // A group without a record stores none.
    readings({250.0f});
    state->inspection.setRecord({});
    test::saveFromWindow(window, kSaveTime);
    ASSERT_EQ(state->currentGroup.storedGroupNumber(), 2);
    EXPECT_EQ(storedRecord(2), std::nullopt);
}

TEST_F(InspectionFollowsGroupTest, loadShowsTheLoadedGroupsRecordOrAnEmptyOne)
{
    seed({100.0f}, std::nullopt);
    seed({240.0f, 260.0f}, pspcRecord(QStringLiteral("Deck")));
    state->inspection.setRecord(pspcRecord(QStringLiteral("a draft")));
    panel();
    test::loadFirstGroup(window);   // group 1, without a record
    ASSERT_EQ(state->currentGroup.storedGroupNumber(), 1);
    EXPECT_TRUE(state->inspection.record().isEmpty());
    EXPECT_EQ(field("structureEdit")->text(), QString());

    window.statisticsWindow()->hide();
    RecordsStore store(scratch.config());
    ASSERT_FALSE(store.open().failed());
    ASSERT_FALSE(store.deleteGroup(1).failed());
    store.close();
    test::loadFirstGroup(window);
    ASSERT_EQ(state->currentGroup.storedGroupNumber(), 2);
    EXPECT_EQ(state->inspection.record(), pspcRecord(QStringLiteral("Deck")));
    EXPECT_EQ(field("structureEdit")->text(), QStringLiteral("Deck"));
    EXPECT_EQ(field("nominalEdit")->text(), QStringLiteral("250"));
    EXPECT_EQ(panel()->verdict().outcome, VerdictOutcome::DoesNotConform);   // 240 µm is below the nominal
    EXPECT_EQ(note(), QStringLiteral("Saved with group 2."));
}

TEST_F(InspectionFollowsGroupTest, aFinishedEditOfAStoredGroupsRecordIsWrittenToIt)
{
    seed({240.0f, 260.0f}, pspcRecord(QStringLiteral("Deck")));
    test::loadFirstGroup(window);
    enter("inspectorEdit", QStringLiteral("Inspector Two"));
    InspectionRecord expected = pspcRecord(QStringLiteral("Deck"));
    expected.inspector = QStringLiteral("Inspector Two");
    EXPECT_EQ(storedRecord(1), expected);
    EXPECT_EQ(note(), QStringLiteral("Saved with group 1."));
    EXPECT_TRUE(messages.shown.empty());

    // Emptied altogether, the group has no record any more.
    state->inspection.setRecord({});
    emit panel()->recordFinished();
    QCoreApplication::processEvents();
    EXPECT_EQ(storedRecord(1), std::nullopt);
}

// An entry typed into a stored group's record but not finished (the field
// still has the focus) when the window closes is written all the same.
class RecordAtClose : public InspectionFollowsGroupTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RecordAtClose, anOpenEntryOfAStoredGroupsRecordIsWritten)
{
    seed({240.0f, 260.0f}, pspcRecord(QStringLiteral("Deck")));
    test::loadFirstGroup(window);
    InspectionRecord typed = pspcRecord(QStringLiteral("Deck"));
    typed.probeSerial = QStringLiteral("P-9");
    state->inspection.setRecord(typed);
    if (GetParam())
        window.closeWithoutQuestion(QStringLiteral("a signal"));
    else
        window.close();
    EXPECT_EQ(storedRecord(1), typed);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Closing, RecordAtClose, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithoutQuestion" : "ByTheUser"; });

TEST_F(InspectionFollowsGroupTest, aNewGroupKeepsTheRecordAsADraftForTheNextArea)
{
    readings({255.0f, 262.5f});
    state->inspection.setRecord(pspcRecord(QStringLiteral("Hold 1")));
    test::saveFromWindow(window, kSaveTime);
    readings({251.0f});   // the next area
    ASSERT_EQ(state->currentGroup.storedGroupNumber(), 0);
    EXPECT_EQ(state->inspection.record(), pspcRecord(QStringLiteral("Hold 1")));
    enter("structureEdit", QStringLiteral("Hold 2"));
    EXPECT_EQ(storedRecord(1), pspcRecord(QStringLiteral("Hold 1")));   // not written to the group before
    EXPECT_TRUE(note().startsWith(QStringLiteral("Draft"))) << note().toStdString();
    test::saveFromWindow(window, kSaveTime);
    ASSERT_EQ(state->currentGroup.storedGroupNumber(), 2);
    EXPECT_EQ(storedRecord(2), pspcRecord(QStringLiteral("Hold 2")));
}

TEST_F(InspectionFollowsGroupTest, aWriteThatFailsIsSaidAndTriedAgainAtTheNextEntry)
{
    seed({240.0f, 260.0f}, pspcRecord(QStringLiteral("Deck")));
    test::loadFirstGroup(window);
    // Another station deletes the group meanwhile.
    ASSERT_TRUE(test::rawSql(scratch.config(), QStringLiteral("delete from \"group\" where GID = 1")).has_value());
    enter("inspectorEdit", QStringLiteral("Inspector Two"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Error);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("group 1"))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(note().startsWith(QStringLiteral("Not saved with group 1"))) << note().toStdString();
    EXPECT_EQ(state->inspection.record().inspector, QStringLiteral("Inspector Two"));   // the entry stays
    emit panel()->recordFinished();   // the same record, not written yet: tried again
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(InspectionFollowsGroupTest, csvExportCarriesTheCurrentRecord)
{
    readings({255.0f});
    EXPECT_EQ(csvGroupOfCurrent(state->currentGroup, state->inspection.record()).inspection, std::nullopt);
    state->inspection.setRecord(pspcRecord(QStringLiteral("Deck")));
    EXPECT_EQ(csvGroupOfCurrent(state->currentGroup, state->inspection.record()).inspection,
              pspcRecord(QStringLiteral("Deck")));
}

TEST_F(InspectionFollowsGroupTest, printOffersTheInspectionReportOfTheCurrentRecord)
{
    const auto choices = [this] {
        QStringList texts;
        test::whenModal([&texts](QWidget* w) {
            auto* preview = qobject_cast<ReportPreview*>(w);
            ASSERT_NE(preview, nullptr);
            auto* box = preview->findChild<QComboBox*>(QStringLiteral("reportChoice"));
            ASSERT_NE(box, nullptr);
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
            preview->reject();
        });
        QTest::mouseClick(window.button(Button::Print), Qt::LeftButton);
        return texts;
    };
    seed({240.0f, 260.0f}, pspcRecord(QStringLiteral("Deck")));
    test::loadFirstGroup(window);
    EXPECT_TRUE(choices().contains(QStringLiteral("Inspection report")));
    state->inspection.setRecord({});
    EXPECT_FALSE(choices().contains(QStringLiteral("Inspection report")));
}
