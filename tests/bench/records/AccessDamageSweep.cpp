// Reads many damaged copies of the old records fixtures and counts how each
// ended: refused; read exactly as the undamaged file; read with rows left out
// that the import's summary names; read whole with a stored value altered in
// place (a flipped byte inside a number or a text, which no reader of a
// format without checksums can tell); anything else, which must not happen:
// rows lost or added without a word. Not a benchmark and not part of the
// test run: it takes half a minute.
//
//   access_damage_sweep [random-copies-per-fixture] [seed] [verbose]
//
// Prints one line per fixture and per kind of damage, every copy that ended
// otherwise (and with verbose why each refused copy was refused), and
// exits 1 when a copy ended otherwise.

#include "DamagedJetCopies.h"
#include "ImportPlanText.h"
#include "JetFileWriter.h"
#include "OldRecordsFixtures.h"

#include "records/access/AccessImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

using namespace quorvel;
using namespace quorvel::test;

namespace {

struct Tally {
    int tried = 0;
    int refused = 0;
    int whole = 0;
    int reported = 0;       // read, with rows left out or changed that the summary names
    int valueChanged = 0;   // read whole, a stored value altered in place
    int other = 0;
};

// The groups' numbers and how many readings each has, without the values
// (a reading's position, DID, is a stored value like any other).
QString shapeOf(const ImportPlan& plan)
{
    QStringList parts;
    for (const ImportedGroup& g : plan.groups)
        parts << QStringLiteral("%1:%2").arg(g.oldGid).arg(g.readings.size());
    return parts.join(QLatin1Char(' '));
}

// What a copy that was read, but not as the undamaged file, amounts to.
// A flipped byte inside a stored number, date or text leaves a file that
// is whole in every way a reader can check: the format keeps no checksums.
enum class Outcome { Whole, Reported, ValueChanged, Other };

Outcome judge(const ImportPlan& got, const ImportPlan& want)
{
    if (importPlanText(got) == importPlanText(want))
        return Outcome::Whole;
    if (got.skipped != want.skipped || got.notes != want.notes)
        return Outcome::Reported;
    if (shapeOf(got) == shapeOf(want))
        return Outcome::ValueChanged;
    return Outcome::Other;
}

void add(Tally& t, const Tally& more)
{
    t.tried += more.tried;
    t.refused += more.refused;
    t.whole += more.whole;
    t.reported += more.reported;
    t.valueChanged += more.valueChanged;
    t.other += more.other;
}

void print(const char* name, const Tally& t)
{
    std::printf("%-24s tried %5d  refused %5d  whole %5d  reported %3d  value-changed %3d  other %d\n", name, t.tried,
                t.refused, t.whole, t.reported, t.valueChanged, t.other);
}

QString kindOf(const QString& copyName)
{
    for (const char* kind : {"cut_at_page", "zeroed_after_its_head", "zeroed", "cut_at_byte", "noise", "flipped_1_",
                             "flipped_4_", "flipped_16_"}) {
        if (copyName.contains(QLatin1String(kind)))
            return QLatin1String(kind);
    }
    return copyName;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int randomCopies = argc > 1 ? QByteArray(argv[1]).toInt() : 120;
    const quint32 seed = argc > 2 ? QByteArray(argv[2]).toUInt() : 20240611u;
    const bool verbose = argc > 3 && QByteArray(argv[3]) == "verbose";
    QTemporaryDir dir;
    Tally total;
    std::map<QString, Tally> byKind;
    quint32 fixtureNumber = 0;
    for (const OldRecordsFixture& fixture : oldRecordsFixtures()) {
        const QString wholePath = dir.filePath(QStringLiteral("whole.mdb"));
        QString why;
        if (!writeJet4File(wholePath, fixture.build(), &why)) {
            std::fprintf(stderr, "%s\n", qPrintable(why));
            return 2;
        }
        QFile in(wholePath);
        if (!in.open(QIODevice::ReadOnly))
            return 2;
        const QByteArray whole = in.readAll();
        in.close();
        ImportPlan wholePlan;
        const bool wholeRead = readAccessFile(wholePath, &wholePlan, &why);

        std::vector<DamagedCopy> copies = cutAndZeroedCopies(whole);
        for (DamagedCopy& c : randomlyDamagedCopies(whole, randomCopies, seed + fixtureNumber++))
            copies.push_back(std::move(c));
        Tally tally;
        for (const DamagedCopy& copy : copies) {
            const QString path = dir.filePath(QStringLiteral("copy.mdb"));
            if (!writeFile(path, copy.bytes))
                return 2;
            ImportPlan plan;
            QString error;
            Tally one;
            one.tried = 1;
            if (!readAccessFile(path, &plan, &error)) {
                one.refused = 1;
                if (verbose)
                    std::printf("  refused %s/%s: %s\n", fixture.name, qPrintable(copy.name), qPrintable(error));
            } else if (!wholeRead) {
                one.other = 1;
                std::printf("  OTHER %s/%s: the undamaged file is refused, this copy was read\n", fixture.name,
                            qPrintable(copy.name));
            } else {
                switch (judge(plan, wholePlan)) {
                case Outcome::Whole: one.whole = 1; break;
                case Outcome::Reported: one.reported = 1; break;
                case Outcome::ValueChanged: one.valueChanged = 1; break;
                case Outcome::Other:
                    one.other = 1;
                    std::printf("  OTHER %s/%s: %s\n", fixture.name, qPrintable(copy.name),
                                qPrintable(firstDifference(importPlanText(plan), importPlanText(wholePlan))));
                    break;
                }
            }
            add(tally, one);
            add(byKind[kindOf(copy.name)], one);
        }
        print(fixture.name, tally);
        std::fflush(stdout);
        add(total, tally);
    }
    std::printf("\nby kind of damage:\n");
    for (const auto& [kind, t] : byKind)
        print(qPrintable(kind), t);
    std::printf("\n");
    print("all", total);
    return total.other == 0 ? 0 : 1;
}
