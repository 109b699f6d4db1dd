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

const QString kDevice = QStringLiteral("/dev/ttyUSB0");

DeviceAccess denied(const char* group)
{
    return DeviceAccess{true, false, QString::fromLatin1(group)};
}

struct ReasonCase {
    const char* what;
    DeviceAccess access;
    bool givesGroupAdvice;
    const char* group;
};

TEST(DeviceAccess, reasonAdvisesTheGroupOnlyWhenTheUserMayNotUseTheDevice)
{
    const ReasonCase cases[] = {
        {"denied, group dialout", denied("dialout"), true, "dialout"},
        {"denied, group uucp", denied("uucp"), true, "uucp"},
        {"denied, group unknown", denied(""), true, "dialout"},
        {"permitted but busy", DeviceAccess{true, true, "dialout"}, false, nullptr},
        {"device missing", DeviceAccess{}, false, nullptr},
    };
    for (const ReasonCase& c : cases) {
        const QString text = openFailureReason(kDevice, QStringLiteral("Permission denied"), c.access);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Permission denied"))) << c.what;
        if (c.givesGroupAdvice) {
            const QString group = QString::fromLatin1(c.group);
            EXPECT_TRUE(text.contains(QStringLiteral("\"%1\"").arg(group))) << c.what;
            EXPECT_TRUE(text.contains(QStringLiteral("usermod -aG %1 ").arg(group))) << c.what;
            EXPECT_TRUE(text.contains(QStringLiteral("log in again"))) << c.what;
            EXPECT_TRUE(text.contains(kDevice)) << c.what;
            EXPECT_FALSE(text.contains(QStringLiteral("cable"))) << c.what;
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("cable"))) << c.what;
            EXPECT_FALSE(text.contains(QStringLiteral("usermod"))) << c.what;
        }
    }
}

TEST(DeviceAccess, missingDeviceDoesNotExist)
{
    const DeviceAccess a = probeDeviceAccess(QStringLiteral("/dev/quorvel-no-such-port"));
    EXPECT_FALSE(a.exists);
}

TEST(DeviceAccess, probeNamesTheGroupThatOwnsTheDevice)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gauge"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    const group* gr = ::getgrgid(st.st_gid);
    ASSERT_NE(gr, nullptr);

    const DeviceAccess a = probeDeviceAccess(path);
    EXPECT_TRUE(a.exists);
    EXPECT_TRUE(a.permitted);
    EXPECT_EQ(a.group, QString::fromLocal8Bit(gr->gr_name));
}

TEST(DeviceAccess, aDeviceWithoutReadAndWriteRightsIsNotPermitted)
{
    QTemporaryDir dir;
    const QString path = test::unwritableDevice(dir, QStringLiteral("gauge"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(test::holdsAsUnprivilegedUser([&] {
        const DeviceAccess a = probeDeviceAccess(path);
        return a.exists && !a.permitted;
    }));
}

} // namespace
