#pragma once
// The unit thicknesses are shown in. Readings, limits and every stored figure
// stay in micrometres; mils are a display conversion only.

#include <QString>

namespace quorvel {

enum class ThicknessUnit { Micrometre, Mil };

inline constexpr double kMicrometresPerMil = 25.4;

double toDisplayUnit(double micrometres, ThicknessUnit unit);
double fromDisplayUnit(double value, ThicknessUnit unit);
// Decimals worth showing: one for µm like the main window, three for mils.
int displayDecimals(ThicknessUnit unit);
// " µm" or " mil", with the leading blank, as the displays show units.
QString unitSuffix(ThicknessUnit unit);

} // namespace quorvel
