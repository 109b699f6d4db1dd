#include "app/UnsavedReadingsGuard.h"

#include "app/AppTexts.h"
#include "platform/LogCategories.h"
#include "platform/Messages.h"

#include <QDebug>
#include <algorithm>

namespace quorvel {

UnsavedReadingsGuard::UnsavedReadingsGuard(const CurrentGroup& group, const StoredFiles& files, Messages& messages,
                                           std::function<bool()> save, std::function<void()> stopMeasurement,
                                           std::function<bool()> measuring)
    : m_group(group), m_files(files), m_messages(messages), m_save(std::move(save)),
      m_stopMeasurement(std::move(stopMeasurement)), m_measuring(std::move(measuring))
{
}

// The slot the group's file came from still holds exactly those readings, so
// the picker can show them again.
bool UnsavedReadingsGuard::fileStillHeld() const
{
    const int slot = m_group.downloadedFile();
    if (slot < 1 || slot > StoredFiles::kSlots)
        return false;
    const StoredFile& file = m_files[slot];
    const int n = m_group.countFrom(ReadingSource::DownloadedFile);
    const auto group = m_group.readings().first(size_t(n));
    return file.count == n && std::equal(group.begin(), group.end(), file.values.begin() + 1);
}

int UnsavedReadingsGuard::readingsAtRisk(Loss loss) const
{
    const int fromFile = m_group.countFrom(ReadingSource::DownloadedFile);
    const bool fileLost = fromFile > 0 && (loss == Loss::Closed || !fileStillHeld());
    return m_group.countFrom(ReadingSource::Gauge) + (fileLost ? fromFile : 0);
}

bool UnsavedReadingsGuard::mayLose(Loss loss)
{
    const int atRisk = readingsAtRisk(loss);
    if (atRisk == 0)
        return true;
    const bool measuring = m_measuring && m_measuring();
    const QString text =
        (measuring ? texts::kUnsavedReadingsWhileMeasuring : texts::kUnsavedReadingsQuestion).toString().arg(atRisk);
    switch (m_messages.askSaveDiscardCancel(texts::kUnsavedReadingsCaption, text)) {
    case SaveAnswer::Save:
        if (m_stopMeasurement)
            m_stopMeasurement();
        if (!m_save()) {
            qCDebug(lcApp) << "unsaved readings kept: the save did not happen";
            return false;
        }
        return true;
    case SaveAnswer::Discard:
        qCDebug(lcApp) << "unsaved readings discarded:" << atRisk;
        return true;
    case SaveAnswer::Cancel:
        return false;
    }
    return false;
}

} // namespace quorvel
