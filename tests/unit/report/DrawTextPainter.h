#pragma once
// Pages painted the plain way, object by object: every text shaped and drawn
// by QPainter::drawText, every line by its own drawLine. What ReportPainter
// draws must look exactly like this, on screen and in a PDF.

#include "report/PageModel.h"
#include "report/ReportFonts.h"
#include <QFontMetricsF>
#include <QPainter>

namespace quorvel::test {

inline void paintPageByDrawText(QPainter& painter, const ReportPage& page, double pxPerUnit)
{
    constexpr double k = kFinePerUnit;
    const auto pen = [](double widthUnits) { return QPen(Qt::black, widthUnits * k, Qt::SolidLine, Qt::FlatCap); };
    ReportFontCache fonts;
    painter.save();
    painter.scale(pxPerUnit / k, pxPerUnit / k);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PageObject& o : page.objects) {
        if (o.kind == ObjectKind::Line) {
            painter.setPen(pen(o.lineWidth));
            const double y = (o.rect.top() + o.lineWidth / 2) * k;
            painter.drawLine(QPointF(o.rect.left() * k, y), QPointF(o.rect.right() * k, y));
            continue;
        }
        const ReportFontMetrics& m = fonts.metrics(o.font);
        painter.setFont(m.font());
        painter.setPen(Qt::black);
        double baseline = o.rect.top() + kTextInsetTop + m.ascent();
        for (const QString& line : m.lines(o.text, o.wordWrap, o.rect.width() - 2 * kTextInsetX)) {
            const double x = o.align.testFlag(Qt::AlignRight)
                ? o.rect.right() - kTextInsetX - QFontMetricsF(m.font()).horizontalAdvance(line) / k
                : o.rect.left() + kTextInsetX;
            painter.drawText(QPointF(x * k, baseline * k), line);
            baseline += m.lineHeight() + kLineSpacing;
        }
        if (o.frameBottom > 0) {
            painter.setPen(pen(o.frameBottom));
            const double y = (o.rect.bottom() - o.frameBottom / 2) * k;
            painter.drawLine(QPointF(o.rect.left() * k, y), QPointF(o.rect.right() * k, y));
        }
    }
    painter.restore();
}

} // namespace quorvel::test
