#include "measure/ui/LimitCommand.h"

#include "measure/ui/LimitDialog.h"
#include "measure/ui/WorkspaceDisplay.h"

namespace quorvel {

void limitCommand(QWidget* parent, Limits& limits, WorkspaceDisplay& display,
                  Messages& messages, const std::function<void(bool)>& setLamp)
{
    {
        LimitDialog dialog(limits, messages, parent);
        dialog.exec();   // OK and Cancel both just close it
    }
    if (setLamp)
        setLamp(limits.markingOn);
    display.recolourAfterLimit();
}

} // namespace quorvel
