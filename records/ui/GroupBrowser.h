#pragma once
// The data management dialog: lists the saved groups and loads, modifies or
// deletes the selected one. The database is open exactly while it exists.

#include "records/RecordsStore.h"

#include <QDialog>

class QAction;
class QPushButton;
class QTableView;

namespace quorvel {

class GroupTableModel;
class Messages;

class GroupBrowser : public QDialog {
    Q_OBJECT
public:
    // Accepted when Load Data read a group (loadedGroup()), Rejected on Quit.
    GroupBrowser(const DatabaseConfig& db, Messages& messages, QWidget* parent = nullptr);
    ~GroupBrowser() override;

    void loadGroup();
    void onDeleteClicked();
    void onModifyClicked();
    // The selected groups (the current one when none is selected), in the
    // grid's order, into one CSV file the user chooses.
    void exportSelectedToCsv();
    QList<int> selectedGroups() const;
    // The group Load Data read, for the caller to make current; gid 0 before.
    const LoadedGroup& loadedGroup() const { return m_loaded; }

    QTableView* groupTable;
    QPushButton* loadButton;
    QPushButton* modifyButton;
    QPushButton* deleteButton;
    QPushButton* closeButton;
    QAction* exportCsvAction;   // the grid's context menu and its key

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void openAndList();
    void refresh(int keepGid);
    void fitColumns();
    const GroupRow* currentRowGroup() const;
    void showError(const QString& text);

    Messages& m_messages;
    RecordsStore m_store;
    GroupTableModel* m_model;
    LoadedGroup m_loaded;
};

} // namespace quorvel
