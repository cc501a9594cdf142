#include <gtest/gtest.h>

#include <fstream>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <random>

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "ui/rtfview/RtfView.h"
#include "ui/rtfview/RtfViewDocument.h"
#include "core/report/ReportRtf.h"

using namespace velmora;

namespace {

// Twips in the document's pixels: 1440 twips to the inch, the screen's logical DPI.
double Px(double twips) {
    return twips / 1440.0 * qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

std::string Assemble(const ReportBuffer& bodyIn, const std::string& systemName = "П1") {
    ReportBuffer body = bodyIn;
    ReportBuffer doc;
    ReportAssemble(doc, body, kExhaustReportTitle, systemName);
    return doc.bytes();
}

// The character format of the character `offset` places into the first match of `text`.
QTextCharFormat FormatIn(const QTextDocument& doc, const QString& text, int offset = 0) {
    const QTextCursor found = doc.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(found.selectionStart() + offset + 1);  // the format of the character before
    return c.charFormat();
}

std::vector<QTextTable*> Tables(const QTextDocument& doc) {
    std::vector<QTextTable*> tables;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) tables.push_back(t);
    return tables;
}

QString CellText(QTextTable* t, int row, int column) {
    const QTextTableCell cell = t->cellAt(row, column);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

int PdfPages(const std::string& pdf) {
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

}  // namespace

TEST(RtfView, EmptyReportShowsTheTitleRowWithLogoAndRedWord) {
    const auto doc = RtfToDocument(Assemble(ReportBuffer{}, "Система ДУ-1"));
    const QString text = doc->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8("РАСЧЁТ СИСТЕМЫ ВЫТЯЖНОЙ ПРОТИВОДЫМНОЙ ВЕНТИЛЯЦИИ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Название системы:    Система ДУ-1")));
    EXPECT_FALSE(text.contains(QLatin1String("Smoke Removal")));  // \info is not shown
    EXPECT_FALSE(text.contains(QLatin1String("NUMPAGES")));      // nor the footer
    EXPECT_FALSE(text.contains(QLatin1Char('?')));                // \u fallbacks are skipped

    // "\par " gives an empty first paragraph, then the title row.
    EXPECT_TRUE(doc->begin().text().isEmpty());
    const auto tables = Tables(*doc);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* t = tables[0];
    ASSERT_EQ(t->rows(), 1);
    ASSERT_EQ(t->columns(), 2);
    const QList<QTextLength> widths = t->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_NEAR(widths[0].rawValue(), Px(1258 - 118), 0.01);
    EXPECT_NEAR(widths[1].rawValue(), Px(8550), 0.01);
    EXPECT_NEAR(t->format().leftMargin(), Px(118), 0.01);

    // The logo: one PNG image at its goal size, 915 x 900 twips.
    QTextCursor logo = t->cellAt(0, 0).firstCursorPosition();
    logo.movePosition(QTextCursor::NextCharacter);
    const QTextImageFormat image = logo.charFormat().toImageFormat();
    ASSERT_TRUE(image.isValid());
    EXPECT_NEAR(image.width(), Px(915), 0.01);
    EXPECT_NEAR(image.height(), Px(900), 0.01);
    const QImage pixels = doc->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    EXPECT_FALSE(pixels.isNull());

    // The title: bold Arial 11 pt, the word ВЫТЯЖНОЙ italic in colour 3 (red).
    const QTextCharFormat before = FormatIn(*doc, QString::fromUtf8("РАСЧЁТ"));
    EXPECT_EQ(before.fontWeight(), QFont::Bold);
    EXPECT_FALSE(before.fontItalic());
    EXPECT_DOUBLE_EQ(before.fontPointSize(), 11.0);
    EXPECT_EQ(before.fontFamilies().toStringList().value(0), QLatin1String("Arial"));
    EXPECT_FALSE(before.hasProperty(QTextFormat::ForegroundBrush));
    for (int i : {0, 7}) {
        const QTextCharFormat red = FormatIn(*doc, QString::fromUtf8("ВЫТЯЖНОЙ"), i);
        EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
        EXPECT_TRUE(red.fontItalic());
        EXPECT_EQ(red.fontWeight(), QFont::Bold);
    }
    const QTextCharFormat after = FormatIn(*doc, QString::fromUtf8("ПРОТИВОДЫМНОЙ"));
    EXPECT_FALSE(after.fontItalic());
    EXPECT_FALSE(after.foreground().color() == QColor(255, 0, 0));
    EXPECT_EQ(FormatIn(*doc, QString::fromUtf8("ДУ-1")).fontWeight(), QFont::Bold);

