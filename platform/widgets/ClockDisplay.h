#pragma once
// The date and the time, lime on black, updating itself every second.

#include <QDateTime>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quorvel {

class ClockDisplay : public QWidget {
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;

    explicit ClockDisplay(QWidget* parent = nullptr);

    // What is shown now: the date and the time as everywhere in the program.
    QString text() const;
    // The font text is painted in: the display's own, smaller where it would not fit.
    QFont fontFor(const QString& text) const;
    // The black field's distance from each side, with a blank for the text.
    static constexpr int kInset = 5;
    // Replaces the clock the display reads, for tests.
    void setNow(Now now);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Now m_now;
    QTimer m_timer;
};

} // namespace quorvel
