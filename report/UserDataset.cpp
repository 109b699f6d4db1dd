#include "report/UserDataset.h"

namespace quorvel {

void UserDataset::first()
{
    recNo_ = 0;
    if (onFirst)
        onFirst();
}

void UserDataset::next()
{
    ++recNo_;
    if (recNo_ < rowCount && onNext)
        onNext();
}

void UserDataset::prior()
{
    if (recNo_ == 0)
        return;
    --recNo_;
    if (onPrior)
        onPrior();
}

} // namespace quorvel
