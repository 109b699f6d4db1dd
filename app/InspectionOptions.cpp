#include "app/InspectionOptions.h"

#include "measure/inspection/Inspection.h"
#include "measure/inspection/InspectionRules.h"

#include <QCommandLineParser>
#include <QStringList>
#include <array>
#include <cmath>

namespace quorvel {

namespace {

// Which standards use each figure; the first standard listed for a figure
// that needs it is the one its error names.
struct Figure {
    const char* name;
    bool iso;
    bool pspc;
    bool sspc;
};

constexpr std::array<Figure, 6> kFigures{{
    {"nominal", true, true, false},
    {"maximum", true, false, true},
    {"minimum", false, false, true},
    {"correction", true, false, false},
    {"area", true, false, false},
    {"spot-size", false, false, true},
}};

bool usedBy(const Figure& figure, InspectionStandard standard)
{
    switch (standard) {
    case InspectionStandard::Iso19840: return figure.iso;
    case InspectionStandard::ImoPspc: return figure.pspc;
    case InspectionStandard::SspcPa2: return figure.sspc;
    case InspectionStandard::None: break;
    }
    return false;
}

QString dashed(const char* name) { return QStringLiteral("--") + QString::fromLatin1(name); }

// "--nominal, --maximum, --correction and --area"
QString figuresOf(InspectionStandard standard)
{
    QStringList names;
    for (const Figure& figure : kFigures)
        if (usedBy(figure, standard))
            names << dashed(figure.name);
    if (names.size() < 2)
        return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// A number of µm (or m²) the standards judge with: finite, above 0 (or 0 and up).
std::optional<double> readNumber(const QString& text, bool zeroAllowed)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0.0 || (value == 0.0 && !zeroAllowed))
        return std::nullopt;
    return value;
}

bool readFigure(const QCommandLineParser& parser, const char* name, std::optional<double>* value, QString* error)
{
    const QString option = QString::fromLatin1(name);
    if (!parser.isSet(option))
        return true;
    const QString text = parser.value(option);
    *value = readNumber(text, false);
    if (*value)
        return true;
    *error = option == QLatin1String("area")
        ? QStringLiteral("--area takes an area in m² above 0 (e.g. 50), not \"%1\".").arg(text)
        : QStringLiteral("--%1 takes a thickness in µm above 0 (e.g. 120), not \"%2\".").arg(option, text);
    return false;
}

// A thickness in µm, or the grade of the profile (none, fine, medium, coarse).
bool readCorrection(const QCommandLineParser& parser, RoughnessCorrection* correction, QString* error)
{
    if (!parser.isSet(QStringLiteral("correction")))
        return true;
    const QString text = parser.value(QStringLiteral("correction"));
    if (const std::optional<double> value = readNumber(text, true)) {
        *correction = {RoughnessProfile::Value, *value};
        return true;
    }
    const std::optional<RoughnessProfile> profile = profileFromKey(text);
    if (profile && *profile != RoughnessProfile::Value) {
        *correction = {*profile, 0.0};
        return true;
    }
    *error = QStringLiteral("--correction takes a thickness in µm (0 or more) or one of none, fine, medium and "
                            "coarse, not \"%1\".")
                 .arg(text);
    return false;
}

bool readSpotSize(const QCommandLineParser& parser, int* spotSize, QString* error)
{
    if (!parser.isSet(QStringLiteral("spot-size")))
        return true;
    const QString text = parser.value(QStringLiteral("spot-size"));
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    if (ok && size >= 1) {
        *spotSize = size;
        return true;
    }
    *error = QStringLiteral("--spot-size takes a whole number of readings, 1 or more (e.g. 5), not \"%1\".").arg(text);
    return false;
}

QString number(double value) { return QString::number(value, 'g', 10); }

// What checkInputs found, naming the options to give or to change.
QString problemText(CannotJudgeReason reason, const InspectionInputs& in)
{
    const QString standard = QStringLiteral("--standard ") + standardKey(in.standard);
    switch (reason) {
    case CannotJudgeReason::NoNominal:
        return in.nominal ? QStringLiteral("--nominal %1 is too large for a thickness in µm.").arg(number(*in.nominal))
                          : QStringLiteral("%1 needs --nominal, the nominal dry film thickness in µm.").arg(standard);
    case CannotJudgeReason::NominalTooLow:
        return QStringLiteral("--nominal %1: ISO 19840 covers a nominal dry film thickness of %2 µm or more.")
            .arg(number(in.nominal.value_or(0.0)), number(rules::kIso19840.lowestNominal));
    case CannotJudgeReason::NoMinimum:
        return in.minimum ? QStringLiteral("--minimum %1 is too large for a thickness in µm.").arg(number(*in.minimum))
                          : QStringLiteral("%1 needs --minimum, the specified minimum thickness in µm.").arg(standard);
    case CannotJudgeReason::NoMaximum:
        return in.maximum ? QStringLiteral("--maximum %1 is too large for a thickness in µm.").arg(number(*in.maximum))
                          : QStringLiteral("%1 needs --maximum, the specified maximum thickness in µm.").arg(standard);
    case CannotJudgeReason::MaximumBelowMinimum:
        return in.standard == InspectionStandard::SspcPa2
            ? QStringLiteral("--maximum %1 is below --minimum %2.")
                  .arg(number(in.maximum.value_or(0.0)), number(in.minimum.value_or(0.0)))
            : QStringLiteral("--maximum %1 is below --nominal %2.")
                  .arg(number(in.maximum.value_or(0.0)), number(in.nominal.value_or(0.0)));
    case CannotJudgeReason::BadSpotSize:
        return QStringLiteral("--spot-size takes 1 to 1000 readings, not %1.").arg(in.spotSize);
    case CannotJudgeReason::BadCorrection:
        return QStringLiteral("--correction %1 is too large for a thickness in µm.").arg(number(in.correction.value));
    case CannotJudgeReason::BadSpotPercents:
    case CannotJudgeReason::NoStandard:
    case CannotJudgeReason::None:
    case CannotJudgeReason::NoReadings:
    case CannotJudgeReason::NotWholeSpots:
    case CannotJudgeReason::TooFewSpots:
        break;
    }
    return QStringLiteral("%1 cannot judge with these figures; see --help.").arg(standard);
}

} // namespace

