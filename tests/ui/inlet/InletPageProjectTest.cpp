// The inlet page's commands: project save and load through their dialogs, and the
// calculate action on the bound form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/platform/Errors.h"
#include "tests/ui/inlet/InletPageFixture.h"

namespace velmora {
namespace {

// The edits and radio buttons of a panel (without the groups another variant owns).
std::vector<QWidget*> InputsUnder(TSmkInVentPage& page, const char* panel, std::vector<std::string> without) {
    // Widgets are kept in findChildren order, which comes out the same for two pages built the
    // same way; the round-trip test relies on this to pair saved and loaded widgets index by
    // index.
    std::vector<QWidget*> inputs;
    // findChildren searches recursively, so edits and buttons inside nested groups of the panel
    // are included.
    for (QWidget* w : page.control(panel)->findChildren<QWidget*>()) {
        // Labels, group boxes and tool buttons are skipped, so only values a project file can
        // carry get compared.
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QRadioButton*>(w)) continue;
        bool skip = false;
        // The walk goes from the widget itself through every ancestor up to the top-level window,
        // so a widget is left out if it or any group that encloses it is named in `without`.
        for (QWidget* p = w; p; p = p->parentWidget())
            if (std::find(without.begin(), without.end(), p->objectName().toStdString()) != without.end()) skip = true;
        if (!skip) inputs.push_back(w);
    }
    return inputs;
}

// Reduces an input to a comparable string: an edit gives its text, any other widget is read as a
// radio button and gives "checked" or "-".
std::string State(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    // The cast assumes the caller passes only edits or radio buttons, which is all InputsUnder
    // returns.
    return qobject_cast<QRadioButton*>(w)->isChecked() ? "checked" : "-";
}

// Each test gets its own temporary directory, so saved files start from an empty folder and are
// removed afterwards.
struct InletProjectFixture : InletPageFixture {
    QTemporaryDir dir;
    std::string Path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }
};

