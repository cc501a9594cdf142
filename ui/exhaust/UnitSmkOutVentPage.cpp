/*
 * Builds the smoke-exhaust input page and moves values between its controls, an ExhaustForm and
 * the shared ExhaustModel. The constructor builds every group, records the design heights of the
 * collapsible groups, and then shows a default form. FormToWidgets and WidgetsToForm copy values
 * through the form's binding lists. Several handlers also write straight into model_.In, which
 * holds state that the controls do not, such as the variant code, the room-size mode and the
 * fire-load indices. rbCalcVariantClick enables, shows or collapses groups by the chosen variant
 * using kGroupControls and the recorded heights. Project files go through dialogs or through
 * injected hooks, and input errors go through guarded to a Prompt or a message box.
 */
#include "ui/exhaust/UnitSmkOutVentPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "core/exhaust/ExhaustVariants.h"
#include "core/exhaust/ExhaustProject.h"
#include "ui/exhaust/UnitFireLoad.h"
#include "ui/exhaust/UnitSegmentList.h"
#include "ui/exhaust/UnitInputStyle.h"
#include "ui/frame/InputErrors.h"
#include "ui/frame/Pictures.h"
#include "core/platform/Errors.h"
#include "core/platform/Prompt.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {

// Conversions between std::string and QString; fromStdString and toStdString both treat the bytes
// as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Pixel widths of the row columns. Each row has a left margin of 4 and a spacing of 4, so the edit
// column begins at 4 + 250 + 4 = 258; layouts that indent by kLabelWidth + 8 therefore line up
// under the edits.
constexpr int kLabelWidth = 250;
constexpr int kEditWidth = 80;
constexpr int kUnitWidth = 40;
// Also used to compute the fixed height of the door table, so every row shows without a scroll
// bar.
constexpr int kDoorRowHeight = 20;

// ---- the tips of the page -----------------------------------------------------------

struct TipEntry {
    // button is the object name of the tip's "?" button. Lines in text are split by '\r', which
    // TipClick turns into '\n' when it shows a QToolTip.
    const char* button;
    const char* text;
};

// Comes first in PageTips, ahead of the variants' tips.
const TipEntry kProjectTip = {"sbTipProject",
                              "Сохранение проекта в файл с возможностью\rзагрузки для редактирования."};

// The tips below the variants; the variants' own tips are in their table.
const TipEntry kTips[] = {
    {"sbTipBuilding",
     "Тип здания учитывается при определении расхода продуктов горения,\rудаляемых из коридора "
     "согласно зависимости (17).\rДля жилого здания ksm = 1, для общественного здания ksm = 1.2.\r"
     "Таким образом для общественных зданий массовый расход\rпродуктов горения принимается на 20% "
     "больше, чем для жилых."},
    {"sbTipLocation",
     "В зависимости от выбора местонахождения время распространения\rочага пожара принимается: в "
     "городе - 10 минут, за городом - 20 минут.\rПо времени и скорости распространения пламени "
     "определяется\rразмер очага к началу тушения пожара."},
    {"sbTipAUPT",
     "При наличии системы пожаротушения площадь очага пожара\rограничивается шагом сетки "
     "спринклеров - 3x3 м или 4x4 м.\rПри этом поле \"Площадь очага пожара\" должно быть пустым."},
    {"sbTipFireArea",
     "Если горючие вещества распределены по поверхности неравномерно\r(например, сосредоточены на "
     "стеллажах или паллетах, либо это предметы\rмебели), то очаг пожара расширяется за счёт "
     "теплового излучения.\rПлощадь очага в этом случае задаётся по результатам отдельного расчёта.\r"
     "Если в поле \"Площадь очага пожара\" введено ненулевое значение,\rоно принимается к расчёту, а "
     "\"Система АУПТ\" игнорируется."},
    {"sbTipRoomSizes",
     "Размеры помещения можно задать по одному из двух вариантов:\rпо длине, ширине и высоте, либо "
     "по площади пола, ширине и высоте.\rВторой вариант предназначен для помещений неправильной "
     "формы.\rВ этом случае ширина - минимальное расстояние между\rстенами в месте предполагаемого "
     "возгорания."},
    {"sbTipDoorSizes",
     "Все проёмы, окна и двери, выходящие наружу, а также\rпроёмы, окна и двери, ведущие в смежные "
     "помещения,\rвключая выход по пути эвакуации."},
    {"sbTipNoSmokeH",
     "Во избежание распространения дыма незадымляемая зона\rдолжна быть выше дверей, ведущих в "
     "смежные помещения."},
    {"sbTipFireLoad",
     "Выбрать горючие вещества из списка, либо ввести пользовательские значения.\rПри удалении дыма "
     "непосредственно из горящего помещения к расчёту\rпринимается не масса горючих веществ, а доля "
     "каждого в составе пожарной нагрузки.\rСредняя теплота сгорания пожарной нагрузки определяется "
     "по соотношению\rQср = Сумма(miQi),\rгде mi - доля в вещества в составе нагрузки,\rQi - "
     "теплота сгорания этого вещества.\rЛинейная скорость распространения принимается по "
     "максимальному значению.\rПри удалении дыма из смежного с горящим помещения к расчёту "
     "принимается\rабсолютное значение массы горючих веществ, что необходимо для\rопределения типа "
     "объёмного пожара - ПРН или ПРВ."},
    {"sbTipFireHeatPower", "При отсутствии достоверных данных принимается\r5 МВт для одного автомобиля."},
    {"sbTipCrdrDoor",
     "СП 7.13130.2013. \"Отопление, вентиляция и кондиционирование. Требования\rпожарной "
     "безопасности\".\r7.16. При расчете параметров приточной противодымной вентиляции следует\r"
     "принимать: в) площадь большей створки двустворчатых дверей. При этом\rширина такой створки "
     "должна быть не менее необходимой для эвакуации,\rв противном случае в расчете следует "
     "учитывать всю ширину дверей.\rСП 1.13130.2009. \"Системы противопожарной защиты. "
     "Эвакуационные пути и выходы\".\r4.2.5. Высота эвакуационных выходов в свету должна быть не "
     "менее 1,9 м,\rширина выходов в свету - не менее 0,8 м, за исключением специально\rоговоренных "
     "случаев."},
    {"sbTipCrdrHeight",
     "К расчёту высоты незадымляемой зоны следует принимать тот потолок,\rкоторый является верхней "
     "границей дымового слоя.\rЕсли потолок достаточно плотный, к расчёту принимается отметка "
     "потолка.\rЕсли потолок проницаем для дыма, к расчёту принимается отметка перекрытия."},
    {"sbTipCrdrNoSmkH",
     "Методические рекомендации ВНИИПО, пункт 3.2.1.\r\"...толщина дымового слоя в коридоре должна "
     "удовлетворять условию:\r0.5 <= hsm/H <= 0.6, где H - высота коридора\".\rТаким образом, на "
     "незадымляемую зону остается 0.4-0.5 от высоты\rкоридора. Из защищаемого помещения (например, "
     "коридора) удаляется\rдым, который поступает из смежного горящего помещения через дверь.\r"
     "Незадымляемая зона в коридоре вполне может быть ниже отметки\rдвери, через которую дым "
     "поступает из горящего помещения."},
    {"sbTipShaft",
     "Если выбрана \"Шахта\", расчёт производится согласно\r5.1. \"Оборудование систем вытяжной "
     "противодымной вентиляции\"\rдля пожара на нижнем этаже (клапан открыт).\rНа вышележащих этажах "
     "клапаны закрыты, последовательно для\rкаждого этажа рассчитываются подсосы воздуха и "
     "температура смеси.\rНеобходимо задать параметры минимум для двух участков шахты.\rВариант "
     "расчёта без \"Шахты\", применяется в случае удаления\rпродуктов горения только с одного этажа "
     "пожара."},
    {"sbTipEndSegment",
     "Если используется крышный или настенный вентилятор, для его подбора\rрассчитывается "
     "статическое давление. Данные о воздуховодах на этаже\rпожара и размер клапана необходимо "
     "ввести для первого участка шахты."},
    {"sbTipExhaust",
     "Если есть участок сети с напорной стороны вентилятора,\rдля его подбора необходимо отдельно "
     "рассчитать суммарные потери\rдавления присоединительных воздуховодов и внести в поле.\r"
     "Предусмотрена возможность задания скорости истечения газа из\rвыбросного устройства. Для "
     "подбора вентилятора в таком случае\rрассчитывается полное давление с учётом скоростного "
     "напора.\rДля справки выводится расчётное сечение выбросного устройства."},
};

