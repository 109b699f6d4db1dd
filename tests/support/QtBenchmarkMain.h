#pragma once
// main() of a benchmark program that needs a Qt application object: the
// object lives on main's stack and goes before main returns. Kept as a
// function-local static it was destroyed after Qt's own statics at exit,
// which crashed the program after it had printed its results.
//
//   int main(int argc, char** argv) { return quorvel::test::runQtBenchmarks<QApplication>(argc, argv); }

#include <QtGlobal>
#include <benchmark/benchmark.h>

namespace quorvel::test {

// App is QCoreApplication, QGuiApplication or QApplication; the two with a
// display run offscreen unless QT_QPA_PLATFORM says otherwise.
template <typename App>
int runQtBenchmarks(int argc, char** argv, bool offscreen = true)
{
    if (offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace quorvel::test
