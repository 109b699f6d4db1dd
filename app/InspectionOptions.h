#pragma once
// The command line's standard and its figures: --standard, --nominal,
// --maximum, --minimum, --correction, --area and --spot-size, as --check and
// --export with --report inspection take them. Their errors are one line of
// English, as every other usage error.

#include "measure/inspection/InspectionInputs.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <optional>

class QCommandLineParser;

namespace quorvel {

// Their declarations, with --help's descriptions.
QList<QCommandLineOption> inspectionOptions();

// The first of them the line gives, as "--nominal"; empty when none.
QString firstInspectionOption(const QCommandLineParser& parser);

// Reads them. Without --standard there are no inputs (each group's inspection
// record gives them) and any figure is an error; with it, every figure is a
// number the standard uses, and the standard has all it needs (checkInputs).
bool readInspectionOptions(const QCommandLineParser& parser, std::optional<InspectionInputs>* inputs,
                           QString* error);

} // namespace quorvel
