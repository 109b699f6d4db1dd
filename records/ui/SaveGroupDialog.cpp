#include "records/ui/SaveGroupDialog.h"

#include "platform/Messages.h"
#include "records/ui/AccessImportOffer.h"
#include "records/RecordsStore.h"
#include "records/ui/GroupEditorsLayout.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/RecordsCommands.h"
#include "records/ui/StoreMessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

SaveGroupDialog::SaveGroupDialog(const CurrentGroup& currentGroup, DatabaseConfig db, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      quitButton(new QPushButton(tr("Quit"), this)),
      timeEdit(new GroupTimeEdit(this)),
      probeBox(new QComboBox(this)),
      commentEdit(new QLineEdit(this)),
      saveButton(new QPushButton(tr("Save"), this)),
      m_cur(currentGroup),
      m_db(std::move(db)),
      m_messages(messages)
{
    setWindowTitle(tr("Save Data"));
    timeEdit->setDateTime(QDateTime::currentDateTime());
    fillProbeBox(probeBox, currentGroup.probeType());
    commentEdit->setMaxLength(RecordsStore::kMaxCommentLength);
    layOutGroupEditors(this, {quitButton, timeEdit, probeBox, commentEdit, saveButton}, tr("Comments"), true);

    connect(quitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &SaveGroupDialog::onSaveClicked);
}

void SaveGroupDialog::onSaveClicked()
{
    if (m_cur.isEmpty()) {
        accept();
        return;
    }
    const int probeType = probeBox->currentIndex() >= 0 ? probeBox->currentData().toInt() : m_cur.probeType();
    RecordsStore store(m_db);
    // An Access file in the database's place can be imported first; the
    // group is then saved into the new database.
    if (!openStoreOfferingImport(store, m_messages, this))
        return;
    const GroupToSave group{m_cur.readings(), timeEdit->fullDateTime(), probeType, commentEdit->text(), m_inspection};
    const StoreResult<int> gid = store.saveGroup(group);
    if (!gid) {
        m_messages.show(QString::fromLatin1(kErrorCaption), storeMessage(StoreTask::Save, gid.error(), m_db),
                        MsgIcon::Error);
        return;
    }
    m_saved = {*gid, group.time, group.probeType, group.comment};
    accept();
}

} // namespace quorvel
