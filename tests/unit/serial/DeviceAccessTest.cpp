/*
 * Checks probeDeviceAccess, which reports whether a device path exists, whether the current user
 * may use it, which group owns it and whether that group may read and write it. Also checks
 * openFailureReason, which turns an open error and that DeviceAccess into advice: join a group,
 * ask an administrator, or check the cable. The advice cases use hand-built DeviceAccess values.
 * The probe cases make real files with chosen modes in temporary directories, and some run the
 * probe as an unprivileged user.
 */
#include "platform/serial/DeviceAccess.h"

#include "AsUnprivilegedUser.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvel;

namespace {

// The advice's udev rule must name this path's base name, as KERNEL=="ttyUSB0".
const QString kDevice = QStringLiteral("/dev/ttyUSB0");

DeviceAccess denied(const char* group)
{
    // The device exists, the user is not permitted, and it belongs to the given group.
    return DeviceAccess{true, false, QString::fromLatin1(group)};
}

// A device the user may not use whose group has only some of the rights.
DeviceAccess deniedGroupLacksRights(const char* group)
{
    DeviceAccess a = denied(group);
    a.groupMayReadWrite = false;
    return a;
}

// Advice sets out which of three kinds of text each case must produce, and which words it must and
// must not contain.
enum class Advice { JoinGroup, AskAdministrator, CheckCable };

struct ReasonCase {
    const char* what;
    DeviceAccess access;
    Advice advice;
    const char* group;
};

TEST(DeviceAccess, reasonAdvisesAGroupOnlyWhenJoiningItGivesAccess)
{
    const ReasonCase cases[] = {
        {"denied, group dialout", denied("dialout"), Advice::JoinGroup, "dialout"},
        {"denied, group uucp", denied("uucp"), Advice::JoinGroup, "uucp"},
        {"denied, group unknown", denied(""), Advice::JoinGroup, "dialout"},
        // root:root 0660: joining root's group hands out far more than a port.
        {"denied, group root", denied("root"), Advice::AskAdministrator, nullptr},
        // root:root 0600, or a group that may only read: joining it gives nothing.
        {"denied, group root without rights", deniedGroupLacksRights("root"), Advice::AskAdministrator, nullptr},
        {"denied, group dialout may only read", deniedGroupLacksRights("dialout"), Advice::AskAdministrator, nullptr},
        {"permitted but busy", DeviceAccess{true, true, "dialout"}, Advice::CheckCable, nullptr},
        {"device missing", DeviceAccess{}, Advice::CheckCable, nullptr},
    };
    for (const ReasonCase& c : cases) {
        // Each text must start with the system error passed in, whatever advice follows.
        const QString text = openFailureReason(kDevice, QStringLiteral("Permission denied"), c.access);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Permission denied"))) << c.what;
        switch (c.advice) {
        case Advice::JoinGroup: {
            const QString group = QString::fromLatin1(c.group);
            EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(group))) << c.what;
            // The trailing space makes sure the whole group name follows -aG, not just a prefix of
            // a longer name.
            EXPECT_TRUE(text.contains(QStringLiteral("usermod -aG %1 ").arg(group))) << c.what;
            EXPECT_TRUE(text.contains(QStringLiteral("log in again"))) << c.what;
            EXPECT_TRUE(text.contains(kDevice)) << c.what;
            EXPECT_FALSE(text.contains(QStringLiteral("cable"))) << c.what;
            break;
        }
        case Advice::AskAdministrator:
            EXPECT_FALSE(text.contains(QStringLiteral("usermod"))) << c.what;
            EXPECT_TRUE(text.contains(QStringLiteral("administrator"))) << c.what;
            EXPECT_TRUE(text.contains(QStringLiteral("udev rule"))) << c.what;
            EXPECT_TRUE(text.contains(kDevice)) << c.what;
            EXPECT_TRUE(text.contains(QStringLiteral("KERNEL==\"ttyUSB0\""))) << c.what;
            EXPECT_FALSE(text.contains(QStringLiteral("cable"))) << c.what;
            break;
        case Advice::CheckCable:
            EXPECT_TRUE(text.contains(QStringLiteral("cable"))) << c.what;
            EXPECT_FALSE(text.contains(QStringLiteral("usermod"))) << c.what;
            EXPECT_FALSE(text.contains(QStringLiteral("administrator"))) << c.what;
            break;
        }
    }
}