// Every tip of the page in page order: the project's, the variants', the rest.
const std::vector<TipEntry>& PageTips() {
    // Built once, on first use. Variants without a tip button are skipped. The entries point into
    // the variant table and into kTips, which are both static, so the pointers stay valid.
    // TipButtonNames keeps this same order.
    static const std::vector<TipEntry> tips = [] {
        std::vector<TipEntry> t{kProjectTip};
        for (const ExhVariantSpec& v : kExhVariants)
            if (!v.tipButton.empty()) t.push_back({v.tipButton.data(), v.tip.data()});
        // The remaining tips follow the variants' tips in the order kTips lists them.
        t.insert(t.end(), std::begin(kTips), std::end(kTips));
        return t;
    }();
    return tips;
}

// How an input group of a variant shows on the page: its controls enabled, shown,
// or at their design height (else collapsed to 1 pixel). The gallery rows sit in
// the fire place group and change only while that group is open.
enum class GroupSwitch { Enable, Show, Collapse, ShowInFireplace };

// One control of an input group. A group can own several rows; the fire area has four and the fire
// loads two.
struct GroupControl {
    ExhInputGroup group;
    const char* control;
    GroupSwitch how;
};

// Every name here must match an object name set in build, because rbCalcVariantClick looks each
// control up by name. recordGroupHeights measures only the Collapse rows.
const GroupControl kGroupControls[] = {
    {kGroupBuildingType, "rbLivingBuilding", GroupSwitch::Enable},
    {kGroupBuildingType, "rbPublicBuilding", GroupSwitch::Enable},
    {kGroupFireArea, "rbAUPTNo", GroupSwitch::Enable},
    {kGroupFireArea, "rbAUPTSprinkler3x3", GroupSwitch::Enable},
    {kGroupFireArea, "rbAUPTSprinkler4x4", GroupSwitch::Enable},
    {kGroupFireArea, "gbFireArea", GroupSwitch::Show},
    {kGroupDoorSizes, "gbDoorSizes", GroupSwitch::Collapse},
    {kGroupNoSmokeHeight, "gbHeightNoSmoke", GroupSwitch::Collapse},
    {kGroupFireLoads, "sbTipFireLoad", GroupSwitch::Show},
    {kGroupFireLoads, "gbFireLoads", GroupSwitch::Collapse},
    {kGroupFirePower, "gbFirePower", GroupSwitch::Collapse},
    {kGroupCorridor, "gbCorridorSize", GroupSwitch::Collapse},
    {kGroupFireplace, "gbFireplace", GroupSwitch::Collapse},
    {kGroupGallery, "PanForGallery", GroupSwitch::ShowInFireplace},
    {kGroupParking, "gbParkingFireplace", GroupSwitch::Collapse},
};

// The object names set by these helpers are how later code finds controls (control<>, findChild,
// the binding lists), so a renamed control must also be renamed in those lists.
QGroupBox* NewGroup(const char* name, const QString& title, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    return group;
}

QRadioButton* NewRadio(const char* name, const QString& text, QWidget* parent) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    return radio;
}

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

// The base handler runs first. clicked is emitted only for a left-button release inside the label,
// so a press dragged off the label and released elsewhere does nothing.
void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

// ---- rows: label lines, edit, unit, tip ---------------------------------------------

struct TSmkOutVentPage::RowSpec {
    // editName is the QLineEdit's object name, which the binding lists use. The row panel takes
    // its name from editName with its first four characters dropped.
    const char* editName;
    const char* line1;
    const char* line2;      // second label line or nullptr
    const char* unit;       // may be empty
    const char* tip;        // tip button name or nullptr
    const char* labelName;  // base name of the labels; nullptr: "Lab" + the edit name without "Edit"
};

// The "?" button carries its own name to TipClick, which looks the text up in PageTips. A name
// with no TipEntry shows empty text.
QToolButton* TSmkOutVentPage::tipButton(const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QStringLiteral("?"));
    button->setAutoRaise(true);
    button->setFixedSize(20, 20);
    button->setCursor(Qt::PointingHandCursor);
    const QString tipName = QString::fromLatin1(name);
    connect(button, &QToolButton::clicked, this, [this, tipName] { TipClick(tipName); });
    return button;
}

QWidget* TSmkOutVentPage::buildRow(QWidget* parent, const RowSpec& row) {
    const QString editName = QString::fromLatin1(row.editName);
    // Label base name. For example, "EditRoomLength" gives "LabRoomLength". buildExhaust passes
    // "LabConDuctResist", which gives "LabConDuctResist1", "LabConDuctResist2" and
    // "LabConDuctResistU", the exact names that updateEndSegment looks up.
    QString base = row.labelName ? QString::fromLatin1(row.labelName)
                                 : QStringLiteral("Lab") + editName.mid(editName.startsWith("Edit") ? 4 : 0);
    auto* panel = new QWidget(parent);
    // mid(4) is applied without checking the prefix. For example, "EditWindSpeed" gives
    // "RowWindSpeed".
    panel->setObjectName(QStringLiteral("Row") + editName.mid(4));
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(4, 1, 2, 1);
    h->setSpacing(4);

    auto* labels = new QVBoxLayout;
    labels->setSpacing(0);
    // A two-line label gets the suffixes "1" and "2"; a one-line label keeps the bare base name.
    if (row.line2) {
        labels->addWidget(NewLabel(base + "1", QString::fromUtf8(row.line1), panel));
        labels->addWidget(NewLabel(base + "2", QString::fromUtf8(row.line2), panel));
    } else {
        labels->addWidget(NewLabel(base, QString::fromUtf8(row.line1), panel));
    }
    auto* labelBox = new QWidget(panel);
    labelBox->setLayout(labels);
    labels->setContentsMargins(0, 0, 0, 0);
    // The fixed width keeps the edits of every row on the page in one column.
    labelBox->setFixedWidth(kLabelWidth);
    h->addWidget(labelBox);

    auto* edit = new QLineEdit(panel);
    edit->setObjectName(editName);
    edit->setFixedWidth(kEditWidth);
    h->addWidget(edit);

    // The unit label is created even when the unit is empty, so its minimum width keeps the
    // stretch and the tip column aligned from row to row.
    auto* unit = NewLabel(base + "U", QString::fromUtf8(row.unit), panel);
    unit->setMinimumWidth(kUnitWidth);
    h->addWidget(unit);
    h->addStretch(1);
    // A row without a tip gets 20 px of spacing, the width of a tip button, so the right edges of
    // all rows line up.
    if (row.tip)
        h->addWidget(tipButton(row.tip, panel));
    else
        h->addSpacing(20);
    return panel;
}

// ---- construction ---------------------------------------------------------------

TSmkOutVentPage::TSmkOutVentPage(ExhaustModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("SmkOutVentPage");
    // The fire-load dialog is a child of the page and works on the model's list of loads.
    // PanFireLoadClick reuses this one instance.
    formFireLoad_ = new TFormFireLoad(model_.Loads, this);
    // A replaceable hook. By default it runs the dialog modally and counts only Accepted as a
    // choice.
    execFireLoadDialog = [](TFormFireLoad& dialog) { return dialog.exec() == QDialog::Accepted; };
    // The order matters. Heights are measured from the built widgets, and FormToWidgets calls
    // rbCalcVariantClick, which reads GroupHeights. A group with no recorded height would collapse
    // to height 0.
    build();
    recordGroupHeights();

    // A new window shows a new form: variant 0, room-size mode 0, the default room
    // behind the car-park inputs.
    FormToWidgets(ExhaustForm());
    // FormToWidgets sets the combo with its signals blocked, so this call applies the mode to the
    // model and fills that mode's room edits.
    cbRoomSizeVariantChange();
    // Fills the car-park edits from the room values just shown.
    spParkingFireplaceCalcClick();
}

TSmkOutVentPage::~TSmkOutVentPage() = default;

