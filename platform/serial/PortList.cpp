/*
 * Builds the list of serial ports on offer. availablePortsFrom puts command-line devices first, as
 * given. Then it takes the system ports that pass isOfferablePortName, sorts them with
 * portNameLess and tries each with canOpen. A port that fails to open stays in the list only when
 * the access probe reports that it exists but is refused. availablePorts supplies the real port
 * list, opener and probe, and the list never grows past kMaxListedPorts.
 */
#include "PortList.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>

namespace quorvel {

QString portDisplayName(const QString& device)
{
    static const QString devPrefix = QStringLiteral("/dev/");
    // "/dev/ttyUSB0" becomes "ttyUSB0". For a bare "/dev/", QFileInfo gives an empty file name, so
    // the device text itself is returned.
    if (device.startsWith(devPrefix) && device.size() > devPrefix.size())
        return device.mid(devPrefix.size());
    const QString name = QFileInfo(device).fileName();
    return name.isEmpty() ? device : name;
}

namespace {

// Splits "ttyS10" into ("ttyS", 10); a name without a trailing number gets -1.
std::pair<QString, long long> splitTrailingNumber(const QString& name)
{
    qsizetype i = name.size();
    while (i > 0 && name.at(i - 1).isDigit())
        --i;
    // A run of more than nine digits counts as no number, which keeps toLongLong well within
    // range. "COM" with no digits also gives -1.
    if (i == name.size() || name.size() - i > 9)
        return {name, -1};
    return {name.left(i), name.mid(i).toLongLong()};
}

QList<PortEntry> systemPorts()
{
    QList<PortEntry> ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos)
        ports.append({info.portName(), info.systemLocation()});
    return ports;
}

} // namespace

bool portNameLess(const QString& a, const QString& b)
{
    const auto [pa, na] = splitTrailingNumber(a);
    const auto [pb, nb] = splitTrailingNumber(b);
    // Prefixes compare case-insensitively and numbers numerically, so ttyS2 comes before ttyS10
    // and COM9 before COM10. A name without a number (-1) sorts before numbered names with the
    // same prefix.
    const int c = pa.compare(pb, Qt::CaseInsensitive);
    if (c != 0)
        return c < 0;
    if (na != nb)
        return na < nb;
    // Plain comparison settles names that differ only in case or leading zeros, keeping the order
    // strict.
    return a < b;
}

bool isOfferablePortName(const QString& name)
{
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto m = com.match(name);
    if (!m.hasMatch())
        return true;
    const int n = m.captured(1).toInt();
    // COM names outside 1 to 16 are left out; names of any other form are always offered.
    return n >= 1 && n <= 16;
}

bool canOpenSerialDevice(const QString& device)
{
    QSerialPort port;
    port.setPortName(device);
    // Opening fails for a busy port as well as a refused one, and the caller tells them apart with
    // the access probe.
    if (!port.open(QIODevice::ReadWrite))
        return false;
    port.close();
    return true;
}

QString PortEntry::label() const
{
    return accessDenied ? name + QCoreApplication::translate("SerialPort", " (no permission)") : name;
}

QList<PortEntry> availablePortsFrom(const QStringList& extraDevices, const QList<PortEntry>& systemPorts,
                                    const CanOpenFn& canOpen, const AccessFn& access)
{
    QList<PortEntry> result;
    QStringList taken;
    // Named on the command line: offered as asked; if the device is busy,
    // opening it says why, which beats a port silently missing from the list.
    for (const QString& device : extraDevices) {
        // The cap also limits the devices named on the command line.
        if (result.size() >= kMaxListedPorts)
            return result;
        if (device.isEmpty() || taken.contains(device))
            continue;
        result.append({portDisplayName(device), device});
        taken.append(device);
    }

    QList<PortEntry> candidates;
    for (const PortEntry& p : systemPorts)
        if (isOfferablePortName(p.name) && !taken.contains(p.device))
            candidates.append(p);
    std::sort(candidates.begin(), candidates.end(),
              [](const PortEntry& a, const PortEntry& b) { return portNameLess(a.name, b.name); });

    for (const PortEntry& p : std::as_const(candidates)) {
        if (result.size() >= kMaxListedPorts)
            break;
        // A device listed twice by the system, or already named on the command line, is tried only
        // once.
        if (taken.contains(p.device))
            continue;
        taken.append(p.device);
        if (canOpen(p.device)) {
            result.append(p);
            continue;
        }
        // Busy or broken ports stay out; one this user may not use is shown.
        const DeviceAccess a = access ? access(p.device) : DeviceAccess{};
        if (a.exists && !a.permitted) {
            PortEntry denied = p;
            denied.accessDenied = true;
            denied.group = a.group;
            result.append(denied);
        }
    }
    return result;
}

QList<PortEntry> availablePorts(const QStringList& extraDevices, const CanOpenFn& canOpen, const AccessFn& access)
{
    // Empty callbacks are replaced by canOpenSerialDevice and probeDeviceAccess.
    return availablePortsFrom(extraDevices, systemPorts(), canOpen ? canOpen : CanOpenFn(canOpenSerialDevice),
                              access ? access : AccessFn(probeDeviceAccess));
}

} // namespace quorvel
