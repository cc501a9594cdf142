/*
 * Runs the modal fire-load dialog: a catalogue page and a page of user loads, both reading and
 * writing one FireLoads object held by reference. SelFireLoad holds the choice as one number:
 * catalogue entries from 0 below kFireLoadCatalogueSize, user loads from kUserFireLoadBase up.
 * Both combos carry a leading item, so their indices are offset by one from SelFireLoad. The
 * updating_ flag silences the change handlers while code itself sets combos or tabs. FormActivate
 * sets the pages from SelFireLoad; the user page's OK reads three numbers into the chosen user
 * load before closing.
 */
#include "ui/exhaust/UnitFireLoad.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/exhaust/FireLoads.h"
#include "ui/exhaust/UnitInputStyle.h"
#include "ui/frame/InputErrors.h"
#include "core/platform/Errors.h"
#include "core/platform/Prompt.h"
#include "core/report/NumFormat.h"

namespace velmora {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The tab indices, in the order the constructor adds the pages.
constexpr int kStandardPage = 0;
constexpr int kUserPage = 1;

QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* NamedButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // With autoDefault off no button becomes the default on focus, so Enter in an edit does not
    // press one.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* NamedEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedWidth(90);
    return edit;
}

}  // namespace

// The width is the wider of the two texts plus 4 px; the height is two lines plus 3 px, where the
// bar sits 1 px below the top line and the lower text starts 3 px below it. The transparent fill
// lets it sit on any background.
QPixmap BurnRateUnitPicture(const QFont& font) {
    // "кг" over "м²·с" with a fraction bar between them.
    const QFontMetrics fm(font);
    const QString top = QStringLiteral("кг");
    const QString bottom = QStringLiteral("м²·с");
    const int w = std::max(fm.horizontalAdvance(top), fm.horizontalAdvance(bottom)) + 4;
    const int h = fm.height() * 2 + 3;
    QPixmap pix(w, h);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, w, fm.height()), Qt::AlignHCenter | Qt::AlignVCenter, top);
    p.drawLine(1, fm.height() + 1, w - 2, fm.height() + 1);
    p.drawText(QRect(0, fm.height() + 3, w, fm.height()), Qt::AlignHCenter | Qt::AlignVCenter, bottom);
    return pix;
}

// The dialog keeps only a reference, so loads must outlive it.
TFormFireLoad::TFormFireLoad(FireLoads& loads, QWidget* parent) : QDialog(parent), loads_(loads) {
    setObjectName("FormFireLoad");
    setWindowTitle(QStringLiteral("Горючая нагрузка"));
    setModal(true);

    PageControlFireLoad = new QTabWidget(this);
    PageControlFireLoad->setObjectName("PageControlFireLoad");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControlFireLoad);

    buildStandardPage();
    buildUserPage();

    // FormCreate: the catalogue, an empty user list, nothing chosen.
    updating_ = true;
    // Combo index 0 is the leading item, so catalogue entry n sits at index n + 1.
    for (const std::string& item : FireLoads::StandardComboItems()) cbStndFireLoad->addItem(Q(item));
    cbStndFireLoad->setCurrentIndex(0);
    loads_.ClearUser();
    fillUserCombo(0);
    SelFireLoad = 0;
    PageControlFireLoad->setCurrentIndex(kStandardPage);
    updating_ = false;
    showUserValues();  // SelFireLoad 0 names no user load: the user page shows nothing
    showStandardValues();

    // Each handler runs only for changes the user makes; otherwise the code filling combos or
    // switching tabs would overwrite SelFireLoad.
    connect(cbStndFireLoad, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_) cbStndFireLoadChange();
    });
    connect(cbUserFireLoad, &QComboBox::currentIndexChanged, this, [this] {
        if (!updating_) cbUserFireLoadChange();
    });
    connect(PageControlFireLoad, &QTabWidget::currentChanged, this, [this] {
        if (!updating_) PageControlFireLoadChange();
    });
    // The standard OK accepts at once, since SelFireLoad already follows the combo.
    connect(ButtonStndOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonStndCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The user OK validates the edits first and may keep the dialog open.
    connect(ButtonUserOk, &QPushButton::clicked, this, [this] { ButtonUserOkClick(); });
    connect(ButtonUserCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonUserAdd, &QPushButton::clicked, this, [this] { ButtonUserAddClick(); });
}

