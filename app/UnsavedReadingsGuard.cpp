#include "app/UnsavedReadingsGuard.h"

#include "app/AppTexts.h"
#include "platform/Messages.h"

namespace quorvel {

UnsavedReadingsGuard::UnsavedReadingsGuard(const CurrentGroup& group, Messages& messages, std::function<bool()> save)
    : m_group(group), m_messages(messages), m_save(std::move(save))
{
}

bool UnsavedReadingsGuard::hasUnsavedReadings() const
{
    // A loaded group that START turned into a gauge group is still the
    // stored one until a reading arrives; a saved group has count 0.
    return m_changed && m_group.source == 1 && m_group.count > 0;
}

bool UnsavedReadingsGuard::mayDropGroup()
{
    if (!hasUnsavedReadings())
        return true;
    const QString text = texts::kUnsavedReadingsQuestion.toString().arg(m_group.count);
    switch (m_messages.askSaveDiscardCancel(texts::kUnsavedReadingsCaption, text)) {
    case SaveAnswer::Save:
        if (!m_save())
            return false;
        groupStored();
        return true;
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        return false;
    }
    return false;
}

} // namespace quorvel
