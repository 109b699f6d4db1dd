#pragma once
// A push button with a lamp strip above its caption. Like the switch it
// stands in for, a mouse click turns its own lamp over once the click's
// handlers have returned; the program sets the lamp explicitly where it
// matters and the turn-over comes on top. An owner whose lamps tell a state
// switches the turn-over off and sets every lamp itself. A double click is
// one click: its second press neither clicks nor turns the lamp.

#include <QAbstractButton>

namespace quorvel {

class SwitchLedButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kLampWidth = 30;
    static constexpr int kLampHeight = 5;

    explicit SwitchLedButton(const QString& caption = QString(), QWidget* parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool lit);

    bool turnsOverOnClick() const { return m_turnsOver; }
    void setTurnsOverOnClick(bool on) { m_turnsOver = on; }

    // The hint is the tooltip.
    QString hint() const { return toolTip(); }
    void setHint(const QString& hint) { setToolTip(hint); }

    QSize sizeHint() const override { return {55, 28}; }

signals:
    // Told only; a double click has already acted once through clicked().
    void doubleClicked();
    void activeChanged(bool lit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void turnOver();
    QRect lampRect() const;

    bool m_active = false;
    bool m_turnsOver = true;
    bool m_inDoubleClick = false;
};

} // namespace quorvel
