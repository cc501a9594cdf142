#include <gtest/gtest.h>

#include "core/report/ReportLogos.h"
#include "core/report/ReportRtf.h"

using namespace velmora;

namespace {
const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\info{\\title Smoke Removal Project}{\\author Kelmoor}}\r\n"
    "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset204{\\*\\fname Arial;}Arial CYR;}{\\f1\\froman\\fprq2\\fcharset204{\\*\\fname "
    "Times New Roman;}Times New Roman CYR;}{\\f2\\froman\\fprq2\\fcharset161{\\*\\fname Times New Roman;}Times New Roman "
    "Greek;}{\\f3\\fswiss\\fcharset204{\\*\\fname Arial;}Arial CYR;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green255\\blue255;\\red255\\green0\\blue0;\\red47\\green84\\blue150;}\r\n"
    "{\\footer {\\pard\\fi0\\qc \\chpgn  / {\\field{\\*\\fldinst  NUMPAGES }}\\par}}\r\n"
    "\\viewkind4";
const std::string kBorder = "\\clbrdrt\\brdrs\\brdrw1\\brdrcf2 \\clbrdrl\\brdrs\\brdrw1\\brdrcf2 "
                            "\\clbrdrb\\brdrs\\brdrw1\\brdrcf2 \\clbrdrr\\brdrs\\brdrw1\\brdrcf2 ";
const std::string kCellBorder =
    "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 ";
}  // namespace

TEST(ReportRtf, EscapingFollowsUtf8CodePoints) {
    struct Case { std::string in; std::string out; };
    const Case cases[] = {
        {"\\par {x} \\u8729?", "\\par {x} \\u8729?"},
        {"Вариант", "\\u1042?\\u1072?\\u1088?\\u1080?\\u1072?\\u1085?\\u1090?"},
        {"°C", "\\u176?C"},
        {"Ё№", "\\u1025?\\u8470?"},
        {"\xF0\x9F\x98\x80", "\\u128512?"},
        {"a\xD0", "a\xD0"},                       // lead byte without its continuation
        {"\xD0" "A", "\xD0" "A"},                 // continuation missing
        {"\x80\xBF", "\x80\xBF"},                 // stray continuation bytes
        {"\xC0\x80", "\\u0?"},                    // over-long form
        {"\xE0\x80\x80", "\\u0?"},
        {"\xF8\xFF", "\xF8\xFF"},
        {"\xE2\x82", "\xE2\x82"},                 // truncated three-byte character
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RTFEscape(c.in), c.out) << c.in;
}

// Long texts: ASCII runs of every length next to Cyrillic, three- and four-byte
// characters and a cut-off character at the very end; appended after what is there.
TEST(ReportRtf, LongTextsEscapeAsTheirCharacters) {
    std::string in;
    std::string expected;
    for (int run = 0; run < 40; ++run) {
        in += std::string(static_cast<size_t>(run), 'a');
        expected += std::string(static_cast<size_t>(run), 'a');
        for (int k = 0; k < run % 7; ++k) {
            in += "Яё";
            expected += "\\u1071?\\u1105?";
        }
        if (run % 5 == 0) {
            in += "\xE2\x88\x99\xF0\x9F\x98\x80";  // U+2219, U+1F600
            expected += "\\u8729?\\u128512?";
        }
    }
    in += std::string(3000, 'b') + "Ж\xD0";
    expected += std::string(3000, 'b') + "\\u1046?\xD0";
    EXPECT_EQ(RTFEscape(in), expected);

    ReportBuffer b;
    b.append("{x}");
    b.appendEscaped(in);
    EXPECT_EQ(b.bytes(), "{x}" + expected);
    EXPECT_EQ(b.position(), 3u);
    b.appendEscaped({"", "Д", "1"});
    EXPECT_EQ(b.bytes(), "{x}" + expected + "\\u1044?1");
    EXPECT_EQ(b.position(), 3u + expected.size());
}

