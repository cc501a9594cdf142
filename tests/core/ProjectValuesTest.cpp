// Values of project files as people and other programs write them, and what a
// load says about the values it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "core/exhaust/ExhaustProject.h"
#include "core/inlet/InletProject.h"
#include "core/platform/IniFile.h"
#include "core/report/ProjectValues.h"
#include "tests/core/TestSupport.h"

using namespace velmora;
using velmora::test::ScopedDS;

namespace {
// One wraps a value as key K of section S with CRLF line ends; One("2,5") parses
// "[S]\r\nK=2,5\r\n".
IniFile One(const std::string& value) { return IniFile::Parse("[S]\r\nK=" + value + "\r\n"); }
// Has needs an exact match of the whole note text.
bool Has(const ProjectNotes& notes, const std::string& note) {
    return std::find(notes.begin(), notes.end(), note) != notes.end();
}
}  // namespace

// ReadProjectNumber returns the parsed value or the given default, 7 here. Both decimal
// separators, a typographic minus or dash, and spaces or no-break spaces between digit groups read
// as numbers. An empty value, trailing text such as a degree sign, letters, or a second dot fall
// back to the default with exactly one note.
TEST(ProjectValues, NumbersReadAsTypedOrSaid) {
    // ScopedDS(',') is held for the whole test; the expected note texts write their defaults with
    // a decimal comma, as in "0,5".
    ScopedDS ds(',');
    struct Case {
        const char* text;
        double value;
        bool noted;
    } cases[] = {
        {"2,5", 2.5, false},
        {"2.5", 2.5, false},
        {"\xE2\x88\x92" "28", -28, false},   // U+2212 minus
        {"\xE2\x80\x93" "28", -28, false},   // en dash
        {"1 500", 1500, false},              // digit groups
        {"1\xC2\xA0" "500,5", 1500.5, false},  // no-break space
        {"", 7, true},                       // empty: the default, said
        {"-28\xC2\xB0", 7, true},            // -28°
        {"abc", 7, true},
        {"5.0.1", 7, true},
    };
    for (const auto& c : cases) {
        // Fresh notes for each case make the count refer to that case alone.
        ProjectNotes notes;
        EXPECT_EQ(ReadProjectNumber(One(c.text), "S", "K", 7, notes), c.value) << c.text;
        EXPECT_EQ(notes.size(), c.noted ? 1u : 0u) << c.text;
    }
    ProjectNotes notes;
    EXPECT_EQ(ReadProjectNumber(One("1"), "S", "Missing", 0.5, notes), 0.5);
    // A missing section returns the default without a note; the load reports missing sections
    // itself. Of the four calls that share these notes, only three add one.
    EXPECT_EQ(ReadProjectNumber(One("1"), "Gone", "K", 0.5, notes), 0.5);  // the load names the section
    ReadProjectNumber(One("-28°"), "S", "K", -26, notes);
    ReadProjectNumber(One(""), "S", "K", -26, notes);
    // Notes keep call order and read "[section] key=value: reason, default". A missing key has no
    // "=value", and the default is written with the comma, as 0,5 shows.
    EXPECT_EQ(notes, (ProjectNotes{"[S] Missing: нет в файле, взято 0,5", "[S] K=-28°: не прочитано, взято -26",
                                   "[S] K=: пустое значение, взято -26"}));
}

// ReadProjectInteger accepts a sign, a fraction of zero with either separator, digit groups, a
// typographic minus and exactly INT_MIN. A nonzero fraction, trailing words, 99999999999 (beyond
// int range) or exponent form returns the default 9 with one note.
TEST(ProjectValues, WholeNumbersReadAsTypedOrSaid) {
    struct Case {
        const char* text;
        int value;
        bool noted;
    } cases[] = {
        {"17", 17, false},
        {"+17", 17, false},
        {"17.0", 17, false},
        {"17,0", 17, false},
        {"1 500", 1500, false},
        {"-2147483648", INT_MIN, false},
        {"\xE2\x88\x92" "3", -3, false},
        {"17.5", 9, true},
        {"17 эт.", 9, true},
        {"99999999999", 9, true},
        {"1e3", 9, true},
    };
    for (const auto& c : cases) {
        ProjectNotes notes;
        EXPECT_EQ(ReadProjectInteger(One(c.text), "S", "K", 9, notes), c.value) << c.text;
        EXPECT_EQ(notes.size(), c.noted ? 1u : 0u) << c.text;
    }
    ProjectNotes notes;
    // The note quotes the raw value as written, trailing text and all.
    ReadProjectInteger(IniFile::Parse("[Building]\r\nFloorQty=17 эт.\r\n"), "Building", "FloorQty", 9, notes);
    EXPECT_EQ(notes, ProjectNotes{"[Building] FloorQty=17 эт.: не прочитано, взято 9"});
}

