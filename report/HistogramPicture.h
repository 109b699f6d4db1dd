#pragma once
// The histogram as page objects: a frame, a bar per class, the normal curve
// of the group's mean and standard deviation, the limits as dashed red lines
// while marking is on, and the count and thickness scales. Limits far off the
// readings are left out of the picture (the figures name them) rather than
// squeezing the bars into a corner. Marks are further lines at given
// thicknesses, each labelled above the picture (the inspection report's
// bounds of a standard).

#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "measure/Limits.h"
#include "report/PageModel.h"
#include "report/ReportFonts.h"
#include <QColor>
#include <QLocale>
#include <QRectF>
#include <vector>

namespace quorvel {

struct HistogramMark {
    QString name;        // the line's object name; its label's is name + "Label"
    double value = 0;    // µm
    QString label;       // a word or two, written above the line
    QColor colour;
    Qt::PenStyle style = Qt::SolidLine;
    bool always = true;  // false: left out when far off the readings and the other marks
};

// box: where the picture goes, scales included, in report units.
std::vector<PageObject> histogramPicture(const Histogram& histogram, const GroupFigures& figures,
                                         const Limits& limits, const QRectF& box, ReportFontCache& fonts,
                                         const QLocale& locale, const std::vector<HistogramMark>& marks = {});

} // namespace quorvel
