/*
 * Tests availablePortsFrom, which builds the ports offered to the user from extra device paths and
 * the system's port entries. It probes each candidate through an injected canOpen function and,
 * when one is given, an access function. The cases fix the order (extras first, then system ports
 * in numeric order), the COM16 ceiling, the kMaxListedPorts cap, duplicate removal, and what
 * happens to ports that are busy or not permitted. portDisplayName is checked on its own for the
 * names the user sees.
 */
#include "platform/serial/PortList.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Reduces entries to their names, so a whole list can be compared in one expectation.
QStringList names(const QList<PortEntry>& ports)
{
    QStringList out;
    for (const PortEntry& p : ports)
        out << p.name;
    return out;
}

// Builds entries whose name and device are both COMn, in the order given.
QList<PortEntry> comPorts(std::initializer_list<int> numbers)
{
    QList<PortEntry> ports;
    for (int n : numbers)
        ports.append({QStringLiteral("COM%1").arg(n), QStringLiteral("COM%1").arg(n)});
    return ports;
}

TEST(PortList, shouldOfferOnlyFreePortsInNaturalOrder)
{
    QStringList asked;
    const auto canOpen = [&](const QString& device) {
        asked << device;
        return device != QStringLiteral("COM2");   // held by another program
    };
    // Input order 4, 2, 1, 10 comes back as 1, 4, 10: numeric order, whereas string order would
    // put COM10 before COM4.
    const auto ports = availablePortsFrom({}, comPorts({4, 2, 1, 10}), canOpen);
    EXPECT_EQ(names(ports), (QStringList{"COM1", "COM4", "COM10"}));
    EXPECT_EQ(ports[1].device, QStringLiteral("COM4"));
    // Probing follows the sorted order and covers every candidate, including the busy COM2 that is
    // then left out.
    EXPECT_EQ(asked, (QStringList{"COM1", "COM2", "COM4", "COM10"}));
}

TEST(PortList, shouldNeverOfferOrProbePortsAboveCom16)
{
    QStringList asked;
    // COM17 and COM99 are dropped before any probe, so canOpen only ever sees COM16.
    const auto ports = availablePortsFrom({}, comPorts({17, 16, 99}), [&](const QString& d) {
        asked << d;
        return true;
    });
    EXPECT_EQ(names(ports), QStringList{"COM16"});
    EXPECT_EQ(asked, QStringList{"COM16"});
}

TEST(PortList, shouldListAtMostSixteenPorts)
{
    QList<PortEntry> system;
    for (int n = 0; n < 20; ++n)
        system.append({QStringLiteral("ttyS%1").arg(n), QStringLiteral("/dev/ttyS%1").arg(n)});
    // One extra device plus 20 system ports, cut to 16: pts/7 followed by ttyS0 through ttyS14.
    const auto ports = availablePortsFrom({QStringLiteral("/dev/pts/7")}, system, [](const QString&) { return true; });
    ASSERT_EQ(ports.size(), kMaxListedPorts);
    EXPECT_EQ(ports.front().name, QStringLiteral("pts/7"));
    EXPECT_EQ(ports.back().name, QStringLiteral("ttyS14"));
}

TEST(PortList, shouldPutExtraDevicesFirstWithoutRepeatingThem)
{
    const QList<PortEntry> system{{"ttyUSB0", "/dev/ttyUSB0"}, {"ttyS0", "/dev/ttyS0"}};
    // /dev/ttyUSB0 is both an extra and a system entry, and /tmp/gauge is given twice; each is
    // listed once, in the extras' place.
    const auto ports = availablePortsFrom({"/dev/ttyUSB0", "/tmp/gauge", "/tmp/gauge"}, system,
                                          [](const QString&) { return true; });
    EXPECT_EQ(names(ports), (QStringList{"ttyUSB0", "gauge", "ttyS0"}));
    EXPECT_EQ(ports[1].device, QStringLiteral("/tmp/gauge"));
}

TEST(PortList, shouldOfferExtraDevicesEvenWhenBusySoOpeningCanSayWhy)
{
    // canOpen refuses everything, yet the extra device stays in the list.
    const auto ports = availablePortsFrom({"/dev/pts/3"}, {}, [](const QString&) { return false; });
    EXPECT_EQ(names(ports), QStringList{"pts/3"});
}

// COM1 free, COM2 held by another program, COM3 not this user's to open,
// COM5 gone since the system listed it.
TEST(PortList, shouldOfferAPortTheUserMayNotOpenMarkedWithItsGroup)
{
    const auto canOpen = [](const QString& device) { return device == QStringLiteral("COM1"); };
    const auto access = [](const QString& device) {
        if (device == QStringLiteral("COM2"))
            return DeviceAccess{true, true, QStringLiteral("dialout")};
        if (device == QStringLiteral("COM3"))
            return DeviceAccess{true, false, QStringLiteral("dialout")};
        return DeviceAccess{};
    };
    const auto ports = availablePortsFrom({}, comPorts({1, 2, 3, 5}), canOpen, access);
    // Of the three ports that cannot be opened, only COM3 comes back: it is flagged accessDenied,
    // keeps its group, and its label gains "(no permission)".
    ASSERT_EQ(names(ports), (QStringList{"COM1", "COM3"}));
    EXPECT_FALSE(ports[0].accessDenied);
    EXPECT_EQ(ports[0].label(), QStringLiteral("COM1"));
    EXPECT_TRUE(ports[1].accessDenied);
    EXPECT_EQ(ports[1].group, QStringLiteral("dialout"));
    EXPECT_EQ(ports[1].device, QStringLiteral("COM3"));
    EXPECT_EQ(ports[1].label(), QStringLiteral("COM3 (no permission)"));

    // Without a way to ask, a port that cannot be opened stays out.
    EXPECT_EQ(names(availablePortsFrom({}, comPorts({1, 2, 3, 5}), canOpen)), QStringList{"COM1"});
}

TEST(PortList, shouldNameDevicesForTheUser)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/pts/3", "pts/3"}, {"/dev/ttyUSB0", "ttyUSB0"}, {"/tmp/sim/gauge", "gauge"}, {"COM3", "COM3"},
    };
    // A /dev path shows what follows /dev/, any other path its last component, and a COM name is
    // shown unchanged.
    for (const auto& [device, name] : cases)
        EXPECT_EQ(portDisplayName(QString::fromLatin1(device)), QString::fromLatin1(name)) << device;
}

} // namespace
