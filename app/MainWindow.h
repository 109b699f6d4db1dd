#pragma once
// The main window: every control of the workspace, the target of every
// click, and the link's view. The link's logic lives in LinkMachine; the
// window sets its widgets when the machine asks.

#include "app/MainLayout.h"
#include "app/RunState.h"
#include "app/UnsavedReadingsGuard.h"
#include "link/LinkMachine.h"
#include "link/LinkView.h"
#include "link/ui/PortDialog.h"
#include "records/DatabaseConfig.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QToolButton;

namespace quorvel {

class ComPort;
class Messages;
class StatisticsWindow;
class SwitchLedButton;
class ConnectingNotice;
class WorkspaceDisplay;

class MainWindow : public QWidget, public LinkView {
    Q_OBJECT
public:
    MainWindow(RunState& state, ComPort& port, Messages& messages, PortProvider ports, QWidget* parent = nullptr);
    ~MainWindow() override;

    RunState& state() { return m_state; }
    LinkMachine& linkMachine() { return *m_link; }
    const MainWidgets& widgets() const { return m_w; }
    SwitchLedButton* button(Button b) const { return m_w.button(b); }
    QString statusText(int panel) const;
    ConnectingNotice* connectingNotice() const { return m_connectingNotice; }

    // Where SAVE and LOAD keep their groups (the default file until set).
    void setDatabase(const DatabaseConfig& db) { m_db = db; }
    // SAVE and LOAD then only show why, and open no database anywhere else
    // (the data folder could not be used).
    void setRecordsUnavailable(const QString& why) { m_recordsUnavailable = why; }

    // A later start of the program asked for this window: restore it when
    // minimised, then raise and activate it. The devices that start named
    // come first in the port dialog from now on, also in one open right now.
    void activateFromSecondStart(const QStringList& ports = {});

    // The statistics window: made on first use, then shown and raised; it
    // follows the current group from then on.
    void showStatisticsWindow();
    StatisticsWindow* statisticsWindow() const { return m_statistics; }

    // Handlers of the window's buttons.
    void onConnectClicked();
    void onStartClicked();
    void onFileClicked();
    void onPickFileClicked();

    // The transmit and receive lamps, driven by the port while it is open.
    void setReceiveLamp(bool lit);
    void setTransmitLamp(bool lit);

    // LinkView
    void setButtonEnabled(Button b, bool enabled) override;
    void setButtonLamp(Button b, bool lit) override;
    void setButtonText(Button b, const QString& caption, const QString& hint) override;
    void setStatusText(int panel, const QString& text) override;
    void showFilesButton() override;
    void showConnectingNotice() override;
    void closeConnectingNotice() override;
    void setGroupSource(uint8_t source) override;
    int groupCount() const override;
    void liveReading(const Frame& frame) override;

signals:
    // The current group or the limits changed: after every redraw of the
    // group (a live reading, CLEAR, a load, a download, LIMIT) and after a save.
    void currentGroupChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUpWindow();
    void connectButtons();
    void initialise();
    void resetState();
    void shutDown();
    void centreOnScreen();
    void rememberPortNumber(const QString& portName);
    void offerLaterPorts(const QStringList& devices);
    // What the port dialog offers: the devices of later starts, then the usual ports.
    QList<PortEntry> portsToOffer() const;

    // The workspace display and the commands of the other layers.
    // A reading the gauge sent during a live measurement, in micrometres.
    void takeLiveReading(float micrometres);
    void showLatest();
    void showAll();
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

    RunState& m_state;
    Messages& m_messages;
    PortProvider m_ports;
    QStringList m_laterPorts;   // named by later starts, the latest first
    QPointer<PortDialog> m_portDialog;   // while CONN's port dialog is open
    MainWidgets m_w;
    std::unique_ptr<LinkMachine> m_link;
    ConnectingNotice* m_connectingNotice = nullptr;
    WorkspaceDisplay* m_display = nullptr;   // column, chart and statistics
    StatisticsWindow* m_statistics = nullptr;
    bool m_centred = false;
    DatabaseConfig m_db;
    QString m_recordsUnavailable;
    UnsavedReadingsGuard m_unsaved;
    int m_loadedGid = 0;   // the number LOAD last loaded; counts while currentGroup.source is 2
};

} // namespace quorvel
