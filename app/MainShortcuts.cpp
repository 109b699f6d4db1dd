#include "app/MainShortcuts.h"

#include "measure/ui/WorkspaceDisplay.h"
#include "platform/widgets/SwitchLedButton.h"

#include <QShortcut>
#include <QToolButton>

namespace quorvel {

namespace {

// A page of the reading column: its ten slots.
constexpr int kPageSteps = 10;

// The key clicks the button, so it runs exactly the click's path (lamps
// included), and does nothing while the button is disabled or hidden.
void clickOnKey(QWidget* window, const QKeySequence& key, QAbstractButton* button)
{
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isEnabled() && !button->isHidden())
            button->click();
    });
}

void stepOnKey(QWidget* window, const QKeySequence& key, int steps, void (WorkspaceDisplay::*step)(),
               WorkspaceDisplay& display)
{
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &display, [&display, step, steps] {
        for (int i = 0; i < steps; ++i)
            (display.*step)();
    });
}

} // namespace

QKeySequence commandKey(Button b)
{
    switch (b) {
    case Button::Save: return QKeySequence(QKeySequence::Save);
    case Button::Load: return QKeySequence(Qt::CTRL | Qt::Key_L);
    case Button::Print: return QKeySequence(QKeySequence::Print);
    case Button::Limit: return QKeySequence(Qt::CTRL | Qt::Key_M);
    case Button::Clear: return QKeySequence(Qt::CTRL | Qt::Key_Delete);
    case Button::Connect: return QKeySequence(Qt::Key_F2);
    case Button::Start: return QKeySequence(Qt::Key_F5);
    case Button::File: return QKeySequence(Qt::CTRL | Qt::Key_F);
    }
    return {};
}

QKeySequence filesPickerKey()
{
    return QKeySequence(QKeySequence::Open);
}

QKeySequence statisticsKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_T);
}

void installMainShortcuts(QWidget* window, const MainWidgets& w, WorkspaceDisplay& display)
{
    for (Button b : {Button::Save, Button::Load, Button::Print, Button::Limit, Button::Clear, Button::Connect,
                     Button::Start, Button::File}) {
        const QKeySequence key = commandKey(b);
        clickOnKey(window, key, w.button(b));
        w.button(b)->setKeyName(key.toString(QKeySequence::NativeText));
    }
    const QKeySequence files = filesPickerKey();
    clickOnKey(window, files, w.filesButton);
    w.filesButton->setToolTip(QStringLiteral("%1 (%2)").arg(w.filesButton->toolTip(), files.toString(QKeySequence::NativeText)));

    // Up shows later readings like the upper arrow, Down earlier ones.
    stepOnKey(window, QKeySequence(Qt::Key_Up), 1, &WorkspaceDisplay::onUpArrowClicked, display);
    stepOnKey(window, QKeySequence(Qt::Key_Down), 1, &WorkspaceDisplay::onDownArrowClicked, display);
    stepOnKey(window, QKeySequence(Qt::Key_PageUp), kPageSteps, &WorkspaceDisplay::onUpArrowClicked, display);
    stepOnKey(window, QKeySequence(Qt::Key_PageDown), kPageSteps, &WorkspaceDisplay::onDownArrowClicked, display);
}

} // namespace quorvel
