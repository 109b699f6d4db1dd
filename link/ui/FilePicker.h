#pragma once
// The file picker: chooses one of the downloaded files to become the current
// group. Accepted when a file was taken, Rejected on Cancel.

#include "link/StoredFiles.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QPushButton;

namespace quorvel {

class FilePicker : public QDialog {
    Q_OBJECT
public:
    // The slots are read when OK is pressed, not copied now: a download
    // running meanwhile may still be filling them.
    FilePicker(const StoredFiles& files, QWidget* parent = nullptr);

    void fillFileList();
    void onOkClicked();
    void onCancelClicked();

    void reject() override { onCancelClicked(); }

    // After OK: the slot taken (1..6) and its readings as they were then.
    int pickedSlot() const { return m_pickedSlot; }
    const std::vector<float>& pickedReadings() const { return m_picked; }

private:
    void buildLayout();

    const StoredFiles& m_files;
    int m_pickedSlot = 0;
    std::vector<float> m_picked;
    QComboBox* m_fileBox = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace quorvel
