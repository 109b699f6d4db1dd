// The inspection in the statistics window, end to end on a real X server:
// the program's window run (inspection_window_child) measures live from the
// simulator, ISO 19840 and the record are typed by keyboard into the window
// Ctrl+T opens, and the group is saved. The verdict the window showed must
// be the verdict on the readings and inputs the database holds afterwards,
// the breaking readings the ones marked in the histogram, and the record the
// one typed. A picture of the window is left for a person to look at.
//
// Run by run-under-xvfb.sh, which starts the X server; QUORVEL_SCREENSHOT
// names the picture (a file in the build folder by default).

#include "GaugeSimProcess.h"
#include "StoreTestSupport.h"
#include "Wait.h"
#include "measure/inspection/Inspection.h"
#include "records/RecordsStore.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <set>
#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::GaugeSimProcess;
using quorvel::test::waitUntil;

namespace {

constexpr int kReadings = 20;
// One reading below 80 % of the 250 µm nominal: ISO 19840's clause (b) breaks.
const QString kSimReadings = QStringLiteral(
    "262.4,255.1,248.3,270.9,251.0,259.5,190.0,266.2,257.7,252.6,"
    "281.3,263.8,255.5,249.6,274.0,268.1,258.8,262.9,271.4,256.2");

QString screenshotPath()
{
    const QString named = qEnvironmentVariable("QUORVEL_SCREENSHOT");
    return named.isEmpty() ? QStringLiteral(SCREENSHOT_DEFAULT) : named;
}

struct ChildSaw {
    int outcome = -1;
    std::vector<std::pair<int, bool>> clauses;
    std::vector<int> breaking;
    int marks = -1;
    std::vector<float> values;
    int saved = 0;
    QString note;
    QString screenshot;
    bool done = false;
};

ChildSaw readLines(const QStringList& lines)
{
    ChildSaw saw;
    for (const QString& line : lines) {
        const QString rest = line.section(QLatin1Char(' '), 1);
        const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (line.startsWith(QLatin1String("verdict ")))
            saw.outcome = rest.toInt();
        else if (line.startsWith(QLatin1String("clause ")) && words.size() == 2)
            saw.clauses.emplace_back(words[0].toInt(), words[1] == QLatin1String("1"));
        else if (line.startsWith(QLatin1String("breaking")))
            for (const QString& w : words)
                saw.breaking.push_back(w.toInt());
        else if (line.startsWith(QLatin1String("marks ")))
            saw.marks = rest.toInt();
        else if (line.startsWith(QLatin1String("value ")))
            saw.values.push_back(rest.toFloat());
        else if (line.startsWith(QLatin1String("saved ")))
            saw.saved = rest.toInt();
        else if (line.startsWith(QLatin1String("note ")))
            saw.note = rest;
        else if (line.startsWith(QLatin1String("screenshot ")))
            saw.screenshot = rest;
        else if (line == QLatin1String("done"))
            saw.done = true;
    }
    return saw;
}

// Some of the window's red (the verdict, the marks) and more than one colour.
bool looksDrawn(const QImage& image)
{
    int red = 0;
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            colours.insert(c.rgb());
            if (c.red() > 150 && c.green() < 60 && c.blue() < 60)
                ++red;
        }
    }
    return red > 20 && colours.size() > 20;
}

} // namespace

TEST(InspectionWindowE2e, theVerdictShownIsTheVerdictOnWhatWasSaved)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X server: run it through run-under-xvfb.sh";
    test::ScratchDatabase scratch;
    QString why;
    ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());

    GaugeSimProcess sim;
    ASSERT_TRUE(sim.start({QStringLiteral("--readings"), kSimReadings, QStringLiteral("--interval"),
                           QStringLiteral("120")}))
        << sim.error().toStdString();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), work.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(work.path());
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const QString picture = screenshotPath();
    child.start(QStringLiteral(INSPECTION_CHILD_PATH),
                {sim.device(), picture, QString::number(kReadings), QStringLiteral("--database"),
                 test::urlOf(scratch.config()), QStringLiteral("--instance-name"),
                 QStringLiteral("quorvel-inspection-e2e-%1").arg(QCoreApplication::applicationPid())});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return child.state() == QProcess::NotRunning; }, 90000)) << "the run did not end";
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    ASSERT_EQ(child.exitCode(), 0) << out.toStdString() << err.toStdString();
    const ChildSaw saw = readLines(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    ASSERT_TRUE(saw.done) << out.toStdString() << err.toStdString();
    ASSERT_EQ(saw.saved, 1);

    RecordsStore store(scratch.config());
    ASSERT_FALSE(store.open().failed());
    const auto loaded = store.loadGroup(1);
    ASSERT_TRUE(bool(loaded)) << debugText(loaded.error()).toStdString();
    EXPECT_EQ(loaded->readings, saw.values);
    EXPECT_GE(int(loaded->readings.size()), kReadings);
    ASSERT_TRUE(loaded->inspection.has_value());
    const InspectionRecord& record = *loaded->inspection;
    InspectionRecord typed;
    typed.inputs.standard = InspectionStandard::Iso19840;
    typed.inputs.nominal = 250.0;
    typed.inputs.maximum = 400.0;
    typed.inputs.area = 2.0;
    typed.structure = QStringLiteral("Ballast tank 3, port side");
    typed.coat = QStringLiteral("primer");
    typed.inspector = QStringLiteral("Inspector One");
    typed.gaugeSerial = QStringLiteral("G-4711");
    typed.probeSerial = QStringLiteral("P-0815");
    typed.foilStated = 250.0;
    typed.foilMeasured = 252.0;
    EXPECT_EQ(record, typed);

    // The window's verdict is the verdict on what the database holds.
    const InspectionVerdict verdict = judgeInspection(loaded->readings, record.inputs);
    EXPECT_EQ(verdict.outcome, VerdictOutcome::DoesNotConform);
    EXPECT_EQ(saw.outcome, int(verdict.outcome));
    ASSERT_EQ(saw.clauses.size(), verdict.clauses.size());
    for (size_t i = 0; i < verdict.clauses.size(); ++i) {
        EXPECT_EQ(saw.clauses[i].first, int(verdict.clauses[i].kind));
        EXPECT_EQ(saw.clauses[i].second, verdict.clauses[i].met) << "clause " << i;
    }
    EXPECT_EQ(saw.breaking, verdict.breakingReadings());
    ASSERT_FALSE(saw.breaking.empty());
    EXPECT_EQ(loaded->readings[size_t(saw.breaking.front())], 190.0f);
    EXPECT_EQ(saw.marks, int(saw.breaking.size()));
    EXPECT_EQ(saw.note, QStringLiteral("Saved with group 1."));

    EXPECT_EQ(saw.screenshot, picture);
    const QImage image(picture);
    ASSERT_FALSE(image.isNull()) << picture.toStdString();
    EXPECT_GE(image.width(), 800);
    EXPECT_GE(image.height(), 500);
    EXPECT_TRUE(looksDrawn(image)) << "the picture shows no verdict: " << picture.toStdString();
    std::printf("The statistics window's inspection: %s\n", qPrintable(picture));
}
