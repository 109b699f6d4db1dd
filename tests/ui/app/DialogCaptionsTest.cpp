// Every push button of every dialog shows its whole caption: the caption's
// width in the button's own font fits the room the style leaves inside it.

#include "FakeMessages.h"

#include "app/Translations.h"
#include "link/FileSlots.h"
#include "link/ui/TfrmComTest.h"
#include "link/ui/TfrmComset.h"
#include "link/ui/TfrmFiles.h"
#include "measure/DataRec.h"
#include "measure/Limits.h"
#include "measure/ui/TfrmLimit.h"
#include "records/RecordsStore.h"
#include "records/ui/TfrmDb.h"
#include "records/ui/TfrmSave.h"
#include "records/ui/TfrmUpdate.h"
#include "report/DataReport.h"
#include "report/ReportVariables.h"
#include "report/ui/ReportPreview.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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
    test::FakeMessages messages;
    auto cur = std::make_unique<TDataRec>();
    QTemporaryDir dir;
    DatabaseConfig db;
    db.file = dir.filePath(QStringLiteral("Qr.mdb"));   // missing: the dialogs open all the same
    RecordsStore store(db);
    TLimits limits;
    TFileSlots files;
    ReportVariables variables;
    DataReport report(variables);
    cur->Count = 1;
    cur->Data[1] = 1.0f;
    report.setUp(*cur, QStringLiteral("Quorvel  For Coating Thickness Gauge "), QDateTime::currentDateTime());

    const std::function<std::unique_ptr<QWidget>()> dialogs[] = {
        [&] { return std::make_unique<TfrmSave>(*cur, db, messages); },
        [&] { return std::make_unique<TfrmDb>(*cur, db, messages); },
        [&] { return std::make_unique<TfrmUpdate>(store, GroupRow{}, messages); },
        [&] { return std::make_unique<TfrmLimit>(limits, messages); },
        [&] { return std::make_unique<TfrmComset>([] { return QList<PortEntry>{}; }, messages); },
        [&] { return std::make_unique<TfrmFiles>(files, *cur); },
        [&] { return std::make_unique<TfrmComTest>(); },
        [&] { return std::make_unique<ReportPreview>(report, *report.prepare(), true); },
    };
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
