// Every push button of every dialog shows its whole caption: the caption's
// width in the button's own font fits the room the style leaves inside it.

#include "EveryDialog.h"

#include "app/Translations.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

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

// In the program's own texts and in each translation.
class DialogCaptions : public ::testing::TestWithParam<QLocale> {
protected:
    void SetUp() override { installTranslations(GetParam()); }
    void TearDown() override { installTranslations(QLocale::c()); }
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

INSTANTIATE_TEST_SUITE_P(, DialogCaptions,
                         ::testing::Values(QLocale::c(), QLocale(QLocale::English), QLocale(QLocale::Chinese, QLocale::China)),
                         [](const auto& info) {
                             return info.param.language() == QLocale::C ? std::string("Source")
                                                                        : info.param.name().toStdString();
                         });

} // namespace
