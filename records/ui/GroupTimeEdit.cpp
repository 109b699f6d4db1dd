#include "records/ui/GroupTimeEdit.h"

#include "platform/DateTimeText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace quorvel {

namespace {

// A quoted part of a format as it shows: without its quotes; two quotes in a
// row, alone or joining two quoted parts, show one.
QString literalOf(const QString& part, bool afterQuoted)
{
    QString inner = part.mid(1);
    if (inner.endsWith(QLatin1Char('\'')))
        inner.chop(1);
    if (afterQuoted || part == QStringLiteral("''"))
        inner.prepend(QLatin1Char('\''));
    return inner;
}

// The shown text as the display format lays it out, the year its one capture:
// a field matches what it shows, a literal itself.
QRegularExpression shownTextPattern(const QString& format)
{
    QString pattern = QStringLiteral("^");
    bool year = false, quoted = false;
    for (const QString& part : formatParts(format)) {
        const bool isQuoted = part.startsWith(QLatin1Char('\''));
        if (isQuoted) {
            pattern += QRegularExpression::escape(literalOf(part, quoted));
        } else if (part.startsWith(QLatin1Char('y')) && !year) {
            pattern += QStringLiteral("(\\d{1,4})");
            year = true;
        } else if (part[0].isLetter()) {
            pattern += QStringLiteral(".+?");
        } else {
            pattern += QRegularExpression::escape(part);
        }
        quoted = isQuoted;
    }
    return QRegularExpression(pattern + QLatin1Char('$'));
}

// Keys that go on editing the year section; every other key ends it.
bool keepsEditingTheYear(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Backspace: case Qt::Key_Delete:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
        return true;
    default:
        return key->text().size() == 1 && key->text()[0].isDigit();
    }
}
} // namespace

GroupTimeEdit::GroupTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    setCalendarPopup(true);
    // As every date-time of the program reads: the locale's order, four-digit year.
    setDisplayFormat(dateTimeFormat(locale()));
    m_shownText = shownTextPattern(displayFormat());
    // Years below 100 are let through so that a two-digit year can be read.
    setMinimumDate(QDate(1, 1, 1));
    connect(this, &QDateTimeEdit::editingFinished, this, &GroupTimeEdit::expandShortYear);
}

int GroupTimeEdit::fullYear(int year)
{
    if (year < 0 || year > 99)
        return year;
    return year >= 50 ? 1900 + year : 2000 + year;
}

QDateTime GroupTimeEdit::fullDateTime() const
{
    const QDateTime typed = typedShortYear();
    const QDateTime dt = typed.isValid() ? typed : dateTime();
    // Whole seconds, as shown: the preset "now" must not carry hidden milliseconds.
    const QTime t(dt.time().hour(), dt.time().minute(), dt.time().second());
    const QDate d = dt.date();
    if (d.year() >= 100)
        return QDateTime(d, t);
    const QDate first(fullYear(d.year()), d.month(), 1);
    return QDateTime(first.addDays(std::min(d.day(), first.daysInMonth()) - 1), t);
}

QDateTime GroupTimeEdit::typedShortYear() const
{
    // The four-digit year section holds a year below 100 (Qt pads a typed
    // "00" to "0000") only while it is being typed; Qt would put the old year
    // back once the section is left.
    const QString text = lineEdit()->text();
    const QRegularExpressionMatch m = m_shownText.match(text);
    if (!m.hasMatch() || m.captured(1).toInt() > 99)
        return {};
    return withYear(text, m, fullYear(m.captured(1).toInt()));
}

QDateTime GroupTimeEdit::withYear(const QString& text, const QRegularExpressionMatch& shown, int year) const
{
    const auto textWith = [&](int y) {
        return QString(text).replace(shown.capturedStart(1), shown.capturedLength(1),
                                     QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0')));
    };
    const QDateTime first = locale().toDateTime(textWith(year), displayFormat());
    if (first.isValid())
        return first;
    // 29 February of a year that has none: the last day of that February.
    const QDateTime leap = locale().toDateTime(textWith(2000), displayFormat());
    return leap.isValid() ? QDateTime(QDate(year, 2, 28), leap.time()) : QDateTime();
}

bool GroupTimeEdit::event(QEvent* e)
{
    const bool leavesTheYear = e->type() == QEvent::FocusOut
                               || (e->type() == QEvent::KeyPress && !keepsEditingTheYear(static_cast<QKeyEvent*>(e)));
    if (e->type() == QEvent::KeyPress && typeAfterZeroYear(static_cast<QKeyEvent*>(e)))
        return true;
    if (leavesTheYear) {
        const QDateTime typed = typedShortYear();
        if (typed.isValid()) {
            const Section section = currentSection();
            setDateTime(typed);
            setCurrentSection(section);
        }
    }
    return QDateTimeEdit::event(e);
}

bool GroupTimeEdit::typeAfterZeroYear(const QKeyEvent* key)
{
    // Qt turns a leading "0" typed into the year into "0000" and then takes
    // no further digit, so "07" could not be typed: read it here.
    const QString text = lineEdit()->text();
    if (key->text().size() != 1 || !key->text()[0].isDigit())
        return false;
    const QRegularExpressionMatch m = m_shownText.match(text);
    const int cursor = lineEdit()->cursorPosition();
    if (!m.hasMatch() || m.captured(1) != QStringLiteral("0000") || cursor < m.capturedStart(1) || cursor > m.capturedEnd(1))
        return false;
    const QDateTime typed = withYear(text, m, fullYear(key->text().toInt()));
    if (!typed.isValid())
        return false;
    setDateTime(typed);
    setSelectedSection(YearSection);
    return true;
}

bool GroupTimeEdit::focusNextPrevChild(bool next)
{
    // The base steps Tab through the fields first; Left and Right do that here.
    return QAbstractSpinBox::focusNextPrevChild(next);
}

void GroupTimeEdit::keyPressEvent(QKeyEvent* e)
{
    const bool left = e->key() == Qt::Key_Left;
    if ((left || e->key() == Qt::Key_Right) && e->modifiers() == Qt::NoModifier) {
        const int index = std::clamp(currentSectionIndex() + (left ? -1 : 1), 0, sectionCount() - 1);
        setCurrentSectionIndex(index);
        setSelectedSection(sectionAt(index));
        e->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(e);
}

void GroupTimeEdit::expandShortYear()
{
    if (date().year() < 100)
        setDateTime(fullDateTime());
}

} // namespace quorvel