// The loaders return their notes; an empty list means every value was read.
TEST(ProjectValues, LoadsSayWhatTheyCouldNotRead) {
    ScopedDS ds(',');
    // The sample projects read without a note.
    for (const char* name : {"Офис_коридор_5_этажей.exhprj", "Автостоянка_подземная.exhprj"}) {
        ExhaustForm form;
        ExhaustModel model;
        EXPECT_TRUE(ExhaustProjectLoad(std::string(VELMORA_SAMPLES) + "/" + name, form, model).empty()) << name;
    }
    for (const char* name : {"Лестничная_клетка_Н2.incprj", "Лифтовая_шахта.incprj"}) {
        InletForm form;
        InletInput in;
        EXPECT_TRUE(InletProjectLoad(std::string(VELMORA_SAMPLES) + "/" + name, form, in).empty()) << name;
    }

    // 17 storeys written "17.0" are 17 (they were the default 9 before).
    InletForm form;
    InletInput in;
    // This overload loads from an already parsed IniFile, so a project can be written inline.
    ProjectNotes notes = InletProjectLoad(
        IniFile::Parse("[Project]\r\nVariant=SW-OG\r\n[Building]\r\nFloorQty=17.0\r\nSWQty=два\r\n"
                       "[Air]\r\nAirTempO=\xE2\x88\x92" "28\r\n"),
        form, in);
    EXPECT_EQ(in.OGFloorQty, 17);
    EXPECT_EQ(form.EditOGFloorQty, "17");
    EXPECT_EQ(in.AirTempO, -28);
    // SWQty could not be read, so it falls back to its default 3 and a note is added for it.
    EXPECT_EQ(in.SWQty, 3);
    EXPECT_TRUE(Has(notes, "[Building] SWQty=два: не прочитано, взято 3"));
    EXPECT_TRUE(Has(notes, "[Building] Floor2L: нет в файле, взято 4,35"));
    // FloorQty is present, so it gets no missing-key note, unlike the absent Floor2L above.
    EXPECT_FALSE(Has(notes, "[Building] FloorQty: нет в файле, взято 9"));

    // An unknown variant code opens the default variant and says so; an empty one is the default.
    notes = InletProjectLoad(IniFile::Parse("[Project]\r\nVariant=LIFTX\r\n"), form, in);
    EXPECT_EQ(in.Variant, 0);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front(), "Неизвестный вариант расчёта \"LIFTX\": открыт вариант SW-OG "
                             "(Подача воздуха в лестничную клетку надземной части)");
    // A known code in any case is no note of its own; a missing or empty one is said.
    notes = InletProjectLoad(IniFile::Parse("[Project]\r\nName=\r\nSystem=\r\nVariant=lift\r\n"), form, in);
    EXPECT_EQ(in.Variant, 2);
    EXPECT_EQ(notes, ProjectNotes{"В файле нет разделов [Terms], [Building], [Shaft], [Air], [FanData]: их значения "
                                  "взяты по умолчанию"});
    // An empty Variant, a [Project] section without Variant and a file without [Project] each open
    // variant 0, and the variant note comes first.
    for (const char* text : {"[Project]\r\nVariant=\r\n", "[Project]\r\nName=\r\n", "[Building]\r\nFloorQty=9\r\n"}) {
        notes = InletProjectLoad(IniFile::Parse(text), form, in);
        EXPECT_EQ(in.Variant, 0) << text;
        ASSERT_FALSE(notes.empty()) << text;
        EXPECT_EQ(notes.front(), "Вариант расчёта в файле не указан: открыт вариант SW-OG "
                                 "(Подача воздуха в лестничную клетку надземной части)") << text;
    }

    ExhaustForm ef;
    ExhaustModel em;
    // Unknown code 4 opens kVariantCorridor with the note first. "5 м" falls back to 5 with a
    // note, and "1 500" in [Shaft0] is read as 1500 for segment 0. Asking for at least three notes
    // keeps notes[0] in range.
    notes = ExhaustProjectLoad(IniFile::Parse("[Room]\r\nVariant=4\r\nRoomL=5 м\r\n[Shaft0]\r\nValveW=1 500\r\n"), ef, em);
    EXPECT_EQ(em.In.Variant, kVariantCorridor);
    EXPECT_EQ(em.In.Segments.at(0).ValveW, 1500);
    ASSERT_GE(notes.size(), 3u);
    EXPECT_EQ(notes[0], "Неизвестный вариант расчёта \"4\": открыт вариант 0 (коридор или холл)");
    EXPECT_TRUE(Has(notes, "[Room] RoomL=5 м: не прочитано, взято 5"));
    // These codes are known, so Variant equals the code and no note mentions the variant.
    for (const char* code : {"0", "2", "3", "5"}) {
        notes = ExhaustProjectLoad(IniFile::Parse(std::string("[Room]\r\nVariant=") + code + "\r\n"), ef, em);
        EXPECT_EQ(em.In.Variant, std::atoi(code));
        for (const std::string& n : notes) EXPECT_EQ(n.find("вариант"), std::string::npos) << n;
    }
}

