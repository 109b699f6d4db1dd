#pragma once
// The statistics window's picture of the group: the class histogram as bars,
// the normal curve of the group's mean and deviation over it, and the two
// limits as vertical lines while marking is on. Values stay in µm; the unit
// only changes the axis labels.

#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "measure/Limits.h"
#include "measure/ThicknessUnits.h"

#include <QWidget>

namespace quorvel {

class HistogramView : public QWidget {
    Q_OBJECT
public:
    explicit HistogramView(QWidget* parent = nullptr);

    void setGroup(const Histogram& histogram, const GroupFigures& figures, const Limits& limits);
    void setUnit(ThicknessUnit unit);

    const Histogram& histogram() const { return m_histogram; }
    QSize sizeHint() const override { return {460, 260}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Frame;   // plot area and value ranges of one paint
    Frame frame() const;
    void paintBars(QPainter& p, const Frame& f) const;
    void paintCurve(QPainter& p, const Frame& f) const;
    void paintLimits(QPainter& p, const Frame& f) const;
    void paintAxes(QPainter& p, const Frame& f) const;

    Histogram m_histogram;
    GroupFigures m_figures;
    Limits m_limits;
    ThicknessUnit m_unit = ThicknessUnit::Micrometre;
};

} // namespace quorvel
