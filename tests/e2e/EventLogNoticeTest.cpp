// A link log that cannot be written is told in the window's status text,
// over the real serial adapter on a pseudo-terminal.

#include "FakeMessages.h"
#include "PtyPeer.h"
#include "Wait.h"
#include "app/EventLogNotice.h"
#include "app/MainWindow.h"
#include "platform/serial/SerialComPort.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

struct EventLogNoticeTest : ::testing::Test {
    void openAndClose()
    {
        QString error;
        ASSERT_TRUE(port.open(peer.device(), &error)) << qPrintable(error);
        port.close();
        // The link clears its status texts right after the close.
        window.setStatusText(1, QString());
    }
    void settle() { waitUntil([] { return false; }, 50); }

    QTemporaryDir dir;
    PtyPeer peer;
    SerialComPort port;
    std::unique_ptr<RunState> state = std::make_unique<RunState>();
    FakeMessages messages;
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
};

TEST_F(EventLogNoticeTest, aLogThatCannotBeWrittenIsShownOnceInTheStatusText)
{
    ASSERT_TRUE(peer.isOpen());
    const QString log = dir.filePath(QStringLiteral("no-such-folder/APRO.LOG"));
    port.setEventLogPath(log);
    showEventLogFailures(port, window);

    openAndClose();
    ASSERT_TRUE(waitUntil([&] { return !window.statusText(1).isEmpty(); }, 2000));
    EXPECT_TRUE(window.statusText(1).contains(log)) << qPrintable(window.statusText(1));

    window.setStatusText(1, QString());
    openAndClose();
    settle();
    EXPECT_EQ(window.statusText(1), QString());
}

TEST_F(EventLogNoticeTest, aWrittenLogLeavesTheStatusTextAlone)
{
    ASSERT_TRUE(peer.isOpen());
    port.setEventLogPath(dir.filePath(QStringLiteral("APRO.LOG")));
    showEventLogFailures(port, window);
    openAndClose();
    settle();
    EXPECT_EQ(window.statusText(1), QString());
}

} // namespace
