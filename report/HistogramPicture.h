#pragma once
// The histogram as page objects: a frame, a bar per class, the normal curve
// of the group's mean and standard deviation, the limits as dashed red lines
// while marking is on, and the count and thickness scales. Limits far off the
// readings are left out of the picture (the figures name them) rather than
// squeezing the bars into a corner.

#include "measure/GroupStatistics.h"
#include "measure/Histogram.h"
#include "measure/Limits.h"
#include "report/PageModel.h"
#include "report/ReportFonts.h"
#include <QLocale>
#include <QRectF>
#include <vector>

namespace quorvel {

// box: where the picture goes, scales included, in report units.
std::vector<PageObject> histogramPicture(const Histogram& histogram, const GroupFigures& figures,
                                         const Limits& limits, const QRectF& box, ReportFontCache& fonts,
                                         const QLocale& locale);

} // namespace quorvel
