#include "app/MainWindow.h"

#include "app/AppTexts.h"
#include "app/CurrentGroupCsv.h"
#include "app/InspectionKeeper.h"
#include "app/MainShortcuts.h"
#include "link/LinkNotices.h"
#include "link/LinkTexts.h"
#include "link/QtReplyTimer.h"
#include "link/ui/ConnectingNotice.h"
#include "link/ui/FilePicker.h"
#include "measure/ui/ClearCommand.h"
#include "measure/ui/InspectionPanel.h"
#include "measure/ui/LimitCommand.h"
#include "measure/ui/BarChart.h"
#include "measure/ui/StatisticsWindow.h"
#include "measure/ui/WorkspaceDisplay.h"
#include "measure/journal/UnsavedJournal.h"
#include "records/BackgroundFileCheck.h"
#include "records/ui/RecordsCommands.h"
#include "report/ui/PrintCurrentGroup.h"
#include "platform/DateTimeText.h"
#include "platform/LogCategories.h"
#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/DotMatrixBanner.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/StatusLight.h"
#include "platform/widgets/SwitchLedButton.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace quorvel {

MainWindow::MainWindow(RunState& state, ComPort& port, Messages& messages, PortProvider ports, QWidget* parent)
    : MainWindow(state, port, std::make_unique<QtReplyTimer>(), nullptr, messages, std::move(ports), parent)
{
}

MainWindow::MainWindow(RunState& state, ComPort& port, ReplyTimer& replyTimer, Messages& messages, PortProvider ports,
                       QWidget* parent)
    : MainWindow(state, port, nullptr, &replyTimer, messages, std::move(ports), parent)
{
}

