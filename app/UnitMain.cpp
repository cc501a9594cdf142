/*
 * The start window and the registry of the program's other windows. AppWindows creates only the
 * start window and the popup tip at start-up. The about window and the two calculation windows are
 * built on their first request and remembered through guarded pointers, so a window that has freed
 * itself reads as null. TFormMain builds its header, a scrollable white page and a popup menu
 * around a set of actions, and every picture and menu item forwards to one of those actions.
 * Opening a calculation hides the start window, shows the calculation window modally and then
 * closes the start window. The online indicator is filled once, after the window's first paint.
 */
#include "app/UnitMain.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#ifdef Q_OS_WIN
#include <QNetworkInformation>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <wininet.h>
#else
#include <QLibrary>

#include "app/online/OnlineCheck.h"
#endif
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include "ui/building/BuildingWindow.h"
#include "ui/exhaust/UnitSmkOutVentCalc.h"
#include "ui/inlet/UnitSmkInVentCalc.h"
#include "ui/frame/CalcWindowFrame.h"
#include "ui/frame/Colors.h"
#include "ui/frame/HelpWindow.h"
#include "ui/frame/GuiPrompt.h"
#include "ui/frame/Panels.h"
#include "ui/frame/Pictures.h"
#include "ui/frame/UnitAbout.h"
#include "ui/frame/UnitWPopupTip.h"
#include "core/exhaust/ExhaustProject.h"
#include "core/inlet/InletProject.h"
#include "core/platform/Version.h"
#include "ui/frame/RecentProjects.h"
#include "core/platform/WebLinks.h"
#include "ui/frame/WindowDrag.h"