QList<QCommandLineOption> inspectionOptions()
{
    return {
        QCommandLineOption{QStringLiteral("standard"),
                           QStringLiteral("The standard --check, or --export with --report inspection, judges the groups "
                                          "against: iso19840 (ISO 19840; needs --nominal, takes --maximum, --correction "
                                          "and --area), pspc (IMO PSPC 90/10; needs --nominal) or sspc-pa2 (SSPC-PA 2, "
                                          "restriction level 3; needs --minimum and --maximum, takes --spot-size). "
                                          "Without it each group's inspection record gives the standard and its "
                                          "figures. Example: quorvel --check 3 --standard pspc --nominal 250"),
                           QStringLiteral("NAME")},
        QCommandLineOption{QStringLiteral("nominal"),
                           QStringLiteral("The nominal dry film thickness (NDFT) in µm, for --standard iso19840 "
                                          "(40 µm or more) and pspc. Example: --nominal 120"),
                           QStringLiteral("µm")},
        QCommandLineOption{QStringLiteral("maximum"),
                           QStringLiteral("The maximum thickness in µm: for --standard iso19840 no value may lie above "
                                          "it (it may be left out), for sspc-pa2 the specified maximum. Example: "
                                          "--maximum 300"),
                           QStringLiteral("µm")},
        QCommandLineOption{QStringLiteral("minimum"),
                           QStringLiteral("The specified minimum thickness in µm, for --standard sspc-pa2. Example: "
                                          "--minimum 100"),
                           QStringLiteral("µm")},
        QCommandLineOption{QStringLiteral("correction"),
                           QStringLiteral("What --standard iso19840 takes off each reading for the roughness of a "
                                          "blast-cleaned surface: a thickness in µm, or the profile's grade fine "
                                          "(10 µm), medium (25 µm) or coarse (40 µm); none (the default) takes off "
                                          "nothing. Example: --correction medium"),
                           QStringLiteral("VALUE")},
        QCommandLineOption{QStringLiteral("area"),
                           QStringLiteral("The area measured in m², for --standard iso19840: the verdict adds the least "
                                          "number of readings advised for it. Example: --area 50"),
                           QStringLiteral("m²")},
        QCommandLineOption{QStringLiteral("spot-size"),
                           QStringLiteral("How many consecutive readings make one spot for --standard sspc-pa2, 1 or "
                                          "more (3 when not given); each spot's mean is judged. Example: --spot-size 5"),
                           QStringLiteral("N")},
    };
}

QString firstInspectionOption(const QCommandLineParser& parser)
{
    if (parser.isSet(QStringLiteral("standard")))
        return QStringLiteral("--standard");
    for (const Figure& figure : kFigures)
        if (parser.isSet(QString::fromLatin1(figure.name)))
            return dashed(figure.name);
    return {};
}

bool readInspectionOptions(const QCommandLineParser& parser, std::optional<InspectionInputs>* inputs,
                           QString* error)
{
    inputs->reset();
    if (!parser.isSet(QStringLiteral("standard"))) {
        const QString given = firstInspectionOption(parser);
        if (given.isEmpty())
            return true;
        *error = QStringLiteral("%1 needs --standard iso19840, pspc or sspc-pa2; without --standard each group's "
                                "inspection record gives the figures.")
                     .arg(given);
        return false;
    }
    const QString key = parser.value(QStringLiteral("standard"));
    const std::optional<InspectionStandard> standard = standardFromKey(key);
    if (!standard || *standard == InspectionStandard::None) {
        *error = QStringLiteral("--standard takes iso19840, pspc or sspc-pa2, not \"%1\".").arg(key);
        return false;
    }
    for (const Figure& figure : kFigures) {
        if (parser.isSet(QString::fromLatin1(figure.name)) && !usedBy(figure, *standard)) {
            *error = QStringLiteral("%1 does not apply to --standard %2, which takes %3.")
                         .arg(dashed(figure.name), standardKey(*standard), figuresOf(*standard));
            return false;
        }
    }
    InspectionInputs in;
    in.standard = *standard;
    if (!readFigure(parser, "nominal", &in.nominal, error) || !readFigure(parser, "maximum", &in.maximum, error)
        || !readFigure(parser, "minimum", &in.minimum, error) || !readFigure(parser, "area", &in.area, error)
        || !readCorrection(parser, &in.correction, error) || !readSpotSize(parser, &in.spotSize, error))
        return false;
    if (const CannotJudgeReason problem = checkInputs(in); problem != CannotJudgeReason::None) {
        *error = problemText(problem, in);
        return false;
    }
    *inputs = in;
    return true;
}

} // namespace quorvel
