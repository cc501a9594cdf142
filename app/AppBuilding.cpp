// The «Объект» window and the calculation windows it opens: the start window's code,
// as the only code that knows every window.
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include "app/UnitMain.h"
#include "core/exhaust/ExhaustProject.h"
#include "core/inlet/InletProject.h"
#include "ui/building/BuildingWindow.h"
#include "ui/exhaust/UnitSmkOutVentCalc.h"
#include "ui/frame/CalcWindowFrame.h"
#include "ui/frame/GuiPrompt.h"
#include "ui/frame/UnitWPopupTip.h"
#include "ui/inlet/UnitSmkInVentCalc.h"

namespace velmora {

namespace {

QString CleanAbsolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// Tells when a window's "unsaved changes" state changes.
class ModifiedWatch : public QObject {
public:
    ModifiedWatch(QObject* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ModifiedChange) changed_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

// A project that cannot be read: its message comes as the «Объект» window's.
class BuildingPrompt : public GuiPrompt {
public:
    explicit BuildingPrompt(BuildingWindow* building) : GuiPrompt(building), building_(building) {}
    void error(const std::string& text) override { building_->showError(QString::fromStdString(text)); }

private:
    BuildingWindow* building_;
};

}  // namespace

BuildingWindow* AppWindows::Building() {
    if (!building_) {
        building_ = new BuildingWindow;
        building_->openProject = [this](const QString& path) { OpenFromBuilding(path); };
    }
    return building_;
}

void AppWindows::OpenFromBuilding(const QString& path) {
    const QString absolute = CleanAbsolute(path);
    for (const QPointer<CalcWindowFrame>& w : fromBuilding_)
        if (w && CleanAbsolute(w->ProjectFilePath()) == absolute) {
            w->showNormal();
            w->raise();
            w->activateWindow();
            return;
        }
    const std::string name = path.toUtf8().toStdString();
    CalcWindowFrame* window = nullptr;
    if (IsExhaustProjectPath(name)) window = new TFormSmkOutVentCalc(AboutWindow(), nullptr);
    else if (IsInletProjectPath(name)) window = new TFormSmkInVentCalc(AboutWindow(), nullptr);
    if (!window) return;
    window->setPopupTipWindow(FormWPopupTip);
    window->setAttribute(Qt::WA_DeleteOnClose);
    BuildingPrompt prompt(building_);
    Prompt& own = window->prompt();
    window->setPrompt(&prompt);
    const bool loaded = window->LoadProjectPath(path);
    window->setPrompt(&own);
    if (!loaded) {
        delete window;
        return;
    }
    // «Объект» of this window is the window it came from.
    window->openBuilding = [this](const QString&) {
        if (!building_) return;
        building_->showNormal();
        building_->raise();
        building_->activateWindow();
    };
    window->installEventFilter(new ModifiedWatch(window, [this] { showUnsavedInBuilding(); }));
    // Once it is gone (during its destruction it is no window any more).
    QObject::connect(window, &QObject::destroyed, building_,
                     [this] { QTimer::singleShot(0, building_, [this] { showUnsavedInBuilding(); }); });
    fromBuilding_.append(window);
    window->RestoreWindowLayout();
    window->show();
}

void AppWindows::showUnsavedInBuilding() {
    fromBuilding_.removeAll(nullptr);
    QSet<QString> unsaved;
    for (const QPointer<CalcWindowFrame>& w : fromBuilding_)
        if (w && w->isWindowModified() && !w->ProjectFilePath().isEmpty()) unsaved.insert(w->ProjectFilePath());
    if (building_) building_->SetUnsavedProjects(unsaved);
}

void TFormMain::OpenBuildingFolder(const QString& folder) {
    BuildingWindow* building = windows_ ? windows_->Building() : nullptr;
    if (!building) return;
    // Hidden as for a calculation window: the program ends when «Объект» and the
    // windows it opened are closed.
    hide();
    building->show();
    building->raise();
    building->activateWindow();
    if (!folder.isEmpty()) {
        building->SetFolder(folder);
    } else if (building->Folder().isEmpty()) {
        const QString chosen = building->askFolder();
        if (!chosen.isEmpty()) building->SetFolder(chosen);
    }
}

}  // namespace velmora
