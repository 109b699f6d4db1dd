#pragma once
// Draws prepared pages onto any paint device: the preview, a printer, a PDF.

#include "report/PageModel.h"
#include "report/ReportFonts.h"
#include <QLineF>
#include <QList>
#include <QPointF>
#include <utility>
#include <vector>

class QPainter;

namespace quorvel {

class ReportPainter {
public:
    // The painter's origin is the paper's top left corner; pxPerUnit is the
    // device's pixels per report unit.
    void paintPage(QPainter& painter, const ReportPage& page, double pxPerUnit);

private:
    void paintMemo(QPainter& painter, const PageObject& o);
    void paintRect(QPainter& painter, const PageObject& o);
    void paintPolyline(QPainter& painter, const PageObject& o);
    void addLine(double widthUnits, const QLineF& line);
    void addGlyphs(const ReportFontMetrics& m, const QPointF& origin);
    void drawBatches(QPainter& painter);

    // A page's plain text (already laid out from the glyph table, so never
    // shaped again) and its lines are drawn at its end, one call per font and
    // one per line width: every call costs a PDF writer a graphics state of
    // its own, and black on white looks the same in any order.
    struct Glyphs {
        const ReportFontMetrics* metrics = nullptr;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    std::vector<Glyphs> m_glyphs;
    std::vector<std::pair<double, QList<QLineF>>> m_lines;
    LineGlyphs m_line;
    const ReportFontMetrics* m_fontSet = nullptr;

    ReportFontCache m_fonts;
};

} // namespace quorvel