void TFormFireLoad::buildStandardPage() {
    tshStandardFL = new QWidget;
    tshStandardFL->setObjectName("tshStandardFL");
    PageControlFireLoad->addTab(tshStandardFL, QStringLiteral("Стандартная"));

    cbStndFireLoad = new QComboBox(tshStandardFL);
    cbStndFireLoad->setObjectName("cbStndFireLoad");
    cbStndFireLoad->setMaxVisibleItems(16);
    cbStndFireLoad->setMinimumWidth(520);

    LabStndMBEnergy = NamedLabel("LabStndMBEnergy", {}, tshStandardFL);
    LabStndFireSpeed = NamedLabel("LabStndFireSpeed", {}, tshStandardFL);
    LabStndSBSpeed = NamedLabel("LabStndSBSpeed", {}, tshStandardFL);
    ImgStndSBSpeedU = NamedLabel("ImgStndSBSpeedU", {}, tshStandardFL);
    // The unit picture is drawn in the dialog's font so it matches the labels.
    ImgStndSBSpeedU->setPixmap(BurnRateUnitPicture(font()));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Низшая рабочая теплота сгорания:")), 0, 0);
    grid->addWidget(LabStndMBEnergy, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Линейная скорость распространения пламени:")), 1, 0);
    grid->addWidget(LabStndFireSpeed, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Удельная скорость выгорания:")), 2, 0);
    // The unit picture follows the value right after its text.
    auto* sbRow = new QHBoxLayout;
    sbRow->setSpacing(0);
    sbRow->addWidget(LabStndSBSpeed);
    sbRow->addWidget(ImgStndSBSpeedU);
    sbRow->addStretch(1);
    grid->addLayout(sbRow, 2, 1);
    grid->setColumnStretch(1, 1);

    ButtonStndOk = NamedButton("ButtonStndOk", QStringLiteral("OK"), tshStandardFL);
    ButtonStndCancel = NamedButton("ButtonStndCancel", QStringLiteral("Отмена"), tshStandardFL);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonStndOk);
    buttons->addWidget(ButtonStndCancel);

    auto* page = new QVBoxLayout(tshStandardFL);
    page->addWidget(cbStndFireLoad);
    page->addLayout(grid);
    page->addStretch(1);
    page->addLayout(buttons);
}

void TFormFireLoad::buildUserPage() {
    tshUserFL = new QWidget;
    tshUserFL->setObjectName("tshUserFL");
    PageControlFireLoad->addTab(tshUserFL, QStringLiteral("Пользовательская"));

    cbUserFireLoad = new QComboBox(tshUserFL);
    cbUserFireLoad->setObjectName("cbUserFireLoad");
    cbUserFireLoad->setMaxVisibleItems(16);

    EditUserFLName = new QLineEdit(tshUserFL);
    EditUserFLName->setObjectName("EditUserFLName");
    EditUserMBEnergy = NamedEdit("EditUserMBEnergy", tshUserFL);
    EditUserFireSpeed = NamedEdit("EditUserFireSpeed", tshUserFL);
    EditUserSBSpeed = NamedEdit("EditUserSBSpeed", tshUserFL);
    ImgUserSBSpeedU = NamedLabel("ImgUserSBSpeedU", {}, tshUserFL);
    ImgUserSBSpeedU->setPixmap(BurnRateUnitPicture(font()));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Название:")), 0, 0);
    grid->addWidget(EditUserFLName, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Низшая рабочая теплота сгорания:")), 1, 0);
    grid->addWidget(EditUserMBEnergy, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("МДж/кг")), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Линейная скорость распространения пламени:")), 2, 0);
    grid->addWidget(EditUserFireSpeed, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("м/с")), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Удельная скорость выгорания:")), 3, 0);
    grid->addWidget(EditUserSBSpeed, 3, 1);
    grid->addWidget(ImgUserSBSpeedU, 3, 2);
    // Only the unit column stretches, so the edits keep their fixed width.
    grid->setColumnStretch(2, 1);

    ButtonUserAdd = NamedButton("ButtonUserAdd", QStringLiteral("Добавить"), tshUserFL);
    ButtonUserOk = NamedButton("ButtonUserOk", QStringLiteral("OK"), tshUserFL);
    ButtonUserCancel = NamedButton("ButtonUserCancel", QStringLiteral("Отмена"), tshUserFL);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonUserAdd);
    buttons->addStretch(1);
    buttons->addWidget(ButtonUserOk);
    buttons->addWidget(ButtonUserCancel);

    auto* page = new QVBoxLayout(tshUserFL);
    page->addWidget(cbUserFireLoad);
    page->addLayout(grid);
    page->addStretch(1);
    page->addLayout(buttons);
}

// The previous flag is restored rather than cleared, because the constructor calls this with
// updating_ already set. The guard stops clear() and setCurrentIndex from firing the change
// handler.
void TFormFireLoad::fillUserCombo(int selected) {
    const bool was = updating_;
    updating_ = true;
    cbUserFireLoad->clear();
    for (const std::string& item : loads_.UserComboItems()) cbUserFireLoad->addItem(Q(item));
    cbUserFireLoad->setCurrentIndex(selected);
    updating_ = was;
}

void TFormFireLoad::RefillUserCombo() { fillUserCombo(0); }

// Maps SelFireLoad onto a page and a combo index with the handlers silenced. A user load goes to
// index SelFireLoad − (base − 1), e.g. base + 2 → index 3. A number at or above the base that is
// no user load shows the standard page at the leading item. A catalogue entry n shows index n + 1,
// anything else the leading item.
void TFormFireLoad::FormActivate() {
    updating_ = true;
    if (SelFireLoad >= kUserFireLoadBase) {
        if (loads_.IsUser(SelFireLoad)) {
            PageControlFireLoad->setCurrentIndex(kUserPage);
            cbUserFireLoad->setCurrentIndex(SelFireLoad - (kUserFireLoadBase - 1));
            updating_ = false;
            showUserValues();
            return;
        }
        PageControlFireLoad->setCurrentIndex(kStandardPage);
        cbStndFireLoad->setCurrentIndex(0);
    } else {
        PageControlFireLoad->setCurrentIndex(kStandardPage);
        const bool catalogue = SelFireLoad >= 0 && SelFireLoad < kFireLoadCatalogueSize;
        cbStndFireLoad->setCurrentIndex(catalogue ? SelFireLoad + 1 : 0);
    }
    updating_ = false;
    showStandardValues();
}

void TFormFireLoad::cbStndFireLoadChange() {
    // The leading item gives −1, which names no catalogue entry; index 5 gives entry 4.
    SelFireLoad = cbStndFireLoad->currentIndex() - 1;
    showStandardValues();
}

void TFormFireLoad::cbUserFireLoadChange() {
    // The inverse of FormActivate's mapping: index 1 gives kUserFireLoadBase, the first user load.
    SelFireLoad = cbUserFireLoad->currentIndex() + (kUserFireLoadBase - 1);
    showUserValues();
}

// A tab switch rederives SelFireLoad from the combo of the page now shown, so the choice follows
// the visible page.
void TFormFireLoad::PageControlFireLoadChange() {
    if (PageControlFireLoad->currentIndex() == kUserPage)
        cbUserFireLoadChange();
    else
        cbStndFireLoadChange();
}

void TFormFireLoad::showStandardValues() {
    // Any value outside the catalogue, −1 included, clears the labels and hides the unit picture.
    if (SelFireLoad >= 0 && SelFireLoad < kFireLoadCatalogueSize) {
        LabStndMBEnergy->setText(Q(GeneralFormat(loads_.GetMinBurnEnergy(SelFireLoad)) + "  МДж/кг"));
        LabStndFireSpeed->setText(Q(GeneralFormat(loads_.GetFireSpeed(SelFireLoad)) + "  м/с"));
        // The trailing spaces separate the number from the unit picture beside it.
        LabStndSBSpeed->setText(Q(GeneralFormat(loads_.GetSpecBurnSpeed(SelFireLoad)) + "  "));
        ImgStndSBSpeedU->show();
    } else {
        LabStndMBEnergy->clear();
        LabStndFireSpeed->clear();
        LabStndSBSpeed->clear();
        ImgStndSBSpeedU->hide();
    }
}

void TFormFireLoad::showUserValues() {
    const bool named = loads_.IsUser(SelFireLoad);
    QLineEdit* edits[] = {EditUserFLName, EditUserMBEnergy, EditUserFireSpeed, EditUserSBSpeed};
    if (named) {
        // The load's index is SelFireLoad minus the base, so combo index 1 reads UserLoad(0).
        const TFireLoad load = loads_.UserLoad(SelFireLoad - kUserFireLoadBase);
        EditUserFLName->setText(Q(load.FLName));
        EditUserMBEnergy->setText(Q(InputFieldText(load.MBEnergy)));
        EditUserFireSpeed->setText(Q(InputFieldText(load.FSpeed)));
        EditUserSBSpeed->setText(Q(InputFieldText(load.SBSpeed)));
    } else {
        for (QLineEdit* edit : edits) edit->clear();
    }
    // The edits are switched on only while a user load is chosen.
    for (QLineEdit* edit : edits) SetInputSwitchedOn(edit, named);
}

void TFormFireLoad::ButtonUserAddClick() {
    // The count before refilling (leading item plus old loads) equals the new load's index after
    // it: with 2 loads the count is 3, and index 3 is the added one. The change handler then sets
    // SelFireLoad and shows its values.
    loads_.AddUserLoad();
    fillUserCombo(cbUserFireLoad->count());  // the new last item
    cbUserFireLoadChange();
}

void TFormFireLoad::ButtonUserOkClick() {
    // k drops the leading item; when it is the leading item or out of range, nothing is stored and
    // the dialog simply closes.
    const int k = cbUserFireLoad->currentIndex() - 1;
    if (k >= 0 && k < loads_.UserCount()) {
        double energy = 0, speed = 0, burn = 0;
        // A failed read gives false and its message goes to the second lambda.
        const bool read = CatchInputErrors(
            [&] {
                // All three are read before anything is stored.
                energy = ReadInputNum(S(EditUserMBEnergy->text()));
                speed = ReadInputNum(S(EditUserFireSpeed->text()));
                burn = ReadInputNum(S(EditUserSBSpeed->text()));
            },
            [this](const std::string& text) {
                // The prompt from promptSource_ takes the error when one is supplied; otherwise a
                // message box shows it.
                if (Prompt* prompt = promptSource_ ? promptSource_() : nullptr)
                    prompt->error(text);
                else
                    QMessageBox::critical(this, windowTitle(), Q(text));
            });
        if (!read) return;  // the dialog stays open
        TFireLoad& load = loads_.UserFireLoads[static_cast<size_t>(k)];
        const std::string name = S(EditUserFLName->text());
        // The combo is refilled only on a rename, reselecting the same load at k + 1 under the
        // guard, so the handler does not fire.
        if (name != load.FLName) {
            load.FLName = name;
            fillUserCombo(k + 1);
        }
        load.MBEnergy = energy;
        load.FSpeed = speed;
        load.SBSpeed = burn;
    }
    accept();
}

}  // namespace velmora
