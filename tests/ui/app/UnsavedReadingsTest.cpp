// Readings from the gauge that were never saved: closing the window, taking
// a downloaded file and loading a saved group ask first, and go on only on
// Discard or on a save that succeeded.

#include "app/AppTexts.h"
#include "app/MainWindow.h"
#include "platform/widgets/SwitchLedButton.h"

#include "FakeComPort.h"
#include "FakeMessages.h"
#include "Frames.h"
#include "StoreTestSupport.h"
#include "WhenModal.h"
#include "WindowRecordsSteps.h"
#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "records/ui/GroupBrowser.h"
#include "records/ui/SaveGroupDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::whenModal;

namespace {

// Path names the three actions that can replace or drop the current readings; Reply is how the
// user answers the question and, after Save, the save dialog.
enum class Path { Close, Picker, Load };
enum class Reply { SaveSucceeds, SaveQuit, Discard, Cancel };

// One row of the case table; name becomes the test's suffix in the instantiation below.
struct UnsavedCase {
    const char* name;
    Path path;
    Reply reply;
    bool goesOn;   // the window closed, the file or the group became current
};

class UnsavedReadingsTest : public ::testing::Test {
protected:
    // Every test starts from a scratch SQLite database holding one seeded group, two readings 1.5
    // and 2.5 with the comment stored, which loads as group number 1. File slot 1 is set to five
    // readings, with 77.7 at index 5.
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
        window.setDatabase(scratch.config());
        ASSERT_EQ(test::seedGroups(scratch.config(),
                                   {{QDateTime(QDate(2024, 3, 4), QTime(9, 0)), 2, QStringLiteral("stored"), {1.5f, 2.5f}}},
                                   &why)
                      .size(),
                  1)
            << why.toStdString();
        state->storedFiles[1].count = 5;
        state->storedFiles[1].values[5] = 77.7f;
        window.showFilesButton();
        window.show();
    }

    // Live readings as the link hands them over.
    void readings(int n)
    {
        // readings(3) hands over 10.0, 10.1 and 10.2.
        for (int i = 0; i < n; ++i)
            window.liveReading(float(100 + i) / 10.0f);
    }
    void pickFile(int index) { test::pickFile(window, index); }
    void loadFirstGroup() { test::loadFirstGroup(window); }
    // Counts the groups through a separate RecordsStore opened on the same database. EXPECT is
    // used because gtest's ASSERT only works in functions returning void; a failed listing returns
    // -1, which no expected count matches.
    int savedGroups()
    {
        RecordsStore store(scratch.config());
        QString why;
        EXPECT_TRUE(openStore(store, &why)) << why.toStdString();
        const StoreResult<QList<GroupRow>> rows = store.listGroups();
        EXPECT_TRUE(rows.ok());
        return rows ? int(rows->size()) : -1;
    }
    // The readings stored under gid, in order.
    std::vector<float> storedReadings(int gid)
    {
        RecordsStore store(scratch.config());
        QString why;
        EXPECT_TRUE(openStore(store, &why)) << why.toStdString();
        const StoreResult<LoadedGroup> g = store.loadGroup(gid);
        return g ? g->readings : std::vector<float>{};
    }
    // Only messages with the unsaved-readings caption count, so other message boxes the fake
    // records leave the number unchanged.
    int questions() const
    {
        int n = 0;
        for (const auto& m : messages.shown)
            n += m.caption == texts::kUnsavedReadingsCaption ? 1 : 0;
        return n;
    }

