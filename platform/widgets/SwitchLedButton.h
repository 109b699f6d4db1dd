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

    // The tooltip is the hint, followed by the name of the key that clicks
    // the button when it has one: "Save Current Data (Ctrl+S)".
    QString hint() const { return m_hint; }
    void setHint(const QString& hint);
    QString keyName() const { return m_keyName; }
    void setKeyName(const QString& key);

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
    void updateToolTip();

    bool m_active = false;
    bool m_turnsOver = true;
    bool m_inDoubleClick = false;
    QString m_hint;
    QString m_keyName;
};

} // namespace quorvel
