#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class QUrl;

namespace velmora {

class BuildingWindow;
class CalcWindowFrame;
class TFormAbout;
class TFormWPopupTip;
class TImage;
class WindowDrag;

// The windows of the program. Only the start window is created at start-up; the others
// are built the first time they are asked for, so that the start window shows without
// waiting for them. The segment editor and its dialogs build themselves on first use.
struct AppWindows {
    QPointer<class TFormMain> FormMain;
    QPointer<TFormWPopupTip> FormWPopupTip;

    // Creates the start window (and the small popup tip); shown by the caller.
    void Create();
    // The about window, built on the first call (the start window's menu and both
    // calculation windows show it).
    TFormAbout* AboutWindow();
    // The calculation windows, built on the first call. Null once a window has been
    // closed (it frees itself): the program ends with it.
    CalcWindowFrame* ExhaustWindow();
    CalcWindowFrame* InletWindow();
    // Whether a calculation window has been built yet.
    bool CalcWindowBuilt(bool exhaust) const { return exhaust ? exhaustBuilt_ : inletBuilt_; }
    // The calculation window for a project file by its extension, or null.
    CalcWindowFrame* WindowForProject(const QString& path);
    // The «Объект» window, built on the first call (AppBuilding.cpp).
    BuildingWindow* Building();
    // A project of the «Объект» window in a calculation window of its own, beside it
    // (not modal); a window that shows it already comes to the front.
    void OpenFromBuilding(const QString& path);
    // Frees the windows that are still there.
    void Destroy();

private:
    // The projects with unsaved changes in the windows opened from «Объект», to it.
    void showUnsavedInBuilding();
    QPointer<BuildingWindow> building_;
    QList<QPointer<CalcWindowFrame>> fromBuilding_;
    QPointer<TFormAbout> about_;
    QPointer<CalcWindowFrame> exhaust_;
    QPointer<CalcWindowFrame> inlet_;
    bool exhaustBuilt_ = false;
    bool inletBuilt_ = false;
};

inline constexpr const char* kApplicationHelpFile = "Dorna_Smoke.chm";

// The start window: the maker's header, banners and links, and the two
// calculations to choose from.
class TFormMain : public QWidget {
    Q_OBJECT
public:
    explicit TFormMain(AppWindows* windows, QWidget* parent = nullptr);

    QWidget* PanHeader;
    TImage* ImageMenu;
    TImage* ImageHalvren;
    QToolButton* SpeedButtonMinimize;
    QToolButton* SpeedButtonClose;
    QWidget* PanFooter;
    QWidget* PanCenter;
    QWidget* PanLeftEdge;
    QWidget* PanRightEdge;
    QScrollArea* ScrollClient;  // holds PanClient: it scrolls on a screen shorter than the window
    QWidget* PanClient;
    TImage* ImageRef0;
    TImage* ImageRef1;
    TImage* ImageRef2;
    TImage* ImageSmkOutVent;
    TImage* ImageSmkInVent;
    QWidget* PanStatus;
    QLabel* LabInetInd;
    QLabel* LabInetStatus;
    QLabel* LabLoginInd;
    QLabel* LabLoginStatus;
    QWidget* PanCopyr;
    QLabel* LabCopyr;
    QLabel* LabVersion;

    QMenu* PopupMenuMain;
    QAction* ActionSmkOutVent;
    QAction* ActionSmkInVent;
    QAction* ActionWebTrelvo;
    QAction* ActionWebGroupProp;
    QAction* ActionWebCatalog;
    QAction* ActionWebManual;
    QAction* ActionWebFAQ;
    QAction* ActionWebRef0;
    QAction* ActionWebRef1;
    QAction* ActionWebRef2;
    QAction* ActionOpenProject;  // a project of either kind, by its extension
    QMenu* MenuRecent;           // "Последние проекты"
    QAction* ActionBuilding;     // «Объект»: every project of a folder

    void ImageMenuClick();
    void MIAboutClick();
    // The user manual (F1), as the calculation windows show it.
    void ActionManualExecute();
    // Opens a calculation window modally; when it closes, the program ends.
    void OpenCalcWindow(CalcWindowFrame* window);
    // Loads a project into the calculation window of its kind and opens that
    // window. A file of no known kind, missing or unreadable gives its message and
    // leaves the start window as it was; false then.
    bool OpenProjectFile(const QString& path);
    // The open dialog for projects of both kinds, then OpenProjectFile.
    void ActionOpenProjectExecute();
    // The «Объект» window in place of this one, on folder (empty: the folder dialog).
    void OpenBuildingFolder(const QString& folder);
    // The connection indicator: green "Online" or red "Offline".
    void ShowConnectionState(bool online);
    // Asks the system whether it is online and shows the answer; done once the window
    // has first been painted, since loading the network-status backend takes a while.
    void CheckConnection();

    bool Dragging() const;

    static constexpr int kDesignedWidth = 772;
    static constexpr int kDesignedHeight = 560;
    // Sizes the window to fit inside the screen's available area (its designed size
    // where that fits) and centres it there.
    void FitToScreen(const QRect& available);

    // Opens a web address through the desktop; replaceable in tests.
    std::function<void(const QUrl&)> openUrl;
    // The project open dialog: chosen file, empty when cancelled; replaceable in tests.
    std::function<QString()> askProjectFileName;
    // Shows the user manual; replaceable in tests.
    std::function<void()> showManual;
    // Where the start window's messages go; replaceable in tests.
    std::function<void(const QString& text)> showError;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildClient();
    void buildMenu();
    QAction* webAction(const char* name, const QString& caption, const char* address);

    AppWindows* windows_;
    WindowDrag* drag_;
    bool connectionChecked_ = false;
};

// The title of every message of the start window.
inline constexpr const char* kStartMessageTitle = "Ошибка";

// The message for a file that is no project of either calculation.
inline constexpr const char* kNotAProjectFile =
    "Файл \"%1\" не является файлом проекта (ожидаются .exhprj, .smkprj, .incprj, .isrprj).";

// Whether the system says the computer is online; false when it cannot tell.
bool SystemIsOnline();

#ifndef Q_OS_WIN
// Linux asks through a module loaded on first use (see app/online): the folders it is
// looked for in, and its question (1 online, 0 not, -1 cannot tell) from the first folder
// that has it; nullptr when none has.
using OnlineQuestion = int (*)();
QStringList OnlineModuleFolders();
OnlineQuestion FindOnlineModule(const QStringList& folders);
#endif

}  // namespace velmora