    // Answers the save dialog once it opens: Save stores the group, Quit leaves it.
    static void answerSaveDialog(bool save)
    {
        whenModal([save](QWidget* w) {
            auto* dlg = qobject_cast<SaveGroupDialog*>(w);
            ASSERT_NE(dlg, nullptr);
            QTest::mouseClick(save ? dlg->saveButton : dlg->quitButton, Qt::LeftButton);
        });
    }
    void scriptReply(Reply reply)
    {
        // SaveSucceeds and SaveQuit both answer the question with Save; they differ only in the
        // button pressed later in the save dialog.
        switch (reply) {
        case Reply::SaveSucceeds:
        case Reply::SaveQuit: messages.saveAnswers.push_back(SaveAnswer::Save); break;
        case Reply::Discard: messages.saveAnswers.push_back(SaveAnswer::Discard); break;
        case Reply::Cancel: messages.saveAnswers.push_back(SaveAnswer::Cancel); break;
        }
    }
    // Runs the path; the save dialog, when asked for, is answered after the
    // path's own dialog closed.
    void run(Path path, Reply reply)
    {
        // Close opens no dialog of its own, so the save handler is armed straight away; for Picker
        // and Load it is armed from inside the first dialog's handler, while that dialog is
        // already open.
        const bool saveDialog = reply == Reply::SaveSucceeds || reply == Reply::SaveQuit;
        const bool save = reply == Reply::SaveSucceeds;
        auto thenSave = [saveDialog, save] {
            if (saveDialog)
                answerSaveDialog(save);
        };
        switch (path) {
        case Path::Close:
            thenSave();
            window.close();
            break;
        case Path::Picker:
            whenModal([thenSave](QWidget* w) {
                // Combo index 1 is file slot 1, and Return accepts because the list holds the
                // focus.
                w->findChild<QComboBox*>(QStringLiteral("fileBox"))->setCurrentIndex(1);
                thenSave();
                QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            });
            window.onPickFileClicked();
            break;
        case Path::Load:
            whenModal([thenSave](QWidget* w) {
                auto* dlg = qobject_cast<GroupBrowser*>(w);
                ASSERT_NE(dlg, nullptr);
                dlg->groupTable->selectRow(0);
                thenSave();
                QTest::mouseClick(dlg->loadButton, Qt::LeftButton);
            });
            QTest::mouseClick(window.button(Button::Load), Qt::LeftButton);
            break;
        }
    }

    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeMessages messages;
    test::ScratchDatabase scratch;
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
};

class UnsavedReadingsPathTest : public UnsavedReadingsTest, public ::testing::WithParamInterface<UnsavedCase> {};

// With three unsaved readings, one scripted answer and one path, the question must be asked
// exactly once and name the 3 readings. Only a save that went through adds a second group to the
// seeded one.
TEST_P(UnsavedReadingsPathTest, asksWithTheCountAndGoesOnOnlyOnDiscardOrASuccessfulSave)
{
    const UnsavedCase c = GetParam();
    readings(3);
    scriptReply(c.reply);
    run(c.path, c.reply);

    ASSERT_EQ(questions(), 1);
    EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("3 readings"))) << messages.shown.back().text.toStdString();
    EXPECT_EQ(savedGroups(), c.reply == Reply::SaveSucceeds ? 2 : 1);

    switch (c.path) {
    case Path::Close:
        EXPECT_EQ(window.isVisible(), !c.goesOn);
        break;
    case Path::Picker:
        // Going on makes slot 1 current: five readings, the slot's values[5] becoming the group's
        // value(4), since the group counts from zero. Otherwise the three live readings stay, with
        // no file.
        EXPECT_EQ(state->currentGroup.downloadedFile(), c.goesOn ? 1 : 0);
        EXPECT_EQ(state->currentGroup.count(), c.goesOn ? 5 : 3);
        if (c.goesOn) {
            EXPECT_FLOAT_EQ(state->currentGroup.value(4), 77.7f);
        }
        break;
    case Path::Load:
        // Going on loads group 1 with its two readings and comment; otherwise the three readings
        // stay with no group number and no comment.
        EXPECT_EQ(state->currentGroup.storedGroupNumber(), c.goesOn ? 1 : 0);
        EXPECT_EQ(state->currentGroup.count(), c.goesOn ? 2 : 3);
        EXPECT_EQ(state->currentGroup.comment(), c.goesOn ? QStringLiteral("stored") : QString());
        break;
    }
    if (!c.goesOn && c.path != Path::Close) {
        // The readings are still unsaved: the next close asks again.
        window.close();
        EXPECT_EQ(questions(), 2);
        EXPECT_TRUE(window.isVisible());
    }
}

