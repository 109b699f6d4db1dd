#pragma once
// The statistics window's picture of the group: the class histogram as bars,
// the normal curve of the group's mean and deviation over it, and the two
// limits as vertical lines while marking is on; with an inspection, the
// standard's bounds as lines and the readings that break a clause as marks
// under the bars. Values stay in µm; the unit only changes the axis labels.

#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "measure/Limits.h"
#include "measure/ThicknessUnits.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace quorvel {

class HistogramView : public QWidget {
    Q_OBJECT
public:
    explicit HistogramView(QWidget* parent = nullptr);

    void setGroup(const Histogram& histogram, const GroupFigures& figures, const Limits& limits);
    void setUnit(ThicknessUnit unit);

    // A bound of the standard, on the readings' scale, and its short name.
    struct Bound {
        double micrometres = 0.0;
        QString name;
        bool operator==(const Bound&) const = default;
    };
    // The standard's bounds and the readings that break a clause (their
    // values, in µm); empty for none.
    void setInspection(std::vector<Bound> bounds, std::vector<float> breaking);
    const std::vector<Bound>& bounds() const { return m_bounds; }
    const std::vector<float>& breakingReadings() const { return m_breaking; }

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
    void paintBounds(QPainter& p, const Frame& f) const;
    void paintBreaking(QPainter& p, const Frame& f) const;
    void paintAxes(QPainter& p, const Frame& f) const;

    Histogram m_histogram;
    GroupFigures m_figures;
    Limits m_limits;
    ThicknessUnit m_unit = ThicknessUnit::Micrometre;
    std::vector<Bound> m_bounds;
    std::vector<float> m_breaking;
};

} // namespace quorvel