    // The title row's frame is a white hairline: drawn, but invisible on the page.
    const QTextTableCellFormat cell = t->cellAt(0, 1).format().toTableCellFormat();
    EXPECT_EQ(cell.topBorderBrush().color(), QColor(Qt::white));
    EXPECT_EQ(cell.leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_NEAR(cell.bottomBorder(), Px(1), 1e-6);

    // The footer the header defines.
    EXPECT_EQ(RtfFooterText(*doc, 2, 5), QLatin1String("2 / 5"));
}

// Sub- and superscripts are set in a font of their own size, which Qt looks up once, in
// place of Qt's own script alignment, which makes the smaller font for every piece of
// text. They must look exactly as Qt's own: the same glyphs in the same places.
TEST(RtfView, ScriptsLookAsQtSetsThem) {
    ReportBuffer body;
    RTFWriteText(body, "\\par\\tab Площадь A\\sub п\\nosupersub , м\\super 2\\nosupersub ; "
                       "\\b L\\sub ш\\nosupersub\\b0  = 3,5 м\\super 3\\nosupersub /ч");
    for (const double zoom : {1.0, 1.25, 2.0}) {
        const auto ours = RtfToDocument(Assemble(body), zoom);
        std::unique_ptr<QTextDocument> qts(ours->clone());
        int scripts = 0;
        for (QTextBlock b = qts->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                QTextCharFormat format = f.charFormat();
                if (format.baselineOffset() == 0) continue;
                ++scripts;
                format.setVerticalAlignment(format.baselineOffset() < 0 ? QTextCharFormat::AlignSubScript
                                                                        : QTextCharFormat::AlignSuperScript);
                format.setBaselineOffset(0);
                format.setFontPointSize(11 * zoom);  // the text's own size, \\fs22
                QTextCursor c(qts.get());
                c.setPosition(f.position());
                c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
                c.setCharFormat(format);
            }
        }
        EXPECT_EQ(scripts, 4) << zoom;
        const auto draw = [](QTextDocument& doc) {
            doc.setTextWidth(700);
            QImage image(doc.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            doc.drawContents(&p);
            return image;
        };
        EXPECT_TRUE(draw(*ours) == draw(*qts)) << zoom;
    }
}

TEST(RtfView, BodyTextWithHeadingsScriptsAndEscapes) {
    ReportBuffer body;
    RTFHeading(body, "ИСХОДНЫЕ ДАННЫЕ");
    RTFWriteText(body, "\\par\\tab\\b Площадь A\\sub п\\nosupersub , м\\super 2\\nosupersub :\\b0  125,4");
    RTFWriteRaw(body, "\\par\\tab \\f1\\fs24\\u8721?\\f0\\fs22 \\u0961?\\u0916?\\u8805?\\u128512?x");
    RTFWriteRaw(body, "\\par \\'c0\\'ff{\\f2 \\'e1}");
    const auto doc = RtfToDocument(Assemble(body));

    const QTextCursor heading = doc->find(QString::fromUtf8("ИСХОДНЫЕ ДАННЫЕ"));
    ASSERT_FALSE(heading.isNull());
    EXPECT_EQ(heading.block().text(), QString::fromUtf8("ИСХОДНЫЕ ДАННЫЕ"));
    EXPECT_NEAR(heading.block().blockFormat().textIndent(), Px(708), 0.01);
    EXPECT_EQ(heading.charFormat().fontWeight(), QFont::Bold);

    const QTextCursor line = doc->find(QString::fromUtf8("Площадь"));
    ASSERT_FALSE(line.isNull());
    EXPECT_EQ(line.block().text(), QString::fromUtf8("\tПлощадь Aп, м2: 125,4"));
    EXPECT_NEAR(line.block().blockFormat().textIndent(), Px(118), 0.01);
    // Scripts: two thirds of the 11 pt text, lowered or raised (how they look: below).
    EXPECT_EQ(FormatIn(*doc, QString::fromUtf8("Aп"), 1).fontPointSize(), 7);
    EXPECT_LT(FormatIn(*doc, QString::fromUtf8("Aп"), 1).baselineOffset(), 0);
    EXPECT_EQ(FormatIn(*doc, QString::fromUtf8("Aп"), 0).fontPointSize(), 11);
    EXPECT_EQ(FormatIn(*doc, QString::fromUtf8("Aп"), 0).baselineOffset(), 0);
    EXPECT_EQ(FormatIn(*doc, QString::fromUtf8("м2"), 1).fontPointSize(), 7);
    EXPECT_GT(FormatIn(*doc, QString::fromUtf8("м2"), 1).baselineOffset(), 0);
    EXPECT_EQ(FormatIn(*doc, QString::fromUtf8("м2"), 1).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatIn(*doc, QString::fromUtf8(": 125"), 2).fontWeight(), QFont::Normal);
    EXPECT_EQ(FormatIn(*doc, QString::fromUtf8(": 125"), 2).baselineOffset(), 0);

    // Σ in Times New Roman 12 pt, then back to Arial 11 pt; the fallback '?' never shows;
    // a code point above U+FFFF arrives whole.
    const QString greek = QString::fromUtf8("\t∑ρΔ≥😀x");
    const QTextCursor sum = doc->find(greek);
    ASSERT_FALSE(sum.isNull()) << doc->toPlainText().toStdString();
    const QTextCharFormat sigma = FormatIn(*doc, QString::fromUtf8("∑"));
    EXPECT_EQ(sigma.fontFamilies().toStringList().value(0), QLatin1String("Times New Roman"));
    EXPECT_TRUE(sigma.fontFamilies().toStringList().contains(QLatin1String("Liberation Serif")));
    EXPECT_DOUBLE_EQ(sigma.fontPointSize(), 12.0);
    EXPECT_DOUBLE_EQ(FormatIn(*doc, QString::fromUtf8("ρ")).fontPointSize(), 11.0);

    // \'hh bytes read in the font's code page: 1251 for f0, 1253 (Greek) for f2.
    EXPECT_FALSE(doc->find(QString::fromUtf8("Аяα")).isNull()) << doc->toPlainText().toStdString();
}

// Tab stops count from the left margin, as in a word processor, whatever the paragraph's
// indents: a tab after a first-line indent of 118 twips goes to the 720-twip stop, the
// next one to 1440; the default stops and custom ones alike.
TEST(RtfView, TabsStopAtPositionsFromTheLeftMargin) {
    const std::string rtf =
        "{\\rtf1\\ansi\\deftab720{\\fonttbl{\\f0 Arial;}}\\f0\\fs22"
        "\\pard\\fi118 \\tab A\\tab B\\par"
        "\\pard\\li300\\tx1000 \\tab C\\par"
        "\\pard\\fi118 no tab here\\par}";
    const auto doc = RtfToDocument(rtf);
    (void)doc->documentLayout()->documentSize();
    // x of the first character of `text` from the page's left margin (a line's x includes
    // the paragraph's indents).
    const auto xOf = [&](const QString& text) {
        const QTextCursor found = doc->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        const QTextBlock block = found.block();
        const QTextLine line = block.layout()->lineForTextPosition(found.selectionStart() - block.position());
        return line.cursorToX(found.selectionStart() - block.position());
    };
    EXPECT_NEAR(xOf("A"), Px(720), 1.0);
    EXPECT_NEAR(xOf("B"), Px(1440), 1.0);
    EXPECT_NEAR(xOf("C"), Px(1000), 1.0);
    EXPECT_NEAR(xOf("no tab"), Px(118), 1.0);
}

TEST(RtfView, TableCellsTextsWidthsAndBorders) {
    TRTFTable table;
    const char* heads[] = {"Этаж", "P\\sub ст\\nosupersub , Па", "G", "L", "\\u0961?", "F", "Прим."};
    TRTFTableRow head, row;
    for (int c = 0; c < 7; ++c) {
        head.push_back({1200, heads[c], 0, true});
        row.push_back({1200, std::to_string(c + 1) + ",5", 0, false});
    }
    table.push_back(head);
    table.push_back(row);
    ReportBuffer body;
    RTFWriteTable(body, table);
    RTFWriteText(body, "\\par после");
    const auto doc = RtfToDocument(Assemble(body));

    const auto tables = Tables(*doc);
    ASSERT_EQ(tables.size(), 2u);  // the title row, then ours
    QTextTable* t = tables[1];
    ASSERT_EQ(t->rows(), 2);
    ASSERT_EQ(t->columns(), 7);
    EXPECT_EQ(CellText(t, 0, 0), QString::fromUtf8("Этаж"));
    EXPECT_EQ(CellText(t, 0, 1), QString::fromUtf8("Pст, Па"));
    EXPECT_EQ(CellText(t, 0, 4), QString::fromUtf8("ρ"));
    EXPECT_EQ(CellText(t, 0, 6), QString::fromUtf8("Прим."));
    for (int c = 0; c < 7; ++c) EXPECT_EQ(CellText(t, 1, c), QString::number(c + 1) + QLatin1String(",5"));
    QTextCursor heading = t->cellAt(0, 2).firstCursorPosition();
    heading.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(heading.charFormat().fontWeight(), QFont::Bold);
    QTextCursor value = t->cellAt(1, 2).firstCursorPosition();
    value.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(value.charFormat().fontWeight(), QFont::Normal);

    // Laid out: the first cell's text starts at \trleft500 plus the gap of 108, and
    // the columns follow each other every 1200 twips (\cellx1700, 2900, ...).
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const double origin = doc->documentMargin();
    for (int c = 0; c < 7; ++c) {
        const QRectF r = layout->blockBoundingRect(t->cellAt(1, c).firstCursorPosition().block());
        EXPECT_NEAR(r.x(), origin + Px(500 + 108 + 1200 * c), 0.6) << c;
    }
    const QTextTableCellFormat cell = t->cellAt(1, 3).format().toTableCellFormat();
    EXPECT_NEAR(cell.leftBorder(), Px(10), 1e-6);
    EXPECT_EQ(cell.rightBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_EQ(cell.topBorderBrush().color(), QColor(Qt::black));
    EXPECT_NEAR(cell.leftPadding(), Px(108), 1e-6);

    EXPECT_FALSE(doc->find(QString::fromUtf8("после")).isNull());
}

TEST(RtfView, RowsWithDifferentCellEdgesShareColumns) {
    // Row 1: cells 0-1000, 1000-3000; row 2: 0-1000, 1000-2000, 2000-3000.
    const std::string rtf =
        "{\\rtf1\\trowd\\cellx1000\\cellx3000\\pard\\intbl a\\cell b\\cell\\row"
        "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl c\\cell d\\cell e\\cell\\row\\pard z\\par}";
    const auto doc = RtfToDocument(rtf);
    const auto tables = Tables(*doc);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* t = tables[0];
    ASSERT_EQ(t->rows(), 2);
    ASSERT_EQ(t->columns(), 3);
    EXPECT_EQ(t->cellAt(0, 1).columnSpan(), 2);
    EXPECT_EQ(CellText(t, 0, 1), QLatin1String("b"));
    EXPECT_EQ(CellText(t, 1, 2), QLatin1String("e"));
    EXPECT_EQ(doc->lastBlock().text(), QLatin1String("z"));
}

TEST(RtfView, PicturesOtherThanPngShowAsFramesOfTheirGoalSize) {
    const auto doc = RtfToDocument(
        "{\\rtf1 a{\\pict\\wmetafile8\\picw1614\\pich1588\\picwgoal915\\pichgoal900 0100090000}b}");
    const QTextCursor found = doc->find(QString(QChar::ObjectReplacementCharacter));
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.block().text(), QString(QLatin1String("a")) + QChar::ObjectReplacementCharacter + QLatin1Char('b'));
    const QTextCharFormat f = found.charFormat();
    EXPECT_TRUE(f.isValid());
    EXPECT_NEAR(f.doubleProperty(QTextFormat::ImageWidth), Px(915), 0.01);
    EXPECT_NEAR(f.doubleProperty(QTextFormat::ImageHeight), Px(900), 0.01);
    // The frame takes its room in the layout.
    EXPECT_GE(doc->documentLayout()->blockBoundingRect(found.block()).height(), Px(900));
}

TEST(RtfView, FooterFieldsAndPlainText) {
    struct Case { const char* rtf; int page, pages; const char* footer; };
    const Case cases[] = {
        {"{\\rtf1{\\footer {\\pard\\qc \\chpgn  / {\\field{\\*\\fldinst  NUMPAGES }}\\par}}x}", 1, 3, "1 / 3"},
        {"{\\rtf1{\\footer Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 9}} of "
         "{\\field{\\*\\fldinst NUMPAGES \\\\* MERGEFORMAT}{\\fldrslt 9}}}x}", 12, 40, "Page 12 of 40"},
        {"{\\rtf1 x}", 1, 1, ""},
    };
    for (const Case& c : cases) {
        const auto doc = RtfToDocument(c.rtf);
        EXPECT_EQ(RtfFooterText(*doc, c.page, c.pages), QLatin1String(c.footer)) << c.rtf;
        EXPECT_EQ(doc->toPlainText(), QLatin1String("x")) << c.rtf;
    }
}

TEST(RtfView, MalformedInputShowsWhatCanBeRead) {
    struct Case { std::string rtf; const char* text; };
    const Case cases[] = {
        {"", ""},
        {"{", ""},
        {"}}}}{", ""},
        {"{\\rtf1 abc", "abc"},                          // cut off
        {"{\\rtf1 a}b", "a"},                            // text after the document's end
        {"{\\rtf1 a}}}b", "a"},
        {"{\\rtf1 \\fs99999999999999999999 a\\f-99999999999 b}", "ab"},
        {"{\\rtf1 \\u-99999999999?a\\u99999999999?b}", "\xEF\xBF\xBD" "a\xEF\xBF\xBD" "b"},
        {"{\\rtf1 a\\u8233?b\\u10?c\\u65532?d}", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD" "d"},
        // Lone halves of surrogate pairs and non-characters are replaced; a pair is kept.
        {"{\\rtf1 a\\u-10179?b\\u55357?\\u56832?c\\u56832?d\\u65534?\\u8729?}",
         "a\xEF\xBF\xBD" "b\xF0\x9F\x98\x80" "c\xEF\xBF\xBD" "d\xEF\xBF\xBD\xE2\x88\x99"},
        {"{\\rtf1 \\cellx99999999999\\trleft-99999999999\\intbl a\\cell\\row}", "\na\n"},  // a table
        {"{\\rtf1 \\bin999999999 ab}", ""},
        {"{\\rtf1 x\\'", "x"},
        {"{\\rtf1 x\\'zz}", "xzz"},
        {"{\\rtf1 x\\", "x"},
        {"{\\rtf1 x\\u", "x"},
        {"{\\rtf1 {\\pict\\pngblip 89504e470d0a1a0a0000}y}", "\xEF\xBF\xBCy"},
        {"{\\rtf1 {\\*\\unknown hidden}{\\info {\\title t}}shown}", "shown"},
        {"{\\rtf1 \\intbl a\\cell b\\row\\row\\cell\\cell}", nullptr},
        {"{\\rtf1 \\trowd\\trowd\\row\\row\\pard\\par\\page\\sect\\line}", nullptr},
        // A cell of no width at the right edge, alone and after a wider row.
        {"{\\rtf1 \\trowd\\cellx500\\cellx500\\intbl a\\cell b\\cell\\row}", nullptr},
        {"{\\rtf1 \\trowd\\cellx500\\intbl a\\cell\\row\\trowd\\cellx0\\cellx500\\cellx500\\intbl b\\cell c\\cell d\\cell\\row}", nullptr},
    };
    for (const Case& c : cases) {
        const auto doc = RtfToDocument(c.rtf);
        doc->documentLayout()->documentSize();  // lays it out
        if (c.text) {
            QString text = doc->toPlainText();
            text.remove(QChar::ObjectReplacementCharacter);
            QString expected = QString::fromUtf8(c.text);
            expected.remove(QChar::ObjectReplacementCharacter);
            EXPECT_EQ(text, expected) << c.rtf;
        }
    }
}

TEST(RtfView, FuzzerFoundCellPastTheLastColumn) {
    std::ifstream in(VELMORA_TEST_DATA "/repro/rtfview_segv.rtf", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto doc = RtfToDocument(rtf);
    doc->documentLayout()->documentSize();
    EXPECT_FALSE(Tables(*doc).empty());
}

TEST(RtfView, HostileSizesStayBounded) {
    // Deep nesting, many columns, a cut at every point of a real report, random bytes.
    std::string deep = "{\\rtf1 " + std::string(200000, '{') + "x" + std::string(10, '}');
    EXPECT_EQ(RtfToDocument(deep)->toPlainText(), QLatin1String("x"));

    std::string wide = "{\\rtf1\\trowd";
    for (int i = 1; i <= 5000; ++i) wide += "\\cellx" + std::to_string(i * 10);
    wide += "\\pard\\intbl ";
    for (int i = 0; i < 5000; ++i) wide += "c\\cell ";
    wide += "\\row}";
    const auto wideDoc = RtfToDocument(wide);
    const auto tables = Tables(*wideDoc);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_LE(tables[0]->columns(), 63);
    EXPECT_EQ(wideDoc->toPlainText().count(QLatin1Char('c')), 5000);  // nothing lost

    ReportBuffer body;
    RTFHeading(body, "ИСХОДНЫЕ ДАННЫЕ");
    RTFWriteTable(body, {{{1200, "a", 0, true}, {1200, "б", 0, false}}});
    const std::string report = Assemble(body);
    for (size_t cut = 0; cut < report.size(); cut += 61) {
        const auto doc = RtfToDocument(std::string_view(report).substr(0, cut));
        doc->documentLayout()->documentSize();
    }

    std::mt19937 random(12345);
    for (int round = 0; round < 50; ++round) {
        std::string junk(4096, '\0');
        for (char& ch : junk) ch = static_cast<char>(random() & 0xFF);
        if (round % 2) junk = "{\\rtf1 " + junk;
        const auto doc = RtfToDocument(junk);
        doc->documentLayout()->documentSize();
    }
}

TEST(RtfView, PdfHasOnePagePerPageBreakAndTheFooter) {
    const std::string rtf = Assemble([] {
        ReportBuffer body;
        RTFWriteRaw(body, "\\par one\\page two\\page three");
        return body;
    }());
    const std::string pdf = RtfToPdf(rtf);
    ASSERT_GT(pdf.size(), 1000u);
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_NE(pdf.find("/MediaBox [0 0 595"), std::string::npos);  // A4: 595 x 842 points

    // A long report runs over several pages.
    ReportBuffer longBody;
    for (int i = 0; i < 400; ++i) RTFWriteText(longBody, "\\par\\tab\\b Строка:\\b0  12,5 м\\super 2\\nosupersub ");
    EXPECT_GE(PdfPages(RtfToPdf(Assemble(longBody))), 5);

    QTemporaryDir dir;
    const std::string path = (dir.path() + QStringLiteral("/отчёт.pdf")).toStdString();
    exportPdf(rtf, path);
    EXPECT_EQ(PdfPages(ReadWholeFile(path)), 3);
    EXPECT_THROW(exportPdf(rtf, (dir.path() + QStringLiteral("/нет/отчёт.pdf")).toStdString()), FileError);

    // Printing goes the same way; a PDF printer shows what a paper one gets.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.path() + QStringLiteral("/printed.pdf"));
    ASSERT_TRUE(printDocument(rtf, printer));
    EXPECT_EQ(PdfPages(ReadWholeFile((dir.path() + QStringLiteral("/printed.pdf")).toStdString())), 3);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
}

// A report loaded at the top is laid out as far as the view shows it when it is painted:
// the picture is the one of the fully laid-out document, and the rest follows.
TEST(RtfView, ReportLoadedAtTheTopPaintsWhatTheWholeLayoutPaints) {
    ReportBuffer body;
    for (int i = 0; i < 3000; ++i)
        RTFWriteText(body, "\\par\\tab\\b Строка " + std::to_string(i) + ":\\b0  12,5 м\\super 2\\nosupersub ");
    const std::string rtf = Assemble(body);
    RtfView lazy;
    lazy.resize(500, 400);
    lazy.loadRtf(rtf);
    const QImage first = lazy.viewport()->grab().toImage();
    RtfView full;
    full.resize(500, 400);
    full.loadRtf(rtf);
    (void)full.document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    EXPECT_EQ(first, full.viewport()->grab().toImage());
    // Scrolled to the end, the lazily laid-out view shows the same as the other one.
    (void)lazy.document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    for (RtfView* view : {&lazy, &full}) view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    EXPECT_GT(lazy.verticalScrollBar()->value(), 10000);
    EXPECT_EQ(lazy.verticalScrollBar()->value(), full.verticalScrollBar()->value());
    EXPECT_EQ(lazy.viewport()->grab().toImage(), full.viewport()->grab().toImage());

    // A recalculation in the middle of the report keeps the place and shows there what
    // the whole layout shows there.
    for (RtfView* view : {&lazy, &full}) view->verticalScrollBar()->setValue(30000);
    const QImage middle = full.viewport()->grab().toImage();
    lazy.loadRtf(rtf);
    EXPECT_EQ(lazy.verticalScrollBar()->value(), 30000);
    EXPECT_EQ(lazy.viewport()->grab().toImage(), middle);
    QCoreApplication::processEvents();
    EXPECT_EQ(lazy.verticalScrollBar()->value(), 30000);
}

TEST(RtfView, ViewIsReadOnlyAndKeepsItsPlaceOnReload) {
    RtfView view;
    view.resize(400, 300);
    EXPECT_TRUE(view.isReadOnly());
    // No wrapping; the layout is as wide as print's text column (175 mm at 96 dpi with
    // the document's 4-pixel margins).
    EXPECT_EQ(view.wordWrapMode(), QTextOption::NoWrap);
    EXPECT_EQ(view.lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(view.lineWrapColumnOrWidth(), qRound(175 / 25.4 * rtf::DocumentDpi()) + 8);
    EXPECT_EQ(view.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    const QPalette pal = view.palette();
    EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::Highlight), pal.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::Base), QColor(Qt::white));

    ReportBuffer body;
    for (int i = 0; i < 300; ++i) RTFWriteText(body, "\\par\\tab Строка " + std::to_string(i));
    const std::string rtf = Assemble(body);
    view.loadRtf(rtf);
    EXPECT_EQ(view.rtf(), rtf);
    // At the top the rest of the report is laid out between events; the scroll range
    // follows.
    (void)view.document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 1000);
    bar->setValue(bar->maximum() / 2);
    const int kept = bar->value();

    QTextDocument* first = view.document();
    view.loadRtf(rtf);  // a recalculation gives the same report again
    EXPECT_NE(view.document(), first);
    EXPECT_EQ(view.document()->parent(), &view);
    EXPECT_EQ(bar->value(), kept);

    view.loadRtf(rtf, RtfView::Scroll::Top);
    EXPECT_EQ(bar->value(), 0);

    bar->setValue(bar->maximum());
    view.loadRtf(Assemble(ReportBuffer{}));  // a shorter report: as far as it reaches
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(view.toPlainText().contains(QString::fromUtf8("Название системы")));

    // A line longer than the column stays one line, and the view is as wide as it.
    ReportBuffer wide;
    std::string words;
    for (int i = 0; i < 60; ++i) words += " слово" + std::to_string(i);
    RTFWriteText(wide, "\\par" + words);
    view.loadRtf(Assemble(wide), RtfView::Scroll::Top);
    const QSizeF size = view.document()->documentLayout()->documentSize();
    const QTextBlock block = view.document()->findBlock(view.document()->toPlainText().indexOf(QString::fromUtf8("слово0")));
    ASSERT_TRUE(block.isValid());
    EXPECT_EQ(block.layout()->lineCount(), 1);
    EXPECT_GT(size.width(), view.lineWrapColumnOrWidth());
    EXPECT_GE(size.width(), block.layout()->lineAt(0).naturalTextWidth());
}
