#include "app/MainLayout.h"

#include "app/FilesButtonPicture.h"
#include "platform/widgets/BevelPanel.h"
#include "platform/widgets/ClockDisplay.h"
#include "platform/widgets/DotMatrixBanner.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/StatusLight.h"
#include "platform/widgets/SwitchLedButton.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace quorvel {

namespace {

struct ButtonPlace {
    Button id;
    const char* name;
    int x;
    int width;
};

// The command row at y 408, 28 high, left to right. Captions, hints and
// enabled states come from the command row's table.
constexpr ButtonPlace kButtons[] = {
    {Button::Save, "saveCommandButton", 18, 55},   {Button::Load, "loadCommandButton", 79, 55},
    {Button::Print, "printCommandButton", 139, 55}, {Button::Limit, "limitCommandButton", 200, 55},
    {Button::Clear, "clearCommandButton", 261, 55}, {Button::Connect, "connectCommandButton", 322, 57},
    {Button::Start, "startCommandButton", 382, 55}, {Button::File, "fileCommandButton", 443, 55},
};

struct StatLabelPlace {
    const char* name;
    const char* caption;
    int x;
};

// The statistics captions at y 467; their displays (y 462) belong to the workspace display.
constexpr StatLabelPlace kStatLabels[] = {
    {"averageCaption", QT_TRANSLATE_NOOP("MainWindow", "Average:"), 15},
    {"stdDevCaption", QT_TRANSLATE_NOOP("MainWindow", "StdDev:"), 192},
    {"maximumCaption", QT_TRANSLATE_NOOP("MainWindow", "Maximum:"), 334},
    {"minimumCaption", QT_TRANSLATE_NOOP("MainWindow", "Mininum:"), 490},
    {"countCaption", QT_TRANSLATE_NOOP("MainWindow", "Number:"), 678},
};

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

void buildTopStrip(QWidget* window, MainWidgets& w)
{
    w.clockDisplay = new ClockDisplay(window);
    w.clockDisplay->setObjectName(QStringLiteral("clockDisplay"));
    w.clockDisplay->setGeometry(24, 17, 241, 32);

    w.banner = new DotMatrixBanner(window);
    w.banner->setObjectName(QStringLiteral("banner"));
    w.banner->setGeometry(265, 17, 282, 32);

    // Hidden carriers of the texts that follow the program name.
    w.companyLabel = makeLabel(window, "companyLabel", QStringLiteral(" "), 30, 51);
    w.companyLabel->hide();
    w.productLabel =
        makeLabel(window, "productLabel", QCoreApplication::translate("MainWindow", "For Coating Thickness Gauge "), 142, 51);
    w.productLabel->hide();
}

void buildDisplayArea(QWidget* window, MainWidgets& w)
{
    w.chartPanel = new BevelPanel(window);
    w.chartPanel->setObjectName(QStringLiteral("chartPanel"));
    w.chartPanel->setGeometry(10, 64, 543, 329);

    w.columnPanel = new BevelPanel(window);
    w.columnPanel->setObjectName(QStringLiteral("columnPanel"));
    w.columnPanel->setGeometry(568, 10, 225, 447);
}

void buildButtonRow(QWidget* window, MainWidgets& w)
{
    const CommandRow start = commandRow({});
    for (const ButtonPlace& place : kButtons) {
        const ButtonLook& look = start[place.id];
        auto* button = new SwitchLedButton(look.caption, window);
        button->setObjectName(QLatin1String(place.name));
        button->setGeometry(place.x, 408, place.width, 28);
        button->setHint(look.hint);
        button->setEnabled(look.enabled);
        w.buttons[size_t(place.id)] = button;
    }

    w.filesButton = new QToolButton(window);
    w.filesButton->setObjectName(QStringLiteral("filesButton"));
    w.filesButton->setGeometry(505, 409, 50, 26);
    w.filesButton->setAutoRaise(true);   // flat until the mouse is over it
    w.filesButton->setIcon(QIcon(filesButtonPicture()));
    w.filesButton->setIconSize(QSize(20, 20));
    w.filesButton->setToolTip(QCoreApplication::translate("MainWindow", "Display the file downloaded"));
    w.filesButton->setFocusPolicy(Qt::NoFocus);
    w.filesButton->hide();
}

void buildStatisticsRow(QWidget* window)
{
    for (const StatLabelPlace& place : kStatLabels) {
        QLabel* label = makeLabel(window, place.name, QCoreApplication::translate("MainWindow", place.caption), place.x, 467);
        label->setFont(fonts::smallSans());
        label->adjustSize();
    }
}

QLabel* makeStatusPanel(QWidget* bar, int x, int width)
{
    auto* panel = new QLabel(bar);
    panel->setGeometry(x, 0, width, layout::kStatusBarHeight);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel->setFont(fonts::smallSans());
    return panel;
}

void buildStatusBar(QWidget* window, MainWidgets& w)
{
    w.statusBar = new QWidget(window);
    w.statusBar->setObjectName(QStringLiteral("StatusBar"));
    w.statusBar->setGeometry(0, layout::kClientHeight - layout::kStatusBarHeight, layout::kClientWidth,
                             layout::kStatusBarHeight);
    w.statusPanels[0] = makeStatusPanel(w.statusBar, 0, 150);
    w.statusPanels[0]->setObjectName(QStringLiteral("StatusPanel0"));
    w.statusPanels[1] = makeStatusPanel(w.statusBar, 150, 500);
    w.statusPanels[1]->setObjectName(QStringLiteral("StatusPanel1"));
    // The lamps' container is wider than their panel and reaches past it.
    QLabel* lampPanel = makeStatusPanel(w.statusBar, 650, 20);
    lampPanel->setObjectName(QStringLiteral("StatusPanel2"));

    auto* lamps = new QWidget(w.statusBar);
    lamps->setObjectName(QStringLiteral("StatusLamps"));
    lamps->setGeometry(657, 0, 54, layout::kStatusBarHeight);
    w.receiveLight = new StatusLight(lamps);
    w.receiveLight->setObjectName(QStringLiteral("receiveLight"));
    w.receiveLight->move(12, 6);
    w.receiveLight->setToolTip(QCoreApplication::translate("MainWindow", "Receive"));
    w.transmitLight = new StatusLight(lamps);
    w.transmitLight->setObjectName(QStringLiteral("transmitLight"));
    w.transmitLight->move(32, 6);
    w.transmitLight->setToolTip(QCoreApplication::translate("MainWindow", "Transmit"));
}

} // namespace

MainWidgets buildMainWidgets(QWidget* window)
{
    MainWidgets w;
    buildTopStrip(window, w);
    buildDisplayArea(window, w);
    buildButtonRow(window, w);
    buildStatisticsRow(window);
    buildStatusBar(window, w);
    return w;
}

} // namespace quorvel
