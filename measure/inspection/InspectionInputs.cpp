#include "measure/inspection/InspectionInputs.h"

#include <array>
#include <utility>

namespace quorvel {

namespace {

constexpr std::array<std::pair<InspectionStandard, const char*>, 3> kStandardKeys{{
    {InspectionStandard::Iso19840, "iso19840"},
    {InspectionStandard::ImoPspc, "pspc"},
    {InspectionStandard::SspcPa2, "sspc-pa2"},
}};

constexpr std::array<std::pair<RoughnessProfile, const char*>, 5> kProfileKeys{{
    {RoughnessProfile::None, "none"},
    {RoughnessProfile::Value, "value"},
    {RoughnessProfile::Fine, "fine"},
    {RoughnessProfile::Medium, "medium"},
    {RoughnessProfile::Coarse, "coarse"},
}};

} // namespace

QString standardKey(InspectionStandard standard)
{
    for (const auto& [s, key] : kStandardKeys)
        if (s == standard)
            return QString::fromLatin1(key);
    return {};
}

std::optional<InspectionStandard> standardFromKey(const QString& key)
{
    if (key.isEmpty())
        return InspectionStandard::None;
    for (const auto& [s, k] : kStandardKeys)
        if (key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return s;
    return std::nullopt;
}

QString profileKey(RoughnessProfile profile)
{
    for (const auto& [p, key] : kProfileKeys)
        if (p == profile)
            return QString::fromLatin1(key);
    return {};
}

std::optional<RoughnessProfile> profileFromKey(const QString& key)
{
    for (const auto& [p, k] : kProfileKeys)
        if (key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return p;
    return std::nullopt;
}

} // namespace quorvel
