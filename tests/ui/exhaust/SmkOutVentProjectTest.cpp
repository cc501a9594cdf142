/*
 * Tests that the smoke-exhaust page writes a project file and reads it back, using a Window that
 * ties one page to its own model and a RecordingPrompt that collects every message. Each test
 * replaces the page's askSaveProjectName and askOpenProjectName hooks with lambdas that return
 * paths in a temporary directory, so no dialog opens and an empty QString acts as a cancel. State
 * is read back through WidgetsToForm, the same form a run would use. A ScopedDS built with ','
 * lives for each test, and the expected texts use a comma as the decimal mark.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/exhaust/ExhaustRun.h"
#include "ui/exhaust/UnitFireLoad.h"
#include "ui/exhaust/UnitSmkOutVentPage.h"
#include "core/platform/Prompt.h"
#include "tests/core/TestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace velmora {
namespace {

using test::ScopedDS;

// Converts to a UTF-8 std::string so expectations compare against this file's UTF-8 literals and
// failures print readably.
std::string T(const QString& s) { return s.toStdString(); }

// The model is declared before the page because the page is built from it and members are
// initialised in declaration order. Setting the prompt in the constructor sends every page message
// into entries(), which the tests count.
struct Window {
    ExhaustModel model;
    RecordingPrompt prompt;
    TSmkOutVentPage page{model};
    Window() { page.setPrompt(&prompt); }
    // The page's control of that name, as a user finds it.
    template <class W>
    W* get(const QString& name) const {
        return test::Child<W>(page, name);
    }
    // Builds a fresh form from the widgets as they are at the moment of the call, so a form taken
    // before an open and one taken after can differ.
    ExhaustForm form() const {
        ExhaustForm f;
        page.WidgetsToForm(f);
        return f;
    }
};

// The QTemporaryDir and everything written into it are removed when each test ends; path() builds
// names from UTF-8 so Cyrillic file names are exercised too.
struct ProjectFixture : ::testing::Test {
    ScopedDS ds{','};
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(ProjectFixture, SaveThenLoadInAFreshWindowReproducesEveryControl) {
    Window a;
    a.get<QLineEdit>("EditProjectName")->setText("Торговый центр");
    a.get<QLineEdit>("EditSystemName")->setText("ДУ-3");
    // click() also emits clicked, unlike setChecked, so the page reacts to the variant change as
    // it would for a user.
    a.get<QRadioButton>("rbCalcGallery")->click();
    a.get<QRadioButton>("rbLivingBuilding")->setChecked(true);
    a.get<QRadioButton>("rbOutTownBuilding")->setChecked(true);
    a.get<QRadioButton>("rbAUPTSprinkler3x3")->setChecked(true);
    a.get<QLineEdit>("EditFireArea")->setText("12,5");
    a.get<QComboBox>("cbRoomSizeVariant")->setCurrentIndex(1);
    a.get<QLineEdit>("EditFloorAreaSH")->setText("120");
    a.get<QLineEdit>("EditRoomWidthSH")->setText("6");
    a.get<QLineEdit>("EditRoomHeightSH")->setText("4,2");
    a.get<QTableWidget>("sgDoorSizes")->item(2, 0)->setText("0,9");
    a.get<QTableWidget>("sgDoorSizes")->item(2, 1)->setText("2");
    a.get<QLineEdit>("EditNoSmokeHeight")->setText("2,2");
    a.get<QLineEdit>("EditCrdrNoSmokeHeight")->setText("2,2");  // one key holds both
    a.get<QLineEdit>("EditRoomAirTemp")->setText("-5");
    a.get<QLineEdit>("EditFLMass1")->setText("75");
    a.get<QLineEdit>("EditCorridorHeight")->setText("4");
    a.get<QLineEdit>("EditRoomMaxSmkPerim")->setText("30");
    // A value this small is typed as a plain decimal; the load check below expects the same text
    // back.
    a.get<QLineEdit>("EditGlrTopSmkBot")->setText("0,000001");
    a.get<QLineEdit>("EditWindSpeed")->setText("3,5");
    a.get<QRadioButton>("rbEndRoofFan")->click();
    a.get<QLineEdit>("EditShaftConDuctResist")->setText("150");
    // A user load in slot 1.
    a.page.execFireLoadDialog = [](TFormFireLoad& d) {
        d.PageControlFireLoad->setCurrentIndex(1);
        d.ButtonUserAdd->click();
        d.EditUserFLName->setText("Склад пластика");
        d.EditUserMBEnergy->setText("31,5");
        d.ButtonUserOk->click();
        return true;
    };
    // Runs the load dialog for slot 1 through the hook above; the assert confirms the model slot
    // changed before anything is saved.
    a.page.PanFireLoadClick(1);
    ASSERT_EQ(a.model.In.FLoad[1].Indx, 1000);

    QString proposed;
    // Records the name the page proposes and answers with a path that has no extension, so the
    // checks below show the page appending ".exhprj" itself.
    a.page.askSaveProjectName = [&](const QString& p) {
        proposed = p;
        return path("проект");  // no extension
    };
    const ExhaustForm saved = a.form();
    ASSERT_TRUE(a.page.SaveProject(saved));
    EXPECT_EQ(T(proposed), "Торговый центр.exhprj");
    ASSERT_TRUE(QFile::exists(path("проект.exhprj")));
    // A successful save prompts nothing.
    EXPECT_TRUE(a.prompt.entries().empty());

    // A second window shares nothing with the first, so everything it shows must come from the
    // file.
    Window b;
    b.page.askOpenProjectName = [&] { return path("проект.exhprj"); };
    // OpenProject writes into the form it is given; the widgets are read separately afterwards
    // into shown.
    ExhaustForm loaded = b.form();
    ASSERT_TRUE(b.page.OpenProject(loaded));
    const ExhaustForm shown = b.form();
    EXPECT_EQ(shown.EditProjectName, "Торговый центр");
    EXPECT_EQ(shown.EditSystemName, "ДУ-3");
    EXPECT_TRUE(shown.rbCalcGallery);
    EXPECT_TRUE(shown.rbLivingBuilding);
    EXPECT_TRUE(shown.rbOutTownBuilding);
    EXPECT_TRUE(shown.rbAUPTSprinkler3x3);
    EXPECT_EQ(shown.EditFireArea, "12,5");
    EXPECT_EQ(shown.cbRoomSizeVariant, 1);
    EXPECT_EQ(shown.EditFloorAreaSH, "120");
    EXPECT_EQ(shown.EditRoomWidthSH, "6");
    EXPECT_EQ(shown.EditRoomHeightSH, "4,2");
    EXPECT_EQ(shown.sgDoorSizes[2][0], "0,9");
    EXPECT_EQ(shown.sgDoorSizes[2][1], "2");
    EXPECT_EQ(shown.sgDoorSizes[5][0], "");  // an empty opening shows empty cells
    EXPECT_EQ(shown.EditNoSmokeHeight, "2,2");
    EXPECT_EQ(shown.EditRoomAirTemp, "-5");
    EXPECT_EQ(shown.EditFLMass1, "75");
    EXPECT_EQ(shown.EditCorridorHeight, "4");
    EXPECT_EQ(shown.EditRoomMaxSmkPerim, "30");
    EXPECT_EQ(shown.EditGlrTopSmkBot, "0,000001");
    EXPECT_EQ(shown.EditWindSpeed, "3,5");
    EXPECT_TRUE(shown.rbEndRoofFan);
    EXPECT_EQ(shown.EditShaftConDuctResist, "150");
    // Every other control as it was saved.
    for (auto m : {&ExhaustForm::EditRoomLength, &ExhaustForm::EditCorridorLength, &ExhaustForm::EditCorridorArea,
                   &ExhaustForm::EditCrdrDoorArea, &ExhaustForm::EditCrdrDoorHeight,
                   &ExhaustForm::EditFirstFloorLevel, &ExhaustForm::EditBurningFullness,
                   &ExhaustForm::EditHeatRadiation, &ExhaustForm::EditInitSmkWidth,
                   &ExhaustForm::EditGalleryTopHeight, &ExhaustForm::EditFireHeatPower,
                   &ExhaustForm::EditOutsideAirTemp, &ExhaustForm::EditExhaustGasSpeed, &ExhaustForm::EditFLMass0})
        EXPECT_EQ(shown.*m, saved.*m);

    // The layout, the panels and the slots follow the file.
    EXPECT_EQ(b.model.In.Variant, kVariantGallery);
    // isVisibleTo reports what would show once the page is, so visibility is checked without
    // showing a window.
    EXPECT_TRUE(b.get<QWidget>("PanForGallery")->isVisibleTo(&b.page));
    EXPECT_TRUE(b.get<QWidget>("PanRoomSizeSH")->isVisibleTo(&b.page));
    EXPECT_FALSE(b.get<QWidget>("PanRoomSizeABH")->isVisibleTo(&b.page));
    EXPECT_FALSE(b.get<QLineEdit>("EditExhaustGasSpeed")->isEnabled());
    EXPECT_EQ(T(b.get<TClickLabel>("PanFireLoad1")->text()), " Склад пластика");
    EXPECT_EQ(T(b.get<QLabel>("LabFLEnergy1")->text()), "31,5 МДж/кг");
    EXPECT_EQ(T(b.get<TClickLabel>("PanFireLoad0")->text()), " Мебель; дерево + облицовка");
    // The user load saved in the file is rebuilt as a second entry of the dialog's list.
    ASSERT_EQ(b.page.FormFireLoad()->cbUserFireLoad->count(), 2);
    EXPECT_EQ(T(b.page.FormFireLoad()->cbUserFireLoad->itemText(1)), "1.  Склад пластика");
    EXPECT_EQ(T(b.get<QLabel>("LabCrdrNoSmkHDiap")->text()), "(от 1,6 до 2 м)");
}

// An empty path from either hook counts as a cancel: no file is written, nothing opens, and no
// message appears.
TEST_F(ProjectFixture, CancelledDialogsChangeNothing) {
    Window w;
    w.page.askSaveProjectName = [](const QString&) { return QString(); };
    EXPECT_FALSE(w.page.SaveProject(w.form()));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    w.page.askOpenProjectName = [] { return QString(); };
    ExhaustForm f = w.form();
    EXPECT_FALSE(w.page.OpenProject(f));
    EXPECT_TRUE(w.prompt.entries().empty());
}

// A missing file gives exactly one error and leaves the form, the widgets and the model variant as
// they were.
TEST_F(ProjectFixture, AnUnreadableFileShowsItsErrorAndChangesNothing) {
    Window w;
    w.get<QLineEdit>("EditProjectName")->setText("Старый");
    w.get<QRadioButton>("rbCalcParking")->click();
    w.page.askOpenProjectName = [&] { return path("нет такого.exhprj"); };
    ExhaustForm f = w.form();
    EXPECT_FALSE(w.page.OpenProject(f));
    ASSERT_EQ(w.prompt.entries().size(), 1u);
    EXPECT_EQ(w.prompt.entries()[0].kind, RecordingPrompt::Kind::Error);
    EXPECT_EQ(f.EditProjectName, "Старый");
    EXPECT_EQ(T(w.get<QLineEdit>("EditProjectName")->text()), "Старый");
    EXPECT_TRUE(w.get<QRadioButton>("rbCalcParking")->isChecked());
    EXPECT_EQ(w.model.In.Variant, kVariantParking);
}

// Two kinds of bad input: a file that is no project at all is refused, while values that cannot be
// read are replaced with defaults and reported together in one warning.
TEST_F(ProjectFixture, NotProjectsAreRefusedAndUnreadValuesAreSaidOnce) {
    Window w;
    w.get<QLineEdit>("EditProjectName")->setText("Старый");
    // An empty file is no project: the page keeps what it had.
    QFile empty(path("пустой.exhprj"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    w.page.askOpenProjectName = [&] { return path("пустой.exhprj"); };
    ExhaustForm f = w.form();
    EXPECT_FALSE(w.page.OpenProject(f));
    ASSERT_EQ(w.prompt.entries().size(), 1u);
    EXPECT_NE(w.prompt.entries()[0].text.find("не является файлом проекта"), std::string::npos);
    EXPECT_EQ(T(w.get<QLineEdit>("EditProjectName")->text()), "Старый");

    // Two values of the office sample that cannot be read: loaded with their defaults,
    // one warning lists both.
    QFile sample(QString::fromUtf8(VELMORA_SAMPLES "/Офис_коридор_5_этажей.exhprj"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray bytes = sample.readAll();
    // QByteArray::replace changes every occurrence; the prefix on each Name= value later
    // identifies this open. Both edits need the sample's "\r\n" line ends, or they change nothing
    // and the warning check fails.
    bytes.replace("Name=", "Name=Новый ").replace("CrdrL=42,5\r\n", "CrdrL=30 м\r\n");
    // A trailing sign after the number leaves the value unreadable, like the unit text on CrdrL.
    bytes.replace("[Outside]\r\nAirTmp=-28\r\n", "[Outside]\r\nAirTmp=-28\xC2\xB0\r\n");
    QFile bad(path("плохой.exhprj"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(bytes);
    bad.close();
    // Clearing keeps the refusal above from counting towards this open's single warning.
    w.prompt.clear();
    w.page.askOpenProjectName = [&] { return path("плохой.exhprj"); };
    EXPECT_TRUE(w.page.OpenProject(f));
    // rfind with a start position of 0 tests whether the text begins with the prefix.
    EXPECT_EQ(T(w.get<QLineEdit>("EditProjectName")->text()).rfind("Новый ", 0), 0u);
    ASSERT_EQ(w.prompt.entries().size(), 1u);
    EXPECT_EQ(w.prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
    // The lines of the warning are joined by "\r": a header, then one line per unreadable value
    // with the default used in its place.
    EXPECT_EQ(w.prompt.entries()[0].text,
              "Не все значения файла проекта прочитаны, вместо них взяты значения по умолчанию:"
              "\r[Corridor] CrdrL=30 м: не прочитано, взято 30\r[Outside] AirTmp=-28°: не прочитано, взято 26");

    // A minimal project (the header line and a name) opens with its defaults and says
    // which sections it lacks.
    QFile minimal(path("малый.exhprj"));
    ASSERT_TRUE(minimal.open(QIODevice::WriteOnly));
    // A project with only the comment header and [Project] still opens; its warning names the
    // missing variant and each missing section in file order.
    minimal.write(";\r\n; Exhaust Smoke Removal Project\r\n;\r\n[Project]\r\nName=Малый\r\nSystem=\r\n");
    minimal.close();
    w.prompt.clear();
    w.page.askOpenProjectName = [&] { return path("малый.exhprj"); };
    EXPECT_TRUE(w.page.OpenProject(f));
    EXPECT_EQ(T(w.get<QLineEdit>("EditProjectName")->text()), "Малый");
    ASSERT_EQ(w.prompt.entries().size(), 1u);
    EXPECT_EQ(w.prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
    EXPECT_EQ(w.prompt.entries()[0].text,
              "Не все значения файла проекта прочитаны, вместо них взяты значения по умолчанию:"
              "\rВариант расчёта в файле не указан: открыт вариант 0 (коридор или холл)"
              "\rВ файле нет разделов [Room], [FLoad], [FLoad0], [FLoad1], [FLoad2], [FLoad3], [FLoad4], [FLoad5], "
              "[FLoad6], [FLoad7], [FLoad8], [FLoad9], [Corridor], [FPlace], [Outside], [Shaft], [ShaftEnd]: их "
              "значения взяты по умолчанию");
}

// A path inside folders that do not exist cannot be written, so saving fails and reports one
// error.
TEST_F(ProjectFixture, AFileThatCannotBeWrittenIsReported) {
    Window w;
    w.page.askSaveProjectName = [&](const QString&) { return path("нет/папки/проект.exhprj"); };
    EXPECT_FALSE(w.page.SaveProject(w.form()));
    ASSERT_EQ(w.prompt.entries().size(), 1u);
    EXPECT_EQ(w.prompt.entries()[0].kind, RecordingPrompt::Kind::Error);
}

// Characters unfit for a file name become spaces. In "Корпус 1/2: \"А\"", the '/' turns "1/2" into
// "1 2", the ':' and the first quote become spaces next to the existing space, giving three spaces
// before "А", and the last quote becomes the space before ".exhprj".
TEST_F(ProjectFixture, AProjectNameIsMadeSafeForTheProposedFile) {
    Window w;
    w.get<QLineEdit>("EditProjectName")->setText("Корпус 1/2: \"А\"");
    QString proposed = "unset";
    w.page.askSaveProjectName = [&](const QString& p) {
        proposed = p;
        return QString();
    };
    // The hook returns empty, so only the proposal is recorded and nothing is saved.
    w.page.SaveProject(w.form());
    EXPECT_EQ(T(proposed), "Корпус 1 2   А .exhprj");
    w.get<QLineEdit>("EditProjectName")->clear();
    w.page.SaveProject(w.form());
    // With no project name the proposal is empty rather than a bare ".exhprj".
    EXPECT_TRUE(proposed.isEmpty());
}

// A bundled sample loads, and a run on the widgets it filled parses its values and writes them
// into the report.
TEST_F(ProjectFixture, ASampleProjectLoadsAndCalculates) {
    Window w;
    w.page.askOpenProjectName = [] { return QString::fromUtf8(VELMORA_SAMPLES "/Офис_коридор_5_этажей.exhprj"); };
    ExhaustForm f = w.form();
    ASSERT_TRUE(w.page.OpenProject(f));
    EXPECT_EQ(T(w.get<QLineEdit>("EditProjectName")->text()), "Бизнес-центр «Северный»");
    EXPECT_TRUE(w.get<QRadioButton>("rbLivingBuilding")->isChecked());
    EXPECT_EQ(T(w.get<QTableWidget>("sgDoorSizes")->item(1, 0)->text()), "0,9");
    EXPECT_EQ(T(w.get<QTableWidget>("sgDoorSizes")->item(2, 1)->text()), "0");  // a width without a height stays
    EXPECT_EQ(T(w.get<QLineEdit>("EditCrdrNoSmokeHeight")->text()), "2");
    EXPECT_EQ(T(w.get<TClickLabel>("PanFireLoad0")->text()).empty(), false);
    // What the window then runs: the widgets as the file left them.
    ExhaustReport report;
    RecordingPrompt runPrompt;
    const ExhaustForm shown = w.form();
    // The run reads the form shown rather than the model directly, so a value that loads but fails
    // to reach the widgets would show up here.
    ExhaustRun(shown, w.model, runPrompt, report);
    EXPECT_EQ(w.model.In.Door[1].W, 0.9);
    EXPECT_EQ(w.model.In.NoSmkH, 2);
    EXPECT_NE(report.Doc.bytes().find("0,9 x 2 "), std::string::npos);
}

// Numbers too small for the general format without an exponent still reach the
// fields, and from there the calculation, as the same numbers.
TEST_F(ProjectFixture, TinyValuesOfAFileReadBackUnchanged) {
    // Saves the defaults, then rewrites two values in exponent form to see how a load shows and
    // passes on numbers that small.
    Window a;
    a.page.askSaveProjectName = [&](const QString&) { return path("tiny.exhprj"); };
    ASSERT_TRUE(a.page.SaveProject(a.form()));
    QFile file(path("tiny.exhprj"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    // Checks the text first; a replace that found nothing would let the test pass without testing
    // anything.
    ASSERT_TRUE(text.contains("ConDuctResist=100\r\n"));
    text.replace("ConDuctResist=100\r\n", "ConDuctResist=1E-6\r\n");
    // The mantissa here uses a comma, the same decimal mark as the other fields.
    text.replace("WindSpeed=2\r\n", "WindSpeed=1,5E-7\r\n");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();

    Window b;
    b.page.askOpenProjectName = [&] { return path("tiny.exhprj"); };
    ExhaustForm f = b.form();
    ASSERT_TRUE(b.page.OpenProject(f));
    // The fields show the values as plain decimals without an exponent.
    EXPECT_EQ(T(b.get<QLineEdit>("EditShaftConDuctResist")->text()), "0,000001");
    EXPECT_EQ(T(b.get<QLineEdit>("EditWindSpeed")->text()), "0,00000015");
    ExhaustReport report;
    RecordingPrompt runPrompt;
    ExhaustRun(b.form(), b.model, runPrompt, report);
    // Exact equality: the text shown in the field parses back to the same double that was in the
    // file.
    EXPECT_EQ(b.model.In.ConDuctResist, 1e-6);
    EXPECT_EQ(b.model.In.WindSpeed, 1.5e-7);
}

// The open dialog accepts both extensions, while the save dialog offers only exhprj and keeps the
// overwrite confirmation.
TEST_F(ProjectFixture, TheFileDialogs) {
    Window w;
    const auto open = w.page.MakeOpenProjectDialog();
    EXPECT_EQ(T(open->windowTitle()), "Открытие файла проекта расчёта дымоудаления");
    EXPECT_EQ(open->nameFilters(), QStringList{"Проект вытяжной вентиляции (*.exhprj *.smkprj)"});
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->defaultSuffix(), "exhprj");
    const auto save = w.page.MakeSaveProjectDialog("Дом.exhprj");
    EXPECT_EQ(T(save->windowTitle()), "Сохранение файла проекта расчёта дымоудаления");
    EXPECT_EQ(save->nameFilters(), QStringList{"Проект вытяжной вентиляции (*.exhprj)"});
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->defaultSuffix(), "exhprj");
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
}

}  // namespace
}  // namespace velmora