MainWindow::MainWindow(RunState& state, ComPort& port, std::unique_ptr<ReplyTimer> ownTimer, ReplyTimer* replyTimer,
                       Messages& messages, PortProvider ports, QWidget* parent)
    : QWidget(parent), m_state(state), m_messages(messages), m_ports(std::move(ports)),
      m_unsaved(m_state.currentGroup, m_state.storedFiles, messages, [this] { return runSave(); },
                [this] { stopLiveMeasurement(); }, [this] { return m_link->phase() == LinkPhase::Measuring; })
{
    setUpWindow();
    m_w = buildMainWidgets(this);
    // The statistics displays sit in window coordinates, under the buttons.
    m_display = new WorkspaceDisplay(m_state.currentGroup, m_state.limits, m_w.chartPanel, m_w.columnPanel, this, this);
    connect(&m_state.currentGroup, &CurrentGroup::changed, this, &MainWindow::groupChanged);
    m_inspection = new InspectionKeeper(m_state.currentGroup, m_state.inspection, m_messages,
                                        [this]() -> std::optional<DatabaseConfig> {
                                            if (!m_recordsUnavailable.isEmpty())
                                                return std::nullopt;
                                            return m_db;
                                        },
                                        this);
    connect(m_inspection, &InspectionKeeper::noteChanged, this, &MainWindow::showInspectionNote);
    m_ownReplyTimer = std::move(ownTimer);
    m_link = std::make_unique<LinkMachine>(m_state.link, m_state.storedFiles, port,
                                           replyTimer ? *replyTimer : *m_ownReplyTimer, *this);
    connectButtons();
    installMainShortcuts(this, m_w, *m_display);
    initialise();
    // The connecting notice lives for the run and is only ever hidden.
    m_connectingNotice = new ConnectingNotice(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::setUpWindow()
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(layout::kClientWidth, layout::kClientHeight);
    setFont(fonts::windowDefault());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
}

void MainWindow::connectButtons()
{
    // Every lamp tells a state (a running measurement, a live link, an open
    // dialog, marking on), so the window sets each one itself; a lamp that
    // turned over on the click would contradict the state whenever the click
    // changed nothing (Cancel, a failed connect, a busy link).
    for (SwitchLedButton* b : m_w.buttons)
        b->setTurnsOverOnClick(false);
    // A double click is one click: its second press would undo the first
    // (START, then STOP), so nothing is wired to doubleClicked.
    connect(button(Button::Connect), &QAbstractButton::clicked, this, &MainWindow::onConnectClicked);
    connect(button(Button::Start), &QAbstractButton::clicked, this, &MainWindow::onStartClicked);
    connect(button(Button::File), &QAbstractButton::clicked, this, &MainWindow::onFileClicked);
    connect(m_w.filesButton, &QToolButton::clicked, this, &MainWindow::onPickFileClicked);
    connect(button(Button::Clear), &QAbstractButton::clicked, this, &MainWindow::onClearClicked);
    connect(button(Button::Limit), &QAbstractButton::clicked, this, &MainWindow::onLimitClicked);
    connect(button(Button::Save), &QAbstractButton::clicked, this, &MainWindow::onSaveClicked);
    connect(button(Button::Load), &QAbstractButton::clicked, this, &MainWindow::onLoadClicked);
    connect(button(Button::Print), &QAbstractButton::clicked, this, &MainWindow::onPrintClicked);
    connect(addCurrentGroupCsvAction(this, button(Button::Save)), &QAction::triggered, this, &MainWindow::onExportCsvClicked);
    addStatisticsAction();
}

void MainWindow::addStatisticsAction()
{
    auto* action = new QAction(tr("Statistics\u2026"), this);
    action->setObjectName(QStringLiteral("statisticsAction"));
    action->setShortcut(statisticsKey());
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    BarChart* chart = m_display->chart();
    chart->addAction(action);
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(action, &QAction::triggered, this, &MainWindow::showStatisticsWindow);
}

// ---- start and end ---------------------------------------------------------

void MainWindow::initialise()
{
    resetState();
    applyCommandRow();
    const QString company = m_w.companyLabel->text();
    setWindowTitle(texts::kApplicationTitle + company + m_w.productLabel->text());
    m_w.banner->setText(texts::kWelcome + texts::kApplicationTitle + company);
}

void MainWindow::resetState()
{
    m_state.limits = Limits{};
    // Slots at 0, index labels empty, statistics at 0, the chart bare: the
    // display follows the group.
    m_state.currentGroup.clear();
    setStatusText(0, texts::kNoConnect);
}

void MainWindow::shutDown()
{
    m_link->closeLink();
    m_connectingNotice->hide();
    m_recordsCheck.reset();
}

void MainWindow::checkRecordsInBackground()
{
    if (m_db.isPostgres() || !m_recordsUnavailable.isEmpty())
        return;
    m_recordsCheck = std::make_unique<BackgroundFileCheck>(m_db.resolvedFile());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closingWithoutQuestion) {
        if (m_journal)
            m_journal->keepForNextStart();
        m_inspection->closing(true);
    } else {
        if (!m_unsaved.mayDropGroup()) {
            event->ignore();
            return;
        }
        m_inspection->closing(false);
        if (m_journal)
            m_journal->discard();   // saved, discarded, or nothing to keep
    }
    shutDown();
    event->accept();
}

void MainWindow::setJournal(UnsavedJournal* journal)
{
    m_journal = journal;
    connect(journal, &UnsavedJournal::writeFailed, this, [this](const QString& path, const QString& why) {
        // The reason first: a long path is cut off at the panel's end.
        setStatusText(kActivityPanel, tr("Unsaved readings are not kept safe: %1 (journal %2).")
                                          .arg(why, QDir::toNativeSeparators(path)));
    });
}

void MainWindow::closeWithoutQuestion(const QString& why)
{
    qCDebug(lcApp) << "closing without a question:" << why;
    m_closingWithoutQuestion = true;
    close();
}

void MainWindow::sessionEnding()
{
    qCDebug(lcApp) << "the session is ending: no more questions";
    m_closingWithoutQuestion = true;
    if (m_journal)
        m_journal->syncNow();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        centreOnScreen();
    }
}

