// Texts measured and laid out from the glyph table come out exactly as Qt's
// own text layout shapes them; texts the table cannot vouch for are refused.

#include "report/ReportFonts.h"
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Each spec is turned into a ReportFontMetrics, and every text below is checked against Qt in each
// font: a monospaced font, two CJK families and a bold face.
const FontSpec kFonts[] = {
    {QStringLiteral("Courier New"), 10, false, 1},
    {QStringLiteral("\u5B8B\u4F53"), 10, false, 134},    // 宋体
    {QStringLiteral("\u9ED1\u4F53"), 18, true, 134},     // 黑体, drawn bold
    {QStringLiteral("Times New Roman"), 12, true, 134},
};

// The texts cover reading rows of several widths, a comma decimal, nan, header lines, CJK, the "ﬁ"
// ligature character, an empty text, a lone space and letter pairs that kerning moves.
const char* const kTexts[] = {
    "[1]     1.1  μm", "[65530]  6553.5  μm", "[12]  1234,5  μm", "[9]     nan  μm",
    "Data Report", "Page: 12  / 820 ", "Sensor: CQ5", "Quorvel  For Coating Thickness Gauge ",
    "Time: 2024-03-05 14:07:09    Print: 2024-03-05 14:07:09", "数据报告  探头: 测试", "office ﬁle",
    "", " ", "AV Wa To",
};

TEST(ReportFontsTest, widthsAndGlyphsAreThoseOfQtsTextLayout)
{
    for (const FontSpec& spec : kFonts) {
        const ReportFontMetrics metrics(spec);
        const QFontMetricsF qt(metrics.font());
        for (const char* utf8 : kTexts) {
            const QString text = QString::fromUtf8(utf8);
            SCOPED_TRACE(spec.family.toStdString() + ": '" + utf8 + "'");
            // width() is in coarse units, Qt's advance divided by kFinePerUnit, and is compared
            // exactly with no tolerance.
            EXPECT_EQ(metrics.width(text), qt.horizontalAdvance(text) / kFinePerUnit);
            LineGlyphs glyphs;
            // If glyphs refuses a text, only its width is checked. The empty text is skipped as
            // well, because there is no glyph run to compare it with.
            if (!metrics.glyphs(text, glyphs) || text.isEmpty())
                continue;
            QTextLayout layout(text, metrics.font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            // ASSERT ends the whole test here, since a text split into several runs makes the
            // index and position checks meaningless.
            ASSERT_EQ(runs.size(), 1);
            // The glyph indexes only mean the same glyphs if they come from the same raw font.
            EXPECT_TRUE(runs[0].rawFont() == metrics.rawFont());
            EXPECT_EQ(runs[0].glyphIndexes(), glyphs.indexes);
            ASSERT_EQ(runs[0].positions().size(), glyphs.x.size());
            for (qsizetype i = 0; i < glyphs.x.size(); ++i)
                EXPECT_EQ(runs[0].positions()[i].x(), glyphs.x[i]) << i;
            // glyphs.width is in fine units, unlike width(), so it is compared with Qt's advance
            // undivided.
            EXPECT_EQ(glyphs.width, qt.horizontalAdvance(text));
        }
    }
}

TEST(ReportFontsTest, readingRowsNeedNoShapingButReorderedOrCombinedTextDoes)
{
    const ReportFontMetrics mono(kFonts[0]);
    LineGlyphs glyphs;
    // Plain reading rows with a μm sign must be accepted by the monospaced font without shaping.
    for (const char* row : {"[1]     1.1  μm", "[65530]  6553.5  μm", "[3]    25,7  μm"})
        EXPECT_TRUE(mono.glyphs(QString::fromUtf8(row), glyphs)) << row;
    // Right to left, a combining accent, a tab and a character the font lacks.
    for (const char* text : {"abc \u05D0\u05D1\u05D2", "e\u0301", "a\tb", "\U0001F600"}) {
        const QString line = QString::fromUtf8(text);
        // A refused text still gets a width, and that width is the same as Qt's.
        EXPECT_FALSE(mono.glyphs(line, glyphs)) << text;
        EXPECT_EQ(mono.width(line), QFontMetricsF(mono.font()).horizontalAdvance(line) / kFinePerUnit) << text;
    }
}

} // namespace
