#pragma once
// The date-time editor of the save and modify dialogs: calendar popup, and a
// year typed with two digits is read from 1950 (50..99 -> 1950..1999,
// 00..49 -> 2000..2049). Tab leaves it in one step; Left and Right go from
// field to field.

#include <QDateTimeEdit>

class QKeyEvent;

namespace quorvel {

class GroupTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit GroupTimeEdit(QWidget* parent = nullptr);

    static int fullYear(int year);
    // The date-time shown, in whole seconds, with a two-digit year already read from 1950.
    QDateTime fullDateTime() const;

protected:
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void expandShortYear();
    // The text being typed, when its year has one or two digits, read with the full year.
    QDateTime typedShortYear() const;
    static QDateTime withYear(int year, const QString& rest);
    bool typeAfterZeroYear(const QKeyEvent* key);
};

} // namespace quorvel