TEST(DeviceAccess, missingDeviceDoesNotExist)
{
    // A path that does not exist must be reported as such, not as a permission problem.
    const DeviceAccess a = probeDeviceAccess(QStringLiteral("/dev/quorvel-no-such-port"));
    EXPECT_FALSE(a.exists);
}

TEST(DeviceAccess, probeNamesTheGroupThatOwnsTheDevice)
{
    // A file created here belongs to this user and the user's group, so the probe must find it
    // permitted and name that group.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gauge"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // getgrgid returns null when the group has no entry; the test then stops instead of comparing
    // against nothing.
    const group* gr = ::getgrgid(st.st_gid);
    ASSERT_NE(gr, nullptr);

    const DeviceAccess a = probeDeviceAccess(path);
    EXPECT_TRUE(a.exists);
    EXPECT_TRUE(a.permitted);
    EXPECT_EQ(a.group, QString::fromLocal8Bit(gr->gr_name));
}

struct ModeCase {
    const char* what;
    QFileDevice::Permissions permissions;
    bool groupMayReadWrite;
};

TEST(DeviceAccess, probeReadsWhetherTheGroupMayReadAndWrite)
{
    using P = QFileDevice;
    // Only modes in which the group has both read and write count; read alone or write alone does
    // not.
    const ModeCase cases[] = {
        {"0600", P::ReadOwner | P::WriteOwner, false},
        {"0640", P::ReadOwner | P::WriteOwner | P::ReadGroup, false},
        {"0620", P::ReadOwner | P::WriteOwner | P::WriteGroup, false},
        {"0660", P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup, true},
        {"0666", P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup | P::ReadOther | P::WriteOther, true},
    };
    QTemporaryDir dir;
    for (const ModeCase& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.what));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.what;
        file.close();
        // Permissions are set after the file is closed and checked, so a failed change stops the
        // case instead of probing the wrong mode.
        ASSERT_TRUE(file.setPermissions(c.permissions)) << c.what;
        const DeviceAccess a = probeDeviceAccess(path);
        EXPECT_TRUE(a.exists) << c.what;
        EXPECT_EQ(a.groupMayReadWrite, c.groupMayReadWrite) << c.what;
    }
}

TEST(DeviceAccess, aDeviceWithoutReadAndWriteRightsIsNotPermitted)
{
    QTemporaryDir dir;
    // The helper returns an empty path when it cannot make the file.
    const QString path = test::unwritableDevice(dir, QStringLiteral("gauge"));
    ASSERT_FALSE(path.isEmpty());
    // The check runs inside holdsAsUnprivilegedUser, because root may open any file and would hide
    // the denial.
    EXPECT_TRUE(test::holdsAsUnprivilegedUser([&] {
        const DeviceAccess a = probeDeviceAccess(path);
        return a.exists && !a.permitted;
    }));
}

// The device root:root 0600, as /dev/ttyS0 is on many systems, seen by an
// ordinary user: nobody may be told to join root's group.
TEST(DeviceAccess, aDeviceOnlyRootMayUseSendsTheUserToTheAdministrator)
{
    // The test is skipped unless running as root, since only root can make a file that belongs to
    // root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file that belongs to root";
    QTemporaryDir dir;
    const QString path = test::unwritableDevice(dir, QStringLiteral("ttyS0"));
    ASSERT_FALSE(path.isEmpty());
    // Mode 0600 leaves root's group without rights, so joining that group would give nothing.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_TRUE(test::holdsAsUnprivilegedUser([&] {
        const DeviceAccess a = probeDeviceAccess(path);
        const QString text = openFailureReason(path, QStringLiteral("Permission denied"), a);
        return a.exists && !a.permitted && a.group == QStringLiteral("root") && !text.contains(QStringLiteral("usermod"))
               && text.contains(QStringLiteral("administrator")) && text.contains(path);
    }));
}

} // namespace
