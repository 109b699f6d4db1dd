#include "measure/ui/OptionalNumberEdit.h"

#include "platform/NumberText.h"

#include <QValidator>
#include <cmath>

namespace quorvel {

namespace {

constexpr int kMaxLength = 12;

// Empty is acceptable (not given), so that clearing a field finishes an edit
// like any other; otherwise a non-negative number with the point or the
// locale's mark.
class OptionalNumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        const QString text = input.trimmed();
        if (text.isEmpty())
            return Acceptable;
        const auto number = typedDecimal(text);
        if (number && *number >= 0.0 && std::isfinite(*number))
            return Acceptable;
        const QString marks = typedDecimalMarks();
        for (const QChar c : text) {
            if (!c.isDigit() && !marks.contains(c))
                return Invalid;
        }
        return Intermediate;
    }
    // What is left half-typed ("1.2.", ".") when the entry ends is no number:
    // the field is emptied, as the record has it (not given).
    void fixup(QString& input) const override
    {
        if (!typedDecimal(input.trimmed()))
            input.clear();
    }
};

} // namespace

OptionalNumberEdit::OptionalNumberEdit(Kind kind, QWidget* parent) : QLineEdit(parent), m_kind(kind)
{
    setValidator(new OptionalNumberValidator(this));
    setMaxLength(kMaxLength);
    setClearButtonEnabled(true);
    setPlaceholderText(tr("not given"));
    connect(this, &QLineEdit::textEdited, this, &OptionalNumberEdit::takeTyped);
}

void OptionalNumberEdit::setValue(std::optional<double> value)
{
    m_value = value;
    setText(value ? shown(*value) : QString());
}

void OptionalNumberEdit::setUnit(ThicknessUnit unit)
{
    if (m_kind != Kind::Thickness || unit == m_unit)
        return;
    m_unit = unit;
    setValue(m_value);   // the same thickness, written in the other unit
}

void OptionalNumberEdit::takeTyped(const QString& text)
{
    const auto number = typedDecimal(text.trimmed());
    if (text.trimmed().isEmpty() || !number)
        m_value.reset();
    else
        m_value = m_kind == Kind::Thickness ? fromDisplayUnit(*number, m_unit) : *number;
    emit valueEdited();
}

QString OptionalNumberEdit::shown(double value) const
{
    const double display = m_kind == Kind::Thickness ? toDisplayUnit(value, m_unit) : value;
    // As many decimals as the value needs, up to the unit's resolution and one more.
    const int decimals = m_kind == Kind::Thickness ? displayDecimals(m_unit) + 1 : 3;
    QString text = decimalText(display, decimals);
    const QString mark = QLocale().decimalPoint();
    if (text.contains(mark)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(mark))
            text.chop(mark.size());
    }
    return text;
}

} // namespace quorvel