namespace velmora {

namespace {

// x is the left edge of the banner's 32×32 picture on PanClient; its two text lines start at x +
// 32, at heights 32 and 46.
struct Banner {
    int x;
    const char* picture;
    const char* line1;
    const char* line2;
};

// The position in this array numbers the object names, ImageBanner0 to ImageBanner4 and their
// labels.
const Banner kBanners[] = {
    {24, "banner_supplier.png", " один поставщик", " для всех задач"},
    {168, "banner_range.png", " огромный ассортимент", " продукции"},
    {352, "banner_support.png", " поддержка", " проектировщиков"},
    {512, "banner_custom.png", " изготовление", " на заказ"},
    {648, "banner_warranty.png", " гарантия", " до 5 лет"},
};

// Only the position is set, so adjustSize gives the label the size of its text; a caller that
// later changes the font must call adjustSize again, as buildClient does for the indicators.
QLabel* Label(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Each header button sits 10 pixels from the top of the header, at 20×20. It never takes the
// keyboard focus. FitToScreen moves the minimize and close buttons again to follow the window's
// width.
QToolButton* HeaderButton(QWidget* parent, const char* name, int x, const QString& hint,
                          const char* picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(x, 10, 20, 20);
    button->setAutoRaise(true);
    button->setIcon(QIcon(ShellPicture(picture, QSize(20, 20))));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The messages of a calculation window while the start window loads a project into
// it: its errors go where the start window's own go.
class StartWindowPrompt : public GuiPrompt {
public:
    // Only a reference to the function is kept, so the function must outlive the prompt;
    // OpenProjectFile passes the window's own showError member and keeps the prompt on its stack
    // for one load.
    StartWindowPrompt(QWidget* parent, const std::function<void(const QString&)>& showError)
        : GuiPrompt(parent), showError_(showError) {}
    void error(const std::string& text) override {
        // The calculation's std::string is read as UTF-8 with its explicit size.
        showError_(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }

private:
    const std::function<void(const QString&)>& showError_;
};

}  // namespace

// ---- start-up ---------------------------------------------------------------------

void AppWindows::Create() {
    // The start window gets this registry so its actions can reach the other windows; the popup
    // tip is a top-level window of its own.
    FormMain = new TFormMain(this);
    FormWPopupTip = new TFormWPopupTip;
}

TFormAbout* AppWindows::AboutWindow() {
    // Built once and shared: the start window's menu shows it, and each calculation window is
    // handed it when constructed.
    if (!about_) about_ = new TFormAbout;
    return about_;
}

CalcWindowFrame* AppWindows::ExhaustWindow() {
    // A flag is used rather than a null check because exhaust_ becomes null again once the window
    // has freed itself; the flag stays set, so a closed window is not rebuilt and callers get
    // null.
    if (!exhaustBuilt_) {
        exhaustBuilt_ = true;
        exhaust_ = new TFormSmkOutVentCalc(AboutWindow(), nullptr);
        // The calculation windows close the tip when they become active.
        exhaust_->setPopupTipWindow(FormWPopupTip);
    }
    return exhaust_;
}

CalcWindowFrame* AppWindows::InletWindow() {
    if (!inletBuilt_) {
        inletBuilt_ = true;
        inlet_ = new TFormSmkInVentCalc(AboutWindow(), nullptr);
        inlet_->setPopupTipWindow(FormWPopupTip);
    }
    return inlet_;
}

// The choice rests on the extension of the UTF-8 path, with exhaust tested first. Asking may build
// the matching window as a side effect. Null comes back when neither kind matches.
CalcWindowFrame* AppWindows::WindowForProject(const QString& path) {
    const std::string name = path.toUtf8().toStdString();
    if (IsExhaustProjectPath(name)) return ExhaustWindow();
    if (IsInletProjectPath(name)) return InletWindow();
    return nullptr;
}

// data() of a guarded pointer is null for a window that has already freed itself, and deleting
// null does nothing, so only the windows still alive are freed. The windows that were handed the
// about window and the tip go before them, and the start window goes last.
void AppWindows::Destroy() {
    delete building_.data();
    for (const QPointer<CalcWindowFrame>& w : fromBuilding_) delete w.data();
    delete exhaust_.data();
    delete inlet_.data();
    delete FormWPopupTip.data();
    delete about_.data();
    delete FormMain.data();
}

#ifdef Q_OS_WIN
// When an instance exists, or a backend with the reachability feature loads, only the reachability
// Online counts as online. Otherwise the answer is any nonzero result of
// InternetGetConnectedState; its flags are ignored.
bool SystemIsOnline() {
    if (QNetworkInformation::instance() ||
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Online;
    // Our Windows Qt has no network-status backend: ask Windows itself.
    DWORD flags = 0;
    return InternetGetConnectedState(&flags, 0) != FALSE;
}
#else
// The program's own folder first, then the install subfolder relative to it, cleaned of "..".
QStringList OnlineModuleFolders() {
    const QString here = QCoreApplication::applicationDirPath();
    return {here, QDir::cleanPath(here + QStringLiteral("/" VELMORA_ONLINE_INSTALL_DIR))};
}

// The folders are tried in order, and the first that has both the library and the symbol wins.
// Null comes back when none has.
OnlineQuestion FindOnlineModule(const QStringList& folders) {
    for (const QString& folder : folders) {
        // Stays loaded: the backend it starts lives on in the module.
        QLibrary module(folder + QStringLiteral("/" VELMORA_ONLINE_MODULE));
        if (const auto ask = reinterpret_cast<OnlineQuestion>(module.resolve(VELMORA_ONLINE_SYMBOL))) return ask;
    }
    return nullptr;
}

// Only an answer of exactly 1 counts as online: 0, -1 (cannot tell) and a missing module all give
// false.
bool SystemIsOnline() {
    const OnlineQuestion ask = FindOnlineModule(OnlineModuleFolders());
    return ask && ask() == 1;
}
#endif

// ---- start window -------------------------------------------------------------------

TFormMain::TFormMain(AppWindows* windows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), windows_(windows), drag_(new WindowDrag(this)) {
    setObjectName("FormMain");
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed at the designed size here; FitToScreen at the end of the constructor may shrink it to
    // the screen.
    setFixedSize(kDesignedWidth, kDesignedHeight);
    setFont(ArialPx(12));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    // FormCreate
    setWindowTitle(QStringLiteral("Противодымная вентиляция"));
    setWindowIcon(ShellIcon("app_icon.png"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));

    ActionSmkOutVent = new QAction(QStringLiteral("Расчёт систем &вытяжной противодымной вентиляции"), this);
    ActionSmkOutVent->setObjectName("ActionSmkOutVent");
    ActionSmkOutVent->setToolTip(QStringLiteral("Вытяжная противодымная вентиляция"));
    // The registry is asked at each click, so the exhaust window is built only on first use. Once
    // it has been closed the answer is null and the click does nothing.
    connect(ActionSmkOutVent, &QAction::triggered, this, [this] {
        if (CalcWindowFrame* w = windows_ ? windows_->ExhaustWindow() : nullptr) OpenCalcWindow(w);
    });
    ActionSmkInVent = new QAction(QStringLiteral("Расчёт систем &приточной противодымной вентиляции"), this);
    ActionSmkInVent->setObjectName("ActionSmkInVent");
    ActionSmkInVent->setToolTip(QStringLiteral("Приточная противодымная вентиляция"));
    connect(ActionSmkInVent, &QAction::triggered, this, [this] {
        if (CalcWindowFrame* w = windows_ ? windows_->InletWindow() : nullptr) OpenCalcWindow(w);
    });
    // webAction connects each web action to openUrl, which tests can replace; a null address gives
    // a disabled action.
    ActionWebTrelvo = webAction("ActionWebTrelvo", QStringLiteral("Вход в личный кабинет &Trelvo"),
                                web::kTrelvoLogin);
    ActionWebGroupProp = webAction(
        "ActionWebGroupProp",
        QStringLiteral("&Групповые характеристики оборудования (%1)").arg(QLatin1String(web::kServiceHost)),
        web::kGroupProperties);
    ActionWebCatalog = webAction(
        "ActionWebCatalog",
        QStringLiteral("Каталог оборудования (%1)").arg(QLatin1String(web::kMakerHost)), web::kCatalog);
    ActionWebManual = new QAction(QStringLiteral("&Руководство пользователя"), this);
    ActionWebManual->setObjectName("ActionWebManual");
    // The shortcut works only because the action is added to the window; the menu item's copy is
    // narrowed to itself in buildMenu.
    ActionWebManual->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(ActionWebManual);
    connect(ActionWebManual, &QAction::triggered, this, &TFormMain::ActionManualExecute);
    ActionWebFAQ = webAction("ActionWebFAQ", QStringLiteral("Вопрос-ответ (в разработке)"), nullptr);
    // Empty captions: these three actions are never shown as text, only triggered by the three
    // reference pictures.
    ActionWebRef0 = webAction("ActionWebRef0", QString(), web::kSmokeControl);
    ActionWebRef1 = webAction("ActionWebRef1", QString(), web::kVentilation);
    ActionWebRef2 = webAction("ActionWebRef2", QString(), web::kThermal);
    ActionOpenProject = new QAction(QStringLiteral("&Открыть проект..."), this);
    ActionOpenProject->setObjectName("ActionOpenProject");
    ActionOpenProject->setShortcut(QKeySequence::Open);
    ActionOpenProject->setToolTip(QStringLiteral("Открыть файл проекта расчёта (Ctrl+O)"));
    addAction(ActionOpenProject);
    connect(ActionOpenProject, &QAction::triggered, this, &TFormMain::ActionOpenProjectExecute);
    ActionBuilding = new QAction(QStringLiteral("Объ&ект: все проекты папки..."), this);
    ActionBuilding->setObjectName("ActionBuilding");
    ActionBuilding->setToolTip(QStringLiteral("Сводная таблица вентиляторов и сводный отчёт всех проектов папки"));
    // An empty folder asks OpenBuildingFolder to keep the «Объект» window's current folder, or to
    // ask for one when it has none.
    connect(ActionBuilding, &QAction::triggered, this, [this] { OpenBuildingFolder(QString()); });

    // This order is needed. buildClient connects pictures to ActionWebRef0–2 and the two
    // calculation actions, and buildMenu copies each action's text, tooltip and enabled state, so
    // every action must exist before either runs.
    buildHeader();
    buildClient();
    buildMenu();

    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    askProjectFileName = [this] {
        const QString last = LastUsedFolder();
        return QFileDialog::getOpenFileName(
            this, QStringLiteral("Открытие файла проекта"), last.isEmpty() ? QDir::homePath() : last,
            QStringLiteral("Проекты Velmora (*.exhprj *.smkprj *.incprj *.isrprj);;"
                           "Проект вытяжной вентиляции (*.exhprj *.smkprj);;"
                           "Проект приточной вентиляции (*.incprj *.isrprj)"));
    };
    showManual = [this] { ShowHelpWindow(this); };
    showError = [this](const QString& text) {
        // Lines of the calculations' messages end in a carriage return.
        QString lines = text;
        // "\r\n" is replaced first, so a pair becomes one newline and not two: "a\r\nb\rc" becomes
        // "a\nb\nc".
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
        // Parented to this window, shown or not: centred on it, which is centred on the screen.
        QMessageBox::critical(this, QString::fromUtf8(kStartMessageTitle), lines);
    };

    // Unknown until the first paint has been done (CheckConnection): offline till then.
    ShowConnectionState(false);
    SetTextColor(LabLoginInd, colors::kOffline);
    LabLoginStatus->setText(QStringLiteral("Trelvo Logoff"));
    LabLoginStatus->adjustSize();

    // Presses on the window, the header or the logo start a drag; the white area opts out in
    // buildClient.
    drag_->startsOn(this);
    drag_->startsOn(PanHeader);
    drag_->startsOn(ImageHalvren);
    // The window sees Alt before whichever control has the focus.
    qApp->installEventFilter(this);

    // Without a primary screen the window keeps its designed size and default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) FitToScreen(screen->availableGeometry());
}

// Worked case with an available area of 1366×500. boundedTo gives 772×500. The height is below
// 560, so the width becomes min(772 + bar width, 1366), e.g. 789 for a 17-pixel bar. The centre
// area is then 452 high, the footer sits at y 492, and PanClient, still 512 high, scrolls.
void TFormMain::FitToScreen(const QRect& available) {
    // A small screen at a large scale is shorter than the window: the window keeps
    // its header and footer and the white area scrolls between them.
    QSize size = QSize(kDesignedWidth, kDesignedHeight).boundedTo(available.size());
    // The vertical scroll bar then takes its width beside the page, where the screen has
    // room for it, so that the page needs no horizontal one.
    if (size.height() < kDesignedHeight)
        size.setWidth(std::min(kDesignedWidth + ScrollClient->verticalScrollBar()->sizeHint().width(),
                               available.width()));
    setFixedSize(size);
    PanHeader->setGeometry(0, 0, size.width(), 40);
    SpeedButtonMinimize->move(size.width() - 52, 10);
    SpeedButtonClose->move(size.width() - 28, 10);
    PanFooter->setGeometry(0, size.height() - 8, size.width(), 8);
    // 48 is the 40-pixel header plus the 8-pixel footer.
    const int centre = size.height() - 48;
    PanCenter->setGeometry(0, 40, size.width(), centre);
    PanLeftEdge->setGeometry(0, 0, 1, centre);
    PanRightEdge->setGeometry(size.width() - 1, 0, 1, centre);
    ScrollClient->setGeometry(1, 0, size.width() - 2, centre);
    // The window is centred on the available area, not on the whole screen.
    QRect r(QPoint(), size);
    r.moveCenter(available.center());
    move(r.topLeft());
}

// The URL is built once from the Latin-1 address and captured by value; clicks go through openUrl,
// not QDesktopServices directly.
QAction* TFormMain::webAction(const char* name, const QString& caption, const char* address) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    if (address) {
        const QUrl url(QString::fromLatin1(address));
        connect(action, &QAction::triggered, this, [this, url] { openUrl(url); });
    } else {
        // Pages still being written: shown, without a command.
        action->setEnabled(false);
    }
    return action;
}

// These coordinates assume the designed width of 772; FitToScreen resizes the header and moves
// both buttons afterwards. With WA_DeleteOnClose, the close button frees the window.
void TFormMain::buildHeader() {
    PanHeader = MakePanel(this, "PanHeader", colors::kMakerRed);
    PanHeader->setGeometry(0, 0, 772, 40);
    ImageMenu = new TImage(PanHeader, "ImageMenu", "menu.png", QRect(16, 10, 122, 20));
    ImageMenu->setCursor(Qt::PointingHandCursor);
    connect(ImageMenu, &TImage::clicked, this, &TFormMain::ImageMenuClick);
    ImageHalvren = new TImage(PanHeader, "ImageHalvren", "halvren.png", QRect(624, 10, 85, 20));
    SpeedButtonMinimize = HeaderButton(PanHeader, "SpeedButtonMinimize", 720,
                                       QStringLiteral("Свернуть"), "minimize.png");
    connect(SpeedButtonMinimize, &QToolButton::clicked, this, &QWidget::showMinimized);
    SpeedButtonClose = HeaderButton(PanHeader, "SpeedButtonClose", 744, QStringLiteral("Закрыть"),
                                    "close.png");
    connect(SpeedButtonClose, &QToolButton::clicked, this, &QWidget::close);

    PanFooter = MakePanel(this, "PanFooter", colors::kMakerRed);
    // 552 is the designed height 560 minus the footer's 8.
    PanFooter->setGeometry(0, 552, 772, 8);
}

void TFormMain::buildClient() {
    PanCenter = MakePanel(this, "PanCenter", Qt::white);
    PanCenter->setGeometry(0, 40, 772, 512);
    // Presses on the white area stay there: they do not drag the window.
    PanCenter->setAttribute(Qt::WA_NoMousePropagation);
    PanLeftEdge = MakePanel(PanCenter, "PanLeftEdge", QColor(192, 192, 192));
    PanLeftEdge->setGeometry(0, 0, 1, 512);
    PanRightEdge = MakePanel(PanCenter, "PanRightEdge", QColor(192, 192, 192));
    PanRightEdge->setGeometry(771, 0, 1, 512);
    ScrollClient = new QScrollArea(PanCenter);
    ScrollClient->setObjectName("ScrollClient");
    ScrollClient->setFrameShape(QFrame::NoFrame);
    ScrollClient->setGeometry(1, 0, 770, 512);
    ScrollClient->setFocusPolicy(Qt::NoFocus);
    // PanClient is created without a parent; setWidget reparents it into the scroll area. Its
    // fixed 770×512 size is what makes the area scroll when PanCenter is shorter.
    PanClient = MakePanel(nullptr, "PanClient", Qt::white);
    PanClient->setFixedSize(770, 512);
    ScrollClient->setWidget(PanClient);
    ScrollClient->viewport()->setAutoFillBackground(false);

    int n = 0;
    for (const Banner& b : kBanners) {
        new TImage(PanClient, QStringLiteral("ImageBanner%1").arg(n), b.picture, QRect(b.x, 30, 32, 32));
        Label(PanClient, QStringLiteral("LabBanner%1Line1").arg(n), QString::fromUtf8(b.line1), b.x + 32, 32);
        Label(PanClient, QStringLiteral("LabBanner%1Line2").arg(n), QString::fromUtf8(b.line2), b.x + 32, 46);
        ++n;
    }

    const QString refHint = QStringLiteral("Переход на сайт %1").arg(QLatin1String(web::kMakerHost));
    // Three parallel arrays indexed 0–2. Each picture forwards its clicks to the matching
    // reference action, and its pointer is written into the member through refs.
    TImage** refs[] = {&ImageRef0, &ImageRef1, &ImageRef2};
    QAction* refActions[] = {ActionWebRef0, ActionWebRef1, ActionWebRef2};
    const char* refPictures[] = {"ref_smoke.png", "ref_general.png", "ref_thermal.png"};
    const int refX[] = {32, 280, 528};
    for (int i = 0; i < 3; ++i) {
        TImage* image = new TImage(PanClient, QStringLiteral("ImageRef%1").arg(i), refPictures[i],
                                   QRect(refX[i], 96, 210, 210));
        image->setCursor(Qt::PointingHandCursor);
        image->setToolTip(refHint);
        connect(image, &TImage::clicked, refActions[i], &QAction::trigger);
        *refs[i] = image;
    }

    // Both big buttons trigger the same actions as the menu items, so a calculation opens by the
    // same path either way.
    ImageSmkOutVent = new TImage(PanClient, "ImageSmkOutVent", "button_exhaust.png", QRect(64, 360, 290, 52));
    ImageSmkOutVent->setCursor(Qt::PointingHandCursor);
    connect(ImageSmkOutVent, &TImage::clicked, ActionSmkOutVent, &QAction::trigger);
    ImageSmkInVent = new TImage(PanClient, "ImageSmkInVent", "button_inlet.png", QRect(416, 360, 290, 52));
    ImageSmkInVent->setCursor(Qt::PointingHandCursor);
    connect(ImageSmkInVent, &TImage::clicked, ActionSmkInVent, &QAction::trigger);

    PanStatus = new QWidget(PanClient);
    PanStatus->setObjectName("PanStatus");
    PanStatus->setGeometry(24, 456, 264, 26);
    // Each dot is a "●" label whose text colour marks the state; SetTextColor recolours it without
    // changing its text.
    LabInetInd = Label(PanStatus, "LabInetInd", QStringLiteral("●"), 8, 2);
    LabInetInd->setFont(ArialPx(16));
    LabInetInd->adjustSize();
    LabInetStatus = Label(PanStatus, "LabInetStatus", QString(), 24, 4);
    LabInetStatus->setFont(ArialPx(15));
    LabLoginInd = Label(PanStatus, "LabLoginInd", QStringLiteral("●"), 88, 2);
    LabLoginInd->setFont(ArialPx(16));
    LabLoginInd->adjustSize();
    LabLoginStatus = Label(PanStatus, "LabLoginStatus", QString(), 104, 4);
    LabLoginStatus->setFont(ArialPx(15));

    PanCopyr = MakePanel(PanClient, "PanCopyr", Qt::white);
    PanCopyr->setGeometry(0, 488, 770, 24);
    LabCopyr = Label(PanCopyr, "LabCopyr",
                     QStringLiteral("© НПП Halvren. Результаты расчёта проверяет и подписывает проектировщик."),
                     32, 5);
    SetTextColor(LabCopyr, QColor(110, 110, 110));
    // The version text comes from VersionLabelText in the platform layer.
    LabVersion = Label(PanCopyr, "LabVersion", QString::fromStdString(VersionLabelText()), 672, 5);
}

void TFormMain::buildMenu() {
    PopupMenuMain = new QMenu(this);
    PopupMenuMain->setObjectName("PopupMenuMain");
    PopupMenuMain->setToolTipsVisible(true);
    // Each item is a separate action that copies its source's state once. A source that is
    // disabled, such as the FAQ, stays disabled in the menu, and a trigger goes to the source
    // action.
    const auto item = [this](const char* name, QAction* action) {
        auto* mi = new QAction(action->text(), PopupMenuMain);
        mi->setObjectName(name);
        mi->setToolTip(action->toolTip());
        mi->setEnabled(action->isEnabled());
        connect(mi, &QAction::triggered, action, &QAction::trigger);
        PopupMenuMain->addAction(mi);
        return mi;
    };
    item("MISmkOutVent", ActionSmkOutVent);
    item("MISmkInVent", ActionSmkInVent);
    PopupMenuMain->addSeparator();
    // The shortcut is copied only so the menu shows Ctrl+O beside the item; the window-level
    // action is the one that answers the key.
    QAction* open = item("MIOpenProject", ActionOpenProject);
    open->setShortcut(ActionOpenProject->shortcut());
    open->setShortcutContext(Qt::WidgetShortcut);  // the key is the window's action
    MenuRecent = new QMenu(QStringLiteral("П&оследние проекты"), PopupMenuMain);
    MenuRecent->setObjectName("MenuRecent");
    MenuRecent->menuAction()->setObjectName("MIRecent");
    // The recent list is rebuilt each time the submenu is about to show. A chosen path goes
    // through OpenProjectFile with the same checks as the open dialog.
    connect(MenuRecent, &QMenu::aboutToShow, this, [this] {
        FillRecentMenu(MenuRecent, [this](const QString& path) { OpenProjectFile(path); });
    });
    PopupMenuMain->addMenu(MenuRecent);
    item("MIBuilding", ActionBuilding);
    PopupMenuMain->addSeparator();
    item("MIWebTrelvo", ActionWebTrelvo);
    item("MIWebGroupProp", ActionWebGroupProp);
    item("MIWebCatalog", ActionWebCatalog);
    QAction* manual = item("MIWebManual", ActionWebManual);
    manual->setShortcut(ActionWebManual->shortcut());
    manual->setShortcutContext(Qt::WidgetShortcut);  // the key is the window's action
    item("MIActionWebFAQ", ActionWebFAQ);
    PopupMenuMain->addSeparator();
    auto* about = new QAction(QStringLiteral("&О программе"), PopupMenuMain);
    about->setObjectName("MIAbout");
    connect(about, &QAction::triggered, this, &TFormMain::MIAboutClick);
    PopupMenuMain->addAction(about);
    PopupMenuMain->addSeparator();
    auto* exit = new QAction(QStringLiteral("В&ыход"), PopupMenuMain);
    exit->setObjectName("MIExit");
    connect(exit, &QAction::triggered, this, &QWidget::close);
    PopupMenuMain->addAction(exit);
}

// adjustSize follows the text, since "Online" and "Offline" differ in width.
void TFormMain::ShowConnectionState(bool online) {
    const QColor c = online ? colors::kOnline : colors::kOffline;
    SetTextColor(LabInetInd, c);
    LabInetStatus->setText(online ? QStringLiteral("Online") : QStringLiteral("Offline"));
    LabInetStatus->adjustSize();
}

// Reached only through a zero timer after the first paint; SystemIsOnline may block while a
// backend or module loads.
void TFormMain::CheckConnection() {
    ShowConnectionState(SystemIsOnline());
}

void TFormMain::ImageMenuClick() {
    // The menu opens just below the menu picture's bottom-left corner, mapped to screen
    // coordinates.
    PopupMenuMain->popup(ImageMenu->mapToGlobal(QPoint(0, ImageMenu->height())));
}

// On Windows a help file beside the program opens as a local file URL through openUrl. When that
// file is absent, and on other systems, showManual is used.
void TFormMain::ActionManualExecute() {
#ifdef Q_OS_WIN
    // As in the calculation windows: the compiled help beside the program, when shipped.
    const QString chm = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Velmora.chm"));
    if (QFileInfo::exists(chm)) {
        openUrl(QUrl::fromLocalFile(chm));
        return;
    }
#endif
    showManual();
}

void TFormMain::MIAboutClick() {
    // Does nothing without a registry; otherwise the shared about window is shown modally and
    // centred.
    if (TFormAbout* about = windows_ ? windows_->AboutWindow() : nullptr) about->ShowModalCentred();
}

// The start window is hidden first and closed once ShowModal returns; with WA_DeleteOnClose,
// closing frees it.
void TFormMain::OpenCalcWindow(CalcWindowFrame* window) {
    // Hidden while the calculation window is open: not on any screen, task bar
    // or window switcher.
    hide();
    window->ShowModal();
    close();
}

// Example: "plan.txt" matches neither kind, so WindowForProject gives null, the message shows the
// path with native separators, and the result is false. For a known kind, the window's own prompt
// is saved and the start window's prompt is put in its place for the load alone.
bool TFormMain::OpenProjectFile(const QString& path) {
    CalcWindowFrame* window = windows_ ? windows_->WindowForProject(path) : nullptr;
    if (!window) {
        showError(QString::fromUtf8(kNotAProjectFile).arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // A file it cannot read: its message comes as the start window's, which stays.
    StartWindowPrompt startPrompt(this, showError);
    Prompt& own = window->prompt();
    window->setPrompt(&startPrompt);
    const bool loaded = window->LoadProjectPath(path);
    // The own prompt is restored before the result is checked, so it is back even after a failed
    // load; later messages then come from the calculation window itself.
    window->setPrompt(&own);
    if (!loaded) return false;
    OpenCalcWindow(window);
    return true;
}

void TFormMain::ActionOpenProjectExecute() {
    const QString chosen = askProjectFileName();
    // An empty name means the dialog was cancelled, and nothing happens.
    if (!chosen.isEmpty()) OpenProjectFile(chosen);
}

bool TFormMain::Dragging() const { return drag_->dragging(); }

// The filter is installed on the whole application, so both checks keep only widgets whose
// top-level window is this one.
bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    // The first paint of this window (its panels cover it, so they are painted rather
    // than the window itself): the connection is asked for right after it.
    if (event->type() == QEvent::Paint && !connectionChecked_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // The flag is set before the timer is queued, so the many panels painting at once start
        // only one check. The zero timer lets the paint finish before the possibly slow query.
        connectionChecked_ = true;
        QTimer::singleShot(0, this, &TFormMain::CheckConnection);
    }
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Releasing Alt, without auto-repeat, over any of this window's widgets opens the menu and
        // consumes the event; other keys pass on unchanged.
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat()) {
            ImageMenuClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmora
