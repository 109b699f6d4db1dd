#include "measure/ui/ClearCommand.h"

#include "platform/Messages.h"

#include <QCoreApplication>

namespace quorvel {

void clearCommand(CurrentGroup& group, Messages& messages, const std::function<void(bool)>& setLamp)
{
    if (setLamp)
        setLamp(true);
    const QString text = QCoreApplication::translate("ClearCommand", 
        "You will delete the measure data currently displayed! \r\n\r\nAre you sure?");
    if (messages.askYesNo(QCoreApplication::translate("ClearCommand", "Data Delete"), text)) {
        group.clear();
    }
    if (setLamp)
        setLamp(false);
}

} // namespace quorvel
