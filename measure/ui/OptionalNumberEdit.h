#pragma once
// A number the user may leave out: an empty field means "not given", and its
// placeholder says so; 0 is a number like any other. A thickness is held in
// µm and shown in the window's unit; switching the unit keeps the value.

#include "measure/ThicknessUnits.h"

#include <QLineEdit>
#include <optional>

namespace quorvel {

class OptionalNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Thickness, Plain };

    explicit OptionalNumberEdit(Kind kind, QWidget* parent = nullptr);

    // µm for a thickness; none while the field is empty.
    std::optional<double> value() const { return m_value; }
    // Shows value in the present unit; emits nothing.
    void setValue(std::optional<double> value);
    void setUnit(ThicknessUnit unit);
    ThicknessUnit unit() const { return m_unit; }

signals:
    // The user typed: value() is what the field now says.
    void valueEdited();

private:
    void takeTyped(const QString& text);
    QString shown(double value) const;

    Kind m_kind;
    ThicknessUnit m_unit = ThicknessUnit::Micrometre;
    std::optional<double> m_value;
};

} // namespace quorvel