// For each variant: select it, move some buttons off their defaults, give every edit a distinct
// number, save, then load the file into a page built from scratch and compare every input pair by
// pair.
TEST_F(InletProjectFixture, SaveThenLoadReproducesEachVariantInAFreshWindow) {
    struct Case {
        const char* variant;
        const char* panel;
        std::vector<std::string> without;  // groups of the other stairwell variant
        std::vector<const char*> check;    // buttons set away from the defaults
    };
    const std::vector<Case> cases = {
        {"rbOverGndStair", "PanStairWell", {"gbUGBuildParams", "gbUGFanSelect"},
         {"rbSWJoinWall", "rbSWWOExit", "rbFirstFloorJoinSW", "rbDoorIsGasProof"}},
        {"rbUnderGndStair", "PanStairWell", {"PanSW1_OG", "gbSWWindows", "gbOGFanSelect", "gbStairWell"},
         {"rbDoorIsGasProof"}},
        {"rbLift", "PanLift", {}, {"rbLiftOG", "rbLiftJoinWall", "rbLiftMainFenceHallNo", "rbLiftAboveFenceHall",
                                   "rbLiftBelowFenceHallNo"}},
        {"rbTambour", "PanTambour", {}, {"rbTmbrVar6"}},
        {"rbSafeZone", "PanSafeZone", {}, {}},
    };
    // n counts across all cases, so edits get 10, 11, 12 and so on with no repeats; a value read
    // back into the wrong field would therefore fail the comparison.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // The variant is chosen first so its panel and layout rules are in force before the
        // buttons are set and the inputs gathered.
        R(c.variant)->click();
        for (const char* name : c.check) R(name)->setChecked(true);
        // Gathered after the clicks, so the list and the snapshot below describe exactly the state
        // that is saved.
        std::vector<QWidget*> inputs = InputsUnder(*page, c.panel, c.without);
        // Every edit a value of its own: whole numbers read back alike as integers and reals.
        for (QWidget* w : inputs)
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(QString::number(10 + n++));
        // The underground case excludes gbStairWell as a whole, so its two flight fields are
        // appended by hand, in the same order as for the loaded page below; "17,25" uses the comma
        // as decimal separator.
        if (std::string(c.variant) == "rbUnderGndStair") {  // the flights are part of gbStairWell
            Type("EditSWProjArea", "17,25");
            Type("EditSWKoefXis", "55");
            inputs.push_back(E("EditSWProjArea"));
            inputs.push_back(E("EditSWKoefXis"));
        }
        // A name with Cyrillic letters and a space checks that non-ASCII text survives the file.
        Type("EditProjectName", "Дом 7");
        Type("EditSystemName", c.variant);
        std::vector<std::string> saved;
        // The snapshot is taken before saving; the loaded page is compared with it, not with the
        // live fixture page.
        for (QWidget* w : inputs) saved.push_back(State(w));
        const std::string path = Path((std::string(c.variant) + ".incprj").c_str());
        // Each case writes its own file named after the variant, so no case reads another case's
        // file.
        page->SaveProject(path, form);

        // The fresh model and page share nothing with the fixture page; only the file carries the
        // values across.
        InletModel freshModel;
        TSmkInVentPage fresh(freshModel);
        // The variant rules are applied before loading, so the collapse check below looks at the
        // rules' result and not at a new page on which nothing is collapsed yet.
        fresh.rbCalcVariantClick();
        InletForm freshForm;
        // The load fills freshForm as well as the page's controls.
        fresh.LoadProject(path, freshForm);
        EXPECT_EQ(freshForm.EditProjectName, "Дом 7");  // the window's form holds what was loaded
        EXPECT_TRUE(fresh.radio(c.variant)->isChecked());
        EXPECT_FALSE(fresh.IsCollapsed(c.panel));  // the layout followed the loaded variant
        EXPECT_EQ(fresh.edit("EditProjectName")->text(), "Дом 7");
        EXPECT_EQ(fresh.edit("EditSystemName")->text().toStdString(), c.variant);
        // Collected with the same panel and exclusions as the saved list, so the two lists line
        // up.
        std::vector<QWidget*> loaded = InputsUnder(fresh, c.panel, c.without);
        if (std::string(c.variant) == "rbUnderGndStair") {
            loaded.push_back(fresh.edit("EditSWProjArea"));
            loaded.push_back(fresh.edit("EditSWKoefXis"));
        }
        // ASSERT ends this case on a count mismatch, since the pairwise loop would otherwise index
        // past the shorter list.
        ASSERT_EQ(loaded.size(), inputs.size());
        for (size_t i = 0; i < loaded.size(); ++i)
            EXPECT_EQ(State(loaded[i]), saved[i]) << loaded[i]->objectName().toStdString();
    }
}

TEST_F(InletProjectFixture, LoadingAnotherVariantKeepsTheSwitchedStairwellTexts) {
    // The underground file carries no cut storey: its variant button empties the
    // field as a click would, and the load leaves it so.
    R("rbUnderGndStair")->click();
    const std::string ug = Path("ug.incprj");
    page->SaveProject(ug, form);
    // The field is given 4 again, so the load has to clear it for the checks below to pass.
    R("rbOverGndStair")->click();
    Type("EditSWCuttingFloor", "4");
    // Loading checks the underground button as a click would, and that click empties and switches
    // off the cut storey.
    page->LoadProject(ug, form);
    EXPECT_TRUE(R("rbUnderGndStair")->isChecked());
    EXPECT_EQ(E("EditSWCuttingFloor")->text(), "");
    EXPECT_FALSE(On("EditSWCuttingFloor"));
    // The load updates the model's record as well as the widget.
    EXPECT_EQ(input.CutFloor, 0);

    // The lift file neither: no stairwell button changes, the field keeps its text.
    R("rbOverGndStair")->click();
    // Typed before switching to the lift, so the value is part of the saved lift file.
    Type("EditSWCuttingFloor", "4");
    R("rbLift")->click();
    const std::string lift = Path("lift.incprj");
    page->SaveProject(lift, form);
    R("rbOverGndStair")->click();
    // No stairwell button is checked by this file, so no rule touches the field and both it and
    // CutFloor stay at 4.
    page->LoadProject(lift, form);
    EXPECT_EQ(E("EditSWCuttingFloor")->text(), "4");
    EXPECT_EQ(input.CutFloor, 4);

    // An above-ground file with tambour exits and a stored count: disabled, showing it.
    R("rbOverGndStair")->click();
    // Tambour exits empty and switch off the stairwell count field before saving.
    R("rbExitsToSWViaTambour")->click();
    const std::string og = Path("og.incprj");
    page->SaveProject(og, form);
    // The raw file is read to check its key=value lines directly.
    QFile file(QString::fromStdString(og));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    // Lines end with CR LF; the empty count is written as 0 rather than as an empty value.
    EXPECT_TRUE(text.contains("SWQty=0\r\n"));  // the emptied field reads 0
    // The cut storey of 4 kept through the lift load is carried into this file.
    EXPECT_TRUE(text.contains("CutFloor=4\r\n"));
}