void MainWindow::centreOnScreen()
{
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void MainWindow::activateFromSecondStart(const QStringList& ports)
{
    offerLaterPorts(ports);
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // A dialog still waiting for an answer (the port dialog, say) must not end
    // up behind the window it belongs to.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
}

void MainWindow::offerLaterPorts(const QStringList& devices)
{
    QStringList later = devices;
    later.removeAll(QString());
    if (later.isEmpty())
        return;
    later.removeDuplicates();
    for (const QString& device : std::as_const(m_laterPorts))
        if (!later.contains(device))
            later.append(device);
    m_laterPorts = later;
    if (m_portDialog)
        m_portDialog->fillPortList();
}

QList<PortEntry> MainWindow::portsToOffer() const
{
    QList<PortEntry> offered;
    for (const QString& device : m_laterPorts)
        offered.append({portDisplayName(device), device});
    const QList<PortEntry> usual = m_ports ? m_ports() : QList<PortEntry>{};
    for (const PortEntry& port : usual)
        if (!m_laterPorts.contains(port.device))
            offered.append(port);
    return offered;
}

QString MainWindow::statusText(int panel) const
{
    return panel >= 0 && panel < int(m_w.statusPanels.size()) ? m_w.statusPanels[size_t(panel)]->text() : QString();
}

// ---- the link's buttons ----------------------------------------------------

void MainWindow::onConnectClicked()
{
    if (m_state.link.connected) {
        m_link->startDisconnect();
        return;
    }
    PortDialog dialog([this] { return portsToOffer(); }, m_messages, this);
    m_portDialog = &dialog;
    setOpenCommand(Button::Connect);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    setOpenCommand(std::nullopt);
    if (chosen)
        m_link->startConnect(dialog.chosen().name, dialog.chosen().device);
}

void MainWindow::onStartClicked()
{
    m_link->startOrStopMeasurement();
}

void MainWindow::onFileClicked()
{
    m_link->startDownload();
}

void MainWindow::onPickFileClicked()
{
    // The picker only chooses; the group stays as it is until its unsaved
    // readings may go.
    FilePicker picker(m_state.storedFiles, this);
    if (picker.exec() != QDialog::Accepted)
        return;
    const int slot = picker.pickedSlot();
    const std::vector<float>& readings = picker.pickedReadings();
    replaceGroup([&] { m_state.currentGroup.replaceWithFile(slot, readings); });
}

bool MainWindow::replaceGroup(const std::function<void()>& replace)
{
    if (!m_unsaved.mayReplaceGroup())
        return false;
    replace();   // a replaced group makes PRINT usable
    return true;
}

void MainWindow::stopLiveMeasurement()
{
    if (m_link->phase() == LinkPhase::Measuring)
        m_link->startOrStopMeasurement();
}

void MainWindow::setReceiveLamp(bool lit)
{
    m_w.receiveLight->setLit(lit);
}

void MainWindow::setTransmitLamp(bool lit)
{
    m_w.transmitLight->setLit(lit);
}

// ---- the command row -------------------------------------------------------

void MainWindow::applyCommandRow()
{
    CommandRowInput in;
    in.phase = m_phase;
    in.openCommand = m_openCommand;
    in.markingOn = m_state.limits.markingOn;
    in.printUnlocked = m_printUnlocked;
    in.filesDownloaded = m_filesDownloaded;
    const CommandRow row = commandRow(in);
    for (size_t i = 0; i < kCommandButtons; ++i) {
        const ButtonLook& look = row.buttons[i];
        SwitchLedButton* b = m_w.buttons[i];
        b->setEnabled(look.enabled);
        b->setActive(look.lamp);
        b->setText(look.caption);
        b->setHint(look.hint);
    }
    m_w.filesButton->setVisible(row.filesButtonVisible);
    if (m_statistics)
        m_statistics->setLimitsEditable(row[Button::Limit].enabled);
}

void MainWindow::applyStatus()
{
    setStatusText(0, connectionText(m_phase, m_everConnected, m_state.link.portName));
    setStatusText(1, activityText(m_phase));   // none: the panel names the group on screen
}

void MainWindow::setOpenCommand(std::optional<Button> command)
{
    m_openCommand = command;
    applyCommandRow();
}

void MainWindow::unlockPrint()
{
    m_printUnlocked = true;
    applyCommandRow();
}

void MainWindow::setStatusText(int panel, const QString& text)
{
    if (panel == kActivityPanel) {
        m_activity = text;
        if (text.isEmpty()) {
            showGroupOrActivity();   // no task: the panel names the group on screen
            return;
        }
    }
    if (panel >= 0 && panel < int(m_w.statusPanels.size())) {
        m_w.statusPanels[size_t(panel)]->setText(text);
        m_w.statusPanels[size_t(panel)]->setToolTip(text);   // the whole text where the panel cuts it off
    }
}

void MainWindow::showGroupOrActivity()
{
    if (!m_activity.isEmpty())
        return;   // a running task's text stays until the task ends
    const CurrentGroup& group = m_state.currentGroup;
    m_namedGroup = group.storedGroupNumber();
    m_w.statusPanels[size_t(kActivityPanel)]->setText(
        m_namedGroup > 0 ? tr("Group %1 of %2").arg(m_namedGroup).arg(dateTimeText(group.time())) : QString());
}

void MainWindow::groupChanged(GroupChange change)
{
    if (change == GroupChange::Replaced && !m_printUnlocked)
        unlockPrint();
    // Live readings touch the panel only while it may still name the group they ended.
    const bool live = change == GroupChange::Appended || change == GroupChange::LastOverwritten;
    if (live && m_namedGroup == 0)
        return;
    showGroupOrActivity();
}

void MainWindow::showFilesButton()
{
    m_filesDownloaded = true;
    applyCommandRow();
}

// ---- LinkListener ------------------------------------------------------------

void MainWindow::phaseChanged(LinkPhase phase)
{
    const LinkPhase before = m_phase;
    m_phase = phase;
    if (phase != LinkPhase::Closed && phase != LinkPhase::Connecting)
        m_everConnected = true;
    // The end of a measurement with readings makes them printable, and puts
    // them on the disk.
    if (before == LinkPhase::Measuring && m_state.currentGroup.count() > 0)
        m_printUnlocked = true;
    if (before == LinkPhase::Measuring && m_journal)
        m_journal->syncSoon();
    if (m_connectingNotice) {
        if (phase == LinkPhase::Connecting)
            m_connectingNotice->showNotice();
        else
            m_connectingNotice->hide();
    }
    applyCommandRow();
    applyStatus();
}

void MainWindow::retrying()
{
    setStatusText(1, texts::kRetrying);
}

void MainWindow::liveReading(float micrometres)
{
    m_state.currentGroup.appendLive(micrometres);   // the displays follow the group
}

void MainWindow::downloadFinished(const QStringList& notes)
{
    showFilesButton();
    const LinkNotice notice = downloadFinishedNotice(notes);
    showNoticeLater(notice.caption, notice.text, notice.icon);
}

void MainWindow::failed(const LinkFailure& failure)
{
    if (const auto notice = failureNotice(failure))
        showNoticeLater(notice->caption, notice->text, notice->icon);
}

// The link reports from inside its packet, timer and port handlers; a modal
// box there would run the event loop with the link in the middle of a step.
void MainWindow::showNoticeLater(const QString& caption, const QString& text, MsgIcon icon)
{
    QTimer::singleShot(0, this, [this, caption, text, icon] { m_messages.show(caption, text, icon); });
}

// ---- the workspace display and the other commands ------------------------

void MainWindow::onClearClicked()
{
    clearCommand(m_state.currentGroup, m_messages,
                 [this](bool on) { setOpenCommand(on ? std::optional(Button::Clear) : std::nullopt); });
    setOpenCommand(std::nullopt);
}

void MainWindow::onLimitClicked()
{
    limitCommand(this, m_state.limits, *m_display, m_messages,
                 [this](bool) { applyCommandRow(); });   // the lamp shows whether marking is on
    if (m_statistics)
        m_statistics->refresh();
}

bool MainWindow::recordsUnavailable()
{
    if (m_recordsUnavailable.isEmpty())
        return false;
    m_messages.show(QString::fromLatin1(kErrorCaption), m_recordsUnavailable, MsgIcon::Error);
    return true;
}

// SAVE: the lamp is lit while the save dialog is open; nothing is redrawn.
void MainWindow::onSaveClicked()
{
    runSave();
}

bool MainWindow::runSave()
{
    if (recordsUnavailable())
        return false;
    CurrentGroup& group = m_state.currentGroup;
    if (group.isJustSaved()) {
        // Saving it again would only store a copy.
        m_messages.show(QString::fromLatin1(kErrorCaption),
                        tr("These readings are already stored as group %1.").arg(group.storedGroupNumber()),
                        MsgIcon::Information);
        return true;
    }
    setOpenCommand(Button::Save);
    SavedGroup saved;
    const bool closed = runSaveDialog(this, group, m_db, m_messages, &saved, m_inspection->toSave());
    setOpenCommand(std::nullopt);
    if (saved.number > 0) {
        qCDebug(lcApp) << "group saved as" << saved.number << "with" << group.count() << "readings";
        m_inspection->saved(saved.number);   // its record went with it
        group.markStored(saved.number, saved.time, saved.probeType, saved.comment);
    }
    return closed;
}

// LOAD: the lamp is lit while the dialog is open; a loaded group enables PRINT.
void MainWindow::onLoadClicked()
{
    // The dialog only reads: the current group stays as it is until its
    // unsaved readings may go.
    if (recordsUnavailable())
        return;
    setOpenCommand(Button::Load);
    LoadedGroup loaded;
    const bool read = runGroupBrowser(this, m_db, m_messages, &loaded);
    setOpenCommand(std::nullopt);
    const auto replace = [&] {
        m_state.currentGroup.replaceWithStored(loaded.gid, loaded.readings, loaded.time, loaded.comment,
                                               loaded.probeType, loaded.storedCount);
    };
    if (read && replaceGroup(replace)) {
        qCDebug(lcApp) << "group" << loaded.gid << "loaded with" << loaded.readings.size() << "readings";
        m_inspection->loaded(loaded.gid, loaded.inspection);   // none: an empty record
    }
}

void MainWindow::onPrintClicked()
{
    printCurrentGroup(this, m_state.currentGroup, m_state.limits, windowTitle(), m_state.inspection.record());
}

void MainWindow::showStatisticsWindow()
{
    if (!m_statistics) {
        m_statistics = new StatisticsWindow(m_state.currentGroup, m_state.limits, m_state.inspection, this);
        m_statistics->setLimitsEditable(button(Button::Limit)->isEnabled());
        connect(m_statistics, &StatisticsWindow::limitsChanged, this, &MainWindow::statisticsLimitsChanged);
        // Written once the edit's own handling is over: a failure's box may not
        // open from inside a field's focus change.
        connect(m_statistics->inspectionPanel(), &InspectionPanel::recordFinished, m_inspection,
                &InspectionKeeper::editFinished, Qt::QueuedConnection);
        showInspectionNote();
    }
    m_statistics->refresh();
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
}

// The same redraw as after LIMIT: the lamp, then the column and the bars.
void MainWindow::statisticsLimitsChanged()
{
    applyCommandRow();   // LIMIT's lamp shows whether marking is on
    m_display->recolourAfterLimit();
}

void MainWindow::showInspectionNote()
{
    if (m_statistics)
        m_statistics->inspectionPanel()->setRecordNote(m_inspection->note());
}

void MainWindow::onExportCsvClicked()
{
    exportCurrentGroupCsv(m_state.currentGroup, m_state.inspection.record(), m_messages);
}

} // namespace quorvel
