/*
 * Uses stat and access on the device node to learn whether this user may read and write it and
 * which group owns it, then turns that into advice text. openFailureReason adds advice only when
 * the device exists but is refused. accessAdvice then chooses between joining the owning group and
 * asking the administrator. On other systems only existence is probed, so permitted keeps its
 * default of true.
 */
#include "DeviceAccess.h"

#include <QCoreApplication>

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvel {

namespace {

QString userName()
{
#ifdef Q_OS_UNIX
    // When no password entry is found, the literal $USER is used, so the suggested command still
    // works in a shell.
    if (const passwd* pw = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    return QStringLiteral("$USER");
}

// Joining root's group would hand the user far more than one serial port.
bool joiningTheGroupGivesAccess(const DeviceAccess& access)
{
    return access.groupMayReadWrite && access.group != QLatin1String("root");
}

} // namespace

DeviceAccess probeDeviceAccess(const QString& device)
{
    DeviceAccess access;
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(device);
    struct stat st {};
    // When stat fails, the defaults come back (not existing, permitted), so openFailureReason
    // gives only the cable advice.
    if (::stat(path.constData(), &st) != 0)
        return access;
    access.exists = true;
    // access() checks the real user id, which is the user the advice addresses.
    access.permitted = ::access(path.constData(), R_OK | W_OK) == 0;
    if (const group* gr = ::getgrgid(st.st_gid))
        access.group = QString::fromLocal8Bit(gr->gr_name);
    else
        access.group = QString::number(st.st_gid);
    // Both group read and group write are needed. With mode 0640 this is false, so joining the
    // group would not help.
    access.groupMayReadWrite = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
#else
    access.exists = QFileInfo::exists(device);
#endif
    return access;
}

QString accessAdvice(const QString& device, const DeviceAccess& access)
{
    if (!joiningTheGroupGivesAccess(access))
        return QCoreApplication::translate("SerialPort", "This user is not allowed to use %1, and no group that the user should join gives access to it: "
                              "only the administrator can give access.\r\n\r\n"
                              "The administrator can add a udev rule such as\r\n"
                              "    KERNEL==\"%2\", GROUP=\"dialout\", MODE=\"0660\"\r\n"
                              "and add the user to the group \"dialout\"; the user then logs out and logs in again.")
            .arg(device, QFileInfo(device).fileName());
    // An empty group name falls back to "dialout" in the suggested command.
    const QString group = access.group.isEmpty() ? QStringLiteral("dialout") : access.group;
    return QCoreApplication::translate("SerialPort", "This user is not allowed to use %1: only members of the group \"%2\" may.\r\n\r\n"
                          "Add the user to that group, for example with\r\n"
                          "    sudo usermod -aG %2 %3\r\n"
                          "then log out and log in again (a new group counts only from the next login).")
        .arg(device, group, userName());
}

QString openFailureReason(const QString& device, const QString& systemReason, const DeviceAccess& access)
{
    if (access.exists && !access.permitted)
        return systemReason + QStringLiteral("\r\n\r\n") + accessAdvice(device, access);
    // Here the blank-line separator is part of the translated text, unlike the refused case above.
    return systemReason + QCoreApplication::translate("SerialPort", "\r\n\r\n"
                                         "Check that the cable is plugged in and that no other program uses the port, "
                                         "then try again.");
}

} // namespace quorvel
