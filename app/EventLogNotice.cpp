#include "app/EventLogNotice.h"

#include "app/MainWindow.h"
#include "platform/serial/SerialComPort.h"

#include <QCoreApplication>

namespace quorvel {

void showEventLogFailures(SerialComPort& port, MainWindow& window)
{
    QObject::connect(
        &port, &SerialComPort::eventLogNotWritten, &window,
        [&window](const QString& path, const QString& reason) {
            window.setStatusText(1, QCoreApplication::translate("EventLogNotice",
                                                                "The link log %1 could not be written: %2")
                                        .arg(path, reason));
        },
        Qt::QueuedConnection);
}

} // namespace quorvel
