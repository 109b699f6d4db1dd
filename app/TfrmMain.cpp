#include "app/TfrmMain.h"

#include "app/AppTexts.h"
#include "app/CurrentGroupCsv.h"
#include "app/MainShortcuts.h"
#include "link/LinkTexts.h"
#include "link/ui/TfrmComTest.h"
#include "link/ui/TfrmFiles.h"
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
#include <QCloseEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace quorvel {

namespace {
// The readings of a group a dialog filled become the current group's.
void takeReadings(TDataRec& cur, const TDataRec& filled)
{
    std::copy(filled.Data.begin() + 1, filled.Data.begin() + 1 + filled.Count, cur.Data.begin() + 1);
    cur.Count = filled.Count;
}
} // namespace

TfrmMain::TfrmMain(RunState& state, ComPort& port, Messages& messages, PortProvider ports, QWidget* parent)
    : QWidget(parent), m_state(state), m_messages(messages), m_ports(std::move(ports)),
      m_unsaved(m_state.CurData, messages, [this] { return runSave(); })
{
    setUpWindow();
    m_w = buildMainWidgets(this);
    // The statistics displays sit in window coordinates, under the buttons.
    m_display = new WorkspaceDisplay(m_state.CurData, m_state.Limits, m_w.LMDSimplePanel1, m_w.panData, this, this);
    connect(m_display, &WorkspaceDisplay::groupShown, this, &TfrmMain::currentGroupChanged);
    m_link = std::make_unique<LinkMachine>(m_state.Link, m_state.FileSlots, port, *this, messages);
    connectButtons();
    installMainShortcuts(this, m_w, *m_display);
    FormCreate();
    // The connecting notice lives for the run and is only ever hidden.
    m_frmComTest = new TfrmComTest(this);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::setUpWindow()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(layout::kClientWidth, layout::kClientHeight);
    setFont(fonts::windowDefault());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
}

void TfrmMain::connectButtons()
{
    // Every lamp tells a state (a running measurement, a live link, an open
    // dialog, marking on), so the window sets each one itself; a lamp that
    // turned over on the click would contradict the state whenever the click
    // changed nothing (Cancel, a failed connect, a busy link).
    for (SwitchLedButton* b : m_w.buttons)
        b->setTurnsOverOnClick(false);
    // A double click is one click: its second press would undo the first
    // (START, then STOP), so nothing is wired to doubleClicked.
    connect(button(Button::Comm), &QAbstractButton::clicked, this, &TfrmMain::btnCommClick);
    connect(button(Button::WaitData), &QAbstractButton::clicked, this, &TfrmMain::btnWaitDataClick);
    connect(button(Button::ReadFile), &QAbstractButton::clicked, this, &TfrmMain::btnReadFileClick);
    connect(m_w.btnFiles, &QToolButton::clicked, this, &TfrmMain::btnFilesClick);
    connect(button(Button::Clear), &QAbstractButton::clicked, this, &TfrmMain::btnClearClick);
    connect(button(Button::Limit), &QAbstractButton::clicked, this, &TfrmMain::btnLimitClick);
    connect(button(Button::Save), &QAbstractButton::clicked, this, &TfrmMain::btnSaveClick);
    connect(button(Button::Db), &QAbstractButton::clicked, this, &TfrmMain::btnDbClick);
    connect(button(Button::Print), &QAbstractButton::clicked, this, &TfrmMain::btnPrintClick);
    connect(addCurrentGroupCsvAction(this, button(Button::Save)), &QAction::triggered, this, &TfrmMain::exportCsvClick);
    addStatisticsAction();
}

void TfrmMain::addStatisticsAction()
{
    auto* action = new QAction(tr("Statistics\u2026"), this);
    action->setObjectName(QStringLiteral("actStatistics"));
    action->setShortcut(statisticsKey());
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    BarChart* chart = m_display->chart();
    chart->addAction(action);
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(action, &QAction::triggered, this, &TfrmMain::showStatisticsWindow);
}

