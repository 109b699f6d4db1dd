#include "records/ui/RowIndicatorHeader.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QPolygon>

namespace quorvel {

RowIndicatorHeader::RowIndicatorHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
{
    setMinimumWidth(kWidth);
    setMaximumWidth(kWidth);
}

void RowIndicatorHeader::followCurrentRow()
{
    if (selectionModel())
        connect(selectionModel(), &QItemSelectionModel::currentRowChanged, viewport(), [this] { viewport()->update(); });
}

void RowIndicatorHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (!selectionModel() || selectionModel()->currentIndex().row() != logicalIndex)
        return;
    const int h = std::min(rect.height() - 4, 8);
    const int x = rect.left() + (rect.width() - h / 2) / 2;
    const int y = rect.center().y() - h / 2;
    painter->save();
    painter->setClipRect(rect);   // draw within the section, whatever clip the base left set
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::ButtonText));
    painter->drawPolygon(QPolygon({QPoint(x, y), QPoint(x + h / 2, y + h / 2), QPoint(x, y + h)}));
    painter->restore();
}

} // namespace quorvel
