/*
 * Checks how parseSimOptions treats --files. Each case parses a command line, with the program
 * name in front, into fresh SimOptions; it compares the ParseResult and, on Run, the stored file
 * counts. The cases show that 100 readings per file is the accepted limit, and that
 * --allow-long-files raises it to 1000 whichever side of --files it stands. An empty argument list
 * keeps the six default counts.
 */
#include "SimOptions.h"

#include <gtest/gtest.h>

using namespace quorvel::sim;

namespace {

struct FilesCase {
    QStringList arguments;
    ParseResult result;
    std::vector<int> files;   // when it runs
};

// A stored file longer than the program keeps is refused unless asked for.
TEST(GaugeSimOptions, refusesFilesLongerThanASlotUnlessAllowed)
{
    const FilesCase table[] = {
        {{}, ParseResult::Run, {25, 12, 0, 7, 0, 3}},
        {{"--files", "100,62"}, ParseResult::Run, {100, 62}},
        {{"--files", "101"}, ParseResult::Error, {}},
        {{"--files", "0,130"}, ParseResult::Error, {}},
        {{"--files", "124,0,0,0,0,0", "--stored-value", "50.0"}, ParseResult::Error, {}},
        {{"--files", "0,130", "--allow-long-files"}, ParseResult::Run, {0, 130}},
        {{"--allow-long-files", "--files", "1000"}, ParseResult::Run, {1000}},
        {{"--files", "1001", "--allow-long-files"}, ParseResult::Error, {}},
    };
    for (const FilesCase& c : table) {
        SimOptions options;
        QString message;
        const ParseResult r = parseSimOptions(QStringList{"gauge-sim"} + c.arguments, options, &message);
        // The joined arguments label each failed expectation, so the failing row of the table can
        // be told apart.
        const std::string args = c.arguments.join(' ').toStdString();
        EXPECT_EQ(r, c.result) << args;
        if (r == ParseResult::Run) {
            EXPECT_EQ(options.gauge.fileCounts, c.files) << args;
        }
    }
}

TEST(GaugeSimOptions, saysWhichFileIsTooLongAndHowToAllowIt)
{
    SimOptions options;
    QString message;
    // File numbers in the message count from 0: in "3,250" the second entry, file 1, is the long
    // one.
    ASSERT_EQ(parseSimOptions({"gauge-sim", "--files", "3,250"}, options, &message), ParseResult::Error);
    EXPECT_EQ(message.toStdString(), "--files: file 1 holds 250 readings, more than the 100 the program keeps of a file; "
                                     "add --allow-long-files to send it anyway");
}

} // namespace
