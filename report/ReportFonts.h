#pragma once
// Fonts of the template, with fallbacks to installed fonts that cover the
// same scripts, measured in report units. Layout and painting use the same
// fonts at the same fine pixel size so that what was measured is what is drawn.

#include "report/ReportTemplate.h"
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

namespace quorvel {

// Fonts are sized in fine pixels: kFinePerUnit of them to a report unit.
constexpr double kFinePerUnit = 8.0;

QStringList fallbackFamilies(const QString& family);
QFont reportFont(const FontSpec& spec);

// One line of text as the font's glyphs, x from the line's start, in fine pixels.
struct LineGlyphs {
    QList<quint32> indexes;
    QList<double> x;
    double width = 0;
};

class ReportFontMetrics {
public:
    explicit ReportFontMetrics(const FontSpec& spec);
    const QFont& font() const { return m_font; }
    const QRawFont& rawFont() const { return m_raw; }
    double ascent() const { return m_ascent; }
    double lineHeight() const { return m_lineHeight; }   // without the extra spacing
    double width(const QString& text) const;
    // Splits at line breaks and, when wrapping, at blanks so no line is wider than maxWidth.
    QStringList lines(const QString& text, bool wrap, double maxWidth) const;
    // The glyphs Qt's text layout would give the line, when they can be told
    // without shaping it: false leaves the line to QPainter::drawText.
    bool glyphs(QStringView line, LineGlyphs& out) const;

private:
    // Characters that are their own glyph, advance by advance, alone and
    // beside every other such character, so that a line made only of them
    // needs no shaping: most reading rows and header texts. A character is
    // tried once, against the text layout, when it is first met.
    struct Glyph {
        enum State : quint8 { Untried, Plain, Shaped } state = Untried;
        quint32 index = 0;
        double advance = 0;
    };
    const Glyph& glyph(char16_t c) const;
    Glyph& slot(char16_t c) const;
    bool tryPlain(char16_t c, Glyph& g) const;
    bool layoutMatches(const QString& text) const;
    void wrapLine(const QString& line, double maxWidth, QStringList& out) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    QRawFont m_raw;
    double m_ascent = 0;
    double m_lineHeight = 0;
    // Filled as characters are met; the metrics stay logically unchanged.
    mutable std::array<Glyph, 0x400> m_low{};   // Latin and Greek
    mutable QHash<char16_t, Glyph> m_high;
    mutable QString m_plainSeen;                  // the Plain characters, in the order tried
    mutable QHash<QString, double> m_shapedWidths;
};

// Metrics shared by the layout and the painter, one per font.
class ReportFontCache {
public:
    const ReportFontMetrics& metrics(const FontSpec& spec);

private:
    // A report has a handful of fonts: a list is quicker than hashing a key per object.
    std::vector<std::pair<FontSpec, std::unique_ptr<ReportFontMetrics>>> m_cache;
};

} // namespace quorvel
