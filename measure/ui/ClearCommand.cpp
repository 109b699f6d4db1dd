#include "measure/ui/ClearCommand.h"

#include "measure/ui/WorkspaceDisplay.h"
#include "platform/Messages.h"

#include <QCoreApplication>

namespace quorvel {

void clearCommand(CurrentGroup& data, WorkspaceDisplay& display, Messages& messages,
                  const std::function<void(bool)>& setLamp)
{
    if (setLamp)
        setLamp(true);
    const QString text = QCoreApplication::translate("ClearCommand", 
        "You will delete the measure data currently displayed! \r\n\r\nAre you sure?");
    if (messages.askYesNo(QCoreApplication::translate("ClearCommand", "Data Delete"), text)) {
        resetGroup(data);
        display.clearDisplay();
    }
    if (setLamp)
        setLamp(false);
}

} // namespace quorvel
