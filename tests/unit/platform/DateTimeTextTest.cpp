/*
 * Tests the date and time text helpers. dateTimeText writes a date in the locale's order with a
 * four-digit year, followed by the locale's time with any zone field removed, and leaves the time
 * out at midnight. The format-rewriting helpers are checked on their own, and a days-since-epoch
 * conversion is checked in both directions. Two tests go through every locale Qt knows and check
 * the shape of the text, not its exact wording.
 */
#include "platform/DateTimeText.h"
#include <gtest/gtest.h>

using namespace quorvel;

TEST(DateTimeText, shouldLeaveTheTimeOutAtMidnight)
{
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    const QDateTime midnight(QDate(2026, 3, 4), QTime(0, 0));
    // At 00:00 only the date is written; the 13:05:09 text is checked only by its ending, so its
    // date part is not pinned here.
    EXPECT_EQ(dateTimeText(midnight, c), QStringLiteral("3/4/2026"));
    const QString withTime = dateTimeText(QDateTime(QDate(2026, 3, 4), QTime(13, 5, 9)), c);
    EXPECT_TRUE(withTime.endsWith("1:05:09 PM")) << withTime.toStdString();
}

TEST(DateTimeText, shouldRoundTripDaysSinceTheEpoch)
{
    const QDateTime dt(QDate(2026, 12, 10), QTime(22, 15, 30));
    EXPECT_EQ(dateTimeFromDays(daysFromDateTime(dt)), dt);
    // Day 0 is 1899-12-30 at midnight; 2.25 is two days later, 1900-01-01, plus a quarter day,
    // which is 06:00.
    EXPECT_EQ(dateTimeFromDays(2.25), QDateTime(QDate(1900, 1, 1), QTime(6, 0)));
    EXPECT_EQ(dateTimeFromDays(0.0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

TEST(DateTimeText, shouldDropTheZoneWithItsBracketsAndSeparators)
{
    // Each pair is a time format and its expected rewrite: the zone field t or tttt goes, together
    // with its brackets or the comma before it, while quoted text and every other field stay as
    // they are.
    const char* cases[][2] = {
        {"H:mm:ss (t)", "H:mm:ss"},
        {"Bh:mm:ss [t]", "Bh:mm:ss"},
        {"t APh:mm:ss", "APh:mm:ss"},
        {"h:mm:ss AP, t", "h:mm:ss AP"},
        {"'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"},
        {"HH:mm:ss tttt", "HH:mm:ss"},
        {"HH:mm t ss", "HH:mm ss"},
        {"'at' HH:mm:ss", "'at' HH:mm:ss"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timeFormatWithoutZone(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

// Every locale Qt knows: no bracket pair left empty, no blank at either end.
TEST(DateTimeText, shouldLeaveNoEmptyBracketsOrBlanksInAnyLocale)
{
    const QDateTime dt(QDate(2026, 12, 12), QTime(12, 55, 25));
    // Bracket pairs an emptied zone field could leave behind, with and without a space inside.
    static const char* const empties[] = {"()", "[]", "{}", "\u3010\u3011", "\uff08\uff09", "( )", "[ ]"};
    int checked = 0;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString text = dateTimeText(dt, locale);
        SCOPED_TRACE(locale.name().toStdString() + " \"" + text.toStdString() + "\"");
        for (const char* empty : empties)
            EXPECT_FALSE(text.contains(QString::fromUtf8(empty)));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.back().isSpace());
        EXPECT_FALSE(text.front().isSpace());
        EXPECT_FALSE(text.endsWith(QLatin1Char(',')));
        ++checked;
    }
    // Makes sure the loop really ran over many locales, so an empty locale list cannot pass.
    EXPECT_GT(checked, 300);
}

// The locale's order with a four-digit year, the locale's time without its zone.
TEST(DateTimeText, shouldWriteTheLocalesOrderWithAFourDigitYear)
{
    const struct {
        QLocale locale;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/31/2026 1:05:09 PM"},
        {QLocale(QLocale::German, QLocale::Germany), "31.12.2026 13:05:09"},
        {QLocale(QLocale::Chinese, QLocale::China), "2026/12/31 13:05:09"},
        {QLocale::c(), "31 Dec 2026 13:05:09"},
        {QLocale(QLocale::Korean, QLocale::SouthKorea), "2026. 12. 31. \uc624\ud6c4 1\uc2dc 5\ubd84 9\ucd08"},
    };
    const QDateTime dt(QDate(2026, 12, 31), QTime(13, 5, 9));
    for (const auto& c : cases)
        EXPECT_EQ(dateTimeText(dt, c.locale), QString::fromUtf8(c.text)) << c.locale.name().toStdString();
}

// Every locale Qt knows: the whole year shows, so 1926 and 2026 never read alike.
TEST(DateTimeText, shouldShowTheWholeYearInEveryLocale)
{
    const QDateTime dt(QDate(1926, 12, 12), QTime(12, 55, 25));
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // The year as the locale writes the number 1926, with its group separator removed, so a
        // grouped form of the number does not make the match fail.
        const QString year = locale.toString(1926).remove(locale.groupSeparator());
        EXPECT_TRUE(dateTimeText(dt, locale).contains(year))
            << locale.name().toStdString() << " \"" << dateTimeText(dt, locale).toStdString() << "\"";
    }
}

TEST(DateTimeText, shouldWidenOnlyTheYearField)
{
    // Only an unquoted year field widens: yy and a single y become yyyy, yyyy stays as it is, and
    // the quoted 'yy' is literal text and is left alone.
    const char* cases[][2] = {
        {"M/d/yy", "M/d/yyyy"},
        {"dd.MM.yy", "dd.MM.yyyy"},
        {"yy. M. d.", "yyyy. M. d."},
        {"yyyy/M/d", "yyyy/M/d"},
        {"d MMM yyyy", "d MMM yyyy"},
        {"d 'yy' M y", "d 'yy' M yyyy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateFormatWithFullYear(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}
