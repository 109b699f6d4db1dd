#include "report/UserDataset.h"

namespace quorvel {

void UserDataset::first()
{
    m_recNo = 0;
    if (onFirst)
        onFirst();
}

void UserDataset::next()
{
    ++m_recNo;
    if (m_recNo < rowCount && onNext)
        onNext();
}

void UserDataset::prior()
{
    if (m_recNo == 0)
        return;
    --m_recNo;
    if (onPrior)
        onPrior();
}

} // namespace quorvel
