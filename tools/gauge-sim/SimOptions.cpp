/*
 * Turns gauge-sim's arguments into SimOptions with QCommandLineParser. It declares the options,
 * prints help and stops when asked, copies the flags, then runs each numeric or list option
 * through a small parser. The parsers are chained with &&, so the first bad value ends the chain
 * and one general error is reported. Options that are not given keep the values already in the
 * SimOptions passed in. Stored-file lengths are checked last against the program's per-file
 * capacity, unless --allow-long-files is set.
 */
#include "SimOptions.h"

#include "link/StoredFiles.h"

#include <QCommandLineParser>
#include <cmath>
#include <cstdio>

namespace quorvel::sim {

namespace {

const char* const kDescription =
    "Plays a coating thickness gauge on a pseudo-terminal. Prints the device to open\n"
    "as the first line on stdout, then answers: H and B echoed; W starts live readings\n"
    "(D frames) until Z; F sends the stored files as D frames (address = file number,\n"
    "at most 62 readings a frame), one per Y, the last again on N, then Z.\n"
    "A stored file holds at most 100 readings, as many as the program keeps of one;\n"
    "--allow-long-files lifts this to 1000, to try the program's warning.\n"
    "Reading i of stored file f is (f + 1) x 100 + i / 10 um: file 0 holds 100.0,\n"
    "100.1, ...; file 1 holds 200.0, 200.1, ...\n"
    "Frames sent are numbered from 1 (every frame counts, live readings and resends\n"
    "too) for --drop-reply, --corrupt, --late-reply, --junk-after and --silent-after.";

// Readings are micrometres with one decimal, kept as tenths in a uint16_t; 6553.5 x 10 = 65535 is
// the largest that fits. For example, "12.3, 45.6" gives 123 and 456. Empty parts are skipped, so
// "12.3,,45.6" passes, but a list with no values fails.
bool parseReadings(const QString& text, std::vector<uint16_t>& out)
{
    out.clear();
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        if (!ok || v < 0.0 || v > 6553.5)
            return false;
        // Extra decimals are rounded to the nearest tenth rather than cut off.
        out.push_back(uint16_t(std::lround(v * 10.0)));
    }
    return !out.empty();
}

// Uses the same units and limits as a live reading: "1.5" gives 15, while "1.5,2" fails the size
// check.
bool parseStoredValue(const QString& text, int& out)
{
    std::vector<uint16_t> one;
    if (!parseReadings(text, one) || one.size() != 1)
        return false;
    out = one.front();
    return true;
}

// Unlike parseReadings, this keeps empty parts, and toInt fails on them, so "25,,3" or a trailing
// comma is rejected. The limit of 1000 matches what --allow-long-files permits; the shorter limit
// is applied later.
bool parseFiles(const QString& text, std::vector<int>& out)
{
    out.clear();
    for (const QString& part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < 0 || n > 1000)
            return false;
        out.push_back(n);
    }
    // The count is checked only after every part parses, so seven valid numbers still fail. Six is
    // the number of stored files, 0..5.
    return out.size() <= 6;
}

// The program keeps 100 readings of a file; a longer one is a test of its
// warning, asked for on purpose, not a gauge to demonstrate with.
bool checkFileLengths(const std::vector<int>& counts, QString* message)
{
    for (size_t file = 0; file < counts.size(); ++file) {
        // The index is the file number: "--files 25,150" reports that file 1 holds 150 readings.
        if (counts[file] > StoredFile::kCapacity) {
            *message = QStringLiteral("--files: file %1 holds %2 readings, more than the %3 the program keeps of a "
                                      "file; add --allow-long-files to send it anyway")
                           .arg(file)
                           .arg(counts[file])
                           .arg(StoredFile::kCapacity);
            return false;
        }
    }
    return true;
}

// An option that is not given leaves out untouched and counts as success. The minimum is 1 for
// frame numbers and counts, and 0 for late-ms and seed.
bool parseCount(const QCommandLineParser& p, const QString& name, int& out, int min)
{
    if (!p.isSet(name))
        return true;
    bool ok = false;
    out = p.value(name).toInt(&ok);
    return ok && out >= min;
}

} // namespace

