// Every push button of every dialog shows its whole caption: the caption's
// width in the button's own font fits the room the style leaves inside it.
// Every label of the main window and the dialogs shows its whole text: the
// label is as large as its text needs and no neighbour covers it.

#include "EveryDialog.h"
#include "FakeComPort.h"

#include "app/MainWindow.h"
#include "app/RunState.h"
#include "app/Translations.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>
#include <optional>

using namespace quorvel;

namespace {

// The width the caption needs and the width the style gives it.
std::pair<int, int> captionAndRoom(QPushButton* b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.features = b->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    const int needed = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
    return {needed, room.width()};
}

void expectEveryCaptionWhole(QWidget& dialog)
{
    dialog.show();   // layouts give the buttons their sizes
    const auto buttons = dialog.findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->text().isEmpty() || !b->isVisible())
            continue;
        const auto [needed, room] = captionAndRoom(b);
        EXPECT_LE(needed, room) << dialog.windowTitle().toStdString() << ": \"" << b->text().toStdString() << "\" in "
                                << b->width() << " x " << b->height();
    }
    dialog.hide();
}

// Where a label's text is cut: too small a box, or a visible neighbour lying
// over part of it. Empty if the whole text shows.
std::string labelClipped(QLabel* l)
{
    const QSize needed = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width())) : l->minimumSizeHint();
    if (needed.width() > l->width() || needed.height() > l->height())
        return "needs " + std::to_string(needed.width()) + " x " + std::to_string(needed.height()) + ", has "
               + std::to_string(l->width()) + " x " + std::to_string(l->height());
    const QWidget* parent = l->parentWidget();
    for (const QObject* o : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(o);
        if (sibling && sibling != l && sibling->isVisible() && !sibling->isWindow()
            && sibling->geometry().intersects(l->geometry()))
            return "overlaps " + sibling->objectName().toStdString();
    }
    return {};
}

void expectEveryLabelWhole(QWidget& window, const QString& where)
{
    window.show();
    for (QLabel* l : window.findChildren<QLabel*>()) {
        if (l->text().isEmpty() || !l->isVisible())
            continue;
        const std::string clipped = labelClipped(l);
        EXPECT_EQ(clipped, std::string()) << where.toStdString() << ": " << l->objectName().toStdString() << " \""
                                          << l->text().toStdString() << "\"";
    }
    window.hide();
}

// In the program's own texts, in each translation, and with each locale's
// numbers and dates. German reads the English texts with decimal commas.
struct Language {
    const char* name;
    std::optional<QLocale> locale;   // none: the texts as written
};

const Language kLanguages[] = {
    {"Source", std::nullopt},   // first: only the buttons are checked in it
    {"C", QLocale::c()},
    {"en_US", QLocale(QLocale::English, QLocale::UnitedStates)},
    {"de_DE", QLocale(QLocale::German, QLocale::Germany)},
    {"zh_CN", QLocale(QLocale::Chinese, QLocale::China)},
};

void PrintTo(const Language& l, std::ostream* os)
{
    *os << l.name;
}

class DialogCaptions : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        removeTranslations();
        if (GetParam().locale) {
            installTranslations(*GetParam().locale);
            QLocale::setDefault(*GetParam().locale);
        }
    }
    void TearDown() override
    {
        removeTranslations();
        QLocale::setDefault(m_locale);
    }

private:
    QLocale m_locale;
};

TEST_P(DialogCaptions, everyButtonOfEveryDialogShowsItsWholeCaption)
{
    test::EveryDialog every(QStringLiteral("Quorvel  For Coating Thickness Gauge "));
    const auto dialogs = every.makers(true);
    for (const auto& make : dialogs) {
        const auto dialog = make();
        expectEveryCaptionWhole(*dialog);
    }
}

// Labels in each language a locale shows; the texts as written are shown in none.
class DialogLabels : public DialogCaptions {};

TEST_P(DialogLabels, everyLabelOfEveryDialogShowsItsWholeText)
{
    test::EveryDialog every(QStringLiteral("Quorvel  For Coating Thickness Gauge "));
    const auto dialogs = every.makers(true);
    for (const auto& make : dialogs) {
        const auto dialog = make();
        expectEveryLabelWhole(*dialog, QString::fromLatin1(dialog->metaObject()->className()));
    }
}

TEST_P(DialogLabels, everyLabelOfTheMainWindowShowsItsWholeText)
{
    auto state = std::make_unique<RunState>();
    test::FakeComPort port;
    test::FakeMessages messages;
    MainWindow window{*state, port, messages, [] { return QList<PortEntry>{}; }};
    expectEveryLabelWhole(window, QStringLiteral("main window"));
}

std::string languageName(const ::testing::TestParamInfo<Language>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(, DialogCaptions, ::testing::ValuesIn(kLanguages), languageName);
INSTANTIATE_TEST_SUITE_P(, DialogLabels, ::testing::ValuesIn(std::begin(kLanguages) + 1, std::end(kLanguages)),
                         languageName);

} // namespace
