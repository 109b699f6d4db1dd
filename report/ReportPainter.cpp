#include "report/ReportPainter.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace quorvel {

namespace {
constexpr double k = kFinePerUnit;   // painting happens in fine pixels

QPen solidPen(double widthUnits)
{
    QPen pen(Qt::black, widthUnits * k, Qt::SolidLine, Qt::FlatCap);
    return pen;
}
} // namespace

void ReportPainter::paintPage(QPainter& painter, const ReportPage& page, double pxPerUnit)
{
    painter.save();
    painter.scale(pxPerUnit / k, pxPerUnit / k);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    m_fontSet = nullptr;
    for (const PageObject& o : page.objects) {
        switch (o.kind) {
        case ObjectKind::Line: {
            const double y = (o.rect.top() + o.lineWidth / 2) * k;
            addLine(o.lineWidth, QLineF(o.rect.left() * k, y, o.rect.right() * k, y));
            break;
        }
        case ObjectKind::Rect: paintRect(painter, o); break;
        case ObjectKind::Polyline: paintPolyline(painter, o); break;
        case ObjectKind::Memo: paintMemo(painter, o); break;
        }
    }
    drawBatches(painter);
    painter.restore();
}

// Shapes are drawn at once, so that the texts and lines drawn at the page's
// end stand on top of them.
void ReportPainter::paintRect(QPainter& painter, const PageObject& o)
{
    painter.setPen(o.lineWidth > 0 ? QPen(Qt::black, o.lineWidth * k, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                   : QPen(Qt::NoPen));
    painter.setBrush(o.colour.isValid() ? QBrush(o.colour) : QBrush(Qt::NoBrush));
    painter.drawRect(QRectF(o.rect.topLeft() * k, o.rect.size() * k));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);   // shaped texts are drawn with the painter's pen
}

void ReportPainter::paintPolyline(QPainter& painter, const PageObject& o)
{
    if (o.points.size() < 2 || o.lineWidth <= 0)
        return;
    painter.setPen(QPen(o.colour.isValid() ? o.colour : QColor(Qt::black), o.lineWidth * k, o.penStyle,
                        Qt::FlatCap, Qt::RoundJoin));
    QPolygonF scaled;
    scaled.reserve(o.points.size());
    for (const QPointF& p : o.points)
        scaled.append(p * k);
    painter.drawPolyline(scaled);
    painter.setPen(Qt::black);
}

void ReportPainter::paintMemo(QPainter& painter, const PageObject& o)
{
    const ReportFontMetrics& m = m_fonts.metrics(o.font);
    const QStringList lines = m.lines(o.text, o.wordWrap, o.rect.width() - 2 * kTextInsetX);
    double baseline = o.rect.top() + kTextInsetTop + m.ascent();
    for (const QString& line : lines) {
        const bool plain = m.glyphs(line, m_line);
        // The engine has made every one-line box as wide as its text.
        const double x = o.align.testFlag(Qt::AlignRight)
            ? o.rect.right() - kTextInsetX - (plain ? m_line.width / k : m.width(line))
            : o.rect.left() + kTextInsetX;
        const QPointF origin(x * k, baseline * k);
        if (plain) {
            addGlyphs(m, origin);
        } else {
            if (m_fontSet != &m) {
                painter.setFont(m.font());
                m_fontSet = &m;
            }
            painter.drawText(origin, line);
        }
        baseline += m.lineHeight() + kLineSpacing;
    }
    if (o.frameBottom > 0) {
        const double y = (o.rect.bottom() - o.frameBottom / 2) * k;
        addLine(o.frameBottom, QLineF(o.rect.left() * k, y, o.rect.right() * k, y));
    }
}

void ReportPainter::addGlyphs(const ReportFontMetrics& m, const QPointF& origin)
{
    auto batch = std::find_if(m_glyphs.begin(), m_glyphs.end(), [&](const Glyphs& g) { return g.metrics == &m; });
    if (batch == m_glyphs.end())
        batch = m_glyphs.insert(m_glyphs.end(), Glyphs{&m, {}, {}});
    batch->indexes += m_line.indexes;
    for (const double x : m_line.x)
        batch->positions.push_back(QPointF(origin.x() + x, origin.y()));
}

void ReportPainter::addLine(double widthUnits, const QLineF& line)
{
    auto batch = std::find_if(m_lines.begin(), m_lines.end(), [&](const auto& l) { return l.first == widthUnits; });
    if (batch == m_lines.end())
        batch = m_lines.insert(m_lines.end(), {widthUnits, {}});
    batch->second.push_back(line);
}

void ReportPainter::drawBatches(QPainter& painter)
{
    painter.setPen(Qt::black);
    for (Glyphs& batch : m_glyphs) {
        if (batch.indexes.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(batch.metrics->rawFont());
        run.setGlyphIndexes(batch.indexes);
        run.setPositions(batch.positions);
        painter.drawGlyphRun(QPointF(), run);
        batch.indexes.clear();
        batch.positions.clear();
    }
    for (auto& [width, lines] : m_lines) {
        if (lines.isEmpty())
            continue;
        painter.setPen(solidPen(width));
        painter.drawLines(lines);
        lines.clear();
    }
}

} // namespace quorvel
