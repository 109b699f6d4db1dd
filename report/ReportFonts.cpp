#include "report/ReportFonts.h"

#include <QTextLayout>
#include <cmath>

namespace quorvel {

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
    font.setPixelSize(int(std::lround(spec.pointSize * kUnitsPerPoint * kFinePerUnit)));
    font.setBold(spec.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

ReportFontMetrics::ReportFontMetrics(const FontSpec& spec)
    : m_font(reportFont(spec)), m_metrics(m_font), m_raw(QRawFont::fromFont(m_font))
{
    m_ascent = m_metrics.ascent() / kFinePerUnit;
    m_lineHeight = (m_metrics.ascent() + m_metrics.descent()) / kFinePerUnit;
}

double ReportFontMetrics::width(const QString& text) const
{
    double fine = 0;
    for (const QChar c : text) {
        const Glyph& g = glyph(c.unicode());
        if (g.state != Glyph::Plain) {
            auto it = m_shapedWidths.constFind(text);
            if (it == m_shapedWidths.constEnd())
                it = m_shapedWidths.insert(text, m_metrics.horizontalAdvance(text) / kFinePerUnit);
            return *it;
        }
        fine += g.advance;
    }
    return fine / kFinePerUnit;
}

bool ReportFontMetrics::glyphs(QStringView line, LineGlyphs& out) const
{
    out.indexes.clear();
    out.x.clear();
    double x = 0;
    for (const QChar c : line) {
        const Glyph& g = glyph(c.unicode());
        if (g.state != Glyph::Plain)
            return false;
        out.indexes.push_back(g.index);
        out.x.push_back(x);
        x += g.advance;
    }
    out.width = x;
    return true;
}

ReportFontMetrics::Glyph& ReportFontMetrics::slot(char16_t c) const
{
    return c < m_low.size() ? m_low[c] : m_high[c];
}

const ReportFontMetrics::Glyph& ReportFontMetrics::glyph(char16_t c) const
{
    Glyph& g = slot(c);
    if (g.state == Glyph::Untried)
        g.state = tryPlain(c, g) ? Glyph::Plain : Glyph::Shaped;
    return g;
}

namespace {
// Enough for digits, Latin letters and the usual signs; a text with more
// different characters is shaped as a whole.
constexpr qsizetype kMostPlain = 80;

bool mayBePlain(QChar c)
{
    if (c.isSurrogate() || c.isMark() || !c.isPrint())
        return false;
    // Right-to-left text is reordered as a whole, never character by character.
    switch (c.direction()) {
    case QChar::DirR: case QChar::DirAL: case QChar::DirRLE: case QChar::DirRLO:
    case QChar::DirRLI: case QChar::DirAN: case QChar::DirNSM: case QChar::DirBN:
        return false;
    default:
        return true;
    }
}
} // namespace

bool ReportFontMetrics::tryPlain(char16_t c, Glyph& g) const
{
    if (!mayBePlain(QChar(c)) || m_plainSeen.size() >= kMostPlain || !m_raw.isValid())
        return false;
    const QString alone(QChar{c});
    const QList<quint32> index = m_raw.glyphIndexesForString(alone);
    if (index.size() != 1 || index.front() == 0)   // drawn from a fallback font
        return false;
    g.index = index.front();
    g.advance = m_raw.advancesForGlyphIndexes(index).front().x();
    // Trusted while tried, so that the layouts below can be compared with it.
    g.state = Glyph::Plain;
    bool plain = layoutMatches(alone) && layoutMatches(alone + alone);
    for (qsizetype i = 0; plain && i < m_plainSeen.size(); ++i)
        plain = layoutMatches(alone + m_plainSeen[i]) && layoutMatches(m_plainSeen[i] + alone);
    if (plain)
        m_plainSeen += alone;
    return plain;
}

// Whether Qt lays the text out as the font's glyphs one after the other.
bool ReportFontMetrics::layoutMatches(const QString& text) const
{
    QTextLayout layout(text, m_font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.front().rawFont() != m_raw)
        return false;
    const QList<quint32> indexes = runs.front().glyphIndexes();
    const QList<QPointF> positions = runs.front().positions();
    if (indexes.size() != text.size() || positions.size() != text.size())
        return false;
    double x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Glyph& g = slot(text[i].unicode());
        if (indexes[i] != g.index || positions[i].x() != x || positions[i].y() != positions[0].y())
            return false;
        x += g.advance;
    }
    return m_metrics.horizontalAdvance(text) == x;
}

QStringList ReportFontMetrics::lines(const QString& text, bool wrap, double maxWidth) const
{
    QStringList paragraphs;
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
        QString normalized = text;
        normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        paragraphs = normalized.split(QLatin1Char('\n'));
    } else {
        paragraphs.push_back(text);
    }
    if (!wrap)
        return paragraphs;
    QStringList out;
    for (const QString& p : paragraphs)
        wrapLine(p, maxWidth, out);
    return out;
}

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
    out << current;
}

const ReportFontMetrics& ReportFontCache::metrics(const FontSpec& spec)
{
    for (const auto& [known, metrics] : m_cache)
        if (known == spec)
            return *metrics;
    m_cache.emplace_back(spec, std::make_unique<ReportFontMetrics>(spec));
    return *m_cache.back().second;
}

} // namespace quorvel
