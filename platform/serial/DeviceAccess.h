#pragma once
// Whether this user may use a serial device at all, apart from whether it is
// free right now: on Linux the serial devices belong to a group (usually
// "dialout") whose members alone may open them.

#include <QString>

namespace quorvel {

struct DeviceAccess {
    bool exists = false;
    bool permitted = true;   // read and write allowed to this user
    QString group;           // the group that owns the device: "dialout"
    // The group's own rights include reading and writing (mode 0660, not
    // 0600): only then does joining the group give access.
    bool groupMayReadWrite = true;
};

// Looks the device up; a device that does not exist counts as permitted.
DeviceAccess probeDeviceAccess(const QString& device);

// Why a device could not be opened and what to do about it. systemReason is
// the system's own wording ("Permission denied").
QString openFailureReason(const QString& device, const QString& systemReason, const DeviceAccess& access);

// What to do about a device the user may not use: join its group and log in
// again when that gives access; otherwise (the group may not read and write
// it, or the group is root's) only the administrator can help, with a udev rule.
QString accessAdvice(const QString& device, const DeviceAccess& access);

} // namespace quorvel
