/*
 * Data Management dialog: lists the saved groups of one records database in a table and lets the
 * user load, modify, delete or export them to CSV. The constructor lays out the widgets and then
 * calls openAndList, which opens the store (offering an Access import first) and fills the model.
 * The action buttons and the export action stay disabled unless that succeeds. Each action
 * re-checks that the store is open and that there is a current row. Modify and delete re-read the
 * list through refresh. Load keeps the loaded group in m_loaded and accepts the dialog. done and
 * the destructor both close the store.
 */
#include "records/ui/GroupBrowser.h"

#include "platform/Messages.h"
#include "records/GroupCsvFile.h"
#include "records/ui/AccessImportOffer.h"
#include "records/ui/ClippedTipDelegate.h"
#include "records/ui/CsvFileChoice.h"
#include "records/ui/GroupTableModel.h"
#include "records/ui/RecordsCommands.h"
#include "records/ui/RowIndicatorHeader.h"
#include "records/ui/StoreMessages.h"
#include "records/ui/EditGroupDialog.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <algorithm>

namespace quorvel {

namespace {
// Fixed pixel geometry: the table fills the top, and one row of buttons sits 8 pixels below it.
constexpr int kGridWidth = 550;
constexpr int kGridHeight = 240;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 25;
constexpr int kMinColumnsWidth = 480;
// The relative widths of the table's columns. fitColumns shares the viewport out in these
// proportions, which add up to 54 units.
const int kDisplayWidths[] = {6, 18, 10, 20};   // the fields' display widths, in characters
constexpr int kCaptionPadding = 6;

// The classic button width, made wider only by what the caption lacks in the
// font at hand: a clipped caption ("lodify Parameter") says nothing.
int buttonWidthFor(const QPushButton* b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.rect = QRect(0, 0, kButtonWidth, kButtonHeight);
    option.text = b->text();
    // room is the width the style leaves for a caption inside a button of the classic size; needed
    // is the caption's text width plus padding.
    const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
    const int needed = b->fontMetrics().horizontalAdvance(b->text()) + kCaptionPadding;
    // For example, with a caption 90 pixels wide the button needs 96. If the room is 84, the width
    // becomes 100 + 12 = 112; a caption that fits keeps 100.
    return kButtonWidth + std::max(0, needed - room);
}
} // namespace

GroupBrowser::GroupBrowser(const DatabaseConfig& db, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      groupTable(new QTableView(this)),
      loadButton(new QPushButton(tr("Load Data"), this)),
      modifyButton(new QPushButton(tr("Modify Parameters"), this)),
      deleteButton(new QPushButton(tr("Delete Data"), this)),
      closeButton(new QPushButton(tr("Quit"), this)),
      exportCsvAction(new QAction(tr("Export to CSV…"), this)),
      m_messages(messages),
      m_store(db),
      m_model(new GroupTableModel(this))
{
    setWindowTitle(tr("Data Management"));
    groupTable->setObjectName(QStringLiteral("groupTable"));
    auto* indicator = new RowIndicatorHeader(groupTable);
    groupTable->setVerticalHeader(indicator);
    groupTable->setModel(m_model);
    indicator->followCurrentRow();
    // Cell text in the highlight colour; a selected row keeps the highlight's own text colour.
    QPalette cells = groupTable->palette();
    // Both the active and the inactive palette are changed, so the cell colour stays the same when
    // the dialog loses focus.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        cells.setColor(group, QPalette::Text, cells.color(group, QPalette::Highlight));
    groupTable->setPalette(cells);
    groupTable->setItemDelegate(new ClippedTipDelegate(groupTable));
    groupTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Ctrl/Shift-click and Shift+arrows pick groups for an export; Load,
    // Modify and Delete act on the current row alone.
    groupTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    groupTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    groupTable->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    groupTable->setGeometry(0, 0, kGridWidth, kGridHeight);
    // The filter catches Ctrl+Delete and Enter before the table handles them; see eventFilter.
    groupTable->installEventFilter(this);

    const QList<QPushButton*> row = {loadButton, modifyButton, deleteButton, closeButton};
    int buttonsWidth = 0;
    for (QPushButton* b : row)
        buttonsWidth += buttonWidthFor(b);
    // Four buttons leave five gaps: before the first, between each pair and after the last. With
    // four buttons 100 wide, the gap is (550 - 400) / 5 = 30, so the buttons start at x = 30, 160,
    // 290 and 420. Buttons wider than the grid together get a gap of 0.
    const int gap = std::max(0, kGridWidth - buttonsWidth) / 5;
    int x = gap;
    for (QPushButton* b : row) {
        const int width = buttonWidthFor(b);
        b->setGeometry(x, kGridHeight + 8, width, kButtonHeight);
        // Every button starts disabled; Quit alone is enabled again below, and openAndList enables
        // the rest only once the list is read.
        b->setEnabled(false);
        x += width + gap;
    }
    loadButton->setObjectName(QStringLiteral("loadButton"));
    modifyButton->setObjectName(QStringLiteral("modifyButton"));
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setEnabled(true);
    // The height is the grid, the 8-pixel gap above the buttons, the buttons, and 8 more pixels
    // below them.
    setFixedSize(kGridWidth, kGridHeight + 16 + kButtonHeight);

    connect(loadButton, &QPushButton::clicked, this, &GroupBrowser::loadGroup);
    connect(groupTable, &QTableView::doubleClicked, this, &GroupBrowser::loadGroup);
    connect(modifyButton, &QPushButton::clicked, this, &GroupBrowser::onModifyClicked);
    connect(deleteButton, &QPushButton::clicked, this, &GroupBrowser::onDeleteClicked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    exportCsvAction->setObjectName(QStringLiteral("exportCsvAction"));
    exportCsvAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    exportCsvAction->setShortcutContext(Qt::WindowShortcut);
    exportCsvAction->setEnabled(false);
    // Added to the dialog so that Ctrl+E works anywhere in the window, and to the table so that it
    // shows in the table's context menu.
    addAction(exportCsvAction);
    groupTable->addAction(exportCsvAction);
    groupTable->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(exportCsvAction, &QAction::triggered, this, &GroupBrowser::exportSelectedToCsv);
    openAndList();
}

GroupBrowser::~GroupBrowser()
{
    m_store.close();
}

void GroupBrowser::openAndList()
{
    // An Access file in the database's place can be imported first; the
    // dialog then opens on the new database.
    if (!openStoreOfferingImport(m_store, m_messages, this))
        return;
    const StoreResult<QList<GroupRow>> rows = m_store.listGroups();
    // A failed listing closes the store again, so every action that checks isOpen does nothing,
    // and the buttons stay disabled.
    if (!rows) {
        m_store.close();
        showError(storeMessage(StoreTask::List, rows.error(), m_store.config()));
        return;
    }
    m_model->setRows(*rows);
    for (QPushButton* b : {loadButton, modifyButton, deleteButton})
        b->setEnabled(true);
    exportCsvAction->setEnabled(true);
    // The first row is selected so that an export acts on a group at once.
    if (m_model->rowCount() > 0)
        groupTable->selectRow(0);
}

void GroupBrowser::done(int result)
{
    // done covers accept, reject and Quit. The destructor closes the store again for a dialog
    // destroyed without ending.
    m_store.close();   // the file is free again as soon as the dialog ends
    QDialog::done(result);
}

void GroupBrowser::showError(const QString& text)
{
    m_messages.show(QString::fromLatin1(kErrorCaption), text, MsgIcon::Error);
}

const GroupRow* GroupBrowser::currentRowGroup() const
{
    const QModelIndex i = groupTable->currentIndex();
    // The pointer points into the model's rows and holds only until the next setRows.
    return i.isValid() ? &m_model->row(i.row()) : nullptr;
}

void GroupBrowser::loadGroup()
{
    const GroupRow* g = currentRowGroup();
    if (!m_store.isOpen() || !g)
        return;
    StoreResult<LoadedGroup> loaded = m_store.loadGroup(g->gid);
    if (!loaded) {
        showError(storeMessage(StoreTask::Load, loaded.error(), m_store.config()));
        return;
    }
    // A group that is only a first part is still loaded after the warning.
    if (loaded->isFirstPart())
        m_messages.show(QString::fromLatin1(kErrorCaption), firstPartMessage(*loaded), MsgIcon::Warning);
    // The dialog closes with Accepted, and the loaded group is kept in m_loaded.
    m_loaded = std::move(*loaded);
    accept();
}

void GroupBrowser::onDeleteClicked()
{
    const GroupRow* g = currentRowGroup();
    if (!m_store.isOpen() || !g)
        return;
    // The number is copied because refresh replaces the rows that g points into.
    const int gid = g->gid;
    const QString question = tr("序号为 %1 的一组测量记录将被删除，\r\n您确认吗？").arg(gid);
    if (!m_messages.askYesNo(tr("删除确认"), question))
        return;
    // The list is read again even when the delete failed, so the table shows what the store now
    // holds.
    if (const StoreError e = m_store.deleteGroup(gid); e.failed())
        showError(storeMessage(StoreTask::Delete, e, m_store.config()));
    const int row = groupTable->currentIndex().row();
    refresh(-1);
    if (m_model->rowCount() > 0)
        groupTable->selectRow(std::min(row, m_model->rowCount() - 1));
}

void GroupBrowser::onModifyClicked()
{
    const GroupRow* g = currentRowGroup();
    if (!m_store.isOpen() || !g)
        return;
    const int gid = g->gid;
    // The dialog writes the change itself. Here, Accepted only means there is something new to
    // list, and the edited group is selected again by its number.
    EditGroupDialog dlg(m_store, *g, m_messages, this);
    if (dlg.exec() == QDialog::Accepted)
        refresh(gid);
}

QList<int> GroupBrowser::selectedGroups() const
{
    QList<int> rows;
    for (const QModelIndex& i : groupTable->selectionModel()->selectedRows())
        rows.append(i.row());
    // With no selection, the current row alone is exported.
    if (rows.isEmpty() && groupTable->currentIndex().isValid())
        rows.append(groupTable->currentIndex().row());
    // The rows are put in table order whatever order they were picked in, so picking rows 4 and
    // then 1 gives the groups of rows 1 and 4.
    std::sort(rows.begin(), rows.end());
    QList<int> gids;
    for (int r : rows)
        gids.append(m_model->row(r).gid);
    return gids;
}

void GroupBrowser::exportSelectedToCsv()
{
    const QList<int> gids = selectedGroups();
    if (!m_store.isOpen() || gids.isEmpty())
        return;
    // A single group 17 suggests "group-17.csv"; more than one group suggests "groups.csv".
    const QString suggested = gids.size() == 1 ? QStringLiteral("group-%1.csv").arg(gids.first())
                                               : QStringLiteral("groups.csv");
    const QString file = askCsvFileName(m_messages, suggested);
    if (file.isEmpty())
        return;
    const CsvOutcome written = writeStoredGroupsCsv(m_store, gids, file);
    if (!written.ok()) {
        showError(csvMessage(written, file, m_store.config()));
        return;
    }
    QStringList numbers;
    for (int gid : gids)
        numbers.append(QString::number(gid));
    // The success message shows the path with the platform's native separators.
    m_messages.show(QString::fromLatin1(kErrorCaption),
                    tr("The groups %1 were written to \"%2\".").arg(numbers.join(QStringLiteral(", ")),
                                                                    QDir::toNativeSeparators(file)),
                    MsgIcon::Information);
}

void GroupBrowser::refresh(int keepGid)
{
    const StoreResult<QList<GroupRow>> rows = m_store.listGroups();
    if (!rows) {
        showError(storeMessage(StoreTask::List, rows.error(), m_store.config()));
        return;
    }
    m_model->setRows(*rows);
    // Every row whose number equals keepGid is selected. With -1, as after a delete, the caller
    // chooses the row itself.
    for (int r = 0; r < rows->size(); ++r) {
        if (rows->at(r).gid == keepGid)
            groupTable->selectRow(r);
    }
}

bool GroupBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == groupTable && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Ctrl+Delete on its own counts; with Shift or Alt added, the key goes on to the
        // table.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            onDeleteClicked();   // the same question as the button: no silent deletes
            // Returning true keeps the key from the table's own handling.
            return true;
        }
        // Enter on a row loads it, as a double-click does.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            loadGroup();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GroupBrowser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The columns are fitted after the dialog is shown, when the viewport has its real width.
    fitColumns();
}

void GroupBrowser::fitColumns()
{
    // The width used is at least 480 pixels, even for a narrower viewport.
    const int total = std::max(kMinColumnsWidth, groupTable->viewport()->width());
    int units = 0;
    for (int w : kDisplayWidths)
        units += w;
    for (int c = 0; c < GroupTableModel::ColumnCount; ++c)
        groupTable->horizontalHeader()->resizeSection(c, total * kDisplayWidths[c] / units);
}

} // namespace quorvel
