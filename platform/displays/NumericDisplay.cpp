/*
 * Draws the value plus units right-aligned, aqua on black. Each setter stores its field and
 * requests a repaint. paintEvent rebuilds the text with decimalText every time, so the decimal
 * mark follows the current default locale.
 */
#include "platform/displays/NumericDisplay.h"

#include "platform/NumberText.h"

#include <QPainter>

namespace quorvel {

NumericDisplay::NumericDisplay(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole rectangle with black, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(14);
    setFont(f);
}

void NumericDisplay::setDecimals(int decimals)
{
    // A negative count is clamped to 0, which shows whole numbers.
    m_decimals = std::max(0, decimals);
    update();
}

void NumericDisplay::setUnits(const QString& units)
{
    m_units = units;
    update();
}

void NumericDisplay::setValue(double value)
{
    // An unchanged value skips the repaint.
    if (value == m_value)
        return;
    m_value = value;
    update();
}

QString NumericDisplay::text() const
{
    return decimalText(m_value, m_decimals) + m_units;
}

void NumericDisplay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setPen(QColor(0x00, 0xFF, 0xFF));
    p.drawText(rect().adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, text());
}

} // namespace quorvel
