#pragma once
// The main window: every control of the workspace, the target of every
// click, and the listener of the link. The link's logic lives in
// LinkMachine, which reports its phase; the window sets its widgets from the
// command row's table (CommandRowStates).

#include "app/MainLayout.h"
#include "app/RunState.h"
#include "app/UnsavedReadingsGuard.h"
#include "link/LinkMachine.h"
#include "app/CommandRowStates.h"
#include "link/LinkListener.h"
#include "link/ui/PortDialog.h"
#include "platform/Messages.h"
#include "records/DatabaseConfig.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QToolButton;

namespace quorvel {

class BackgroundFileCheck;
class InspectionKeeper;
class ComPort;
class Messages;
class ReplyTimer;
class StatisticsWindow;
class UnsavedJournal;
class SwitchLedButton;
class ConnectingNotice;
class WorkspaceDisplay;

class MainWindow : public QWidget, public LinkListener {
    Q_OBJECT
public:
    // The link's reply timer is a QTimer of the window's own.
    MainWindow(RunState& state, ComPort& port, Messages& messages, PortProvider ports, QWidget* parent = nullptr);
    // Tests bring a reply timer they run out themselves.
    MainWindow(RunState& state, ComPort& port, ReplyTimer& replyTimer, Messages& messages, PortProvider ports,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    RunState& state() { return m_state; }
    LinkMachine& linkMachine() { return *m_link; }
    const MainWidgets& widgets() const { return m_w; }
    SwitchLedButton* button(Button b) const { return m_w.button(b); }
    QString statusText(int panel) const;
    // Panel 0: the connection; panel 1: the activity, or a notice until the next.
    void setStatusText(int panel, const QString& text);
    ConnectingNotice* connectingNotice() const { return m_connectingNotice; }

    // The journal that keeps the group's unsaved readings; the window says
    // when it cannot be written, hands it a stopped measurement's readings
    // for the disk, and at the end keeps or deletes it.
    void setJournal(UnsavedJournal* journal);
    // Closes as the close button would, but asks nothing: nobody is there to
    // answer (a signal). The unsaved readings stay in the journal for the
    // next start; an open link ends with its goodbye. The caller ends the
    // run's event loops, a modal box's too.
    void closeWithoutQuestion(const QString& why);
    // The session is ending: the journal goes to the disk now, and whatever
    // closes the window from now on asks nothing (a logout the user then
    // cancels leaves it so; the readings stay in the journal all the same).
    void sessionEnding();

    // Where SAVE and LOAD keep their groups (the default file until set).
    void setDatabase(const DatabaseConfig& db) { m_db = db; }
    // SAVE and LOAD then only show why, and open no database anywhere else
    // (the data folder could not be used).
    void setRecordsUnavailable(const QString& why) { m_recordsUnavailable = why; }
    // Once the window is up: SQLite's check of the records file runs on a
    // thread of its own, so that the first SAVE or LOAD finds it checked. Not
    // for a server, nor when SAVE and LOAD may open no database. Closing the
    // window stops it.
    void checkRecordsInBackground();
    const BackgroundFileCheck* recordsCheck() const { return m_recordsCheck.get(); }

    // A later start of the program asked for this window: restore it when
    // minimised, then raise and activate it. The devices that start named
    // come first in the port dialog from now on, also in one open right now.
    void activateFromSecondStart(const QStringList& ports = {});

    // The statistics window: made on first use, then shown and raised; it
    // follows the current group from then on.
    void showStatisticsWindow();
    StatisticsWindow* statisticsWindow() const { return m_statistics; }
    // Keeps the current inspection record (RunState::inspection) with the group.
    InspectionKeeper& inspectionKeeper() const { return *m_inspection; }

    // Handlers of the window's buttons.
    void onConnectClicked();
    void onStartClicked();
    void onFileClicked();
    void onPickFileClicked();

    // The transmit and receive lamps, driven by the port while it is open.
    void setReceiveLamp(bool lit);
    void setTransmitLamp(bool lit);

    // The picker button, as after the run's first finished download.
    void showFilesButton();

    // LinkListener: the phase sets the command row and the status bar; the
    // boxes an outcome asks for open once the link's handler has returned.
    void phaseChanged(LinkPhase phase) override;
    void retrying() override;
    void liveReading(float micrometres) override;
    void downloadFinished(const QStringList& notes) override;
    void failed(const LinkFailure& failure) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    MainWindow(RunState& state, ComPort& port, std::unique_ptr<ReplyTimer> ownTimer, ReplyTimer* replyTimer,
               Messages& messages, PortProvider ports, QWidget* parent);

    // The command row, the picker button and the status bar from the table.
    void applyCommandRow();
    void applyStatus();
    // The command whose dialog or question is open (none: nullopt).
    void setOpenCommand(std::optional<Button> command);
    // PRINT stays usable from now on.
    void unlockPrint();
    void showNoticeLater(const QString& caption, const QString& text, MsgIcon icon);

    void setUpWindow();
    void connectButtons();
    void initialise();
    void resetState();
    void shutDown();
    void centreOnScreen();
    void offerLaterPorts(const QStringList& devices);
    // What the port dialog offers: the devices of later starts, then the usual ports.
    QList<PortEntry> portsToOffer() const;

    // The one way a downloaded file or a stored group becomes the current
    // group: asks about readings that would be lost, then replaces. False
    // when the user kept the group.
    bool replaceGroup(const std::function<void()>& replace);
    void stopLiveMeasurement();
    void groupChanged(GroupChange change);
    void showGroupOrActivity();

    // The workspace display and the commands of the other layers.
    void onClearClicked();
    void onLimitClicked();
    void onSaveClicked();
    bool runSave();
    // True, after saying why, when SAVE and LOAD may not open the database.
    bool recordsUnavailable();
    void onLoadClicked();
    void onPrintClicked();
    void onExportCsvClicked();
    void addStatisticsAction();
    void statisticsLimitsChanged();
    void showInspectionNote();

    RunState& m_state;
    Messages& m_messages;
    PortProvider m_ports;
    QStringList m_laterPorts;   // named by later starts, the latest first
    QPointer<PortDialog> m_portDialog;   // while CONN's port dialog is open
    MainWidgets m_w;
    std::unique_ptr<ReplyTimer> m_ownReplyTimer;
    std::unique_ptr<LinkMachine> m_link;
    LinkPhase m_phase = LinkPhase::Closed;
    std::optional<Button> m_openCommand;
    bool m_printUnlocked = false;
    bool m_filesDownloaded = false;
    bool m_everConnected = false;   // panel 0 reads "not connected" once a link has ended
    ConnectingNotice* m_connectingNotice = nullptr;
    WorkspaceDisplay* m_display = nullptr;   // column, chart and statistics
    StatisticsWindow* m_statistics = nullptr;
    InspectionKeeper* m_inspection = nullptr;
    bool m_centred = false;
    DatabaseConfig m_db;
    QString m_recordsUnavailable;
    std::unique_ptr<BackgroundFileCheck> m_recordsCheck;
    UnsavedReadingsGuard m_unsaved;
    UnsavedJournal* m_journal = nullptr;
    bool m_closingWithoutQuestion = false;
    static constexpr int kActivityPanel = 1;
    QString m_activity;   // the running task's text in the activity panel
    int m_namedGroup = 0;   // the stored group the activity panel names, 0 for none
};

} // namespace quorvel
