#include "app/MainWindow.h"

#include "app/AppTexts.h"
#include "app/CurrentGroupCsv.h"
#include "app/MainShortcuts.h"
#include "link/LinkTexts.h"
#include "link/ui/ConnectingNotice.h"
#include "link/ui/FilePicker.h"
#include "measure/ui/ClearCommand.h"
#include "measure/ui/LimitCommand.h"
#include "measure/ui/BarChart.h"
#include "measure/ui/StatisticsWindow.h"
#include "measure/ui/WorkspaceDisplay.h"
#include "records/ui/RecordsCommands.h"
#include "report/ui/PrintCurrentGroup.h"
#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/DotMatrixBanner.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/StatusLight.h"
#include "platform/widgets/SwitchLedButton.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace quorvel {

namespace {
// The readings of a group a dialog filled become the current group's.
void takeReadings(CurrentGroup& cur, const CurrentGroup& filled)
{
    std::copy(filled.readings.begin() + 1, filled.readings.begin() + 1 + filled.count, cur.readings.begin() + 1);
    cur.count = filled.count;
}
} // namespace

MainWindow::MainWindow(RunState& state, ComPort& port, Messages& messages, PortProvider ports, QWidget* parent)
    : QWidget(parent), m_state(state), m_messages(messages), m_ports(std::move(ports)),
      m_unsaved(m_state.currentGroup, messages, [this] { return runSave(); })
{
    setUpWindow();
    m_w = buildMainWidgets(this);
    // The statistics displays sit in window coordinates, under the buttons.
    m_display = new WorkspaceDisplay(m_state.currentGroup, m_state.limits, m_w.chartPanel, m_w.columnPanel, this, this);
    connect(m_display, &WorkspaceDisplay::groupShown, this, &MainWindow::currentGroupChanged);
    m_link = std::make_unique<LinkMachine>(m_state.link, m_state.storedFiles, port, *this, messages);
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
    const QString company = m_w.companyLabel->text();
    setWindowTitle(texts::kApplicationTitle + company + m_w.productLabel->text());
    m_w.banner->setText(texts::kWelcome + texts::kApplicationTitle + company);
}

void MainWindow::resetState()
{
    resetGroup(m_state.currentGroup);
    m_state.limits = Limits{};
    // Slots at 0, index labels empty, statistics at 0, the chart bare.
    m_display->clearDisplay();
    setStatusText(0, texts::kNoConnect);
}

void MainWindow::shutDown()
{
    m_link->closeLink();
    m_connectingNotice->hide();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_unsaved.mayDropGroup()) {
        event->ignore();
        return;
    }
    shutDown();
    event->accept();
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
    SwitchLedButton* comm = button(Button::Connect);
    comm->setEnabled(false);
    if (m_state.link.connected) {
        m_link->startDisconnect();
        return;
    }
    PortDialog dialog([this] { return portsToOffer(); }, m_messages, this);
    m_portDialog = &dialog;
    if (dialog.exec() != PortDialog::kResultOk) {
        comm->setEnabled(true);
        return;
    }
    // A busy link would leave CONN dead; say so and let the user try again.
    if (!m_link->isIdle()) {
        comm->setEnabled(true);
        return;
    }
    rememberPortNumber(dialog.chosen().name);
    m_link->startConnect(dialog.chosen().name, dialog.chosen().device);
}

