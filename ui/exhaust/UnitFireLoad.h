#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace velmora {

class FireLoads;
class Prompt;

// The fire-load dialog of one exhaust window: the built-in catalogue on one page,
// the window's own user-defined loads on the other. SelFireLoad is the fire load
// index going in and, after OK, coming out.
class TFormFireLoad : public QDialog {
    Q_OBJECT
public:
    // loads: the catalogue queries and user loads of the owning window's model.
    explicit TFormFireLoad(FireLoads& loads, QWidget* parent = nullptr);

    std::int32_t SelFireLoad = 0;

    // Puts the dialog into the state for SelFireLoad (what happens when it opens).
    void FormActivate();
    // The user combo after the user loads were replaced (a loaded project).
    void RefillUserCombo();

    void cbStndFireLoadChange();
    void cbUserFireLoadChange();
    void PageControlFireLoadChange();
    void ButtonUserAddClick();
    void ButtonUserOkClick();

    // Where a value that is no number is reported (a message box when unset).
    void setPrompt(Prompt* prompt) {
        promptSource_ = [prompt] { return prompt; };
    }
    void setPromptSource(std::function<Prompt*()> source) { promptSource_ = std::move(source); }

    QTabWidget* PageControlFireLoad;
    QWidget* tshStandardFL;
    QWidget* tshUserFL;
    QComboBox* cbStndFireLoad;
    QLabel* LabStndMBEnergy;
    QLabel* LabStndFireSpeed;
    QLabel* LabStndSBSpeed;
    QLabel* ImgStndSBSpeedU;
    QPushButton* ButtonStndOk;
    QPushButton* ButtonStndCancel;
    QComboBox* cbUserFireLoad;
    QLineEdit* EditUserFLName;
    QLineEdit* EditUserMBEnergy;
    QLineEdit* EditUserFireSpeed;
    QLineEdit* EditUserSBSpeed;
    QLabel* ImgUserSBSpeedU;
    QPushButton* ButtonUserOk;
    QPushButton* ButtonUserCancel;
    QPushButton* ButtonUserAdd;

private:
    void buildStandardPage();
    void buildUserPage();
    void showStandardValues();
    void showUserValues();
    void fillUserCombo(int selected);

    FireLoads& loads_;
    std::function<Prompt*()> promptSource_;
    bool updating_ = false;  // programmatic changes do not run the change handlers
};

// The unit kg/(m²·s) drawn as a fraction, for the specific burn-out rate.
QPixmap BurnRateUnitPicture(const QFont& font);

}  // namespace velmora
