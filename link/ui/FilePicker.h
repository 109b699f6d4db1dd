#pragma once
// The file picker: makes one of the downloaded files the current group.
// Result 1 when a file was taken, 2 on Cancel.

#include "link/StoredFiles.h"
#include "measure/CurrentGroup.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace quorvel {

class FilePicker : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResultOk = 1;
    static constexpr int kResultCancel = 2;

    // The slots are read when OK is pressed, not copied now: a download
    // running meanwhile may still be filling them.
    FilePicker(const StoredFiles& files, CurrentGroup& currentGroup, QWidget* parent = nullptr);

    void fillFileList();
    void onOkClicked();
    void onCancelClicked();

    void reject() override { onCancelClicked(); }

private:
    void buildLayout();

    const StoredFiles& m_files;
    CurrentGroup& m_currentGroup;
    QComboBox* m_fileBox = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace quorvel