// A text of many kilobytes (a whole table) comes out the same wherever its characters
// fall: two-, three- and four-byte characters and a cut-off lead byte at every offset
// around the 4 KB marks, and a run of Cyrillic with no ASCII byte at all.
TEST(ReportRtf, TextsOfManyKilobytesEscapeAsTheirCharacters) {
    const std::pair<std::string, std::string> chars[] = {
        {"Ж", "\\u1046?"}, {"\xE2\x88\x99", "\\u8729?"}, {"\xF0\x9F\x98\x80", "\\u128512?"}, {"\xD0", "\xD0"}};
    for (const auto& [bytes, escaped] : chars) {
        for (size_t lead = 2040; lead < 2052; ++lead) {
            std::string in = "Ё;";
            std::string expected = "\\u1025?;";
            for (size_t i = 0; i < lead; ++i) in += "Ё", expected += "\\u1025?";
            for (int i = 0; i < 1500; ++i) {
                in += bytes + (i % 3 ? "ЖЖЖ" : " ");
                expected += escaped + (i % 3 ? "\\u1046?\\u1046?\\u1046?" : " ");
            }
            SCOPED_TRACE(lead);
            ASSERT_EQ(RTFEscape(in), expected);
        }
    }
    std::string in = "x";
    std::string expected = "x";
    for (int i = 0; i < 6000; ++i) in += "Яё", expected += "\\u1071?\\u1105?";
    EXPECT_EQ(RTFEscape(in + "\xD0"), expected + "\xD0");
}

// Report literals are escaped by the compiler: the same bytes as at run time, for
// Cyrillic, Greek and symbols, three- and four-byte characters, and malformed bytes.
TEST(ReportRtf, LiteralsEscapedByTheCompilerMatchTheRunTimeEscape) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Давление"_rtf.bytes, "Давление"},
        {R"(\par\b     Плотность \u0961?\sub ПГ\nosupersub  = )"_rtf.bytes, R"(\par\b     Плотность \u0961?\sub ПГ\nosupersub  = )"},
        {"ρ ∙ √ °C"_rtf.bytes, "ρ ∙ √ °C"},
        {"\xF0\x9F\x98\x80 \xE2\x88"_rtf.bytes, "\xF0\x9F\x98\x80 \xE2\x88"},
        {"\xC1\x81 \xD0 \x80 Ж\xD0"_rtf.bytes, "\xC1\x81 \xD0 \x80 Ж\xD0"},
        {""_rtf.bytes, ""},
    };
    for (const auto& [compiled, text] : cases) EXPECT_EQ(compiled, RTFEscape(text)) << text;
    EXPECT_EQ("Па"_rtf.bytes, "\\u1055?\\u1072?");
    EXPECT_EQ("\xC1\x81"_rtf.bytes, "\\u0?");  // an overlong form

    // Escaped pieces are written as they are, the others escaped, as one fragment.
    ReportBuffer b;
    b.append("{x}");
    b.appendEscaped({" = "_rtf, std::string("Ж"), "", "м"_rtf});
    EXPECT_EQ(b.bytes(), "{x} = \\u1046?\\u1084?");
    EXPECT_EQ(b.position(), 3u);
    b.appendPiece(std::string_view("Д"));
    b.appendPiece(""_rtf);
    EXPECT_EQ(b.bytes(), "{x} = \\u1046?\\u1084?\\u1044?");
    EXPECT_EQ(b.position(), 20u);
}

// A phrase written again from the same place comes out the same; other bytes at that
// place (a buffer reused with new text of the same length) are escaped as themselves.
TEST(ReportRtf, TextRewrittenInPlaceIsEscapedAfresh) {
    std::string text = "Да, шахта";
    ReportBuffer b;
    for (int i = 0; i < 3; ++i) b.appendEscaped(std::string_view(text));
    const std::string once = "\\u1044?\\u1072?, \\u1096?\\u1072?\\u1093?\\u1090?\\u1072?";
    EXPECT_EQ(b.bytes(), once + once + once);
    const char* const where = text.data();
    text.replace(0, 4, "Ну");  // same length, same buffer
    ASSERT_EQ(text.data(), where);
    ReportBuffer c;
    c.appendEscaped(std::string_view(text));
    EXPECT_EQ(c.bytes(), "\\u1053?\\u1091?, \\u1096?\\u1072?\\u1093?\\u1090?\\u1072?");
    text[text.size() - 1] = '\xB5';  // "а" -> "е", still the same place and length
    std::string out;
    RTFEscapeAppend(out, text);
    EXPECT_EQ(out, "\\u1053?\\u1091?, \\u1096?\\u1072?\\u1093?\\u1090?\\u1077?");
}

