#pragma once
// The date-time editor of the save and modify dialogs: the date and time as
// the rest of the program shows them (the locale's order, a four-digit year),
// calendar popup, and a year typed with two digits is read from 1950 (50..99 -> 1950..1999,
// 00..49 -> 2000..2049). Tab leaves it in one step; Left and Right go from
// field to field.

#include <QDateTimeEdit>
#include <QRegularExpression>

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
    // text with the year that shown found in it replaced by year, read.
    QDateTime withYear(const QString& text, const QRegularExpressionMatch& shown, int year) const;
    bool typeAfterZeroYear(const QKeyEvent* key);

    QRegularExpression m_shownText;
};

} // namespace quorvel
