// One language at a time: under an English locale nothing the user reads holds
// a Chinese character, under a Chinese locale nothing is left in English, and
// the C locale reads English.

#include "EveryDialog.h"
#include "FakeComPort.h"
#include "FakeMessages.h"

#include "app/AppTexts.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "link/StoredFiles.h"
#include "link/LinkTexts.h"
#include "link/ui/ConnectingNotice.h"
#include "link/ui/PortDialog.h"
#include "link/ui/FilePicker.h"
#include "measure/CurrentGroup.h"
#include "measure/Limits.h"
#include "measure/ProbeTypes.h"
#include "measure/ui/LimitDialog.h"
#include "platform/displays/CheckLed.h"
#include "platform/displays/NumericInput.h"
#include "platform/widgets/DotMatrixBanner.h"
#include "records/RecordsStore.h"
#include "records/ui/GroupBrowser.h"
#include "records/ui/SaveGroupDialog.h"
#include "records/ui/EditGroupDialog.h"
#include "report/DataReport.h"
#include "report/ReportVariables.h"
#include "report/SummaryReport.h"
#include "report/ui/ReportPreview.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>
#include <memory>

using namespace quorvel;

namespace {

bool isCjk(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

bool hasCjk(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isCjk);
}

// Names that stay as they are in every language: the program, the probe types,
// the port, units, formats, commands a user types and the standards.
QString withoutNames(QString text)
{
    static const QRegularExpression names(QStringLiteral(
        "Quorvel|quorvel --init-database|QUORVEL_DATABASE|postgresql://\\S+|sqlite3|SQLite|PostgreSQL|Access|Jet|"
        "FIFO|USB|PDF|\\*\\.pdf|sudo usermod -aG|\\[PAGE#\\]|\\[TOTALPAGES\\]|\\.recover|COM\\d+|%\\w+|\\bID\\b|"
        "[\u00B5\u03BC]m|ISO 19840|IMO PSPC 90/10|SSPC-PA 2|NDFT"));
    text.remove(names);
    QStringList probes = probeNames();   // longest first: "KB-R" before "KB"
    std::sort(probes.begin(), probes.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& probe : probes)
        text.remove(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(probe))));
    return text;
}

// Chinese or nothing to read: a caption left in English has letters and no CJK.
bool readsAsChinese(const QString& text)
{
    const QString rest = withoutNames(text);
    return hasCjk(rest) || !rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

// Everything a window shows in words: title, labels, buttons, hints, list
// entries, column titles, actions and field prefixes.
QStringList visibleTexts(QWidget& w)
{
    QStringList texts{w.windowTitle(), w.toolTip()};
    for (QWidget* child : w.findChildren<QWidget*>()) {
        texts << child->toolTip();
        if (auto* l = qobject_cast<QLabel*>(child))
            texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(child))
            texts << b->text();
        if (auto* c = qobject_cast<QComboBox*>(child)) {
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        }
        if (auto* s = qobject_cast<QSpinBox*>(child))
            texts << s->prefix() << s->suffix();
        if (auto* t = qobject_cast<QTableView*>(child); t && t->model()) {
            for (int i = 0; i < t->model()->columnCount(); ++i)
                texts << t->model()->headerData(i, Qt::Horizontal).toString();
        }
        if (auto* banner = qobject_cast<DotMatrixBanner*>(child))
            texts << banner->text();
    }
    for (QAction* a : w.findChildren<QAction*>())
        texts << a->text() << a->toolTip();
    texts.removeAll(QString());
    return texts;
}

struct Language {
    const char* name;
    QLocale locale;
    std::function<bool(const QString&)> fits;
};

void PrintTo(const Language& l, std::ostream* os)
{
    *os << l.name;
}

