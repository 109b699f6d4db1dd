/*
 * Checks the notes a download leaves for the user: which files held more readings than a slot
 * keeps, and which readings may repeat earlier ones. Files arrive through storeFileData as D
 * frames, and downloadNotes reads the StoredFiles those frames fill.
 */
#include "link/DownloadNotes.h"
#include "link/StoredFiles.h"
#include "Frames.h"

#include <gtest/gtest.h>

using namespace quorvel;


namespace {
// Sends a file of `readings` readings (the k-th worth k / 10 um) as the
// gauge does, in frames of at most 62.
void receiveFile(StoredFiles& files, uint8_t addr, int readings)
{
    // Each frame carries up to 62 readings of two bytes, low byte first, so a 130-reading file
    // goes out as 62, 62 and 6.
    for (int first = 1; first <= readings; first += 62) {
        std::vector<uint8_t> payload;
        for (int k = first; k < first + 62 && k <= readings; ++k) {
            payload.push_back(uint8_t(k & 0xff));
            payload.push_back(uint8_t(k >> 8));
        }
        storeFileData(files, storedDataFrame(addr, payload));
    }
}
} // namespace

// A file longer than a slot keeps its first 99 readings and its last one;
// the user is told which file, how many readings came and how many were kept.
TEST(DownloadNotes, shouldNameEveryFileLongerThanASlot)
{
    struct Case {
        std::vector<int> lengths;   // files 0, 1, ...
        std::vector<std::string> notes;
    } table[] = {
        {{100, 62, 0, 7}, {}},
        {{101}, {"File0 holds 101 readings, more than the 100 a file can keep here: only 100 were kept, "
                 "the first 99 and the last one."}},
        {{0, 130}, {"File1 holds 130 readings, more than the 100 a file can keep here: only 100 were kept, "
                    "the first 99 and the last one."}},
        {{1000, 3, 0, 0, 0, 250},
         {"File0 holds 1000 readings, more than the 100 a file can keep here: only 100 were kept, "
          "the first 99 and the last one.",
          "File5 holds 250 readings, more than the 100 a file can keep here: only 100 were kept, "
          "the first 99 and the last one."}},
    };
    for (const Case& c : table) {
        StoredFiles files;
        for (size_t file = 0; file < c.lengths.size(); ++file)
            receiveFile(files, uint8_t(file), c.lengths[file]);
        std::vector<std::string> notes;
        for (const QString& n : downloadNotes(files))
            notes.push_back(n.toStdString());
        // The first file's length labels the failing case.
        EXPECT_EQ(notes, c.notes) << c.lengths.front();
        for (size_t file = 0; file < c.lengths.size(); ++file) {
            // A frame's address is the file number, and its slot is one higher.
            const StoredFile& slot = files[int(file) + 1];
            EXPECT_EQ(slot.received, c.lengths[file]);
            EXPECT_EQ(slot.count, std::min(c.lengths[file], 100));
            if (c.lengths[file] > 100) {
                // values counts from 1: entry 99 is the 99th reading (9.9) and entry 100 holds the
                // file's last reading, length / 10.
                EXPECT_FLOAT_EQ(slot.values[99], 9.9f);
                EXPECT_FLOAT_EQ(slot.values[100], c.lengths[file] / 10.0f);
            }
        }
        // Once cleared, no slot has anything left to note.
        clearStoredFiles(files);
        EXPECT_TRUE(downloadNotes(files).isEmpty());
    }
}

TEST(DownloadNotes, shouldSayWhichReadingsMayBeARepeat)
{
    StoredFiles files;
    // Reading 1 arrives first, so the three readings of 5 land as readings 2 to 4 and the frame
    // stored again as 5 to 7.
    const Frame same = storedDataFrame(2, {5, 0, 5, 0, 5, 0});
    storeFileData(files, storedDataFrame(2, {1, 0}));
    storeFileData(files, same);
    storeFileData(files, same);
    notePossibleRepeat(files, same);
    const QStringList notes = downloadNotes(files);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].startsWith("File2: readings 5 to 7 are the same as readings 2 to 4.")) << notes[0].toStdString();
}
