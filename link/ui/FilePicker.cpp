/*
 * Lists the six stored-file slots with their reading counts below a placeholder entry; OK copies
 * the chosen slot's readings and accepts, while Cancel or Escape rejects. The constructor builds
 * the shared choice layout and connects the buttons before filling the list, since fillFileList
 * uses the list that buildLayout sets.
 */
#include "link/ui/FilePicker.h"

#include "link/ui/ChoiceDialogLayout.h"
#include "platform/widgets/Fonts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace quorvel {

FilePicker::FilePicker(const StoredFiles& files, QWidget* parent)
    : QDialog(parent), m_files(files)
{
    setObjectName(QStringLiteral("filePicker"));
    setWindowTitle(tr("Display Data Files"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(fonts::smallSans());
    buildLayout();
    fillFileList();
}

void FilePicker::buildLayout()
{
    const ChoiceDialogWidgets w =
        buildChoiceDialog(this, tr("Select File："), QStringLiteral("fileBox"));
    w.label->setFont(fonts::windowDefault());   // the full-width colon wants a CJK face
    m_fileBox = w.list;
    m_okButton = w.okButton;
    m_cancelButton = w.cancelButton;
    connect(m_okButton, &QPushButton::clicked, this, &FilePicker::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &FilePicker::onCancelClicked);
}

void FilePicker::fillFileList()
{
    m_fileBox->clear();
    m_fileBox->addItem(tr("Select a file"));
    // Entry k matches slot k because the placeholder takes index 0; labels count from 0, so slot 1
    // shows as File0.
    for (int k = 1; k <= StoredFiles::kSlots; ++k)
        m_fileBox->addItem(tr("File%1 - %2").arg(k - 1).arg(int(m_files[k].count)));
    m_fileBox->setCurrentIndex(0);
    m_fileBox->setFocus();
}

void FilePicker::onOkClicked()
{
    const int i = m_fileBox->currentIndex();
    // The placeholder, an index out of range or an empty slot keeps the dialog open and resets the
    // choice to the placeholder.
    if (i < 1 || i > StoredFiles::kSlots || m_files[i].count == 0) {
        m_fileBox->setCurrentIndex(0);
        m_fileBox->setFocus();
        return;
    }
    const StoredFile& slot = m_files[i];
    m_pickedSlot = i;
    // values[0] is unused, so the copy takes indices 1..count; an empty slot was turned away
    // above.
    m_picked.assign(slot.values.begin() + 1, slot.values.begin() + 1 + slot.count);
    done(QDialog::Accepted);
}

void FilePicker::onCancelClicked()
{
    // reject is routed here, so Escape ends the dialog the same way as Cancel.
    done(QDialog::Rejected);
}

} // namespace quorvel
