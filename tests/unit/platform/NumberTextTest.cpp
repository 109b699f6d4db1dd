#include "platform/NumberText.h"
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

const struct {
    const char* name;
    QLocale locale;
    const char* shown;   // 12345.67 with two decimals
} kLocales[] = {
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "12345.67"},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany), "12345,67"},
    {"zh_CN", QLocale(QLocale::Chinese, QLocale::China), "12345.67"},
    {"C", QLocale::c(), "12345.67"},
};

// The locale's decimal mark and no thousands separator, as a spin box writes it.
TEST(NumberText, shouldWriteTheLocalesDecimalMarkWithoutGrouping)
{
    for (const auto& c : kLocales) {
        EXPECT_EQ(decimalText(12345.671, 2, c.locale), QString::fromLatin1(c.shown)) << c.name;
        EXPECT_EQ(decimalText(65530, 0, c.locale), QStringLiteral("65530")) << c.name;
    }
}

// What the user typed, with the locale's mark or a point, and never a grouped number.
TEST(NumberText, shouldReadTheLocalesMarkOrAPoint)
{
    for (const auto& c : kLocales) {
        SCOPED_TRACE(c.name);
        const bool comma = c.locale.decimalPoint() == QStringLiteral(",");
        EXPECT_EQ(typedDecimal(QStringLiteral("12.5"), c.locale), 12.5);
        EXPECT_EQ(typedDecimal(QStringLiteral("-0.5"), c.locale), -0.5);
        EXPECT_EQ(typedDecimal(QStringLiteral("12,5"), c.locale), comma ? std::optional<double>(12.5) : std::nullopt);
        EXPECT_EQ(typedDecimal(QStringLiteral("1,234.5"), c.locale), std::nullopt);
        EXPECT_EQ(typedDecimal(QStringLiteral("1.234,5"), c.locale), std::nullopt);
        EXPECT_EQ(typedDecimal(QStringLiteral("inf"), c.locale), std::nullopt);
        EXPECT_EQ(typedDecimal(QString(), c.locale), std::nullopt);
        EXPECT_EQ(typedDecimalMarks(c.locale), comma ? QStringLiteral(".,") : QStringLiteral("."));
    }
}

} // namespace
