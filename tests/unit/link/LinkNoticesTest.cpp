#include "link/LinkNotices.h"
#include <gtest/gtest.h>

using namespace quorvel;
using Kind = LinkFailure::Kind;

namespace {

struct NoticeCase {
    const char* name;
    LinkFailure failure;
    const char* caption;   // nullptr: no box
    QStringList says;      // parts of the text
    MsgIcon icon;
    QStringList saysNot;
};

class FailureNotices : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(FailureNotices, sayWhatHappenedInTheGaugesWords)
{
    const NoticeCase& c = GetParam();
    const std::optional<LinkNotice> box = failureNotice(c.failure);
    if (!c.caption) {
        EXPECT_FALSE(box.has_value());
        return;
    }
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(box->icon, c.icon);
    for (const QString& part : c.says)
        EXPECT_TRUE(box->text.contains(part)) << box->text.toStdString() << " lacks " << part.toStdString();
    for (const QString& part : c.saysNot)
        EXPECT_FALSE(box->text.contains(part)) << box->text.toStdString();
}

const NoticeCase kNotices[] = {
    {"PortError", {Kind::PortError, "COM4", {}}, "Comm Error", {"Comm port Error.\r\nPlease reset it."}, MsgIcon::Error, {}},
    {"Busy", {Kind::Busy, "COM4", {}}, "Comm Error", {"Last Comm task does not over.\r\nPlease waiting."}, MsgIcon::Error, {}},
    {"NoInstrument", {Kind::NoInstrument, "COM4", {}}, "Connection failed",
     {"No instrument detected at the specified port"}, MsgIcon::Warning, {}},
    {"RemoteError", {Kind::RemoteError, "COM4", {}}, "Comm Error",
     {"Communication ERROR with remote device.\r\nPlease check."}, MsgIcon::Error, {}},
    // The system's words stay in the link log; the user reads plain ones.
    {"PortLost", {Kind::PortLost, "COM4", "No such device"}, "Comm Error",
     {"COM4", "was lost", "unplugged", "The readings received so far are kept."}, MsgIcon::Error, {"No such device"}},
    // Opening: the system's reason already says what to do.
    {"PortOpenFailed", {Kind::PortOpenFailed, "ttyUSB0", "Permission denied"}, "Comm Error",
     {"ttyUSB0", "Permission denied"}, MsgIcon::Error, {}},
    {"DownloadGivenUp", {Kind::DownloadGivenUp, "COM4", {}}, nullptr, {}, MsgIcon::Information, {}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FailureNotices, ::testing::ValuesIn(kNotices),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST(DownloadFinishedNotice, namesEveryNoteAfterTheSuccessAndWarns)
{
    const LinkNotice plain = downloadFinishedNotice({});
    EXPECT_EQ(plain.caption, "File Download");
    EXPECT_EQ(plain.text, "The measurement data file stored in the instrument is downloaded successfully");
    EXPECT_EQ(plain.icon, MsgIcon::Information);

    const LinkNotice noted = downloadFinishedNotice({"File0: one", "File2: two"});
    EXPECT_EQ(noted.text, plain.text + "\r\n\r\nFile0: one\r\n\r\nFile2: two");
    EXPECT_EQ(noted.icon, MsgIcon::Warning);
}

} // namespace