void MainWindow::rememberPortNumber(const QString& portName)
{
    static const QRegularExpression comN(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = comN.match(portName);
    m_state.link.portNumber = m.hasMatch() ? uint16_t(m.captured(1).toUInt()) : 0;
}

void MainWindow::onStartClicked()
{
    m_link->onStartClicked();
}

void MainWindow::onFileClicked()
{
    m_link->onFileClicked();
}

void MainWindow::onPickFileClicked()
{
    // The picker fills a copy, so that the current group stays as it is
    // until its unsaved readings may go.
    auto picked = std::make_unique<CurrentGroup>(m_state.currentGroup);
    FilePicker picker(m_state.storedFiles, *picked, this);
    if (picker.exec() != FilePicker::kResultOk || !m_unsaved.mayDropGroup())
        return;
    takeReadings(m_state.currentGroup, *picked);
    m_unsaved.readingsChanged();
    m_state.currentGroup.source = 1;
    setButtonEnabled(Button::Print, true);
    showAll();
}

void MainWindow::setReceiveLamp(bool lit)
{
    m_w.receiveLight->setLit(lit);
}

void MainWindow::setTransmitLamp(bool lit)
{
    m_w.transmitLight->setLit(lit);
}

// ---- LinkView --------------------------------------------------------------

void MainWindow::setButtonEnabled(Button b, bool enabled)
{
    button(b)->setEnabled(enabled);
    if (b == Button::Limit && m_statistics)
        m_statistics->setLimitsEditable(enabled);
}

void MainWindow::setButtonLamp(Button b, bool lit)
{
    button(b)->setActive(lit);
}

void MainWindow::setButtonText(Button b, const QString& caption, const QString& hint)
{
    button(b)->setText(caption);
    button(b)->setHint(hint);
}

void MainWindow::setStatusText(int panel, const QString& text)
{
    if (panel >= 0 && panel < int(m_w.statusPanels.size()))
        m_w.statusPanels[size_t(panel)]->setText(text);
}

void MainWindow::showFilesButton()
{
    m_w.filesButton->show();
}

void MainWindow::showConnectingNotice()
{
    m_connectingNotice->showNotice();
}

void MainWindow::closeConnectingNotice()
{
    m_connectingNotice->hide();
}

void MainWindow::setGroupSource(uint8_t source)
{
    m_state.currentGroup.source = source;
}

int MainWindow::groupCount() const
{
    return m_state.currentGroup.count;
}

void MainWindow::liveReading(const Frame& frame)
{
    if (const auto value = readingOf(frame))
        takeLiveReading(*value);
    else
        showLatest();
}

void MainWindow::takeLiveReading(float micrometres)
{
    addLiveReading(m_state.currentGroup, micrometres);
    m_unsaved.readingsChanged();
    showLatest();
}

// ---- the workspace display and the other commands ------------------------

void MainWindow::showLatest()
{
    m_display->showLatest();
}

void MainWindow::showAll()
{
    m_display->showAll();
}

void MainWindow::onClearClicked()
{
    clearCommand(m_state.currentGroup, *m_display, m_messages,
                 [this](bool on) { button(Button::Clear)->setActive(on); });
    button(Button::Clear)->setActive(false);
}

void MainWindow::onLimitClicked()
{
    limitCommand(this, m_state.limits, *m_display, m_messages,
                 [this](bool on) { button(Button::Limit)->setActive(on); });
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
    button(Button::Save)->setActive(true);
    const bool saved = runSaveDialog(this, m_state.currentGroup, m_db, m_messages);
    button(Button::Save)->setActive(false);
    if (saved) {
        m_unsaved.groupStored();
        emit currentGroupChanged();   // the group is empty now, with nothing redrawn
    }
    return saved;
}

// LOAD: the lamp is lit while the dialog is open; a loaded group enables PRINT.
void MainWindow::onLoadClicked()
{
    // The dialog loads into a copy: the current group stays as it is until
    // its unsaved readings may go.
    if (recordsUnavailable())
        return;
    auto loadedGroup = std::make_unique<CurrentGroup>(m_state.currentGroup);
    button(Button::Load)->setActive(true);
    int gid = 0;
    const bool loaded = runGroupBrowser(this, *loadedGroup, m_db, m_messages, &gid);
    button(Button::Load)->setActive(false);
    if (!loaded || !m_unsaved.mayDropGroup())
        return;
    CurrentGroup& cur = m_state.currentGroup;
    takeReadings(cur, *loadedGroup);
    cur.probeType = loadedGroup->probeType;
    cur.comment = loadedGroup->comment;
    cur.time = loadedGroup->time;
    m_unsaved.groupStored();
    m_loadedGid = gid;
    m_state.currentGroup.source = 2;
    setButtonEnabled(Button::Print, true);
    showAll();
}

void MainWindow::onPrintClicked()
{
    printCurrentGroup(this, m_state.currentGroup, m_state.limits, windowTitle());
}

void MainWindow::showStatisticsWindow()
{
    if (!m_statistics) {
        m_statistics = new StatisticsWindow(m_state.currentGroup, m_state.limits, this);
        m_statistics->setLimitsEditable(button(Button::Limit)->isEnabled());
        connect(this, &MainWindow::currentGroupChanged, m_statistics, &StatisticsWindow::refresh);
        connect(m_statistics, &StatisticsWindow::limitsChanged, this, &MainWindow::statisticsLimitsChanged);
    }
    m_statistics->refresh();
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
}

// The same redraw as after LIMIT: the lamp, then the column and the bars.
void MainWindow::statisticsLimitsChanged()
{
    button(Button::Limit)->setActive(m_state.limits.markingOn);
    m_display->recolourAfterLimit();
}

void MainWindow::onExportCsvClicked()
{
    exportCurrentGroupCsv(m_state.currentGroup, m_loadedGid, m_messages);
}

} // namespace quorvel