TEST_F(InletProjectFixture, SaveDialogProposesTheSafeNameAndAppendsTheExtension) {
    QString title, filter, proposed;
    QString answer;
    // The dialog is replaced by a lambda that records its arguments and returns `answer`; an empty
    // answer plays a cancelled dialog.
    page->askSaveFileName = [&](const QString& t, const QString& f, const QString& p) {
        title = t;
        filter = f;
        proposed = p;
        return answer;
    };
    // The name contains ':' and '?', characters the proposed file name must not keep.
    Type("EditProjectName", "Корпус 2: секция А?");
    answer.clear();  // cancelled: nothing written
    EXPECT_FALSE(page->ActionSaveFileExecute(form));
    EXPECT_EQ(title.toStdString(), "Сохранение файла проекта расчёта дымоудаления");
    EXPECT_EQ(filter.toStdString(), "Проект приточной вентиляции (*.incprj)");
    // Each of ':' and '?' becomes a space and ".incprj" is appended, giving two spaces after "2"
    // and one space before the dot.
    EXPECT_EQ(proposed.toStdString(), "Корпус 2  секция А .incprj");
    // A cancelled save writes nothing at all into the directory.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // An answer without an extension gets ".incprj" appended.
    answer = QString::fromStdString(Path("проект"));
    EXPECT_TRUE(page->ActionSaveFileExecute(form));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("проект.incprj"))));
    // An answer with an extension of its own is written under that name unchanged.
    answer = QString::fromStdString(Path("other.txt"));
    EXPECT_TRUE(page->ActionSaveFileExecute(form));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("other.txt"))));

    // With an empty project name the proposed name is empty, not a bare ".incprj".
    Type("EditProjectName", "");
    page->ActionSaveFileExecute(form);
    EXPECT_EQ(proposed, "");
}

