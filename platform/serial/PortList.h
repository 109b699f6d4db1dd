#pragma once
// The serial ports the port dialog offers: devices named with --port first,
// then the system's ports that can be opened right now, at most 16 in all.
// A port this user may not open at all is offered too, marked, so that
// choosing it explains the permission instead of the port silently missing.

#include "DeviceAccess.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace quorvel {

struct PortEntry {
    PortEntry() = default;
    PortEntry(QString name, QString device) : name(std::move(name)), device(std::move(device)) {}

    QString name;     // what the user sees: "COM3", "ttyUSB0", "pts/3"
    QString device;   // what is opened: "COM3", "/dev/ttyUSB0", "/dev/pts/3"
    bool accessDenied = false;   // exists, but this user may not open it
    QString group;               // then: the group whose members may ("dialout")

    // The list's text: the name, with a note when the port cannot be used.
    QString label() const;
};

using CanOpenFn = std::function<bool(const QString& device)>;
using AccessFn = std::function<DeviceAccess(const QString& device)>;

constexpr int kMaxListedPorts = 16;

// The ports to offer. canOpen is the availability test (open, close at once);
// by default it opens the device with QSerialPort. A port that fails it is
// asked about with access (by default probeDeviceAccess).
QList<PortEntry> availablePorts(const QStringList& extraDevices, const CanOpenFn& canOpen = {},
                                const AccessFn& access = {});

// The same with the system's ports given, for tests. Without access, a port
// that cannot be opened is left out whatever the reason.
QList<PortEntry> availablePortsFrom(const QStringList& extraDevices, const QList<PortEntry>& systemPorts,
                                    const CanOpenFn& canOpen, const AccessFn& access = {});

// How a device named on the command line is shown: "/dev/pts/3" -> "pts/3",
// any other path by its file name ("/tmp/gauge" -> "gauge").
QString portDisplayName(const QString& device);

// Natural order: "COM2" before "COM10", "ttyS9" before "ttyUSB0".
bool portNameLess(const QString& a, const QString& b);

// Ports numbered above COM16 are never offered.
bool isOfferablePortName(const QString& name);

// Opens the device and closes it at once; a port held by another program fails.
bool canOpenSerialDevice(const QString& device);

} // namespace quorvel
