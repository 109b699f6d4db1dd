#include "records/ui/EditGroupDialog.h"

#include "records/ui/StoreMessages.h"

#include "platform/Messages.h"
#include "records/ui/GroupEditorsLayout.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/RecordsCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace quorvel {

EditGroupDialog::EditGroupDialog(RecordsStore& store, const GroupRow& group, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      quitButton(new QPushButton(tr("Quit"), this)),
      timeEdit(new GroupTimeEdit(this)),
      probeBox(new QComboBox(this)),
      commentEdit(new QLineEdit(this)),
      saveButton(new QPushButton(tr("Save"), this)),
      m_store(store),
      m_group(group),
      m_messages(messages)
{
    setWindowTitle(tr("Modify Parameters"));
    timeEdit->setDateTime(group.time.isValid() ? group.time.toDateTime() : QDateTime::currentDateTime());
    fillProbeBox(probeBox, group.probeType.isValid() ? group.probeType.toInt() : 0);
    // A longer comment stored by another program is shown whole, not cut;
    // the limit holds for what is typed (checked on Save).
    commentEdit->setMaxLength(std::max<int>(RecordsStore::kMaxCommentLength, group.comment.toString().size()));
    commentEdit->setText(group.comment.toString());
    layOutGroupEditors(this, {quitButton, timeEdit, probeBox, commentEdit, saveButton}, tr("Comments:"), false);

    connect(quitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &EditGroupDialog::onSaveClicked);
}

void EditGroupDialog::onSaveClicked()
{
    // A probe number the list does not know stays as it was unless one is chosen.
    const int probeType = probeBox->currentIndex() >= 0 ? probeBox->currentData().toInt() : m_group.probeType.toInt();
    // A comment left as it was is kept whole, whatever its length.
    const bool keepComment = commentEdit->text() == m_group.comment.toString();
    const StoreError e = m_store.updateGroup(m_group.gid, {timeEdit->fullDateTime(), probeType, commentEdit->text(), keepComment});
    if (e.failed()) {
        m_messages.show(QString::fromLatin1(kErrorCaption), storeMessage(StoreTask::Modify, e, m_store.config()), MsgIcon::Error);
        return;   // the edit stays for another try, or Quit
    }
    accept();
}

} // namespace quorvel