const Language kLanguages[] = {
    {"English", QLocale(QLocale::English, QLocale::UnitedStates), [](const QString& t) { return !hasCjk(t); }},
    {"C", QLocale::c(), [](const QString& t) { return !hasCjk(t); }},
    {"Chinese", QLocale(QLocale::Chinese, QLocale::China), readsAsChinese},
};

class Languages : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { ASSERT_TRUE(installTranslations(GetParam().locale)); }
    void TearDown() override { removeTranslations(); }

    void expectFits(const QStringList& texts, const QString& where)
    {
        for (const QString& t : texts)
            EXPECT_TRUE(GetParam().fits(t)) << GetParam().name << ", " << where.toStdString() << ": \""
                                            << t.toStdString() << "\"";
    }
};

TEST_P(Languages, mainWindowSpeaksOneLanguage)
{
    auto state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeMessages messages;
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
    expectFits(visibleTexts(window), QStringLiteral("main window"));
}

TEST_P(Languages, everyDialogSpeaksOneLanguage)
{
    test::EveryDialog every(texts::kApplicationTitle.toString());
    const auto dialogs = every.makers(false);
    for (const auto& make : dialogs) {
        const auto dialog = make();
        expectFits(visibleTexts(*dialog), dialog->metaObject()->className());
    }
    // The message boxes the dialogs raised on the way (no database file, ...).
    for (const auto& m : every.messages.shown)
        expectFits({m.caption, m.text}, QStringLiteral("message"));
}

TEST_P(Languages, limitErrorBoxSpeaksOneLanguage)
{
    test::FakeMessages messages;
    Limits limits;
    LimitDialog dialog(limits, messages);
    dialog.findChild<CheckLed*>(QStringLiteral("markingLed"))->setChecked(true);
    dialog.findChild<NumericInput*>(QStringLiteral("upperInput"))->setValue(10.0);
    dialog.findChild<NumericInput*>(QStringLiteral("lowerInput"))->setValue(20.0);
    dialog.onOkClicked();
    ASSERT_EQ(messages.shown.size(), 1u);
    expectFits({messages.shown[0].caption, messages.shown[0].text}, QStringLiteral("limit error"));
}

TEST_P(Languages, reportHeaderSpeaksOneLanguage)
{
    auto cur = std::make_unique<CurrentGroup>();
    cur->replaceWithStored(1, std::vector<float>{0.0f}, QDateTime(), QStringLiteral("1"), 1);
    ReportVariables variables;
    DataReport report(variables);
    report.setUp(*cur, texts::kApplicationTitle.toString(), QDateTime::currentDateTime());
    const auto pages = report.prepare();
    ASSERT_TRUE(pages);
    QStringList texts;
    for (const auto& page : pages->pages)
        for (const auto& object : page.objects)
            texts << object.text;
    ASSERT_FALSE(texts.isEmpty());
    expectFits(texts, QStringLiteral("report"));
}

TEST_P(Languages, summaryReportSpeaksOneLanguage)
{
    auto cur = std::make_unique<CurrentGroup>();
    cur->replaceWithStored(1, std::vector<float>{10.0f, 20.0f, 30.0f, 40.0f}, QDateTime(), QString(), 1);
    ReportVariables variables;
    DataReport report(variables);
    report.setUp(*cur, texts::kApplicationTitle.toString(), QDateTime::currentDateTime());
    SummaryReport summary(report);
    QStringList texts;
    for (const Limits& limits : {Limits{true, 25.0f, 15.0f}, Limits{}}) {
        summary.setUp(*cur, limits);
        const auto pages = summary.prepare();
        ASSERT_TRUE(pages);
        for (const auto& page : pages->pages)
            for (const auto& object : page.objects)
                texts << object.text;
    }
    expectFits(texts, QStringLiteral("summary report"));
}

// The whole catalogue as the program looks it up: every entry of the .ts file,
// translated through the installed translation.
struct CatalogueEntry {
    QString context;
    QString source;
    bool numerus = false;
};

QString readText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