TEST(ReportRtf, BeginReplacesEverythingAndOperationsAppend) {
    ReportBuffer b;
    RTFWriteRaw(b, "old");
    RTFBegin(b);
    EXPECT_EQ(b.bytes(), kHeader);
    EXPECT_EQ(b.position(), 0u);
    RTFWriteRaw(b, "");
    RTFWriteText(b, "");
    EXPECT_EQ(b.bytes(), kHeader);
    RTFHeading(b, "ИСХОДНЫЕ ДАННЫЕ");
    EXPECT_EQ(b.bytes().substr(kHeader.size()),
              "\\pard\\fi708\\b\\f0\\fs22\\par\\par \\u1048?\\u1057?\\u1061?\\u1054?\\u1044?\\u1053?\\u1067?\\u1045? "
              "\\u1044?\\u1040?\\u1053?\\u1053?\\u1067?\\u1045?\\par\\pard\\fi118\\b0");
    RTFWriteResource(b, "");
    RTFWriteResource(b, "NOSUCH");
    EXPECT_EQ(b.bytes().find("\\pict"), std::string::npos);
}

TEST(ReportRtf, TitleRowWithoutBordersHasNoBorderWords) {
    ReportBuffer b;
    RTFTitleTable(b, false, "", "T", "Имя");
    EXPECT_EQ(b.bytes(),
              "\\trowd\\trgaph108\\trleft118\\cellx1258 \\cellx9808 \\pard\\intbl \\sb36 "
              "\\cell \\sb144 T\\par \\u1048?\\u1084?\\u1103?\\cell \\row \\pard ");
}

TEST(ReportRtf, TableUsesTheShortestRowAndCumulativeBoundaries) {
    auto row = [](int n, bool bold) {
        TRTFTableRow r;
        for (int i = 0; i < n; ++i) r.push_back({1200, "c" + std::to_string(i), 0, bold});
        return r;
    };
    ReportBuffer b;
    RTFWriteTable(b, {row(7, true), row(7, false), row(5, false)});
    std::string rowStart = "\\trowd\\trgaph108\\trleft500";
    for (int x : {1700, 2900, 4100, 5300, 6500}) rowStart += kCellBorder + "\\cellx" + std::to_string(x) + " ";
    rowStart += "\\pard\\intbl ";
    const std::string boldCells = "\\b c0\\b0 \\cell \\b c1\\b0 \\cell \\b c2\\b0 \\cell \\b c3\\b0 \\cell \\b c4\\b0 \\cell ";
    const std::string cells = "c0\\cell c1\\cell c2\\cell c3\\cell c4\\cell ";
    EXPECT_EQ(b.bytes(), rowStart + boldCells + "\\row " + rowStart + cells + "\\row " + rowStart + cells +
                             "\\row \\pard ");

    ReportBuffer empty;
    RTFWriteTable(empty, {});
    RTFWriteTable(empty, {row(3, false), row(0, false)});
    EXPECT_EQ(empty.size(), 0u);

    ReportBuffer cyr;
    RTFWriteTable(cyr, {{{1200, "Этаж", 0, true}, {1200, "P\\sub в\\nosupersub", 0, false}}});
    EXPECT_EQ(cyr.bytes(), "\\trowd\\trgaph108\\trleft500" + kCellBorder + "\\cellx1700 " + kCellBorder +
                               "\\cellx2900 \\pard\\intbl \\b \\u1069?\\u1090?\\u1072?\\u1078?\\b0 \\cell "
                               "P\\sub \\u1074?\\nosupersub\\cell \\row \\pard ");
}

