// Baseline for the report benchmarks: the layout and painting code as it
// was before the glyph table and the batched page painting, unchanged but
// for its namespace, so that one benchmark run measures both ways.
#include "baseline/ReportFonts.h"

#include <cmath>

namespace quorvel::baseline {

// Puts the requested family first, followed by substitutes for four known families; any other
// family gets a one-element list. QFont::setFamilies tries the entries in order.
QStringList fallbackFamilies(const QString& family)
{
    QStringList families{family};
    // 黑体 and 宋体, escaped so that every compiler reads them alike.
    if (family == QStringLiteral("\u9ED1\u4F53"))
        families << QStringLiteral("SimHei") << QStringLiteral("Noto Sans CJK SC")
                 << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("WenQuanYi Zen Hei");
    else if (family == QStringLiteral("\u5B8B\u4F53"))
        families << QStringLiteral("SimSun") << QStringLiteral("Noto Serif CJK SC")
                 << QStringLiteral("AR PL UMing CN") << QStringLiteral("WenQuanYi Micro Hei")
                 << QStringLiteral("WenQuanYi Zen Hei");
    else if (family == QStringLiteral("Times New Roman"))
        families << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif")
                 << QStringLiteral("serif");
    else if (family == QStringLiteral("Courier New"))
        families << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono")
                 << QStringLiteral("monospace");
    return families;
}

QFont reportFont(const FontSpec& spec)
{
    QFont font;
    font.setFamilies(fallbackFamilies(spec.family));
    if (spec.family == QStringLiteral("Courier New"))
        font.setStyleHint(QFont::TypeWriter);
    else if (spec.family == QStringLiteral("Times New Roman"))
        font.setStyleHint(QFont::Serif);
    // The pixel size is points × kUnitsPerPoint × kFinePerUnit, rounded. Qt's metrics then come
    // out in fine units, and the methods below divide by kFinePerUnit to return report units.
    font.setPixelSize(int(std::lround(spec.pointSize * kUnitsPerPoint * kFinePerUnit)));
    font.setBold(spec.bold);
    // With hinting and kerning off, a string's horizontalAdvance does not vary with hinting or
    // with pair adjustments between neighbouring glyphs.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

ReportFontMetrics::ReportFontMetrics(const FontSpec& spec)
    : font_(reportFont(spec)), metrics_(font_)
{
    ascent_ = metrics_.ascent() / kFinePerUnit;
    // The line height is ascent plus descent, with no leading; callers add their own spacing
    // between lines.
    lineHeight_ = (metrics_.ascent() + metrics_.descent()) / kFinePerUnit;
}

double ReportFontMetrics::width(const QString& text) const
{
    return metrics_.horizontalAdvance(text) / kFinePerUnit;
}

QStringList ReportFontMetrics::lines(const QString& text, bool wrap, double maxWidth) const
{
    // "\r\n" and any lone '\r' become '\n' before splitting, so "a\r\nb\rc" gives three
    // paragraphs. Empty text gives one empty line. Without wrap, maxWidth is ignored.
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalized.split(QLatin1Char('\n'));
    if (!wrap)
        return paragraphs;
    QStringList out;
    for (const QString& p : paragraphs)
        wrapLine(p, maxWidth, out);
    return out;
}

// Greedy wrapping: words are joined with single spaces until the next one would pass maxWidth, and
// then the line is emitted.
void ReportFontMetrics::wrapLine(const QString& line, double maxWidth, QStringList& out) const
{
    QString current;
    for (const QString& word : line.split(QLatin1Char(' '))) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (width(candidate) <= maxWidth || (current.isEmpty() && word.isEmpty())) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            out << current;
        current = word;
        // A word wider than the box is broken between characters.
        while (current.size() > 1 && width(current) > maxWidth) {
            int n = current.size() - 1;
            while (n > 1 && width(current.left(n)) > maxWidth)
                --n;
            out << current.left(n);
            current = current.mid(n);
        }
    }
    // The last line is always appended, so an empty paragraph still yields one empty line.
    out << current;
}

const ReportFontMetrics& ReportFontCache::metrics(const FontSpec& spec)
{
    // Specs that match in family, point size and boldness share one metrics object.
    const QString key = spec.family + QLatin1Char('|') + QString::number(spec.pointSize)
        + (spec.bold ? QLatin1Char('b') : QLatin1Char('n'));
    auto it = cache_.find(key);
    if (it == cache_.end())
        it = cache_.insert(key, std::make_shared<ReportFontMetrics>(spec));
    // The metrics object sits behind a shared pointer on the heap, so the returned reference does
    // not move when the cache grows.
    return **it;
}

} // namespace quorvel::baseline
