// The report's painter, which draws a page's plain text and lines in batches,
// against pages drawn text by text: the preview's pixels, and a PDF's words,
// fonts and rendered pages, are the same.

#include "DrawTextPainter.h"
#include "ReportFixture.h"
#include "report/ReportPainter.h"
#include "report/ReportPdf.h"
#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

using namespace quorvel;
using namespace quorvel::test;

namespace {

class ReportPaintingTest : public ReportFixture {
protected:
    // Three full pages and a part, readings of every width, and a comment
    // whose right-to-left and accented words must still be shaped.
    PreparedReport threeAndAHalfPages()
    {
        // Values run up to 9999.9 with one decimal, for example i = 1 gives 791.9 and i = 13 gives
        // 102947 % 99999 / 10 = 294.8. Every product stays below int's range.
        std::vector<float> readings;
        for (int i = 1; i <= 300; ++i)
            readings.push_back(float((i * 7919) % 99999) / 10.0f);
        // The comment mixes a dash, a precomposed and a combining accent, Hebrew and CJK, so that
        // text which does need shaping appears on the page.
        stored(readings, 4, QString::fromUtf8("Zone A – café e\u0301 \u05E9\u05DC\u05D5\u05DD 测试"));
        return print();
    }

    static QImage blank(const ReportPage& page, double pxPerUnit)
    {
        // One extra pixel on each side keeps the truncated page size from clipping the rightmost
        // and bottom edges.
        QImage image(int(page.size.width() * pxPerUnit) + 1, int(page.size.height() * pxPerUnit) + 1,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        return image;
    }

    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess p;
        p.start(program, arguments);
        // The timeout is 60 s; whatever was printed is read even if the tool did not finish.
        EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Each page's words with their boxes, in reading order of position.
    static std::vector<QStringList> words(const QString& pdf)
    {
        // Capture 1 is the box attributes and capture 2 is the word text from pdftotext's -bbox
        // output.
        static const QRegularExpression word(QStringLiteral("<word ([^>]*)>([^<]*)</word>"));
        std::vector<QStringList> pages;
        // Splitting on "<page " and dropping the first piece leaves one piece per page.
        for (const QString& page : run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")})
                                       .split(QStringLiteral("<page "))
                                       .mid(1)) {
            QStringList found;
            for (const auto& m : word.globalMatch(page))
                found << m.captured(2) + QLatin1Char(' ') + m.captured(1);
            found.sort();
            pages.push_back(found);
        }
        return pages;
    }

    // Sorted: the PDF lists them in the order they were first drawn with.
    static QString fonts(const QString& pdf)
    {
        QStringList names;
        // pdffonts prints two heading lines first; the font name is the first column of each row
        // after them.
        for (const QString& line : run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n')).mid(2))
            if (!line.isEmpty())
                names << line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        names.sort();
        return names.join(QLatin1Char(' '));
    }

    static std::vector<QImage> rendered(const QString& pdf, const QString& prefix)
    {
        // The pages are rendered at 50 dpi in grey, and pdftoppm writes them as prefix-N.pgm
        // files.
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-gray"), pdf, prefix});
        std::vector<QImage> pages;
        const QFileInfo info(prefix);
        // Files are taken in name order, which for the four pages here is page order.
        for (const QString& name : QDir(info.path()).entryList({info.fileName() + QStringLiteral("-*.pgm")}, QDir::Files, QDir::Name))
            pages.push_back(QImage(info.path() + QLatin1Char('/') + name));
        return pages;
    }

    static bool writeByDrawText(const PreparedReport& report, const QString& fileName)
    {
        QPdfWriter writer(fileName);
        writer.setTitle(kCaption);
        writer.setCreator(QStringLiteral("Quorvel"));
        writer.setResolution(600);
        // Zero margins are used because page objects are positioned on the whole sheet.
        writer.setPageLayout(QPageLayout(report.setup.paper, report.setup.orientation, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        for (int i = 0; i < report.pageCount(); ++i) {
            // newPage is called before every page but the first, since the writer already opens
            // with one page.
            if (i > 0)
                writer.newPage();
            paintPageByDrawText(painter, report.pages[size_t(i)], 600 / kUnitsPerInch);
        }
        // The result of end() tells whether the PDF was written.
        return painter.end();
    }

    // The temporary directory and every PDF and image in it are removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(ReportPaintingTest, previewPagesHaveTheSamePixelsAsPagesDrawnTextByText)
{
    const PreparedReport report = threeAndAHalfPages();
    ASSERT_EQ(report.pageCount(), 4);
    ReportPainter painter;   // one painter for every page and zoom, as the preview keeps it
    // The zoom factors cover one below 1, a ratio that is not round, and one above 1.
    for (const double pxPerUnit : {0.3, 800 / 758.0, 2.5}) {
        // The first page is full and the last page is partial.
        for (const int page : {0, 3}) {
            SCOPED_TRACE("page " + std::to_string(page) + " at " + std::to_string(pxPerUnit));
            const ReportPage& p = report.pages[size_t(page)];
            QImage batched = blank(p, pxPerUnit);
            QImage byText = blank(p, pxPerUnit);
            {
                QPainter device(&batched);
                painter.paintPage(device, p, pxPerUnit);
                QPainter reference(&byText);
                paintPageByDrawText(reference, p, pxPerUnit);
            }
            // The images must match pixel for pixel; there is no tolerance.
            EXPECT_TRUE(batched == byText);
        }
    }
}

TEST_F(ReportPaintingTest, pdfPagesShowTheSameWordsInTheSamePlacesAndFontsAsPagesDrawnTextByText)
{
    for (const char* tool : {"pdftotext", "pdffonts", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is missing: scripts/install-deps.sh installs poppler-utils";
    const PreparedReport report = threeAndAHalfPages();
    const QString batched = dir.filePath(QStringLiteral("batched.pdf"));
    const QString byText = dir.filePath(QStringLiteral("by-text.pdf"));
    // Only the report's own export goes through exportReportPdf; the reference is drawn by
    // writeByDrawText into the same paper and orientation.
    ASSERT_TRUE(exportReportPdf(report, batched, kCaption).ok);
    ASSERT_TRUE(writeByDrawText(report, byText));

    const auto expectedWords = words(byText);
    ASSERT_EQ(expectedWords.size(), 4u);
    // Reading [1] must appear on the first page, so equal word lists cannot pass by both being
    // empty.
    EXPECT_TRUE(expectedWords[0].join(QLatin1Char('\n')).contains(QStringLiteral("[1] ")));
    EXPECT_EQ(words(batched), expectedWords);
    EXPECT_EQ(fonts(batched).toStdString(), fonts(byText).toStdString());
    EXPECT_TRUE(fonts(byText).contains(QLatin1Char(' ')));   // more than one font

    const auto expectedPages = rendered(byText, dir.filePath(QStringLiteral("by-text")));
    const auto pages = rendered(batched, dir.filePath(QStringLiteral("batched")));
    // 300 readings give four pages in both PDFs.
    ASSERT_EQ(expectedPages.size(), 4u);
    ASSERT_EQ(pages.size(), expectedPages.size());
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i] == expectedPages[i]) << "page " << i + 1;
}

} // namespace