// ---- start and end ---------------------------------------------------------

void TfrmMain::FormCreate()
{
    InitState();
    const QString gongsi = m_w.LMDLabel_gongsi->text();
    setWindowTitle(texts::kApplicationTitle + gongsi + m_w.LMDLabel_mingcheng->text());
    m_w.VrMatrix1->setText(texts::kWelcome + texts::kApplicationTitle + gongsi);
}

void TfrmMain::InitState()
{
    ResetData(m_state.CurData);
    m_state.Limits = TLimits{};
    // Slots at 0, index labels empty, statistics at 0, the chart bare.
    m_display->ClearDisplay();
    setStatusText(0, texts::kNoConnect);
}

void TfrmMain::FormClose()
{
    m_link->CloseLink();
    m_frmComTest->hide();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (!m_unsaved.mayDropGroup()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        centreOnScreen();
    }
}

void TfrmMain::centreOnScreen()
{
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QSize outer = frameGeometry().size();
    move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void TfrmMain::activateFromSecondStart()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

QString TfrmMain::statusText(int panel) const
{
    return panel >= 0 && panel < int(m_w.statusPanels.size()) ? m_w.statusPanels[size_t(panel)]->text() : QString();
}

// ---- the link's buttons ----------------------------------------------------

void TfrmMain::btnCommClick()
{
    SwitchLedButton* comm = button(Button::Comm);
    comm->setEnabled(false);
    if (m_state.Link.Connected) {
        m_link->StartDisconnect();
        return;
    }
    TfrmComset dialog(m_ports, m_messages, this);
    if (dialog.exec() != TfrmComset::kResultOk) {
        comm->setEnabled(true);
        return;
    }
    // A busy link would leave CONN dead; say so and let the user try again.
    if (!m_link->LinkIdle()) {
        comm->setEnabled(true);
        return;
    }
    rememberPortNumber(dialog.chosen().name);
    m_link->StartConnect(dialog.chosen().name, dialog.chosen().device);
}

void TfrmMain::rememberPortNumber(const QString& portName)
{
    static const QRegularExpression comN(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = comN.match(portName);
    m_state.Link.ComNumber = m.hasMatch() ? uint16_t(m.captured(1).toUInt()) : 0;
}

void TfrmMain::btnWaitDataClick()
{
    m_link->btnWaitDataClick();
}

void TfrmMain::btnReadFileClick()
{
    m_link->btnReadFileClick();
}

void TfrmMain::btnFilesClick()
{
    // The picker fills a copy, so that the current group stays as it is
    // until its unsaved readings may go.
    auto picked = std::make_unique<TDataRec>(m_state.CurData);
    TfrmFiles picker(m_state.FileSlots, *picked, this);
    if (picker.exec() != TfrmFiles::kResultOk || !m_unsaved.mayDropGroup())
        return;
    takeReadings(m_state.CurData, *picked);
    m_unsaved.readingsChanged();
    m_state.CurData.Source = 1;
    setButtonEnabled(Button::Print, true);
    showAll();
}

void TfrmMain::setReceiveLamp(bool lit)
{
    m_w.ApdStatusLight1->setLit(lit);
}

void TfrmMain::setTransmitLamp(bool lit)
{
    m_w.ApdStatusLight2->setLit(lit);
}

// ---- LinkView --------------------------------------------------------------

void TfrmMain::setButtonEnabled(Button b, bool enabled)
{
    button(b)->setEnabled(enabled);
    if (b == Button::Limit && m_statistics)
        m_statistics->setLimitsEditable(enabled);
}

void TfrmMain::setButtonLamp(Button b, bool lit)
{
    button(b)->setActive(lit);
}

void TfrmMain::setButtonText(Button b, const QString& caption, const QString& hint)
{
    button(b)->setText(caption);
    button(b)->setHint(hint);
}

void TfrmMain::setStatusText(int panel, const QString& text)
{
    if (panel >= 0 && panel < int(m_w.statusPanels.size()))
        m_w.statusPanels[size_t(panel)]->setText(text);
}

void TfrmMain::showFilesButton()
{
    m_w.btnFiles->show();
}

void TfrmMain::showConnectingNotice()
{
    m_frmComTest->showNotice();
}

void TfrmMain::closeConnectingNotice()
{
    m_frmComTest->hide();
}

void TfrmMain::setGroupSource(uint8_t source)
{
    m_state.CurData.Source = source;
}

int TfrmMain::groupCount() const
{
    return m_state.CurData.Count;
}

void TfrmMain::liveReading(const TFrameRec& frame)
{
    AddLiveReading(m_state.CurData, frame);
    m_unsaved.readingsChanged();
    showLatest();
}

// ---- the workspace display and the other commands ------------------------

void TfrmMain::showLatest()
{
    m_display->ShowLatest();
}

void TfrmMain::showAll()
{
    m_display->ShowAll();
}

void TfrmMain::btnClearClick()
{
    clearCommand(m_state.CurData, *m_display, m_messages,
                 [this](bool on) { button(Button::Clear)->setActive(on); });
    button(Button::Clear)->setActive(false);
}

void TfrmMain::btnLimitClick()
{
    limitCommand(this, m_state.Limits, *m_display, m_messages,
                 [this](bool on) { button(Button::Limit)->setActive(on); });
}

// SAVE: the lamp is lit while the save dialog is open; nothing is redrawn.
void TfrmMain::btnSaveClick()
{
    runSave();
}

bool TfrmMain::runSave()
{
    button(Button::Save)->setActive(true);
    const bool saved = runSaveDialog(this, m_state.CurData, m_db, m_messages);
    button(Button::Save)->setActive(false);
    if (saved) {
        m_unsaved.groupStored();
        emit currentGroupChanged();   // the group is empty now, with nothing redrawn
    }
    return saved;
}

// LOAD: the lamp is lit while the dialog is open; a loaded group enables PRINT.
void TfrmMain::btnDbClick()
{
    // The dialog loads into a copy: the current group stays as it is until
    // its unsaved readings may go.
    auto loadedGroup = std::make_unique<TDataRec>(m_state.CurData);
    button(Button::Db)->setActive(true);
    int gid = 0;
    const bool loaded = runDbDialog(this, *loadedGroup, m_db, m_messages, &gid);
    button(Button::Db)->setActive(false);
    if (!loaded || !m_unsaved.mayDropGroup())
        return;
    TDataRec& cur = m_state.CurData;
    takeReadings(cur, *loadedGroup);
    cur.Sensor = loadedGroup->Sensor;
    cur.Rem = loadedGroup->Rem;
    cur.Time = loadedGroup->Time;
    m_unsaved.groupStored();
    m_loadedGid = gid;
    m_state.CurData.Source = 2;
    setButtonEnabled(Button::Print, true);
    showAll();
}

void TfrmMain::btnPrintClick()
{
    printCurrentGroup(this, m_state.CurData, m_state.Limits, windowTitle());
}

void TfrmMain::showStatisticsWindow()
{
    if (!m_statistics) {
        m_statistics = new StatisticsWindow(m_state.CurData, m_state.Limits, this);
        m_statistics->setLimitsEditable(button(Button::Limit)->isEnabled());
        connect(this, &TfrmMain::currentGroupChanged, m_statistics, &StatisticsWindow::refresh);
        connect(m_statistics, &StatisticsWindow::limitsChanged, this, &TfrmMain::statisticsLimitsChanged);
    }
    m_statistics->refresh();
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
}

// The same redraw as after LIMIT: the lamp, then the column and the bars.
void TfrmMain::statisticsLimitsChanged()
{
    button(Button::Limit)->setActive(m_state.Limits.LimitOn);
    m_display->recolourAfterLimit();
}

void TfrmMain::exportCsvClick()
{
    exportCurrentGroupCsv(m_state.CurData, m_loadedGid, m_messages);
}

} // namespace quorvel
