#include "records/ui/TfrmUpdate.h"

#include "platform/Messages.h"
#include "records/ui/GroupEditorsLayout.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/RecordsCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace quorvel {

TfrmUpdate::TfrmUpdate(RecordsStore& store, const GroupRow& group, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      btnQuit(new QPushButton(tr("Quit"), this)),
      edtTime(new GroupTimeEdit(this)),
      edtSen(new QComboBox(this)),
      edtRem(new QLineEdit(this)),
      btnSave(new QPushButton(tr("Save"), this)),
      m_store(store),
      m_group(group),
      m_messages(messages)
{
    setWindowTitle(tr("Modify Parameters"));
    edtTime->setDateTime(group.time.isValid() ? group.time.toDateTime() : QDateTime::currentDateTime());
    fillProbeBox(edtSen, group.sen.isValid() ? group.sen.toInt() : 0);
    // A longer comment stored by another program is shown whole, not cut;
    // the limit holds for what is typed (checked on Save).
    edtRem->setMaxLength(std::max<int>(RecordsStore::kMaxRem, group.rem.toString().size()));
    edtRem->setText(group.rem.toString());
    layOutGroupEditors(this, {btnQuit, edtTime, edtSen, edtRem, btnSave}, tr("Comments:"), false);

    connect(btnQuit, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSave, &QPushButton::clicked, this, &TfrmUpdate::btnSaveClick);
}

void TfrmUpdate::btnSaveClick()
{
    // A probe number the list does not know stays as it was unless one is chosen.
    const int sen = edtSen->currentIndex() >= 0 ? edtSen->currentData().toInt() : m_group.sen.toInt();
    // A comment left as it was is kept whole, whatever its length.
    const bool keepRem = edtRem->text() == m_group.rem.toString();
    QString why;
    if (!m_store.updateGroup(m_group.gid, {edtTime->fullDateTime(), sen, edtRem->text(), keepRem}, &why)) {
        m_messages.show(QString::fromLatin1(kErrorCaption), why, MsgIcon::Error);
        return;   // the edit stays for another try, or Quit
    }
    accept();
}

} // namespace quorvel
