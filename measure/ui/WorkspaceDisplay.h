#pragma once
// The reading column, the bar chart and the statistics row of the main
// window, filled from the current group and coloured by the limits.

#include "measure/CurrentGroup.h"
#include "measure/Limits.h"
#include <QColor>
#include <QObject>
#include <array>
#include <cstdint>

class QLabel;
class QWidget;

namespace quorvel {

class ArrowButton;
class BarChart;
class BevelFrame;
class NumericDisplay;
class SevenSegmentDisplay;

class WorkspaceDisplay : public QObject {
    Q_OBJECT
public:
    static inline const QColor kLime{0x00, 0xFF, 0x00};
    static inline const QColor kRed{0xFF, 0x00, 0x00};

    // Builds the bar chart inside chartPanel, the column inside columnPanel and the
    // five statistics displays inside statsParent, in their places. From then
    // on every change of the group redraws what it touched.
    WorkspaceDisplay(const CurrentGroup& currentGroup, const Limits& limits, QWidget* chartPanel,
                     QWidget* columnPanel, QWidget* statsParent, QObject* parent = nullptr);

    void clearDisplay();
    void showAll();
    void showLatest();
    void showColumn(uint16_t n);
    void colourBar(int i);
    void scrollDown();
    void scrollUp();
    // The LIMIT command's redraw once its dialog has closed.
    void recolourAfterLimit();

    void onUpArrowClicked() { scrollUp(); }
    void onDownArrowClicked() { scrollDown(); }
    void onUpArrowPressed();
    void onUpArrowReleased();
    void onDownArrowPressed();
    void onDownArrowReleased();

    BarChart* chart() const { return m_chart; }
    // The reading (counted from 1) in the column's top slot; 0 while the group is empty.
    int top() const { return m_top; }

    // Slot 1 is seg1 at the bottom, slot 10 is seg10 at the top.
    SevenSegmentDisplay* slot(int index) const { return m_slots[size_t(index)]; }

private:
    void buildColumn(QWidget* columnPanel);
    void buildStatistics(QWidget* statsParent);
    void showStatistics();
    void colourNewBar(int pointIndex);
    QColor barColour(float reading) const;
    void groupChanged(GroupChange change);

    const CurrentGroup& m_data;
    int m_top = 0;
    const Limits& m_limits;
    BarChart* m_chart = nullptr;
    std::array<SevenSegmentDisplay*, 11> m_slots{};   // SegSlots, indexed from 1
    BevelFrame* m_border = nullptr;
    QLabel* m_maxLabel = nullptr;
    QLabel* m_minLabel = nullptr;
    ArrowButton* m_arrowUp = nullptr;
    ArrowButton* m_arrowDown = nullptr;
    NumericDisplay* m_average = nullptr;
    NumericDisplay* m_sdev = nullptr;
    NumericDisplay* m_max = nullptr;
    NumericDisplay* m_min = nullptr;
    NumericDisplay* m_counter = nullptr;
};

} // namespace quorvel
