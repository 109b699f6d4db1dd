// The status bar of the main window as laid out.

#include "app/MainLayout.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

TEST(MainLayout, theStatusBarHoldsThreePanelsOf150And500And20Pixels)
{
    QWidget window;
    // 800 by 514 is the main window's fixed size, so the panels get the same widths as in the real
    // window.
    window.resize(800, 514);
    buildMainWidgets(&window);
    // The panels sit edge to edge, at 0+150=150 and 150+500=650. The lamps start at 657, inside
    // the 20-pixel third panel.
    const std::pair<const char*, QRect> panels[] = {
        {"StatusPanel0", {0, 0, 150, 21}},
        {"StatusPanel1", {150, 0, 500, 21}},
        {"StatusPanel2", {650, 0, 20, 21}},
        {"StatusLamps", {657, 0, 54, 21}},
    };
    for (const auto& [name, rect] : panels) {
        const QWidget* panel = window.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->geometry(), rect) << name;
    }
}

} // namespace