TEST(ProjectValues, RepeatedSectionsAreReadUpToTheirBound) {
    // One segment more than the bound: the rest is said, not read.
    std::string text = "[Shaft]\r\nWithShaft=1\r\n";
    // The inclusive bound writes kMaxProjectSegments + 1 sections, [Shaft0] up to
    // [Shaft<kMaxProjectSegments>]. The note below expects the first unread one to be
    // [Shaft10000], so the bound is 10000.
    for (int j = 0; j <= kMaxProjectSegments; ++j) text += "[Shaft" + std::to_string(j) + "]\r\nVL=3\r\n";
    ExhaustForm form;
    ExhaustModel model;
    const ProjectNotes notes = ExhaustProjectLoad(IniFile::Parse(text), form, model);
    EXPECT_EQ(model.In.Segments.size(), static_cast<size_t>(kMaxProjectSegments));
    // Said once: the sections past the bound are not listed again as unread ones.
    const std::string bound = "[Shaft10000] и следующие разделы не прочитаны: в проекте может быть не больше "
                              "10000 участков сети";
    EXPECT_EQ(std::count(notes.begin(), notes.end(), bound), 1);
    for (const std::string& n : notes) EXPECT_EQ(n.find("неизвестный раздел"), std::string::npos) << n;
}

// Every file the program wrote (the samples and the whole-project fixtures, in every
// encoding) loads without a note; what a file lacks or holds beyond the format does not.
TEST(ProjectValues, WholeProjectsLoadWithoutANote) {
    ScopedDS ds(',');
    const std::string data = std::string(VELMORA_TEST_DATA) + "/";
    const std::string samples = std::string(VELMORA_SAMPLES) + "/";
    for (const std::string& path :
         {samples + "Офис_коридор_5_этажей.exhprj", samples + "Автостоянка_подземная.exhprj",
          data + "exhaust_new_window.exhprj", data + "exhaust_one_segment.exhprj", data + "repro/mat_cp1251.exhprj",
          data + "repro/mat_utf8.exhprj", data + "repro/floor1lvl_1e20.exhprj"}) {
        ExhaustForm form;
        ExhaustModel model;
        // Comparing with an empty ProjectNotes, not calling empty(), prints any unexpected notes
        // when the test fails.
        EXPECT_EQ(ExhaustProjectLoad(path, form, model), ProjectNotes{}) << path;
    }
    for (const std::string& path :
         {samples + "Лестничная_клетка_Н2.incprj", samples + "Лифтовая_шахта.incprj", data + "repro/cp1251.incprj",
          data + "repro/cp1251_as_utf8.incprj", data + "repro/lift_utf16le.incprj", data + "repro/lift_utf16be.incprj",
          data + "repro/lift_overflow.incprj", data + "repro/lift_ug111m.incprj", data + "repro/kww_1e308.incprj"}) {
        InletForm form;
        InletInput in;
        // The inlet list covers the cp1251 and both UTF-16 fixtures, so decoding must add no note
        // either.
        EXPECT_EQ(InletProjectLoad(path, form, in), ProjectNotes{}) << path;
    }
    // The fixture of a hand-written file: what it lacks is said, key by key.
    InletForm form;
    InletInput in;
    // An .isrprj path loads through InletProjectLoad like .incprj. The fixture opens variant 1;
    // its missing keys get one note each, and its missing sections share one note.
    const ProjectNotes notes = InletProjectLoad(data + "inlet_ug_missing_keys.isrprj", form, in);
    EXPECT_EQ(in.Variant, 1);
    EXPECT_TRUE(Has(notes, "[Building] SWQty: нет в файле, взято 3"));
    EXPECT_TRUE(Has(notes, "В файле нет разделов [Air], [StairWell], [FanData]: их значения взяты по умолчанию"));
}
