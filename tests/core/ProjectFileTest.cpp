// Project files as older editors and other systems save them, and files that are none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/exhaust/ExhaustProject.h"
#include "core/inlet/InletProject.h"
#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/ProjectFile.h"
#include "core/platform/TextEncoding.h"

using namespace velmora;

namespace {
// Data joins the directory named by VELMORA_TEST_DATA and a file name with a slash, so
// Data("x.exhprj") gives that directory followed by "/x.exhprj"; Sample does the same with
// VELMORA_SAMPLES.
std::string Data(const std::string& name) { return std::string(VELMORA_TEST_DATA) + "/" + name; }
std::string Sample(const std::string& name) { return std::string(VELMORA_SAMPLES) + "/" + name; }
}  // namespace

TEST(TextEncoding, DecodesWhatEditorsSave) {
    // A case pairs the bytes of a file with the UTF-8 text DecodeTextFile must return. The UTF-16
    // entries are built with an explicit length because they hold zero bytes, and building a
    // string from the bare literal would stop at the first one.
    struct Case {
        std::string bytes;
        std::string utf8;
    } cases[] = {
        {"plain", "plain"},
        {"\xEF\xBB\xBF\xD0\x9F\xD0\x94", "ПД"},                            // UTF-8 with BOM
        {"\xD0\x9F\xD0\x94-2", "ПД-2"},                                    // UTF-8 as it is
        {"\xCF\xC4-2 \xA8\xB8 \xB9 \x96", "ПД-2 Ёё № \xE2\x80\x93"},       // cp1251 (python's codec)
        {"\xC0\xFF", "Ая"},                                                // cp1251 ends of the alphabet
        {std::string("\xFF\xFE\x1F\x04\x14\x04=\x00", 8), "ПД="},          // UTF-16 LE
        {std::string("\xFE\xFF\x04\x1F\x04\x14\x00=", 8), "ПД="},          // UTF-16 BE
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "\xF0\x9F\x98\x80"},  // a surrogate pair
        {std::string("\xFF\xFE\x00\xD8=\x00", 6), "\xEF\xBF\xBD="},        // a lone surrogate
        {std::string("\xFF\xFE=", 3), "\xEF\xBF\xBD"},                     // a cut-off unit
    };
    // Every encoding goes through the one DecodeTextFile call: a byte-order mark picks UTF-8 or a
    // UTF-16 byte order, bytes that are already valid UTF-8 pass unchanged, and the remaining
    // cases expect cp1251.
    for (const auto& c : cases) EXPECT_EQ(DecodeTextFile(c.bytes), c.utf8) << c.bytes;

    // Overlong forms, surrogates and cut sequences are no UTF-8.
    for (const char* bad : {"\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xD0", "\xE2\x80"})
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    // The accepted string mixes four-, three- and two-byte sequences, so the validator must not
    // refuse every multi-byte form while it refuses the overlong, surrogate and cut ones above.
    EXPECT_TRUE(IsValidUtf8("\xF4\x8F\xBF\xBF \xE2\x88\x92 \xD1\x8F"));
}

// Windows that test a dropped file and the command line tell the kinds by one rule.
TEST(ProjectFile, TheKindOfAPathIsItsExtensionInAnyCase) {
    // Each kind has two extensions matched in any letter case, only as the last suffix. A name
    // that is only an extension, an empty path or ".prj" is None, whatever the directory
    // separators or script of the name.
    const std::pair<const char*, ProjectKind> cases[] = {
        {"a.exhprj", ProjectKind::Exhaust}, {"/x/Дом.SmkPrj", ProjectKind::Exhaust},
        {"a.INCPRJ", ProjectKind::Inlet},   {"C:\\p\\b.isrprj", ProjectKind::Inlet},
        {"a.exhprj.doc", ProjectKind::None}, {"exhprj", ProjectKind::None},
        {"", ProjectKind::None},            {"a.prj", ProjectKind::None},
    };
    // All four predicates are checked on every path, so IsProjectPath and the two per-kind tests
    // must agree with ProjectKindOfPath case by case.
    for (const auto& [path, kind] : cases) {
        EXPECT_EQ(ProjectKindOfPath(path), kind) << path;
        EXPECT_EQ(IsProjectPath(path), kind != ProjectKind::None) << path;
        EXPECT_EQ(IsExhaustProjectPath(path), kind == ProjectKind::Exhaust) << path;
        EXPECT_EQ(IsInletProjectPath(path), kind == ProjectKind::Inlet) << path;
    }
}

