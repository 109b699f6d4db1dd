// The management dialog's grid as drawn: a row indicator beside the current
// row, and cell text in the highlight colour.

#include "FakeMessages.h"
#include "StoreTestSupport.h"

#include "records/RecordsStore.h"
#include "records/ui/GroupBrowser.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Each test gets a fresh SQLite file holding three groups dated the 2nd, 3rd and 4th of January
// 2024, with comments "comment 0" to "comment 2".
class ManagementGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(scratch.create(DatabaseConfig::Engine::SQLite, &why)) << why.toStdString();
        std::vector<test::SeedGroup> seeds;
        for (int i = 0; i < 3; ++i)
            seeds.push_back({QDateTime(QDate(2024, 1, 2 + i), QTime(8, 30)), 3, QStringLiteral("comment %1").arg(i), {1.5f}});
        ASSERT_EQ(test::seedGroups(scratch.config(), seeds, &why).size(), 3) << why.toStdString();
    }
    // Counts pixels of exactly this colour inside area; QRect's right() and bottom() are
    // inclusive, so the loops stop at them, and antialiased edge pixels of another shade are not
    // counted.
    static int pixelsOf(const QImage& image, const QRect& area, QRgb colour)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }

    test::ScratchDatabase scratch;
    test::FakeMessages messages;
};

TEST_F(ManagementGridTest, theCurrentRowIsMarkedInAVisibleIndicatorColumn)
{
    GroupBrowser dlg(scratch.config(), messages);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QHeaderView* indicator = dlg.groupTable->verticalHeader();
    ASSERT_TRUE(indicator->isVisible());
    EXPECT_GE(indicator->width(), 10);
    EXPECT_LE(indicator->width(), 16);

    // The mark is expected in the header's ButtonText colour.
    const QRgb mark = indicator->palette().color(QPalette::ButtonText).rgb();
    const auto marksOnRow = [&](int row) {
        // Grabbed again at each call so that a selection change is drawn; RGB32 makes pixel()
        // return opaque values, comparable with rgb().
        const QImage image = indicator->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect section(0, indicator->sectionViewportPosition(row), indicator->width(), indicator->sectionSize(row));
        // Intersected so that a section reaching past the viewport is never read outside the
        // image.
        return pixelsOf(image, section.intersected(image.rect()), mark);
    };
    // Row 0 is current on opening, so it alone carries the mark until row 2 is selected.
    EXPECT_GT(marksOnRow(0), 4);
    EXPECT_EQ(marksOnRow(2), 0);
    dlg.groupTable->selectRow(2);
    EXPECT_EQ(marksOnRow(0), 0);
    EXPECT_GT(marksOnRow(2), 4);
}

TEST_F(ManagementGridTest, cellTextIsDrawnInTheHighlightColour)
{
    GroupBrowser dlg(scratch.config(), messages);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTableView* grid = dlg.groupTable;
    const QImage image = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Row 1 stays unselected because the grid starts on row 0; column 3 holds the comment text.
    const QRect cell = grid->visualRect(grid->model()->index(1, 3)).intersected(image.rect());   // not selected
    const QRgb highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const QRgb plainText = QApplication::palette().color(QPalette::Active, QPalette::Text).rgb();
    // If both colours were equal, the two counts below would contradict each other, so the test
    // stops.
    ASSERT_NE(highlight, plainText);
    EXPECT_GT(pixelsOf(image, cell, highlight), 5);
    EXPECT_EQ(pixelsOf(image, cell, plainText), 0);
}

} // namespace