void TSmkOutVentPage::build() {
    // Widgets are added top to bottom in creation order, which is also the default focus order.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    column->addWidget(buildProject());

    // The bold font is reused for the fire-load caption.
    QLabel* Label1 = NewLabel("Label1", QStringLiteral("  Параметры горящего помещения"), this);
    QFont heading = Label1->font();
    heading.setBold(true);
    Label1->setFont(heading);
    column->addWidget(Label1);

    column->addWidget(buildCalcVariant());
    column->addWidget(buildBuildingType());
    column->addWidget(buildFireArea());
    column->addWidget(buildRoomSizes());
    column->addWidget(buildDoorSizes());

    // A one-row group of its own, so that the Collapse switch in kGroupControls can shrink it
    // independently.
    QGroupBox* gbHeightNoSmoke = NewGroup("gbHeightNoSmoke", {}, this);
    (new QVBoxLayout(gbHeightNoSmoke))
        ->addWidget(buildRow(gbHeightNoSmoke, {"EditNoSmokeHeight",
                                               "Высота незадымляемой зоны, Hнз:", nullptr, "м",
                                               "sbTipNoSmokeH", nullptr}));
    column->addWidget(gbHeightNoSmoke);

    // A caption bar, not a group. Its tip button is switched by the Show row for sbTipFireLoad.
    auto* PanFireLoad = new QWidget(this);
    PanFireLoad->setObjectName("PanFireLoad");
    {
        auto* h = new QHBoxLayout(PanFireLoad);
        h->setContentsMargins(0, 4, 2, 0);
        auto* caption = NewLabel("LabFireLoadHeading", QStringLiteral("  Параметры горючих веществ"), PanFireLoad);
        caption->setFont(heading);
        h->addWidget(caption);
        h->addStretch(1);
        h->addWidget(tipButton("sbTipFireLoad", PanFireLoad));
    }
    column->addWidget(PanFireLoad);

    // A one-row group so that it can collapse on its own.
    QGroupBox* gbFirePower = NewGroup("gbFirePower", {}, this);
    (new QVBoxLayout(gbFirePower))
        ->addWidget(buildRow(gbFirePower, {"EditFireHeatPower",
                                           "Мощность тепловыделения:", nullptr, "кВт", "sbTipFireHeatPower",
                                           nullptr}));
    column->addWidget(gbFirePower);

    column->addWidget(buildFireLoads());

    // No row of kGroupControls names this group, so every variant shows it.
    QGroupBox* gbRoomAirTemp = NewGroup("gbRoomAirTemp", {}, this);
    (new QVBoxLayout(gbRoomAirTemp))
        ->addWidget(buildRow(gbRoomAirTemp, {"EditRoomAirTemp",
                                             "Температура воздуха в помещении, tr:", nullptr, "°C", nullptr,
                                             nullptr}));
    column->addWidget(gbRoomAirTemp);

    // Collapsed unless the variant uses the corridor group.
    QGroupBox* gbCorridorSize = NewGroup("gbCorridorSize", QStringLiteral("Параметры смежного коридора"), this);
    {
        const RowSpec rows[] = {
            {"EditCorridorLength", "Длина коридора, lc:", nullptr, "м",
             nullptr, nullptr},
            {"EditCorridorArea", "Площадь коридора, Ac:", nullptr, "м²",
             nullptr, nullptr},
            {"EditCrdrDoorArea", "Площадь двери при выходе",
             "из коридора, Ad:", "м²", "sbTipCrdrDoor", nullptr},
            {"EditCrdrDoorHeight", "Высота двери, Hd:", nullptr, "м",
             nullptr, nullptr},
            {"EditCorridorHeight", "Высота потолка коридора, hк:", nullptr,
             "м", "sbTipCrdrHeight", nullptr},
            {"EditCrdrNoSmokeHeight", "Высота незадымляемой зоны, Hнз:",
             nullptr, "м", "sbTipCrdrNoSmkH", nullptr},
            {"EditFirstFloorLevel", "Отметка клапана первого",
             "обслуживаемого этажа, h1:", "м", nullptr, nullptr},
        };
        auto* v = new QVBoxLayout(gbCorridorSize);
        v->setSpacing(0);
        for (const RowSpec& row : rows) {
            QWidget* panel = buildRow(gbCorridorSize, row);
            v->addWidget(panel);
            // The range label goes directly under the smoke-free height row, indented by
            // kLabelWidth + 8 so it starts under the edit. EditCorridorHeightChange fills it.
            if (std::string_view(row.editName) == "EditCrdrNoSmokeHeight") {
                // The recommended range sits under the smoke-free height.
                LabCrdrNoSmkHDiap = NewLabel("LabCrdrNoSmkHDiap", {}, gbCorridorSize);
                auto* range = new QHBoxLayout;
                range->setContentsMargins(kLabelWidth + 8, 0, 0, 2);
                range->addWidget(LabCrdrNoSmkHDiap);
                v->addLayout(range);
            }
        }
    }
    // Found by name once its row exists. Every text change updates model_.In.CrdrH and the range
    // label right away, not only when a run starts.
    EditCorridorHeight = control<QLineEdit>("EditCorridorHeight");
    connect(EditCorridorHeight, &QLineEdit::textChanged, this, [this] { EditCorridorHeightChange(); });
    column->addWidget(gbCorridorSize);

    QGroupBox* gbFireplace = NewGroup("gbFireplace", QStringLiteral("Параметры очага пожара"), this);
    {
        auto* v = new QVBoxLayout(gbFireplace);
        v->setSpacing(0);
        const RowSpec rows[] = {
            {"EditRoomMaxSmkPerim", "Макс. периметр сечения",
             "дымового слоя, lsm:", "м", nullptr, nullptr},
            {"EditBurningFullness", "Полнота сгорания, η:", nullptr, "",
             nullptr, nullptr},
            {"EditHeatRadiation", "Коэффициент теплопотерь",
             "на излучение, r:", "", nullptr, nullptr},
        };
        for (const RowSpec& row : rows) v->addWidget(buildRow(gbFireplace, row));
        control<QLineEdit>("EditRoomMaxSmkPerim")->setToolTip(QStringLiteral("Если не задано, то вычисляется"));
        // The gallery rows sit inside the fire place group and follow the ShowInFireplace rule.
        auto* PanForGallery = new QWidget(gbFireplace);
        PanForGallery->setObjectName("PanForGallery");
        auto* g = new QVBoxLayout(PanForGallery);
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
        const RowSpec gallery[] = {
            {"EditInitSmkWidth", "Начальная ширина струи дыма, W:", nullptr,
             "м", nullptr, nullptr},
            {"EditGlrTopSmkBot", "Высота от потолка галереи до",
             "нижней границы дымового слоя, Zb:", "м", nullptr, nullptr},
            {"EditGalleryTopHeight", "Высота до потолка галереи, Hg:",
             nullptr, "м", nullptr, nullptr},
        };
        for (const RowSpec& row : gallery) g->addWidget(buildRow(PanForGallery, row));
        v->addWidget(PanForGallery);
        v->addStretch(1);  // without the gallery rows the others stay at the top
    }
    column->addWidget(gbFireplace);

    QGroupBox* gbParkingFireplace = NewGroup("gbParkingFireplace", QStringLiteral("Параметры очага пожара"), this);
    {
        auto* v = new QVBoxLayout(gbParkingFireplace);
        v->setSpacing(0);
        const RowSpec rows[] = {
            {"EditParkMaxSmkPerim", "Макс. периметр сечения",
             "дымового слоя, lsm:", "м", nullptr, nullptr},
            {"EditSmokeEquArea", "Эквивалентная площадь",
             "сечения дымового слоя, Asm:", "м²", nullptr, nullptr},
            {"EditParkHRadiation", "Коэффициент теплопотерь",
             "на излучение, r:", "", nullptr, nullptr},
        };
        for (const RowSpec& row : rows) v->addWidget(buildRow(gbParkingFireplace, row));
        // Recomputes the three car-park values from the room sizes and overwrites whatever the
        // user typed in them.
        auto* spParkingFireplaceCalc = new QPushButton(QStringLiteral("Задать"), gbParkingFireplace);
        spParkingFireplaceCalc->setObjectName("spParkingFireplaceCalc");
        spParkingFireplaceCalc->setToolTip(QStringLiteral("Задать в соответствии с размерами помещения"));
        auto* h = new QHBoxLayout;
        h->setContentsMargins(kLabelWidth + 8, 2, 0, 2);
        h->addWidget(spParkingFireplaceCalc);
        h->addStretch(1);
        v->addLayout(h);
        connect(spParkingFireplaceCalc, &QPushButton::clicked, this, [this] { spParkingFireplaceCalcClick(); });
    }
    column->addWidget(gbParkingFireplace);

    // Outside air temperature and wind speed; no variant switches this group.
    QGroupBox* gbOutside = NewGroup("gbOutside", {}, this);
    {
        auto* v = new QVBoxLayout(gbOutside);
        v->setSpacing(0);
        const RowSpec rows[] = {
            {"EditOutsideAirTemp", "Температура наружного воздуха, tн:",
             nullptr, "°C", nullptr, nullptr},
            {"EditWindSpeed", "Скорость ветра:", nullptr, "м/с", nullptr,
             nullptr},
        };
        for (const RowSpec& row : rows) v->addWidget(buildRow(gbOutside, row));
    }
    column->addWidget(gbOutside);

    column->addWidget(buildShaft());
    column->addWidget(buildEndSegment());
    column->addWidget(buildExhaust());
    column->addStretch(1);
}

