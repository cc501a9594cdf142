// A number typed in any form the field rules take is saved as the number the run
// computed with, and a changed sign always makes the shown report stale.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include "core/platform/FileIO.h"
#include "core/platform/IniFile.h"
#include "core/platform/Prompt.h"
#include "tests/core/TestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/exhaust/UnitSmkOutVentCalc.h"
#include "ui/exhaust/UnitSmkOutVentPage.h"
#include "ui/inlet/UnitSmkInVentCalc.h"
#include "ui/inlet/UnitSmkInVentPage.h"

namespace velmora {
namespace {

const QString kExhaustSample = QString::fromUtf8(VELMORA_SAMPLES "/Офис_коридор_5_этажей.exhprj");
const QString kLiftSample = QString::fromUtf8(VELMORA_SAMPLES "/Лифтовая_шахта.incprj");

// A temperature field of each window: where it is typed, the key it is saved
// under and the value the last run read from it (°C).
struct Field {
    const char* control;
    const char* section;
    const char* key;
};
const Field kRoomAir{"EditRoomAirTemp", "Room", "AirTmp"};
const Field kOutsideAir{"EditLiftOutsideAirTemp", "Air", "AirTempO"};

double RunValue(const TFormSmkOutVentCalc& w) { return w.Model().In.AirTmp - kKelvinOffset; }
double RunValue(const TFormSmkInVentCalc& w) { return w.Model().Input.AirTempO; }

struct TypedNumberSave : ::testing::Test {
    QTemporaryDir dir;
    RecordingPrompt prompt;

    QString copy(const QString& sample) { return test::CopyIntoTestDir(dir, sample); }
    QLineEdit* edit(const CalcWindowFrame& w, const char* name) {
        return test::Child<QLineEdit>(*w.findChild<QWidget*>(QStringLiteral("ScrollBoxStartContent")), name);
    }

    // Types the text into the window loaded from a copy of the sample, calculates,
    // saves with Ctrl+S and opens the file again: the run before the save, the file
    // and the run after opening it all hold the value.
    template <class Window>
    void typeSaveReopen(Window& w, const QString& sample, const Field& field, const char* text, double value,
                        const std::string& saved) {
        const QString file = copy(sample);
        ASSERT_TRUE(w.LoadProjectPath(file));
        edit(w, field.control)->setText(QString::fromUtf8(text));
        w.ActionGoNext->trigger();
        EXPECT_DOUBLE_EQ(RunValue(w), value) << "the run";
        w.ActionSaveProject->trigger();
        const IniFile ini = IniFile::Load(file.toStdString());
        const std::string* line = ini.FindValue(field.section, field.key);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(*line, saved) << "the file";
        EXPECT_FALSE(w.IsModified());

        edit(w, field.control)->setText(QStringLiteral("0"));
        ASSERT_TRUE(w.LoadProjectPath(file));
        EXPECT_DOUBLE_EQ(RunValue(w), value) << "opened again";
        EXPECT_EQ(edit(w, field.control)->text().toStdString(), saved);
    }

    // Calculates with −30, then types 30: the report is stale, and saving it
    // calculates first. A text the run reads no number from ("30x", which the
    // forgiving reader takes for 30) is stale as well: the save is refused with
    // the field's message.
    template <class Window>
    void signChangeMakesTheReportStale(const QString& sample, const Field& field) {
        Window w(nullptr, nullptr);
        w.setPrompt(&prompt);
        ASSERT_TRUE(w.LoadProjectPath(copy(sample)));
        QLineEdit* e = edit(w, field.control);
        e->setText(QStringLiteral("\u221230"));
        w.ActionGoNext->trigger();
        const std::string minus = w.ReportDoc().bytes();
        EXPECT_DOUBLE_EQ(RunValue(w), -30);
        EXPECT_FALSE(w.InputsChangedSinceRun());

        e->setText(QStringLiteral("30"));
        EXPECT_TRUE(w.InputsChangedSinceRun());
        const std::string report = (dir.path() + "/отчёт.doc").toStdString();
        w.askReportFileName = [&](const QString&, const QString&) { return QString::fromStdString(report); };
        w.ActionSaveReport->trigger();
        EXPECT_DOUBLE_EQ(RunValue(w), 30);
        EXPECT_NE(ReadWholeFile(report), minus);
        EXPECT_EQ(ReadWholeFile(report), w.ReportDoc().bytes());
        EXPECT_FALSE(w.InputsChangedSinceRun());
        EXPECT_TRUE(prompt.entries().empty());

        e->setText(QStringLiteral("30x"));
        EXPECT_TRUE(w.InputsChangedSinceRun());
        QFile::remove(QString::fromStdString(report));
        w.ActionSaveReport->trigger();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(report)));
        ASSERT_EQ(prompt.entries().size(), 1u);
        EXPECT_NE(prompt.entries()[0].text.find("\"30x\" — не число"), std::string::npos) << prompt.entries()[0].text;
    }
};

TEST_F(TypedNumberSave, EveryFormTheFieldsTakeIsSavedAsTheNumberComputed) {
    // The text as typed or pasted, the number the run reads, and the file's text
    // with "," (the other separator replaces it).
    const struct {
        const char* text;
        double value;
        const char* saved;
    } cases[] = {
        {"-30", -30, "-30"},                      // saved correctly before: bytes unchanged
        {"\u221230", -30, "-30"},                 // the Unicode minus, pasted from a document
        {"\u201330", -30, "-30"},                 // the en dash
        {" -30", -30, "-30"},                     // a blank before the sign
        {"\u00A0\u221230 ", -30, "-30"},          // a no-break space before, a blank after
        {"\u2212 30", -30, "-30"},                // a blank after the sign
        {"\u201330,5", -30.5, "-30,5"},
        {"\u221230.25", -30.25, "-30,25"},
        {" -0,5", -0.5, "-0,5"},
        {"+30", 30, "30"},
        {"+12.5", 12.5, "12,5"},
        {"1 000,5", 1000.5, "1000,5"},            // digit groups: a blank,
        {"1\u00A0000.5", 1000.5, "1000,5"},       // a no-break space,
        {"1\u202F000", 1000, "1000"},             // a narrow no-break space,
        {"+1\u2009000,5", 1000.5, "1000,5"},      // a thin space
        {"\u22120", 0, "0"},                      // no minus zero
    };
    for (const char ds : {',', '.'}) {
        const test::ScopedDS scoped(ds);
        TFormSmkOutVentCalc exhaust(nullptr, nullptr);
        TFormSmkInVentCalc inlet(nullptr, nullptr);
        exhaust.setPrompt(&prompt);
        inlet.setPrompt(&prompt);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("\"") + c.text + "\" with DS " + ds);
            const std::string saved = test::WithDS(c.saved, ds);
            typeSaveReopen(exhaust, kExhaustSample, kRoomAir, c.text, c.value, saved);
            typeSaveReopen(inlet, kLiftSample, kOutsideAir, c.text, c.value, saved);
        }
    }
}

TEST_F(TypedNumberSave, AChangedSignMakesTheReportStale) {
    const test::ScopedDS ds(',');
    {
        SCOPED_TRACE("exhaust");
        signChangeMakesTheReportStale<TFormSmkOutVentCalc>(kExhaustSample, kRoomAir);
    }
    prompt.clear();
    {
        SCOPED_TRACE("inlet");
        signChangeMakesTheReportStale<TFormSmkInVentCalc>(kLiftSample, kOutsideAir);
    }
}

}  // namespace
}  // namespace velmora
