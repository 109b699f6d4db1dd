#pragma once
// The controls of the main window at their fixed client positions. The
// window wires them; this only puts them in place with their start looks.

#include "app/CommandRowStates.h"

#include <QString>
#include <array>

class QLabel;
class QToolButton;
class QWidget;

namespace quorvel {

class BevelPanel;
class ClockDisplay;
class DotMatrixBanner;
class StatusLight;
class SwitchLedButton;

struct MainWidgets {
    ClockDisplay* clockDisplay = nullptr;
    DotMatrixBanner* banner = nullptr;
    QLabel* companyLabel = nullptr;
    QLabel* productLabel = nullptr;
    BevelPanel* chartPanel = nullptr;    // the chart goes in here
    BevelPanel* columnPanel = nullptr;   // the reading column goes in here
    // By Button: SAVE, LOAD, PRINT, LIMIT, CLEAR, CONN, START, FILE.
    std::array<SwitchLedButton*, kCommandButtons> buttons{};
    QToolButton* filesButton = nullptr;
    QWidget* statusBar = nullptr;
    std::array<QLabel*, 2> statusPanels{};   // panel 0 and panel 1
    StatusLight* receiveLight = nullptr;
    StatusLight* transmitLight = nullptr;

    SwitchLedButton* button(Button b) const { return buttons[size_t(b)]; }
};

namespace layout {
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 514;
constexpr int kStatusBarHeight = 21;
} // namespace layout

// Builds every control as a child of window.
MainWidgets buildMainWidgets(QWidget* window);

} // namespace quorvel
