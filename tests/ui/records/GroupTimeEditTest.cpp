// The date-time editor of the save and modify dialogs, driven by key presses
// as a user types into its year.

#include "FakeMessages.h"
#include "StoreTestSupport.h"

#include "records/RecordsStore.h"
#include "records/ui/StoreMessages.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/SaveGroupDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace quorvel;

// Declared in Qt's namespace beside QDateTime so that gtest finds it by argument-dependent lookup
// and prints a failed date as ISO text instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QDateTime& dt, std::ostream* os)
{
    *os << dt.toString(Qt::ISODate).toStdString();
}
QT_END_NAMESPACE

namespace {

// Day and month are both 12, so the date reads the same in day-month and month-day order, and only
// the year can differ between the locales.
const QDateTime kShown(QDate(2026, 12, 12), QTime(12, 55, 25));

void typeYear(GroupTimeEdit& edit, const QString& year)
{
    // Focus comes first so that the Tab, Return and focus-out cases have a focused editor to
    // leave.
    edit.setFocus();
    // Selecting the year section makes the typed digits replace the year rather than whatever
    // section the cursor was in.
    edit.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&edit, year);
}

// The character that ends the year in the editor's format: " " in "M/d/yyyy h:mm:ss AP".
QChar separatorAfterYear(const GroupTimeEdit& edit)
{
    const QString format = edit.displayFormat();
    // For "M/d/yyyy h:mm:ss AP", yyyy starts at 4, so end is 8 and format[8] is the space; when
    // yyyy ends the format, end equals its size and '-' is typed instead.
    const qsizetype end = format.indexOf(QStringLiteral("yyyy")) + 4;
    return end < format.size() ? format[end] : QLatin1Char('-');
}

// The editor shows the date in the locale's order; the year is read the same in each.
const QLocale kLocales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
                            QLocale(QLocale::Chinese, QLocale::China), QLocale::c()};

TEST(GroupTimeEdit, aTypedYearShouldBeReadFrom1950WhicheverWayTheYearIsLeft)
{
    // Two digits pivot at 50: 50 to 99 give 19xx and 00 to 49 give 20xx; a single "5" gives 2005,
    // and four digits stand as typed.
    const struct {
        const char* typed;
        int year;
    } years[] = {{"99", 1999}, {"50", 1950}, {"49", 2049}, {"00", 2000}, {"07", 2007}, {"5", 2005}, {"1987", 1987}, {"2031", 2031}};
    const std::pair<const char*, std::function<void(GroupTimeEdit&)>> leaves[] = {
        {"Tab", [](GroupTimeEdit& e) { QTest::keyClick(&e, Qt::Key_Tab); }},
        {"Return", [](GroupTimeEdit& e) { QTest::keyClick(&e, Qt::Key_Return); }},
        {"separator", [](GroupTimeEdit& e) { QTest::keyClicks(&e, QString(separatorAfterYear(e))); }},
        {"focus out", [](GroupTimeEdit& e) { e.clearFocus(); }},
        {"nothing", [](GroupTimeEdit&) {}},   // read as it stands, as Save does
    };
    // setDefault is process-wide, so the default in force beforehand is kept here and put back at
    // the end, where it would otherwise leak into later tests.
    const QLocale before;
    for (const QLocale& locale : kLocales) {
        QLocale::setDefault(locale);
        QWidget window;
        auto* edit = new GroupTimeEdit(&window);
        // Shown and active, so that focus and key events reach the editor; the editor is a child
        // of the window and goes with it at each locale.
        window.show();
        QApplication::setActiveWindow(&window);
        for (const auto& [how, leave] : leaves) {
            for (const auto& y : years) {
                SCOPED_TRACE(locale.name().toStdString() + ": " + y.typed + " then " + how);
                // Reset before each case so that month, day and time come from kShown and not from
                // the previous case.
                edit->setDateTime(kShown);
                typeYear(*edit, QString::fromLatin1(y.typed));
                leave(*edit);
                EXPECT_EQ(edit->fullDateTime(), QDateTime(QDate(y.year, 12, 12), kShown.time()));
            }
        }
    }
    QLocale::setDefault(before);
}

TEST(GroupTimeEdit, aTwoDigitYearShouldLeaveTheYearAsTheRestOfTheDateAllows)
{
    const QLocale before;
    for (const QLocale& locale : kLocales) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        QWidget window;
        auto* edit = new GroupTimeEdit(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        // 2024 is a leap year, but 1999 is not, so after typing 99 the 29th of February has to
        // become the 28th.
        edit->setDateTime(QDateTime(QDate(2024, 2, 29), QTime(8, 0)));
        typeYear(*edit, QStringLiteral("99"));
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_EQ(edit->fullDateTime(), QDateTime(QDate(1999, 2, 28), QTime(8, 0)));
    }
    QLocale::setDefault(before);
}

TEST(GroupTimeEdit, theSaveDialogShouldStoreTheYearTypedWithTwoDigits)
{
    test::ScratchDatabase scratch;
    QString why;
    ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
    test::FakeMessages messages;
    CurrentGroup cur;
    // One reading, because a group with no readings is closed without being stored.
    cur.appendLive(4.5f);
    SaveGroupDialog dlg(cur, scratch.config(), messages);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    dlg.timeEdit->setDateTime(kShown);
    // The year is never left; Save reads it as it stands.
    typeYear(*dlg.timeEdit, QStringLiteral("87"));
    QTest::mouseClick(dlg.saveButton, Qt::LeftButton);
    // Stops here when the dialog did not accept, so the store is never read after a failed save.
    ASSERT_EQ(dlg.result(), QDialog::Accepted);

    RecordsStore store(scratch.config());
    ASSERT_TRUE(openStore(store, &why)) << why.toStdString();
    const StoreResult<QList<GroupRow>> rows = store.listGroups();
    ASSERT_TRUE(rows.ok()) << debugText(rows.error()).toStdString();
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->at(0).time.toDateTime(), QDateTime(QDate(1987, 12, 12), kShown.time()));
}

} // namespace