// goesOn is true exactly for SaveSucceeds and Discard; SaveQuit counts as refusing because the
// save dialog was left without saving.
const UnsavedCase kUnsavedCases[] = {
    {"closeSaved", Path::Close, Reply::SaveSucceeds, true},
    {"closeSaveQuit", Path::Close, Reply::SaveQuit, false},
    {"closeDiscard", Path::Close, Reply::Discard, true},
    {"closeCancel", Path::Close, Reply::Cancel, false},
    {"pickerSaved", Path::Picker, Reply::SaveSucceeds, true},
    {"pickerSaveQuit", Path::Picker, Reply::SaveQuit, false},
    {"pickerDiscard", Path::Picker, Reply::Discard, true},
    {"pickerCancel", Path::Picker, Reply::Cancel, false},
    {"loadSaved", Path::Load, Reply::SaveSucceeds, true},
    {"loadSaveQuit", Path::Load, Reply::SaveQuit, false},
    {"loadDiscard", Path::Load, Reply::Discard, true},
    {"loadCancel", Path::Load, Reply::Cancel, false},
};

INSTANTIATE_TEST_SUITE_P(Paths, UnsavedReadingsPathTest, ::testing::ValuesIn(kUnsavedCases),
                         [](const ::testing::TestParamInfo<UnsavedCase>& info) { return info.param.name; });

// No save answer is queued here. The close is refused, and the port is neither closed nor written
// to.
TEST_F(UnsavedReadingsTest, cancelledCloseLeavesTheLinkAlone)
{
    readings(2);
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(port.closeCount, 0);
    EXPECT_TRUE(port.writes.empty());
}

TEST_F(UnsavedReadingsTest, nothingToLoseAsksNothing)
{
    // The three set-ups run in turn on the same window, each after the previous one's close and
    // show, so the second loads over an empty group and the third measures over the loaded one.
    // questions() counts over the whole test, so zero after each round means no close asked.
    const std::function<void()> ways[] = {
        // An empty window.
        [] {},
        // A group loaded and left unchanged.
        [this] {
            loadFirstGroup();
            ASSERT_EQ(state->currentGroup.count(), 2);
        },
        // Readings saved with SAVE.
        [this] {
            readings(4);
            answerSaveDialog(true);
            QTest::mouseClick(window.button(Button::Save), Qt::LeftButton);
            ASSERT_EQ(savedGroups(), 2);
        },
    };
    for (const auto& before : ways) {
        before();
        window.close();
        EXPECT_EQ(questions(), 0);
        EXPECT_FALSE(window.isVisible());
        window.show();
    }
}

// After the save only the one later reading is at risk, so the question names 1 reading, not the
// group's 3.
TEST_F(UnsavedReadingsTest, readingsAfterASaveAreUnsavedAgain)
{
    readings(2);
    answerSaveDialog(true);
    QTest::mouseClick(window.button(Button::Save), Qt::LeftButton);
    readings(1);
    window.close();
    ASSERT_EQ(questions(), 1);
    EXPECT_TRUE(messages.shown.back().text.contains(QStringLiteral("1 readings")));
    EXPECT_TRUE(window.isVisible());
}

} // namespace

