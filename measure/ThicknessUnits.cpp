#include "measure/ThicknessUnits.h"

#include <QCoreApplication>

namespace quorvel {

double toDisplayUnit(double micrometres, ThicknessUnit unit)
{
    return unit == ThicknessUnit::Mil ? micrometres / kMicrometresPerMil : micrometres;
}

double fromDisplayUnit(double value, ThicknessUnit unit)
{
    return unit == ThicknessUnit::Mil ? value * kMicrometresPerMil : value;
}

int displayDecimals(ThicknessUnit unit)
{
    // 0.1 µm is about 0.004 mil: three decimals keep the gauge's resolution.
    return unit == ThicknessUnit::Mil ? 3 : 1;
}

QString unitSuffix(ThicknessUnit unit)
{
    if (unit == ThicknessUnit::Mil)
        return QCoreApplication::translate("ThicknessUnit", " mil");
    return QStringLiteral(u" \u03BCm");
}

} // namespace quorvel
