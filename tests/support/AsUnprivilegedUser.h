#pragma once
// Runs a check as a user without special rights. Tests of what an ordinary
// user may not do cannot be seen as root, who may open anything; CI runs as
// root, so there the check runs in a child process that has become "nobody".

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <grp.h>

namespace quorvel::test {

constexpr uid_t kNobody = 65534;

// The check's verdict: true when it held. As root the check runs in a forked
// child (without its destructors: the child ends with _exit).
inline bool holdsAsUnprivilegedUser(const std::function<bool()>& check)
{
    if (::geteuid() != 0)
        return check();
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A file in dir that every user may read and no one may write, standing in
// for a serial device of another group. Empty when it could not be made.
inline QString unwritableDevice(const QTemporaryDir& dir, const QString& name)
{
    const bool dirOpen = QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                               | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                               | QFileDevice::ExeOther);
    QFile file(dir.filePath(name));
    if (!dirOpen || !file.open(QIODevice::WriteOnly))
        return {};
    file.close();
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther))
        return {};
    return file.fileName();
}

// A file in dir that only its group may read and write (mode 0060), as a
// serial device of a group the user is not in: as root it is given to
// "dialout" (or gid 20), a group the unprivileged child is not in. Joining
// that group would give access. Empty when it could not be made.
inline QString groupOnlyDevice(const QTemporaryDir& dir, const QString& name)
{
    const QString path = unwritableDevice(dir, name);
    if (path.isEmpty())
        return {};
    if (::geteuid() == 0) {
        const group* dialout = ::getgrnam("dialout");
        if (::chown(QFile::encodeName(path).constData(), 0, dialout ? dialout->gr_gid : 20) != 0)
            return {};
    }
    if (!QFile::setPermissions(path, QFileDevice::ReadGroup | QFileDevice::WriteGroup))
        return {};
    return path;
}

} // namespace quorvel::test