TEST_F(InletProjectFixture, OpenDialogLoadsAndAFailedLoadChangesNothing) {
    QString title, filter, answer;
    // The open dialog is replaced in the same way; `answer` is still empty, so the first call
    // plays a cancel and returns false.
    page->askOpenFileName = [&](const QString& t, const QString& f) {
        title = t;
        filter = f;
        return answer;
    };
    EXPECT_FALSE(page->ActionOpenFileExecute(form));
    EXPECT_EQ(title.toStdString(), "Открытие файла проекта расчёта дымоудаления");
    EXPECT_EQ(filter.toStdString(), "Проект приточной вентиляции (*.incprj *.isrprj)");

    // An older ".isrprj" file reads the same way.
    const std::string old = Path("old.isrprj");
    // A minimal file is written by hand: a project section with name and variant, and a building
    // section with only one storey count.
    QFile f(QString::fromStdString(old));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Project]\r\nName=Старый\r\nVariant=zone\r\n[Building]\r\nOGFloorQty=12\r\n");
    f.close();
    answer = QString::fromStdString(old);
    EXPECT_TRUE(page->ActionOpenFileExecute(form));
    EXPECT_TRUE(R("rbSafeZone")->isChecked());
    EXPECT_EQ(E("EditProjectName")->text(), "Старый");
    EXPECT_EQ(E("EditZoneOGFloorQty")->text(), "12");
    // The file has no underground storey count, so the value shown comes from the reader.
    EXPECT_EQ(E("EditZoneUGFloorQty")->text(), "4");  // the reader's default
    // The stairwell panel collapses because the loaded variant is the safe zone.
    EXPECT_TRUE(Collapsed("PanStairWell"));

    // A folder cannot be read: the error goes to the caller, the page stays.
    answer = dir.path();
    // ActionOpenFileExecute lets the FileError reach the caller instead of reporting it itself.
    EXPECT_THROW(page->ActionOpenFileExecute(form), FileError);
    // The variant and name are those of the previous load, so the failed load applied nothing.
    EXPECT_TRUE(R("rbSafeZone")->isChecked());
    EXPECT_EQ(E("EditProjectName")->text(), "Старый");
}

// ---- the calculate action -------------------------------------------------------------

TEST_F(InletPageFixture, LiftRunCorrectsTooSmallOverpressureAndFocusesIt) {
    // The page is shown and activated so it can hold keyboard focus, which focusWidget checks
    // below.
    page->show();
    page->activateWindow();
    R("rbLift")->click();
    // 15 is below the 20 Pa minimum the field's hint names.
    Type("EditLiftOGExPress", "15");
    // False means the run stopped at the check.
    EXPECT_FALSE(page->RunCalculation(form, prompt, chart));
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
    EXPECT_EQ(prompt.entries()[0].text,
              "Задано слишком малое избыточное давление\rв надземной части ЛШ (исправлено на 20 Па).");
    // The edit is rewritten with the corrected minimum.
    EXPECT_EQ(E("EditLiftOGExPress")->text(), "20");
    EXPECT_EQ(page->focusWidget(), E("EditLiftOGExPress"));
    // The heading is encoded exactly as the report writes it, so it can be searched for byte for
    // byte.
    ReportBuffer heading;
    RTFHeading(heading, "РАСЧЁТ");
    // No results heading: the run stopped before the calculation section.
    EXPECT_EQ(model.ReportBody.bytes().find(heading.bytes()), std::string::npos);
    EXPECT_EQ(model.ReportBody.bytes().find("P\\sub 20"), std::string::npos);  // the section stopped before its line

    // Corrected, the next run goes through.
    prompt.clear();
    // The edit now holds 20, so no correction is needed and the run completes.
    EXPECT_TRUE(page->RunCalculation(form, prompt, chart));
    EXPECT_TRUE(prompt.entries().empty());
    EXPECT_GT(input.FanFlow, 0);
}

TEST_F(InletPageFixture, RunOfTheDefaultStairwellAndAConversionErrorThatChangesNothing) {
    EXPECT_TRUE(page->RunCalculation(form, prompt, chart));
    EXPECT_GT(input.FanFlow, 0);
    // A copy of the displayed report, to prove the failed run leaves it alone.
    const std::string shown(model.ReportDoc.bytes());

    // A lone comma is not a number.
    Type("EditSWProjArea", ",");
    // The project name changes too, so a failed run that wrote a new title would alter the report.
    Type("EditProjectName", "Проба");
    // RunCalculation passes the ConversionError to the caller.
    EXPECT_THROW(page->RunCalculation(form, prompt, chart), ConversionError);
    EXPECT_EQ(std::string(model.ReportDoc.bytes()), shown);
    // The texts stay as typed; the failed run resets none of them.
    EXPECT_EQ(E("EditSWProjArea")->text(), ",");
    EXPECT_EQ(E("EditProjectName")->text(), "Проба");
}

}  // namespace
}  // namespace velmora
