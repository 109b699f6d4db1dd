#include "report/ReportVariables.h"

namespace quorvel {

void ReportVariables::set(const QString& name, const QString& value)
{
    m_values.insert(name.toCaseFolded(), value);
}

std::optional<QString> ReportVariables::value(const QString& name) const
{
    const auto it = m_values.constFind(name.toCaseFolded());
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace quorvel
