#include "records/ui/SaveGroupDialog.h"

#include "platform/Messages.h"
#include "records/ui/AccessImportOffer.h"
#include "records/RecordsStore.h"
#include "records/ui/GroupEditorsLayout.h"
#include "records/ui/GroupTimeEdit.h"
#include "records/ui/RecordsCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

SaveGroupDialog::SaveGroupDialog(CurrentGroup& currentGroup, DatabaseConfig db, Messages& messages, QWidget* parent)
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
    fillProbeBox(probeBox, currentGroup.probeType);
    commentEdit->setMaxLength(RecordsStore::kMaxCommentLength);
    layOutGroupEditors(this, {quitButton, timeEdit, probeBox, commentEdit, saveButton}, tr("Comments"), true);

    connect(quitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &SaveGroupDialog::onSaveClicked);
}

void SaveGroupDialog::onSaveClicked()
{
    if (m_cur.count == 0) {
        accept();
        return;
    }
    const int probeType = probeBox->currentIndex() >= 0 ? probeBox->currentData().toInt() : m_cur.probeType;
    RecordsStore store(m_db);
    QString why;
    int gid = 0;
    bool opened = store.open(&why);
    if (!opened) {
        // An Access file in the database's place can be imported first; the
        // group is then saved into the new database.
        const AccessImportOutcome offer = offerAccessImport(m_db, m_messages, this);
        if (offer == AccessImportOutcome::Failed)
            return;
        opened = offer == AccessImportOutcome::Imported && store.open(&why);
    }
    if (!opened
        || !store.saveGroup({timeEdit->fullDateTime(), probeType, commentEdit->text()}, &m_cur.readings[1], m_cur.count, &gid, &why)) {
        m_messages.show(QString::fromLatin1(kErrorCaption), why, MsgIcon::Error);
        return;
    }
    m_cur.count = 0;
    m_cur.probeType = uint8_t(probeType);
    accept();
}

} // namespace quorvel