// A table of many rows is written after what is there, each cell escaped by its
// characters: cut-off and stray bytes at a cell's edges stay as they are, never
// joined with the control words around them.
TEST(ReportRtf, LongTablesEscapeEveryCellByItsCharacters) {
    const TRTFTableRow header = {{1200, "Этаж", 0, true}, {900, "\\u0916?G\\sub двери\\nosupersub ", 0, true}};
    const std::string headerBytes = "\\b \\u1069?\\u1090?\\u1072?\\u1078?\\b0 \\cell "
                                    "\\b \\u0916?G\\sub \\u1076?\\u1074?\\u1077?\\u1088?\\u1080?\\nosupersub \\b0 \\cell ";
    // Cells as a table of storeys holds them, with malformed bytes at the edges.
    const std::pair<std::string, std::string> cells[] = {
        {"12,50", "12,50"},
        {"Ж\xD0", "\\u1046?\xD0"},           // a lead byte cut off at the cell's end
        {"\x80\xBFЖ", "\x80\xBF\\u1046?"},  // stray continuation bytes at its start
        {"\xF0\x9F\x98\x80", "\\u128512?"},
        {"", ""},
    };
    TRTFTable table = {header};
    std::string rowStart = "\\trowd\\trgaph108\\trleft500" + kCellBorder + "\\cellx1700 " + kCellBorder +
                           "\\cellx2600 \\pard\\intbl ";
    std::string expected = "{x}" + rowStart + headerBytes + "\\row ";
    for (int storey = 0; storey < 400; ++storey) {
        const auto& [a, ea] = cells[storey % 5];
        const auto& [b, eb] = cells[(storey + 1) % 5];
        table.push_back({{1200, a, 0, false}, {900, b, 0, false}});
        expected += rowStart + ea + "\\cell " + eb + "\\cell \\row ";
    }
    expected += "\\pard ";
    ReportBuffer buffer;
    buffer.append("{x}");
    RTFWriteTable(buffer, table);
    EXPECT_EQ(buffer.bytes(), expected);
    EXPECT_EQ(buffer.position(), 3u);
}

TEST(ReportRtf, EmptyBodyGivesHeaderTitleRowAndClosingBrace) {
    ReportBuffer doc, body;
    RTFWriteRaw(doc, "stale");
    ReportAssemble(doc, body, kExhaustReportTitle, "П1");
    const std::string expected =
        kHeader + "\\par " + "\\trowd\\trgaph108\\trleft118" + kBorder + "\\cellx1258 " + kBorder +
        "\\cellx9808 \\pard\\intbl \\sb36 " + std::string(ReportResource("RTFLOGOR")) +
        "\\cell \\sb144 \\b\\f0\\fs22 \\u1056?\\u1040?\\u1057?\\u1063?\\u1025?\\u1058? "
        "\\u1057?\\u1048?\\u1057?\\u1058?\\u1045?\\u1052?\\u1067? \\i\\cf3 "
        "\\u1042?\\u1067?\\u1058?\\u1071?\\u1046?\\u1053?\\u1054?\\u1049?\\cf0\\i0  "
        "\\u1055?\\u1056?\\u1054?\\u1058?\\u1048?\\u1042?\\u1054?\\u1044?\\u1067?\\u1052?\\u1053?\\u1054?\\u1049? "
        "\\u1042?\\u1045?\\u1053?\\u1058?\\u1048?\\u1051?\\u1071?\\u1062?\\u1048?\\u1048?\\b0\\par "
        "\\b \\u1053?\\u1072?\\u1079?\\u1074?\\u1072?\\u1085?\\u1080?\\u1077? "
        "\\u1089?\\u1080?\\u1089?\\u1090?\\u1077?\\u1084?\\u1099?:    \\u1055?1\\b0\\cell \\row \\pard }";
    EXPECT_EQ(doc.bytes(), expected);

    // The body follows the title row unchanged; the inlet window has its own logo and colour.
    RTFWriteRaw(body, "\\par X");
    ReportAssemble(doc, body, kInletReportTitle, "");
    EXPECT_NE(doc.bytes().find(std::string(ReportResource("RTFLOGOB"))), std::string::npos);
    EXPECT_NE(doc.bytes().find("\\i\\cf4 "), std::string::npos);
    EXPECT_EQ(doc.bytes().substr(doc.size() - 24), "\\cell \\row \\pard \\par X}");
    EXPECT_EQ(body.position(), 0u);
}

TEST(ReportRtf, LogosArePngPictureGroupsOfTheirGoalSize) {
    for (auto [name, goal] : {std::pair{"RTFLOGOR", "\\picwgoal915\\pichgoal900 "},
                              std::pair{"RTFLOGOB", "\\picwgoal975\\pichgoal975 "}}) {
        const std::string logo(ReportResource(name));
        ASSERT_GT(logo.size(), 100u) << name;
        EXPECT_EQ(logo.rfind("{\\pict\\pngblip\\picw", 0), 0u) << name;
        EXPECT_NE(logo.find(goal), std::string::npos) << name;
        EXPECT_EQ(logo.back(), '}');
        // The picture data is the PNG signature in hexadecimal.
        EXPECT_NE(logo.find(" 89504e470d0a1a0a"), std::string::npos) << name;
    }
}