ParseResult parseSimOptions(const QStringList& arguments, SimOptions& o, QString* message)
{
    QCommandLineParser p;
    p.setApplicationDescription(QString::fromLatin1(kDescription));
    p.addHelpOption();
    p.addOptions({
        {"link", "Make a symbolic link PATH to the device.", "PATH"},
        {"readings", "Live readings in um, cycled (e.g. 12.3,45.6); default a random walk.", "LIST"},
        {"interval", "Milliseconds between live readings (default 700).", "MS"},
        {"files", "Readings in each stored file 0..5, at most 100 each (default 25,12,0,7,0,3).", "LIST"},
        {"allow-long-files", "Allow stored files of up to 1000 readings in --files."},
        {"seed", "Seed of the random walk (default 1).", "N"},
        {"silent", "Never answer anything."},
        {"silent-after", "Send no frame after the Nth.", "N"},
        {"drop-reply", "Do not send the Nth frame (once).", "N"},
        {"corrupt", "Send the Nth frame with a wrong checksum (once).", "N"},
        {"late-reply", "Send the Nth frame late (once), by --late-ms; later frames wait behind it.", "N"},
        {"late-ms", "How late --late-reply is, in milliseconds (default 6000).", "MS"},
        {"junk-after", "Send a packet that is no frame (:zz) after the Nth frame (once).", "N"},
        {"stored-value", "Every stored reading is this value in um, instead of the pattern.", "UM"},
        {"gauge-stop-after", "Send Z after K live readings.", "K"},
        {"pace", "Move bytes no faster than a 2400 baud line, both ways."},
        {"log", "Print what is received (<-) and sent (->) on stderr."},
        {"exit-with-pid", "Stop when process PID ends (the program of a demo).", "PID"},
    });
    if (!p.parse(arguments)) {
        *message = p.errorText();
        return ParseResult::Error;
    }
    // Help is checked only after a successful parse, so "--help --bogus" reports the error instead
    // of printing help.
    if (p.isSet("help")) {
        std::fputs(qPrintable(p.helpText()), stdout);
        return ParseResult::Exit;
    }
    o.pace = p.isSet("pace");
    o.log = p.isSet("log");
    o.faults.silent = p.isSet("silent");
    o.linkPath = p.value("link").toStdString();
    // The seed goes through an int because parseCount only fills ints; it starts from the current
    // setting, so it is unchanged when --seed is absent.
    int seed = int(o.gauge.seed);
    // Because && short-circuits, options after the first bad one are never read and keep their
    // defaults. The message does not say which option failed.
    const bool ok = parseCount(p, "interval", o.gauge.intervalMs, 1)
                    && parseCount(p, "silent-after", o.faults.silentAfter, 1)
                    && parseCount(p, "drop-reply", o.faults.dropReply, 1)
                    && parseCount(p, "corrupt", o.faults.corruptReply, 1)
                    && parseCount(p, "late-reply", o.faults.lateReply, 1)
                    && parseCount(p, "late-ms", o.faults.lateMs, 0)
                    && parseCount(p, "junk-after", o.faults.junkAfter, 1)
                    && (!p.isSet("stored-value") || parseStoredValue(p.value("stored-value"), o.gauge.storedValue))
                    && parseCount(p, "gauge-stop-after", o.gauge.gaugeStopAfter, 1)
                    && parseCount(p, "seed", seed, 0)
                    && parseCount(p, "exit-with-pid", o.exitWithPid, 1)
                    && (!p.isSet("readings") || parseReadings(p.value("readings"), o.gauge.readings))
                    && (!p.isSet("files") || parseFiles(p.value("files"), o.gauge.fileCounts));
    // The seed is written back before ok is tested; on Error, main exits without using the
    // options.
    o.gauge.seed = uint32_t(seed);
    if (!ok) {
        *message = QStringLiteral("invalid option value; see --help");
        return ParseResult::Error;
    }
    // This also checks the default file counts when --files is not given.
    if (!p.isSet("allow-long-files") && !checkFileLengths(o.gauge.fileCounts, message))
        return ParseResult::Error;
    return ParseResult::Run;
}

} // namespace quorvel::sim