std::vector<CatalogueEntry> catalogue()
{
    QFile file(QStringLiteral(QUORVEL_TS_DIR "/quorvel_zh_CN.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entries.push_back({context, QString(),
                               xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
        else if (xml.name() == QLatin1String("source"))
            entries.back().source = readText(xml);
    }
    return entries;
}

TEST_P(Languages, everyCatalogueTextIsTranslated)
{
    const auto entries = catalogue();
    ASSERT_GT(entries.size(), 150u);
    for (const auto& e : entries) {
        const QByteArray context = e.context.toUtf8(), source = e.source.toUtf8();
        for (int n : {1, 2}) {
            const QString shown = QCoreApplication::translate(context.constData(), source.constData(), nullptr,
                                                              e.numerus ? n : -1);
            expectFits({shown}, e.context);
        }
    }
}

// Qt's own texts, such as the standard buttons of the message boxes, follow too.
TEST_P(Languages, messageBoxButtonsSpeakOneLanguage)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quorvel"), QStringLiteral("1"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    expectFits(visibleTexts(box), QStringLiteral("message box"));
}

INSTANTIATE_TEST_SUITE_P(, Languages, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// Constants made before any translator exists still follow the language.
TEST(LanguageChoice, textsFollowTheLocale)
{
    const struct {
        QLocale locale;
        bool ours;
        QString noConnect;
        QString title;
    } cases[] = {
        {QLocale::c(), true, QStringLiteral("Not connected"), QStringLiteral("Quorvel ")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), true, QStringLiteral("Not connected"),
         QStringLiteral("Quorvel ")},
        {QLocale(QLocale::Chinese, QLocale::China), true, QStringLiteral(u"未连接仪器"), QStringLiteral("Quorvel ")},
        {QLocale(QLocale::German, QLocale::Germany), true, QStringLiteral("Not connected"), QStringLiteral("Quorvel ")},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), true, QStringLiteral(u"未连接仪器"), QStringLiteral("Quorvel ")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(installTranslations(c.locale), c.ours) << c.locale.name().toStdString();
        EXPECT_EQ(QString(texts::kNoConnect), c.noConnect) << c.locale.name().toStdString();
        EXPECT_EQ(QString(texts::kApplicationTitle), c.title);
    }
    removeTranslations();
    EXPECT_EQ(QString(texts::kNoConnect), QStringLiteral("No connect to instrument"));
}

// The one state has one name in English, and the slips of the source are
// mended there; the C locale (C.UTF-8 on servers and in containers) reads the
// same English.
TEST(LanguageChoice, englishMendsTheSourceSlips)
{
    const struct {
        const char* context;
        const char* source;
        const char* english;
    } mended[] = {
        {"quorvel::LimitDialog", "Set OverBound Prompt", "Limit Alarm Settings"},
        {"quorvel::FilePicker", "Select File\uFF1A", "Select File:"},
        {"MainWindow", "Mininum:", "Minimum:"},
        {"MainWindow", "Loat Data From the Database", "Load Data From the Database"},
        {"quorvel::LimitDialog", "\u9519\u8bef", "Error"},
        {"RecordsSchema", "\u5e8f\u53f7", "ID"},
        {"RecordsSchema", "\u63a2\u5934", "Sensor"},
    };
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale::c()}) {
        SCOPED_TRACE(locale.name().toStdString());
        ASSERT_TRUE(installTranslations(locale));
        EXPECT_EQ(QString(texts::kNotConnected), QString(texts::kNoConnect));
        EXPECT_EQ(QString(texts::kNoConnect), QStringLiteral("Not connected"));
        EXPECT_EQ(QString(texts::kWelcome), QStringLiteral("Welcome to "));
        for (const auto& m : mended)
            EXPECT_EQ(QCoreApplication::translate(m.context, m.source), QString::fromUtf8(m.english)) << m.source;
    }
    removeTranslations();
}

} // namespace