namespace {

// What the question counts: only readings that replacing the group (by
// LOAD) or closing the program would lose; none at all asks nothing. A
// downloaded file's slot keeps its readings while the program runs.
class ReadingsAtRiskTest;
// before prepares the window, path is the action tried, and atRisk is the count the question must
// name, with 0 meaning no question at all.
struct AtRiskCase {
    const char* name;
    std::function<void(ReadingsAtRiskTest&)> before;
    Path path;   // Close or Load
    int atRisk;
};

// The using-declarations make these protected members public, so the case lambdas, which only get
// a ReadingsAtRiskTest&, can call them.
class ReadingsAtRiskTest : public UnsavedReadingsTest, public ::testing::WithParamInterface<AtRiskCase> {
public:
    void saveWithTheDialog()
    {
        answerSaveDialog(true);
        QTest::mouseClick(window.button(Button::Save), Qt::LeftButton);
    }
    using UnsavedReadingsTest::loadFirstGroup;
    using UnsavedReadingsTest::pickFile;
    using UnsavedReadingsTest::readings;
    using UnsavedReadingsTest::state;
};

TEST_P(ReadingsAtRiskTest, theQuestionCountsOnlyWhatWouldBeLost)
{
    const AtRiskCase& c = GetParam();
    // before must not ask anything itself; Cancel is then queued and passed to run, so any
    // question that comes is refused.
    c.before(*this);
    ASSERT_EQ(questions(), 0) << "asked too early";
    const int before = state->currentGroup.count();
    messages.saveAnswers.push_back(SaveAnswer::Cancel);
    run(c.path, Reply::Cancel);
    // For Close, going on means the window is hidden; for Load, it means the seeded group 1 became
    // current.
    const bool wentOn = c.path == Path::Close ? !window.isVisible() : state->currentGroup.storedGroupNumber() == 1;
    if (c.atRisk == 0) {
        EXPECT_EQ(questions(), 0);
        EXPECT_TRUE(wentOn);
        return;
    }
    ASSERT_EQ(questions(), 1);
    EXPECT_TRUE(messages.shown.back().text.startsWith(
        QStringLiteral("The current group holds %1 readings from the gauge").arg(c.atRisk)))
        << messages.shown.back().text.toStdString();
    EXPECT_FALSE(wentOn);
    // A refused question leaves the group exactly as large as before.
    EXPECT_EQ(state->currentGroup.count(), before);
}

const AtRiskCase kAtRiskCases[] = {
    {"loadedThenOneMeasuredClose",
     [](ReadingsAtRiskTest& t) {
         // Group 1's two readings are stored, so only the one measured after them is at risk, on
         // Close and on Load alike.
         t.loadFirstGroup();
         t.readings(1);
     },
     Path::Close, 1},
    {"loadedThenOneMeasuredLoad",
     [](ReadingsAtRiskTest& t) {
         t.loadFirstGroup();
         t.readings(1);
     },
     Path::Load, 1},
    {"fileStillHeldThenTwoMeasuredLoad",
     [](ReadingsAtRiskTest& t) {
         // The file's five readings stay in slot 1, so Load only risks the 2 measured ones.
         t.pickFile(1);
         t.readings(2);
     },
     Path::Load, 2},
    {"fileStillHeldThenTwoMeasuredClose",
     [](ReadingsAtRiskTest& t) {
         // Closing the program also loses the slot, so Close risks the file's 5 plus the 2
         // measured: 7.
         t.pickFile(1);
         t.readings(2);
     },
     Path::Close, 7},
    {"sameFilePickedTwiceLoad",
     [](ReadingsAtRiskTest& t) {
         // Picking the same file again leaves nothing that is not in the slot, so Load asks
         // nothing.
         t.pickFile(1);
         t.pickFile(1);
     },
     Path::Load, 0},
    {"fileStillHeldClose", [](ReadingsAtRiskTest& t) { t.pickFile(1); }, Path::Close, 5},
    {"fileOverwrittenByALaterDownloadLoad",
     [](ReadingsAtRiskTest& t) {
         // Once the slot's value changes after the pick, the slot no longer holds the current
         // readings, so all 5 are at risk on Load.
         t.pickFile(1);
         t.state->storedFiles[1].values[5] = 88.8f;
     },
     Path::Load, 5},
    {"fileShortenedByALaterDownloadThenOneMeasuredLoad",
     [](ReadingsAtRiskTest& t) {
         // Shortening the slot to four likewise puts all 5 file readings at risk, plus the 1
         // measured: 6.
         t.pickFile(1);
         t.readings(1);
         t.state->storedFiles[1].count = 4;
     },
     Path::Load, 6},
    {"savedThenTwoMeasuredClose",
     [](ReadingsAtRiskTest& t) {
         // The save covers the first 3; the 2 measured after it are at risk.
         t.readings(3);
         t.saveWithTheDialog();
         t.readings(2);
     },
     Path::Close, 2},
    {"savedThenNothingMeasuredLoad",
     [](ReadingsAtRiskTest& t) {
         // Right after the save nothing is at risk, so Load goes on without asking.
         t.readings(3);
         t.saveWithTheDialog();
     },
     Path::Load, 0},
};

INSTANTIATE_TEST_SUITE_P(Groups, ReadingsAtRiskTest, ::testing::ValuesIn(kAtRiskCases),
                         [](const ::testing::TestParamInfo<AtRiskCase>& info) { return info.param.name; });

// During a live measurement the question's Save first stops the measurement:
// the save dialog never opens while readings arrive, and what it stores is
// what the group held when the user answered.
TEST_F(UnsavedReadingsTest, saveFromTheQuestionStopsTheMeasurementFirst)
{
    // Connects on COM4, answers with an H packet and starts measuring; three D packets then add
    // the readings 10.0, 11.0 and 12.0, as the stored group later shows.
    window.linkMachine().startConnect(QStringLiteral("COM4"), QStringLiteral("COM4"));
    port.deliver(packetText('H'));
    window.onStartClicked();
    ASSERT_EQ(window.linkMachine().phase(), LinkPhase::Measuring);
    for (uint8_t tenths : {100, 110, 120})
        port.deliver(packetText('D', {tenths, 0x00}));
    ASSERT_EQ(state->currentGroup.count(), 3);

    // Save is the queued answer to the question asked on picking a file.
    messages.saveAnswers.push_back(SaveAnswer::Save);
    std::string lettersAtDialog;
    LinkPhase phaseAtDialog = LinkPhase::Measuring;
    // When the save dialog opens, this records the letters written to the port and the link's
    // phase, then delivers a 13.0 reading that must not reach the saved group.
    auto answerSave = [&](QWidget* w) {
        auto* dlg = qobject_cast<SaveGroupDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        lettersAtDialog = port.letters();
        phaseAtDialog = window.linkMachine().phase();
        port.deliver(packetText('D', {130, 0x00}));   // late, after the STOP
        QTest::mouseClick(dlg->saveButton, Qt::LeftButton);
    };
    whenModal([&](QWidget* w) {
        w->findChild<QComboBox*>(QStringLiteral("fileBox"))->setCurrentIndex(1);
        whenModal(answerSave);   // the question comes once the picker has closed
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    window.onPickFileClicked();

    // The letters up to the dialog must be exactly HWZ, and the phase must have left Measuring, so
    // the measurement stopped before the save dialog opened.
    EXPECT_EQ(lettersAtDialog, "HWZ");
    EXPECT_NE(phaseAtDialog, LinkPhase::Measuring);
    // Asked while readings still arrive, the question says its count is not the last word.
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.front().icon, MsgIcon::Question);
    EXPECT_TRUE(messages.shown.front().text.startsWith(QStringLiteral("A measurement is running: the current group holds 3 readings")))
        << messages.shown.front().text.toStdString();
    // The new group 2 holds only the three readings from before the question; the current group
    // then becomes file slot 1 with its five readings.
    ASSERT_EQ(savedGroups(), 2);
    EXPECT_EQ(storedReadings(2), (std::vector<float>{10.0f, 11.0f, 12.0f}));
    EXPECT_EQ(state->currentGroup.count(), 5);
    EXPECT_EQ(state->currentGroup.downloadedFile(), 1);
}

} // namespace