// Comparing Serialize output checks the decoded text section for section and key for key, not just
// whether the load succeeded.
TEST(ProjectFile, OtherEncodingsLoadAsTheirUtf8Text) {
    // The same lift project saved as UTF-16 in both byte orders reads as the sample.
    const std::string sample = IniFile::Load(Sample("Лифтовая_шахта.incprj")).Serialize();
    EXPECT_EQ(IniFile::Load(Data("repro/lift_utf16le.incprj")).Serialize(), sample);
    EXPECT_EQ(IniFile::Load(Data("repro/lift_utf16be.incprj")).Serialize(), sample);

    // cp1251 files: the Cyrillic texts survive («ПД-2» stayed «-2» before).
    InletForm form;
    InletInput in;
    // InletProjectLoad takes a path and fills both the form texts and the calculation input.
    InletProjectLoad(Data("repro/cp1251.incprj"), form, in);
    EXPECT_EQ(form.EditSystemName, "ПД-2");
    EXPECT_EQ(form.EditProjectName, "Жилой дом, секция 3");
    EXPECT_EQ(in.Variant, 2);  // LIFT

    // Duct materials: the letters of the cp1251 file give the materials of its UTF-8 copy.
    ExhaustForm f1, f2;
    ExhaustModel m1, m2;
    // The two files hold the same project in cp1251 and in UTF-8. Their material names must decode
    // to the same Cyrillic text and map to the same material indices.
    ExhaustProjectLoad(Data("repro/mat_cp1251.exhprj"), f1, m1);
    ExhaustProjectLoad(Data("repro/mat_utf8.exhprj"), f2, m2);
    // Equal, non-empty sizes let the loop index both models in range and keep it from passing with
    // nothing compared.
    ASSERT_EQ(m1.In.Segments.size(), m2.In.Segments.size());
    ASSERT_FALSE(m1.In.Segments.empty());
    for (size_t j = 0; j < m1.In.Segments.size(); ++j) {
        EXPECT_EQ(m1.In.Segments[j].HMtrl, "Бетон") << j;
        EXPECT_EQ(m1.In.Segments[j].HMtrlIdx, m2.In.Segments[j].HMtrlIdx) << j;
        EXPECT_EQ(m1.In.Segments[j].VMtrl, "Кирпич") << j;
        EXPECT_EQ(m1.In.Segments[j].VMtrlIdx, m2.In.Segments[j].VMtrlIdx) << j;
    }
    EXPECT_EQ(f1.EditSystemName, f2.EditSystemName);
}

// Each file is written to a temporary directory and loaded by the loader its extension picks. The
// load must throw FileError whose text names the path and the project kind, and the form must keep
// its preset project name, so nothing is written into it before the file is refused.
TEST(ProjectFile, FilesThatAreNoProjectAreRefusedAndChangeNothing) {
    // create_directories does not fail when the directory is left over from an earlier run.
    const auto dir = std::filesystem::temp_directory_path() / "velmora-not-a-project";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        // The cases are an empty file, binary junk whose explicit length keeps its leading zero
        // byte, a file with only [Project], and a project of the other kind under each extension;
        // the last two show that the sections, not the extension, decide.
        std::string bytes;
    } cases[] = {
        {"empty.incprj", ""},
        {"junk.incprj", std::string("\x00\x01junk\xFF without sections\r\n", 25)},
        {"only_project.incprj", "[Project]\r\nName=x\r\n"},
        {"exhaust_as_inlet.incprj", ReadWholeFile(Data("exhaust_one_segment.exhprj"))},
        {"empty.exhprj", ""},
        {"inlet_as_exhaust.exhprj", ReadWholeFile(Sample("Лифтовая_шахта.incprj"))},
    };
    for (const auto& c : cases) {
        const std::string path = (dir / c.name).string();
        WriteFileAtomic(path, c.bytes);
        // The extension only picks which loader runs.
        const bool exhaust = std::string(c.name).ends_with(".exhprj");
        InletForm inletForm;
        InletInput in;
        ExhaustForm exhForm;
        ExhaustModel model;
        inletForm.EditProjectName = exhForm.EditProjectName = "старый";
        try {
            if (exhaust)
                ExhaustProjectLoad(path, exhForm, model);
            else
                InletProjectLoad(path, inletForm, in);
            // This is reached only when the load returned instead of throwing.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const FileError& e) {
            // The expected message differs between the two loaders only in the word for the kind.
            const std::string kind = exhaust ? "вытяжной" : "приточной";
            EXPECT_EQ(std::string(e.what()), "Файл \"" + path + "\" не является файлом проекта " + kind +
                                                 " противодымной вентиляции: в нём нет ни одного из его разделов.");
        }
        // This is checked after the try block, so it also runs when a file loaded against
        // expectation.
        EXPECT_EQ(exhaust ? exhForm.EditProjectName : inletForm.EditProjectName, "старый") << c.name;
    }
    std::filesystem::remove_all(dir);
}