// A grid with the project and system names in rows 0 and 1 and the file buttons across row 2.
QWidget* TSmkOutVentPage::buildProject() {
    QGroupBox* gbProject = NewGroup("gbProject", {}, this);
    auto* grid = new QGridLayout(gbProject);
    grid->setVerticalSpacing(2);
    auto* EditProjectName = new QLineEdit(gbProject);
    EditProjectName->setObjectName("EditProjectName");
    auto* EditSystemName = new QLineEdit(gbProject);
    EditSystemName->setObjectName("EditSystemName");
    grid->addWidget(NewLabel("LabProjectName", QStringLiteral("Название проекта:"), gbProject), 0, 0);
    grid->addWidget(EditProjectName, 0, 1);
    grid->addWidget(NewLabel("LabSystemName", QStringLiteral("Название системы:"), gbProject), 1, 0);
    grid->addWidget(EditSystemName, 1, 1);

    auto* sbOpenProject = new QToolButton(gbProject);
    sbOpenProject->setObjectName("sbOpenProject");
    sbOpenProject->setIcon(ShellIcon("bb_open.png"));  // ours: no icon-theme search
    sbOpenProject->setToolTip(QStringLiteral("Загрузить проект из файла"));
    auto* sbSaveProject = new QToolButton(gbProject);
    sbSaveProject->setObjectName("sbSaveProject");
    sbSaveProject->setIcon(ShellIcon("bb_save.png"));
    sbSaveProject->setToolTip(QStringLiteral("Сохранить проект в файл"));
    // The page only emits signals for open and save; any file work is done by whatever connects to
    // them.
    connect(sbOpenProject, &QToolButton::clicked, this, &TSmkOutVentPage::openProjectRequested);
    connect(sbSaveProject, &QToolButton::clicked, this, &TSmkOutVentPage::saveProjectRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sbOpenProject);
    buttons->addWidget(sbSaveProject);
    buttons->addStretch(1);
    buttons->addWidget(tipButton("sbTipProject", gbProject));
    grid->addLayout(buttons, 2, 0, 1, 2);
    return gbProject;
}

QWidget* TSmkOutVentPage::buildCalcVariant() {
    QGroupBox* gbCalcVariant =
        NewGroup("gbCalcVariant", QStringLiteral(" Вариант вытяжной противодымной вентиляции "), this);
    auto* grid = new QGridLayout(gbCalcVariant);
    grid->setVerticalSpacing(0);
    // The radio buttons first, then their second lines and tips: the focus order.
    auto* group = new QButtonGroup(this);
    // Every variant gets a radio button, including variants that cannot be selected. Those are
    // disabled and hidden, but they stay in the group and in variantRadios_, so index i matches
    // kExhVariants[i].
    for (const ExhVariantSpec& v : kExhVariants) {
        QRadioButton* rb = NewRadio(v.radioName.data(), Q(std::string(v.caption)), gbCalcVariant);
        if (!v.selectable) {
            rb->setEnabled(false);
            rb->setVisible(false);
        }
        group->addButton(rb);
        // toggled fires both for the button that turns on and for the one that turns off. Acting
        // only on "on" gives one rbCalcVariantClick per switch.
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on) rbCalcVariantClick();
        });
        // variantRadios_ runs parallel to kExhVariants; rbCalcVariantClick and LabCalcClick rely
        // on that.
        variantRadios_.push_back(rb);
    }
    radioGroups_.push_back(group);
    // Also parallel to kExhVariants, with nullptr for variants without a second line, so the
    // layout loop below can index by i.
    std::vector<TClickLabel*> secondLines;
    for (const ExhVariantSpec& v : kExhVariants) {
        if (v.labelName.empty()) {
            secondLines.push_back(nullptr);
            continue;
        }
        auto* label = new TClickLabel(Q(std::string(v.labelText)), gbCalcVariant);
        label->setObjectName(v.labelName.data());
        label->setContentsMargins(22, 0, 0, 0);
        // The window's own handlers of its second lines; a line added later needs none.
        static const std::pair<std::string_view, void (TSmkOutVentPage::*)()> kHandlers[] = {
            {"LabCalcCorridor", &TSmkOutVentPage::LabCalcCorridorClick},
            {"LabCalcRoom1", &TSmkOutVentPage::LabCalcRoom1Click},
            {"LabCalcGallery", &TSmkOutVentPage::LabCalcGalleryClick},
        };
        // A label named in kHandlers gets its own slot. Any other label calls LabCalcClick with
        // its variant code, captured by value.
        const auto named = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                        [&](const auto& h) { return h.first == v.labelName; });
        if (named != std::end(kHandlers)) {
            connect(label, &TClickLabel::clicked, this, named->second);
        } else {
            const std::int32_t code = v.code;
            connect(label, &TClickLabel::clicked, this, [this, code] { LabCalcClick(code); });
        }
        secondLines.push_back(label);
    }

    // The radio goes in column 0 and its tip in column 1 of the same row; a second line takes the
    // next row in column 0. For example, a variant with a second line advances r by 2.
    int r = 0;
    for (size_t i = 0; i < kExhVariants.size(); ++i) {
        const ExhVariantSpec& v = kExhVariants[i];
        grid->addWidget(variantRadios_[i], r, 0);
        if (!v.tipButton.empty()) grid->addWidget(tipButton(v.tipButton.data(), gbCalcVariant), r, 1);
        ++r;
        if (secondLines[i]) grid->addWidget(secondLines[i], r++, 0);
    }
    grid->setColumnStretch(0, 1);
    return gbCalcVariant;
}

QWidget* TSmkOutVentPage::buildBuildingType() {
    auto* PanBuildingType = new QWidget(this);
    PanBuildingType->setObjectName("PanBuildingType");
    auto* h = new QHBoxLayout(PanBuildingType);
    h->setContentsMargins(0, 0, 0, 0);

    auto* type = NewGroup("gbBuildingType", QStringLiteral(" Тип здания "), PanBuildingType);
    QRadioButton* rbLivingBuilding = NewRadio("rbLivingBuilding", QStringLiteral("Жилое"), type);
    QRadioButton* rbPublicBuilding = NewRadio("rbPublicBuilding", QStringLiteral("Общественное"), type);
    auto* tv = new QGridLayout(type);
    tv->addWidget(rbLivingBuilding, 0, 0);
    tv->addWidget(tipButton("sbTipBuilding", type), 0, 1);
    tv->addWidget(rbPublicBuilding, 1, 0);

    auto* place = NewGroup("gbLocation", QStringLiteral(" Местонахождение "), PanBuildingType);
    QRadioButton* rbInTownBuilding = NewRadio("rbInTownBuilding", QStringLiteral("В городе"), place);
    QRadioButton* rbOutTownBuilding = NewRadio("rbOutTownBuilding", QStringLiteral("За городом"), place);
    auto* pv = new QGridLayout(place);
    pv->addWidget(rbInTownBuilding, 0, 0);
    pv->addWidget(tipButton("sbTipLocation", place), 0, 1);
    pv->addWidget(rbOutTownBuilding, 1, 0);

    h->addWidget(type, 1);
    h->addWidget(place, 1);
    // Each pair gets its own exclusive button group, so the building type and the location are
    // chosen independently. radioGroups_ keeps every group the page creates.
    for (auto pair : {std::pair{rbLivingBuilding, rbPublicBuilding}, std::pair{rbInTownBuilding, rbOutTownBuilding}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
        radioGroups_.push_back(group);
    }
    return PanBuildingType;
}

QWidget* TSmkOutVentPage::buildFireArea() {
    auto* PanFireArea = new QWidget(this);
    PanFireArea->setObjectName("PanFireArea");
    auto* h = new QHBoxLayout(PanFireArea);
    h->setContentsMargins(0, 0, 0, 0);

    auto* aupt = NewGroup("gbAUPT", QStringLiteral(" Система АУПТ "), PanFireArea);
    QRadioButton* rbAUPTNo = NewRadio("rbAUPTNo", QStringLiteral("Нет"), aupt);
    QRadioButton* rbAUPTSprinkler3x3 = NewRadio("rbAUPTSprinkler3x3", QStringLiteral("Спринклеры 3x3 м²"), aupt);
    QRadioButton* rbAUPTSprinkler4x4 = NewRadio("rbAUPTSprinkler4x4", QStringLiteral("Спринклеры 4x4"), aupt);
    auto* av = new QGridLayout(aupt);
    av->setVerticalSpacing(0);
    av->addWidget(rbAUPTNo, 0, 0);
    av->addWidget(tipButton("sbTipAUPT", aupt), 0, 1);
    av->addWidget(rbAUPTSprinkler3x3, 1, 0);
    av->addWidget(rbAUPTSprinkler4x4, 2, 0);
    auto* group = new QButtonGroup(this);
    // The three AUPT radios form one exclusive group. For each variant they are only enabled or
    // disabled, while the fire area box beside them is shown or hidden.
    for (QRadioButton* rb : {rbAUPTNo, rbAUPTSprinkler3x3, rbAUPTSprinkler4x4}) group->addButton(rb);
    radioGroups_.push_back(group);

    QGroupBox* gbFireArea = NewGroup("gbFireArea", {}, PanFireArea);
    auto* fv = new QGridLayout(gbFireArea);
    fv->addWidget(NewLabel("LabFireArea", QStringLiteral("Площадь очага пожара, Fo:"), gbFireArea), 0, 0, 1, 3);
    auto* EditFireArea = new QLineEdit(gbFireArea);
    EditFireArea->setObjectName("EditFireArea");
    EditFireArea->setFixedWidth(kEditWidth);
    EditFireArea->setToolTip(QStringLiteral("Если не задано, то вычисляется"));
    fv->addWidget(EditFireArea, 1, 0);
    fv->addWidget(NewLabel("LabFireAreaU", QStringLiteral("м²"), gbFireArea), 1, 1);
    fv->addWidget(tipButton("sbTipFireArea", gbFireArea), 1, 2);
    // Column 1, the unit, takes the spare width, which pushes the tip button to the right edge.
    fv->setColumnStretch(1, 1);

    h->addWidget(aupt, 1);
    h->addWidget(gbFireArea, 1);
    return PanFireArea;
}

QWidget* TSmkOutVentPage::buildRoomSizes() {
    QGroupBox* gbRoomSizes = NewGroup("gbRoomSizes", QStringLiteral(" Размеры помещения "), this);
    auto* v = new QVBoxLayout(gbRoomSizes);
    v->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(4, 0, 2, 2);
    top->addWidget(NewLabel("LabRoomSizeVariant", QStringLiteral("Вариант:"), gbRoomSizes));
    cbRoomSizeVariant = new QComboBox(gbRoomSizes);
    cbRoomSizeVariant->setObjectName("cbRoomSizeVariant");
    cbRoomSizeVariant->addItem(QStringLiteral("Длина + Ширина + Высота"));
    cbRoomSizeVariant->addItem(QStringLiteral("Площадь пола + Ширина + Высота"));
    top->addWidget(cbRoomSizeVariant, 1);
    top->addWidget(tipButton("sbTipRoomSizes", gbRoomSizes));
    v->addLayout(top);

    // Each panel gets a margin-free vertical layout, which the row loop fills through
    // parent->layout().
    auto panel = [gbRoomSizes](const char* name) {
        auto* p = new QWidget(gbRoomSizes);
        p->setObjectName(name);
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        return p;
    };
    // Index 0 of the combo shows the ABH panel and index 1 the SH panel. The SV panel is built but
    // is hidden here and again in cbRoomSizeVariantChange.
    PanRoomSizeABH = panel("PanRoomSizeABH");
    PanRoomSizeSH = panel("PanRoomSizeSH");
    PanRoomSizeSV = panel("PanRoomSizeSV");
    const std::pair<QWidget*, RowSpec> rows[] = {
        {PanRoomSizeABH, {"EditRoomLength", "a:", nullptr, "м", nullptr, nullptr}},
        {PanRoomSizeABH, {"EditRoomWidth", "b:", nullptr, "м", nullptr, nullptr}},
        {PanRoomSizeABH,
         {"EditRoomHeight", "Высота, h:", nullptr, "м", nullptr, nullptr}},
        {PanRoomSizeSH,
         {"EditFloorAreaSH", "Площадь, Ff:", nullptr, "м²", nullptr, nullptr}},
        {PanRoomSizeSH,
         {"EditRoomWidthSH", "b:", nullptr, "м", nullptr, nullptr}},
        {PanRoomSizeSH,
         {"EditRoomHeightSH", "Высота, h:", nullptr, "м", nullptr, nullptr}},
        {PanRoomSizeSV, {"EditFloorAreaSV", "Площадь пола, Ff:", nullptr, "м²",
                         nullptr, nullptr}},
        {PanRoomSizeSV,
         {"EditRoomVolumeSV", "Объём, V:", nullptr, "м³", nullptr, nullptr}},
    };
    // Each row is built on the panel it belongs to and added to that panel's layout.
    for (const auto& [parent, row] : rows) parent->layout()->addWidget(buildRow(parent, row));

    // The three panels share one place; at most one is visible.
    auto* place = new QGridLayout;
    place->setContentsMargins(0, 0, 0, 0);
    // All three panels occupy one grid cell, aligned to the top, so switching modes does not move
    // the groups below.
    for (QWidget* p : {PanRoomSizeABH, PanRoomSizeSH, PanRoomSizeSV}) place->addWidget(p, 0, 0, Qt::AlignTop);
    v->addLayout(place);
    PanRoomSizeSV->hide();
    // A mode change goes through cbRoomSizeVariantChange, which updates the model and refills the
    // edits of the new panel.
    connect(cbRoomSizeVariant, &QComboBox::currentIndexChanged, this, [this] { cbRoomSizeVariantChange(); });
    return gbRoomSizes;
}

QWidget* TSmkOutVentPage::buildDoorSizes() {
    QGroupBox* gbDoorSizes = NewGroup("gbDoorSizes", QStringLiteral(" Размеры проёмов "), this);
    auto* h = new QHBoxLayout(gbDoorSizes);
    // kDoorCount rows, each with a width column and a height column.
    sgDoorSizes = new QTableWidget(kDoorCount, 2, gbDoorSizes);
    sgDoorSizes->setObjectName("sgDoorSizes");
    sgDoorSizes->setHorizontalHeaderLabels({QStringLiteral("Ширина Bi, м"), QStringLiteral("Высота Hi, м")});
    sgDoorSizes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgDoorSizes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgDoorSizes->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgDoorSizes->verticalHeader()->setDefaultSectionSize(kDoorRowHeight);
    sgDoorSizes->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgDoorSizes->horizontalHeader()->setDefaultSectionSize(120);
    // Every cell gets an item up front, so item(r, c) is non-null in WidgetsToForm and
    // FormToWidgets.
    for (int r = 0; r < kDoorCount; ++r)
        for (int c = 0; c < 2; ++c) sgDoorSizes->setItem(r, c, new QTableWidgetItem);
    // The width is the row-header width plus two 120 px columns (240) plus the frame on both
    // sides. The height is the header plus kDoorCount rows of 20 px plus the frame. With a frame
    // width of 1, frame is 2.
    const int frame = 2 * sgDoorSizes->frameWidth();
    sgDoorSizes->setFixedSize(sgDoorSizes->verticalHeader()->sizeHint().width() + 240 + frame,
                              sgDoorSizes->horizontalHeader()->sizeHint().height() + kDoorCount * kDoorRowHeight +
                                  frame);
    h->addWidget(sgDoorSizes, 0, Qt::AlignTop);
    h->addStretch(1);
    h->addWidget(tipButton("sbTipDoorSizes", gbDoorSizes), 0, Qt::AlignTop);
    return gbDoorSizes;
}

QWidget* TSmkOutVentPage::buildFireLoads() {
    QGroupBox* gbFireLoads = NewGroup("gbFireLoads", {}, this);
    auto* grid = new QGridLayout(gbFireLoads);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(4);
    grid->addWidget(NewLabel("LabFLNameHead", QStringLiteral("Вещество"), gbFireLoads), 0, 0);
    grid->addWidget(NewLabel("LabFLMassHead", QStringLiteral("Масса, кг"), gbFireLoads), 0, 1);
    for (int k = 0; k < kFireLoadSlotCount; ++k) {
        const QString n = QString::number(k);
        auto* pan = new TClickLabel(gbFireLoads);
        pan->setObjectName("PanFireLoad" + n);
        pan->setFrameStyle(QFrame::Panel | QFrame::Raised);
        pan->setCursor(Qt::PointingHandCursor);
        pan->setTextFormat(Qt::PlainText);
        pan->setFixedWidth(200);
        // Long names take a second line; the row is that high from the start, so
        // the group's design height holds it.
        pan->setWordWrap(true);
        // For example, a line spacing of 16 and a frame width of 2 give 32 + 4 + 2 = 38, which is
        // more than the 22 floor.
        pan->setFixedHeight(std::max(22, 2 * pan->fontMetrics().lineSpacing() + 2 * pan->frameWidth() + 2));
        connect(pan, &TClickLabel::clicked, this, [this, k] { PanFireLoadClick(k); });
        // The four per-slot arrays are indexed by slot number: the name panel, the mass edit, the
        // energy label and the speed label.
        PanFireLoadN[static_cast<size_t>(k)] = pan;

        auto* mass = new QLineEdit(gbFireLoads);
        mass->setObjectName("EditFLMass" + n);
        mass->setFixedWidth(70);
        EditFLMass[static_cast<size_t>(k)] = mass;
        LabFLEnergy[static_cast<size_t>(k)] = NewLabel("LabFLEnergy" + n, {}, gbFireLoads);
        LabFLSpeed[static_cast<size_t>(k)] = NewLabel("LabFLSpeed" + n, {}, gbFireLoads);

        grid->addWidget(pan, k + 1, 0);
        grid->addWidget(mass, k + 1, 1);
        grid->addWidget(LabFLEnergy[static_cast<size_t>(k)], k + 1, 2);
        grid->addWidget(LabFLSpeed[static_cast<size_t>(k)], k + 1, 3);
    }
    grid->setColumnStretch(3, 1);
    return gbFireLoads;
}

QWidget* TSmkOutVentPage::buildShaft() {
    QGroupBox* gbShaft = NewGroup("gbShaft", QStringLiteral("Параметры сети вытяжной противодымной вентиляции"), this);
    auto* v = new QVBoxLayout(gbShaft);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(tipButton("sbTipShaft", gbShaft));
    v->addLayout(top);
    auto* PanShaftSegments = new QWidget(gbShaft);
    PanShaftSegments->setObjectName("PanShaftSegments");
    auto* inner = new QVBoxLayout(PanShaftSegments);
    inner->setContentsMargins(0, 0, 0, 0);
    SegmentList = new TSegmentList(PanShaftSegments);
    // The segment list reads and writes the same model as the page. Its cbShaft check box is read
    // back in WidgetsToForm.
    SegmentList->SetModel(&model_);
    inner->addWidget(SegmentList);
    v->addWidget(PanShaftSegments);
    return gbShaft;
}

QWidget* TSmkOutVentPage::buildEndSegment() {
    QGroupBox* gbEndSegment = NewGroup("gbEndSegment", QStringLiteral("Конечный участок"), this);
    auto* grid = new QGridLayout(gbEndSegment);
    grid->setVerticalSpacing(0);
    // Kept as a member because updateEndSegment reads its state. The roof-fan radio is reached
    // only through the group.
    rbEndExhaust = NewRadio("rbEndExhaust", QStringLiteral("Вентилятор с воздуховодами и выбросное устройство (Pv)"),
                            gbEndSegment);
    QRadioButton* rbEndRoofFan =
        NewRadio("rbEndRoofFan", QStringLiteral("Крышный/настенный вентилятор (Psv)"), gbEndSegment);
    grid->addWidget(rbEndExhaust, 0, 0);
    grid->addWidget(tipButton("sbTipEndSegment", gbEndSegment), 0, 1);
    grid->addWidget(rbEndRoofFan, 1, 0);
    grid->setColumnStretch(0, 1);
    auto* group = new QButtonGroup(this);
    group->addButton(rbEndExhaust);
    group->addButton(rbEndRoofFan);
    radioGroups_.push_back(group);
    // As with the variants, only the button that turns on runs the handler.
    connect(rbEndExhaust, &QRadioButton::toggled, this, [this](bool on) {
        if (on) rbEndExhaustClick();
    });
    connect(rbEndRoofFan, &QRadioButton::toggled, this, [this](bool on) {
        if (on) rbEndRoofFanClick();
    });
    return gbEndSegment;
}

QWidget* TSmkOutVentPage::buildExhaust() {
    gbExhaust = NewGroup("gbExhaust", {}, this);
    auto* v = new QVBoxLayout(gbExhaust);
    v->setSpacing(0);
    // Explicit label names give the labels the fixed names that updateEndSegment disables.
    const RowSpec rows[] = {
        {"EditShaftConDuctResist", "Суммарное сопротивление",
         "присоединительных воздуховодов, Pd:", "Па", "sbTipExhaust", "LabConDuctResist"},
        {"EditExhaustGasSpeed", "Скорость истечения продуктов",
         "горения из выбросного устройства, vf:", "м/с", nullptr, "LabExhaustGasSpeed"},
    };
    for (const RowSpec& row : rows) v->addWidget(buildRow(gbExhaust, row));
    return gbExhaust;
}

// Runs once, after build. Each Collapse group is fixed at its size hint at that moment, and that
// height is stored for rbCalcVariantClick, which switches the group between that height and 1 px.
// Content that later grows is not re-measured. The fire place group is measured with its gallery
// rows visible, so its height includes them.
void TSmkOutVentPage::recordGroupHeights() {
    for (const GroupControl& g : kGroupControls) {
        if (g.how != GroupSwitch::Collapse) continue;
        QWidget* group = control<QWidget>(g.control);
        // A size hint taken before the page is shown; the group is fixed to it at once so it keeps
        // this height from then on.
        const int h = group->sizeHint().height();
        group->setFixedHeight(h);
        GroupHeights.insert(group, h);
    }
}

// ---- binding: the form's control lists, both directions ----------------------------

void TSmkOutVentPage::WidgetsToForm(ExhaustForm& form) const {
    // Each binding pairs an object name with a pointer to a form member: edits give their text and
    // radios their checked state.
    for (const ExhaustEditBinding& b : ExhaustFormEdits()) form.*b.member = S(control<QLineEdit>(b.name)->text());
    for (const ExhaustRadioBinding& b : ExhaustFormRadios()) form.*b.member = control<QRadioButton>(b.name)->isChecked();
    // The combo index is stored as it is; FormToWidgets maps any value other than 1 to 0.
    form.cbRoomSizeVariant = cbRoomSizeVariant->currentIndex();
    for (int r = 0; r < kDoorCount; ++r)
        for (int c = 0; c < 2; ++c)
            form.sgDoorSizes[static_cast<size_t>(r)][static_cast<size_t>(c)] = S(sgDoorSizes->item(r, c)->text());
    // Only the masses live in the form. The chosen fire-load indices stay in model_.In.FLoad.
    for (int k = 0; k < kFireLoadSlotCount; ++k) form.EditFLMass(k) = S(EditFLMass[static_cast<size_t>(k)]->text());
    // The shaft flag comes from the segment list's check box, not from a binding.
    form.cbShaft = SegmentList->cbShaft->isChecked();
}

// Returns at once when the state already matches, so no toggled signal fires and no handler runs.
void TSmkOutVentPage::setRadioChecked(QRadioButton* button, bool checked) {
    if (button->isChecked() == checked) return;
    if (checked) {
        button->setChecked(true);
        return;
    }
    // The checked button of an exclusive group cannot simply be unchecked.
    QButtonGroup* group = button->group();
    // Exclusivity is lifted for just this one call. This can leave the group with no button
    // checked, for example when a form has no variant set.
    if (group) group->setExclusive(false);
    button->setChecked(false);
    if (group) group->setExclusive(true);
}

// Controls are filled from the form in this order: radios, then the variant and end-segment
// layout, then the combo, then the edits, the door table and the fire-load slots.
void TSmkOutVentPage::FormToWidgets(const ExhaustForm& form) {
    // Radio buttons first: their layout may empty the fire-area field, which the
    // form then fills as it was saved.
    for (const ExhaustRadioBinding& b : ExhaustFormRadios())
        if (!(form.*b.member)) setRadioChecked(control<QRadioButton>(b.name), false);
    // Buttons that are false are cleared first and true ones checked afterwards. The toggled
    // signals are not blocked, so variant and end-segment handlers may run during these loops.
    for (const ExhaustRadioBinding& b : ExhaustFormRadios())
        if (form.*b.member) setRadioChecked(control<QRadioButton>(b.name), true);
    // Called directly as well, because when no radio actually changed state no signal ran the
    // layout.
    rbCalcVariantClick();
    // Same reason: the end-segment fields must follow the radio state even when it did not change.
    updateEndSegment();

    {
        // Blocked so the mode is not applied to the model here. The callers run
        // cbRoomSizeVariantChange afterwards.
        const QSignalBlocker block(cbRoomSizeVariant);
        cbRoomSizeVariant->setCurrentIndex(form.cbRoomSizeVariant == 1 ? 1 : 0);
    }
    const bool areaMode = cbRoomSizeVariant->currentIndex() == 1;
    PanRoomSizeABH->setVisible(!areaMode);
    PanRoomSizeSH->setVisible(areaMode);

    // Both room-size panels' edits are filled, including the hidden one.
    for (const ExhaustEditBinding& b : ExhaustFormEdits()) control<QLineEdit>(b.name)->setText(Q(form.*b.member));
    for (int r = 0; r < kDoorCount; ++r)
        for (int c = 0; c < 2; ++c)
            sgDoorSizes->item(r, c)->setText(Q(form.sgDoorSizes[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    // The caption of each slot comes from model_.In.FLoad, so the model must already hold the
    // loaded indices.
    for (int k = 0; k < kFireLoadSlotCount; ++k) {
        EditFLMass[static_cast<size_t>(k)]->setText(Q(form.EditFLMass(k)));
        ShowFireLoadSlot(k);
    }
}

// Only names found in the edit bindings are written; an unknown name is skipped without notice.
void TSmkOutVentPage::showFormEdits(const ExhaustForm& form, std::initializer_list<const char*> names) {
    for (const char* name : names)
        for (const ExhaustEditBinding& b : ExhaustFormEdits())
            if (std::string_view(b.name) == name) control<QLineEdit>(name)->setText(Q(form.*b.member));
}

// Returns 0 for a name with no child and for a group that is not collapsible, since those have no
// stored height.
int TSmkOutVentPage::DesignHeight(const QString& groupName) const {
    return GroupHeights.value(findChild<QWidget*>(groupName));
}

// ---- behaviour ----------------------------------------------------------------------

void TSmkOutVentPage::rbCalcVariantClick() {
    // A scratch form with only the variant members set lets CheckedVariant pick the code.
    ExhaustForm checked;
    for (size_t i = 0; i < kExhVariants.size(); ++i) checked.*kExhVariants[i].radio = variantRadios_[i]->isChecked();
    const ExhVariantSpec* variant = FindExhVariant(checked.CheckedVariant());
    // With no variant found, the model falls back to kVariantCorridor, but uses() is then false
    // for every group, so all switched controls are off, hidden or collapsed.
    model_.In.Variant = variant ? variant->code : kVariantCorridor;
    const auto uses = [variant](ExhInputGroup group) { return variant && variant->Uses(group); };

    for (const GroupControl& g : kGroupControls) {
        QWidget* w = control<QWidget>(g.control);
        const bool on = uses(g.group);
        switch (g.how) {
            case GroupSwitch::Enable: w->setEnabled(on); break;
            case GroupSwitch::Show: w->setVisible(on); break;
            // A collapsed group is 1 px tall; an open one gets the height recorded at
            // construction.
            case GroupSwitch::Collapse: w->setFixedHeight(on ? GroupHeights.value(w) : 1); break;
            // The gallery panel changes only while the fire place group is in use; otherwise it
            // keeps its last visibility inside the collapsed group.
            case GroupSwitch::ShowInFireplace:
                if (uses(kGroupFireplace)) w->setVisible(on);
                break;
        }
    }
    // Without its group the fire area is computed.
    if (!uses(kGroupFireArea)) {
        // Zeroing FireA and clearing the edit means a variant without a fire-area group uses a
        // computed area.
        model_.In.FireA = 0;
        control<QLineEdit>("EditFireArea")->clear();
    }
}

// Focuses and checks the radio of every variant with this code. Checking emits toggled, which runs
// rbCalcVariantClick; a radio that is already checked emits nothing.
void TSmkOutVentPage::LabCalcClick(std::int32_t code) {
    for (size_t i = 0; i < kExhVariants.size(); ++i)
        if (kExhVariants[i].code == code) {
            variantRadios_[i]->setFocus();
            variantRadios_[i]->setChecked(true);
        }
}

void TSmkOutVentPage::LabCalcCorridorClick() { LabCalcClick(kVariantCorridor); }
void TSmkOutVentPage::LabCalcRoom1Click() { LabCalcClick(kVariantRoom); }
void TSmkOutVentPage::LabCalcGalleryClick() { LabCalcClick(kVariantGallery); }

// The scratch form receives the stored values of the new mode, and the model's mode is updated.
void TSmkOutVentPage::cbRoomSizeVariantChange() {
    // The panel of the mode shows the values last stored in the record.
    ExhaustForm shown;
    RoomSizeModeChange(shown, model_.In, cbRoomSizeVariant->currentIndex());
    // The panel is chosen from model_.In.RSVrnt as set by RoomSizeModeChange, not directly from
    // the combo index.
    const bool areaMode = model_.In.RSVrnt == 1;
    PanRoomSizeABH->setVisible(!areaMode);
    PanRoomSizeSH->setVisible(areaMode);
    // Only the three edits of the shown mode are refilled; the other panel's edits keep their
    // text.
    if (areaMode)
        showFormEdits(shown, {"EditFloorAreaSH", "EditRoomWidthSH", "EditRoomHeightSH"});
    else
        showFormEdits(shown, {"EditRoomLength", "EditRoomWidth", "EditRoomHeight"});
    // The SV panel stays hidden in both modes.
    PanRoomSizeSV->hide();
}

// Reads every control into a scratch form, computes the car-park values from it and from the
// model, and writes back only the three car-park edits.
void TSmkOutVentPage::spParkingFireplaceCalcClick() {
    guarded([this] {
        ExhaustForm form;
        WidgetsToForm(form);
        // If this raises an input error, guarded shows it and the edits below are left untouched.
        ParkingFireplaceFromRoom(form, model_.In);
        showFormEdits(form, {"EditParkMaxSmkPerim", "EditSmokeEquArea", "EditParkHRadiation"});
    });
}

// Runs on every text change of the corridor height.
void TSmkOutVentPage::EditCorridorHeightChange() {
    guarded([this] {
        const std::string height = S(EditCorridorHeight->text());
        // If reading fails with an input error, guarded shows it and the range label keeps its
        // previous text.
        model_.In.CrdrH = ReadInputNum(height);
        LabCrdrNoSmkHDiap->setText(Q(CrdrNoSmkHRangeText(height)));
    });
}

// The checked state of rbEndExhaust drives both exhaust rows: their labels by name and their edits
// through SetInputSwitchedOn.
void TSmkOutVentPage::updateEndSegment() {
    const bool on = rbEndExhaust->isChecked();
    for (const char* label : {"LabConDuctResist1", "LabConDuctResist2", "LabConDuctResistU", "LabExhaustGasSpeed1",
                              "LabExhaustGasSpeed2", "LabExhaustGasSpeedU"})
        gbExhaust->findChild<QLabel*>(QLatin1String(label))->setEnabled(on);
    // SetInputSwitchedOn gets the same on/off state as the labels.
    SetInputSwitchedOn(control<QLineEdit>("EditShaftConDuctResist"), on);
    SetInputSwitchedOn(control<QLineEdit>("EditExhaustGasSpeed"), on);
}

void TSmkOutVentPage::rbEndExhaustClick() { updateEndSegment(); }
void TSmkOutVentPage::rbEndRoofFanClick() { updateEndSegment(); }

// The dialog opens with the slot's current index preselected.
void TSmkOutVentPage::PanFireLoadClick(int slot) {
    TFireLoadSlot& s = model_.In.FLoad[static_cast<size_t>(slot)];
    formFireLoad_->SelFireLoad = s.Indx;
    formFireLoad_->FormActivate();
    // On cancel the slot keeps its old index and its mass edit is untouched.
    if (!execFireLoadDialog(*formFireLoad_)) return;
    s.Indx = formFireLoad_->SelFireLoad;
    ShowFireLoadSlot(slot);
}

// The text as a word-wrapped label of its width shows it in at most two lines:
// cut at the end with "…" when longer.
static QString FitTwoLines(const QLabel& label, const QString& text) {
    const QFontMetrics fm(label.font());
    // The usable text width: the label width minus frame, margin and a 2 px reserve. For a 200 px
    // label with a frame width of 2 and no margin, this gives 200 - 4 - 0 - 2 = 194.
    const int width = label.width() - 2 * label.frameWidth() - 2 * label.margin() - 2;
    const int twoLines = 2 * fm.lineSpacing();
    // Measures the text word-wrapped in an unbounded-height box and compares its height with two
    // line spacings.
    const auto fits = [&](const QString& t) {
        return fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, t).height() <= twoLines;
    };
    // Text that fits is returned unchanged. Otherwise one character at a time is chopped until the
    // text plus an ellipsis fits, keeping at least one character.
    if (fits(text)) return text;
    QString cut = text;
    while (cut.size() > 1 && !fits(cut + QChar(0x2026))) cut.chop(1);
    // Trailing spaces are removed before the ellipsis is appended.
    return cut.trimmed() + QChar(0x2026);
}

void TSmkOutVentPage::ShowFireLoadSlot(int slot) {
    const auto k = static_cast<size_t>(slot);
    const std::int32_t index = model_.In.FLoad[k].Indx;
    // The caption, energy and speed all come from the load list by the index stored in the model.
    const QString caption = Q(FireLoadSlotCaption(model_.Loads, index));
    PanFireLoadN[k]->setText(FitTwoLines(*PanFireLoadN[k], caption));
    // The whole name in the tip, also when two lines could not hold it.
    PanFireLoadN[k]->setToolTip(caption.trimmed() == QLatin1String("- - -") ? QString() : caption.trimmed());
    LabFLEnergy[k]->setText(Q(FireLoadSlotEnergyLabel(model_.Loads, index)));
    LabFLSpeed[k]->setText(Q(FireLoadSlotSpeedLabel(model_.Loads, index)));
}

// Writes the mass text the model yields for one slot. Slots outside 0..kFireLoadSlotCount-1 are
// ignored.
void TSmkOutVentPage::ShowFireLoadMass(int slot) {
    if (slot < 0 || slot >= kFireLoadSlotCount) return;
    ExhaustForm shown;
    // Qualified so the call reaches the namespace function and not this member of the same name.
    velmora::ShowFireLoadMass(shown, model_.In, slot);
    EditFLMass[static_cast<size_t>(slot)]->setText(Q(shown.EditFLMass(slot)));
}

// ---- tips ---------------------------------------------------------------------------

std::string TSmkOutVentPage::TipText(const QString& tipButtonName) {
    // A linear search in page order; an unknown name gives an empty string.
    for (const TipEntry& tip : PageTips())
        if (tipButtonName == QLatin1String(tip.button)) return tip.text;
    return {};
}

const std::vector<QString>& TSmkOutVentPage::TipButtonNames() {
    // Built once, on first use, in PageTips order.
    static const std::vector<QString> names = [] {
        std::vector<QString> v;
        for (const TipEntry& tip : PageTips()) v.push_back(QString::fromLatin1(tip.button));
        return v;
    }();
    return names;
}

void TSmkOutVentPage::TipClick(const QString& tipButtonName) {
    // A name with no matching button shows nothing.
    auto* button = findChild<QToolButton*>(tipButtonName);
    if (!button) return;
    // The tip's right edge touches the left edge of the page-wide group or row that
    // holds the button, level with the button's top.
    QWidget* row = button;
    while (row->parentWidget() && row->parentWidget() != this) row = row->parentWidget();
    // x comes from the left edge of the child of the page that holds the button; y comes from the
    // button's top. Both are screen coordinates.
    const QPoint anchor(row->mapToGlobal(QPoint(0, 0)).x(), button->mapToGlobal(QPoint(0, 0)).y());
    const std::string text = TipText(tipButtonName);
    // A showTip hook, when set, replaces QToolTip and receives the text with its '\r' breaks.
    if (showTip) {
        showTip(anchor, text);
        return;
    }
    QString shown = Q(text);
    // QToolTip breaks lines on '\n', so the '\r' separators are converted.
    shown.replace(QChar('\r'), QChar('\n'));
    QToolTip::showText(anchor, shown, button);
}

// ---- project files ------------------------------------------------------------------

const QString TSmkOutVentPage::kOpenProjectTitle = QStringLiteral("Открытие файла проекта расчёта дымоудаления");
// One file type; ".smkprj" files are read exactly like ".exhprj" ones.
const QString TSmkOutVentPage::kOpenProjectFilter = QStringLiteral("Проект вытяжной вентиляции (*.exhprj *.smkprj)");
const QString TSmkOutVentPage::kSaveProjectTitle = QStringLiteral("Сохранение файла проекта расчёта дымоудаления");
// Saving offers only the .exhprj filter, while opening also accepts .smkprj.
const QString TSmkOutVentPage::kSaveProjectFilter = QStringLiteral("Проект вытяжной вентиляции (*.exhprj)");

// Opens only an existing file, parented to the page's window. The starting folder comes from the
// dialogFolder hook when it is set.
std::unique_ptr<QFileDialog> TSmkOutVentPage::MakeOpenProjectDialog() {
    auto dialog = std::make_unique<QFileDialog>(window(), kOpenProjectTitle, QString(), kOpenProjectFilter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setDefaultSuffix(QStringLiteral("exhprj"));
    if (dialogFolder) dialog->setDirectory(dialogFolder());
    return dialog;
}

// The proposed name is preselected in the folder given by dialogFolder, if that hook is set.
std::unique_ptr<QFileDialog> TSmkOutVentPage::MakeSaveProjectDialog(const QString& proposedName) {
    auto dialog = std::make_unique<QFileDialog>(window(), kSaveProjectTitle, QString(), kSaveProjectFilter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("exhprj"));
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);  // asks before replacing a file
    if (dialogFolder) dialog->setDirectory(dialogFolder());
    dialog->selectFile(proposedName);
    return dialog;
}

// Returns false on cancel and on a failed save. chosenProjectPath_ changes only after a successful
// save.
bool TSmkOutVentPage::SaveProject(const ExhaustForm& form) {
    const QString proposed = Q(ExhaustProposedFileName(form));
    QString chosen;
    // An askSaveProjectName hook replaces the dialog; an empty answer counts as cancel.
    if (askSaveProjectName) {
        chosen = askSaveProjectName(proposed);
    } else {
        const auto dialog = MakeSaveProjectDialog(proposed);
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().first();
    }
    if (chosen.isEmpty()) return false;
    // The chosen name goes through ExhaustProjectPath, and the file is written to the path it
    // returns.
    const std::string path = ExhaustProjectPath(S(chosen));
    if (!guarded([&] { ExhaustProjectSave(path, form, model_); })) return false;
    chosenProjectPath_ = Q(path);
    return true;
}

// Returns false on cancel or on a failed load.
bool TSmkOutVentPage::OpenProject(ExhaustForm& form) {
    QString chosen;
    if (askOpenProjectName) {
        chosen = askOpenProjectName();
    } else {
        const auto dialog = MakeOpenProjectDialog();
        if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            chosen = dialog->selectedFiles().first();
    }
    if (chosen.isEmpty()) return false;
    // The load fills a copy, so a failed load leaves the caller's form as it was.
    ExhaustForm loaded = form;
    ProjectNotes notes;
    if (!guarded([&] { notes = ExhaustProjectLoad(S(chosen), loaded, model_); })) return false;
    // The form, the remembered path and the controls are updated only after the load succeeded.
    form = loaded;
    chosenProjectPath_ = chosen;
    // Controls are refreshed before any notes are shown, so the message appears over the loaded
    // values.
    ProjectLoaded(form);
    // What the file could not give is said once, in one message.
    if (!notes.empty()) {
        // A Prompt is used when the source gives one; otherwise a message box shows the notes with
        // '\r' turned into '\n'.
        if (Prompt* prompt = promptSource_ ? promptSource_() : nullptr)
            prompt->warning(ProjectNotesMessage(notes));
        else
            QMessageBox::warning(this, windowTitle(), Q(ProjectNotesMessage(notes)).replace('\r', '\n'));
    }
    return true;
}

// Refreshes everything a load touches: the controls, the room-size panel, the fire-load dialog's
// user list and the segment list. It then emits projectLoaded.
void TSmkOutVentPage::ProjectLoaded(const ExhaustForm& form) {
    FormToWidgets(form);
    // The room-size panel of the loaded mode with the loaded values.
    cbRoomSizeVariantChange();
    // The load can change the user's fire loads, so the dialog's list is refilled.
    formFireLoad_->RefillUserCombo();
    // The segment list redraws itself from the shaft data now in the model.
    SegmentList->ShowModel();
    emit projectLoaded();
}

// ---- errors -------------------------------------------------------------------------

void TSmkOutVentPage::setPrompt(Prompt* prompt) {
    // Wraps one fixed Prompt pointer as a source that always returns it.
    setPromptSource([prompt] { return prompt; });
}

// One source serves the page, the segment list and the fire-load dialog, so all three report
// errors the same way.
void TSmkOutVentPage::setPromptSource(std::function<Prompt*()> source) {
    // Stored as a copy before the parameter is moved into the fire-load dialog.
    promptSource_ = source;
    SegmentList->SetPromptSource(source);
    formFireLoad_->setPromptSource(std::move(source));
}

// Uses the Prompt from the source when there is one, otherwise a critical message box titled with
// the page's window title.
void TSmkOutVentPage::showError(const std::string& text) {
    if (Prompt* prompt = promptSource_ ? promptSource_() : nullptr)
        prompt->error(text);
    else
        QMessageBox::critical(this, windowTitle(), Q(text));
}

// Runs the handler through CatchInputErrors and shows any caught input error. The result is what
// SaveProject, OpenProject and the other callers test to tell success from failure.
bool TSmkOutVentPage::guarded(const std::function<void()>& handler) {
    return CatchInputErrors(handler, [this](const std::string& text) { showError(text); });
}

}  // namespace velmora
