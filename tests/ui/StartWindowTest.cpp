// The start window and the about window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <type_traits>

#include "ui/frame/CalcWindowFrame.h"
#include "ui/frame/Pictures.h"
#include "ui/frame/UnitAbout.h"
#include "app/UnitMain.h"
#include "UiTestSupport.h"

namespace velmora {
namespace {

using test::Click;
using test::SendKey;
using test::SendMouse;

// Each test gets a freshly built set of application windows, with main borrowed from windows and
// never owned; TearDown checks main before use because the last test sets it to null once the
// start window has been destroyed.
class StartWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Create must run before FormMain is read, or main would hold whatever FormMain held
        // before the windows were built.
        windows.Create();
        main = windows.FormMain;
    }
    void TearDown() override {
        // A test may leave the popup menu open (the Alt and click test does), so it is hidden
        // before the windows are destroyed.
        if (main && main->PopupMenuMain) main->PopupMenuMain->hide();
        windows.Destroy();
        // Pending deferred deletions are processed here, after Destroy, so no half-deleted
        // top-level widgets are counted by the next test.
        test::FlushDeletes();
    }
    // Finds a descendant of the start window by object name; a missing widget is reported as a
    // non-fatal failure naming it and nullptr is returned, so a caller that dereferences the
    // result must stop on null first, as the geometry loop does with ASSERT_NE.
    template <class T>
    T* child(const char* name) {
        T* w = main->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    AppWindows windows;
    TFormMain* main = nullptr;
};

// Each accessor builds its window on the first call, hidden, and returns the same pointer
// afterwards; CalcWindowBuilt reports for the two calculation windows whether that has happened
// yet.
TEST_F(StartWindowTest, OtherWindowsAreBuiltWhenFirstAskedForHidden) {
    // Nothing but the start window at start-up: the others are built on the first call,
    // hidden, once.
    EXPECT_FALSE(windows.CalcWindowBuilt(true));
    EXPECT_FALSE(windows.CalcWindowBuilt(false));
    // Counts the top-level widgets of the pointer's type; the null pointer passed in carries only
    // the type through decltype, and qobject_cast decides the match.
    const auto count = [](auto* type) {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<std::remove_pointer_t<decltype(type)>*>(w)) ++n;
        return n;
    };
    // Counts are taken before the first call because other widgets may already exist, so the test
    // checks the increase: one about window and two calculation frames.
    const int abouts = count(static_cast<TFormAbout*>(nullptr));
    const int calcs = count(static_cast<CalcWindowFrame*>(nullptr));
    TFormAbout* about = windows.AboutWindow();
    CalcWindowFrame* exhaust = windows.ExhaustWindow();
    CalcWindowFrame* inlet = windows.InletWindow();
    ASSERT_NE(about, nullptr);
    ASSERT_NE(exhaust, nullptr);
    ASSERT_NE(inlet, nullptr);
    // Both calculation windows share the CalcWindowFrame class, so only their object names tell
    // them apart.
    EXPECT_EQ(exhaust->objectName(), "FormSmkOutVentCalc");
    EXPECT_EQ(inlet->objectName(), "FormSmkInVentCalc");
    for (QWidget* w : {static_cast<QWidget*>(about), static_cast<QWidget*>(exhaust), static_cast<QWidget*>(inlet)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // A second call yields the same object, and the unchanged deltas below show no duplicate
    // window was built.
    EXPECT_EQ(windows.AboutWindow(), about);
    EXPECT_EQ(windows.ExhaustWindow(), exhaust);
    EXPECT_EQ(windows.InletWindow(), inlet);
    EXPECT_EQ(count(static_cast<TFormAbout*>(nullptr)), abouts + 1);
    EXPECT_EQ(count(static_cast<CalcWindowFrame*>(nullptr)), calcs + 2);
}

TEST_F(StartWindowTest, WindowAndControls) {
    EXPECT_EQ(main->size(), QSize(772, 560));
    EXPECT_TRUE(main->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(main->windowTitle(), "Противодымная вентиляция");
    EXPECT_EQ(QApplication::applicationDisplayName(), "Velmora");
    EXPECT_EQ(main->font().pixelSize(), 12);

    // geometry() is relative to each widget's parent, so PanFooter at y 552 with height 8 ends
    // exactly at the window's height of 560.
    struct Geometry {
        const char* name;
        QRect rect;
    } geometries[] = {
        {"PanHeader", {0, 0, 772, 40}},        {"ImageMenu", {16, 10, 122, 20}},
        {"ImageHalvren", {624, 10, 85, 20}},   {"SpeedButtonMinimize", {720, 10, 20, 20}},
        {"SpeedButtonClose", {744, 10, 20, 20}}, {"PanFooter", {0, 552, 772, 8}},
        {"ImageRef0", {32, 96, 210, 210}},     {"ImageRef1", {280, 96, 210, 210}},
        {"ImageRef2", {528, 96, 210, 210}},    {"ImageSmkOutVent", {64, 360, 290, 52}},
        {"ImageSmkInVent", {416, 360, 290, 52}}, {"PanStatus", {24, 456, 264, 26}},
    };
    for (const auto& g : geometries) {
        QWidget* w = child<QWidget>(g.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), g.rect) << g.name;
    }
    // These lookups are dereferenced without a null check, so a missing edge panel ends the test
    // in a crash rather than a failure.
    EXPECT_EQ(child<QWidget>("PanLeftEdge")->width(), 1);
    EXPECT_EQ(child<QWidget>("PanRightEdge")->width(), 1);
    EXPECT_EQ(child<QWidget>("PanCopyr")->height(), 24);

    EXPECT_EQ(main->SpeedButtonMinimize->toolTip(), "Свернуть");
    EXPECT_EQ(main->SpeedButtonClose->toolTip(), "Закрыть");
    for (QWidget* ref : {(QWidget*)main->ImageRef0, (QWidget*)main->ImageRef1, (QWidget*)main->ImageRef2}) {
        EXPECT_EQ(ref->toolTip(), "Переход на сайт halvren.example");
        EXPECT_EQ(ref->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(main->ImageMenu->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(main->LabVersion->text(), "Версия 1.0");
    EXPECT_EQ(main->LabVersion->x(), 672);
    EXPECT_EQ(main->LabCopyr->x(), 32);
    EXPECT_FALSE(main->LabCopyr->text().isEmpty());
    EXPECT_EQ(main->LabInetInd->text(), "●");
    EXPECT_EQ(main->LabLoginInd->text(), "●");
    EXPECT_EQ(main->LabLoginStatus->text(), "Trelvo Logoff");
    // The login indicator starts red, the same colour ShowConnectionState uses for offline.
    EXPECT_EQ(main->LabLoginInd->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(main->LabInetInd->font().pixelSize(), 16);
    EXPECT_EQ(main->LabInetStatus->font().pixelSize(), 15);

    // The banners: labels start with a blank and stand 32 right of their picture.
    const char* lines[][2] = {{" один поставщик", " для всех задач"}, {" огромный ассортимент", " продукции"},
                              {" поддержка", " проектировщиков"},    {" изготовление", " на заказ"},
                              {" гарантия", " до 5 лет"}};
    // Left x of each banner picture; its two labels stand at x + 32, the picture's own width, at y
    // 32 and 46, e.g. banner 1 has its picture at 168 and its labels at 200.
    const int xs[] = {24, 168, 352, 512, 648};
    for (int i = 0; i < 5; ++i) {
        // toLatin1 yields a temporary byte array that lives to the end of the full expression,
        // long enough for child to read the name.
        QLabel* a = child<QLabel>(QString("LabBanner%1Line1").arg(i).toLatin1());
        QLabel* b = child<QLabel>(QString("LabBanner%1Line2").arg(i).toLatin1());
        QWidget* picture = child<QWidget>(QString("ImageBanner%1").arg(i).toLatin1());
        ASSERT_TRUE(a && b && picture);
        EXPECT_EQ(a->text(), lines[i][0]);
        EXPECT_EQ(b->text(), lines[i][1]);
        EXPECT_EQ(picture->geometry().topLeft().x(), xs[i]);
        EXPECT_EQ(picture->size(), QSize(32, 32));
        EXPECT_EQ(a->pos(), QPoint(xs[i] + 32, 32));
        EXPECT_EQ(b->pos(), QPoint(xs[i] + 32, 46));
    }
}

TEST_F(StartWindowTest, FitsAndIsCentredInTheScreensAvailableArea) {
    // availableGeometry leaves out task bars and docks, so the window is expected to fit the part
    // of the screen that is really usable.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window must lie inside the area and its centre be within 2 pixels (Manhattan distance)
    // of the area's centre, which allows for rounding when the spare room is odd.
    const auto centredIn = [&](const QRect& area) {
        EXPECT_TRUE(area.contains(main->geometry())) << area.height();
        EXPECT_LE((main->geometry().center() - area.center()).manhattanLength(), 2);
    };
    // As built: the designed size where it fits.
    if (screen.width() >= TFormMain::kDesignedWidth && screen.height() >= TFormMain::kDesignedHeight) {
        EXPECT_EQ(main->size(), QSize(TFormMain::kDesignedWidth, TFormMain::kDesignedHeight));
        centredIn(screen);
    }

    // Shorter than the window (a small screen at a large scale), and narrower too: the
    // window fits, header on top, footer at the bottom, the white area scrolls.
    main->show();
    // The short area is moved off the screen's corner by (7, 30) to catch code that assumes an
    // origin of zero, and is 560 * 3 / 4 = 420 high; the narrow area is 772 * 3 / 4 = 579 wide and
    // 420 high.
    const QRect shortArea(screen.topLeft() + QPoint(7, 30), QSize(screen.width() - 7, TFormMain::kDesignedHeight * 3 / 4));
    const QRect narrowArea(screen.topLeft(), QSize(TFormMain::kDesignedWidth * 3 / 4, TFormMain::kDesignedHeight * 3 / 4));
    // In both areas the header stays at the top, the footer at the bottom, the close button 8
    // pixels from the right edge (right() + 1 is the first column past it), and the scroll area
    // fills PanCenter to its bottom.
    for (const QRect& area : {shortArea, narrowArea}) {
        main->FitToScreen(area);
        centredIn(area);
        EXPECT_EQ(main->PanHeader->geometry().top(), 0);
        EXPECT_EQ(main->PanFooter->geometry().bottom(), main->height() - 1);
        EXPECT_EQ(main->SpeedButtonClose->geometry().right() + 1 + 8, main->width());
        EXPECT_TRUE(main->rect().contains(main->SpeedButtonMinimize->geometry()));
        EXPECT_EQ(main->ScrollClient->geometry().bottom(), main->PanCenter->height() - 1);
        QScrollBar* bar = main->ScrollClient->verticalScrollBar();
        // A positive maximum means the white area is taller than the room left, so it really
        // scrolls.
        EXPECT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum());
        // Bottom-left corner of the status panel in window coordinates; after scrolling to the end
        // it must lie above the footer's top.
        const QPoint status = main->PanStatus->mapTo(main, QPoint(0, main->PanStatus->height()));
        EXPECT_LE(status.y(), main->PanFooter->y()) << "the status line is reached by scrolling";
    }
    // Where the screen is wide enough, the page scrolls only up and down.
    main->FitToScreen(shortArea);
    // The short area keeps the screen's width less 7 pixels, so only the vertical bar may have a
    // range.
    EXPECT_EQ(main->ScrollClient->horizontalScrollBar()->maximum(), 0);

    // Back on a screen that has room: as designed.
    main->FitToScreen(QRect(screen.topLeft(), QSize(2000, 1500)));
    // Fitting to a larger area restores the designed layout exactly, including the footer and
    // close button rectangles checked in WindowAndControls, and removes the scroll range.
    EXPECT_EQ(main->size(), QSize(TFormMain::kDesignedWidth, TFormMain::kDesignedHeight));
    EXPECT_EQ(main->PanFooter->geometry(), QRect(0, 552, 772, 8));
    EXPECT_EQ(main->SpeedButtonClose->geometry(), QRect(744, 10, 20, 20));
    EXPECT_EQ(main->ScrollClient->verticalScrollBar()->maximum(), 0);
}

TEST_F(StartWindowTest, TheManualOpensFromTheMenuAndByF1) {
    int shown = 0;
    std::vector<QUrl> opened;
    // Both hooks are replaced by recorders so nothing outside the test opens; the sum below counts
    // one call whichever of the two paths the manual takes.
    main->showManual = [&] { ++shown; };
    main->openUrl = [&](const QUrl& url) { opened.push_back(url); };
    // The menu's actions are its children, so findChild on the menu finds them by object name.
    QAction* item = main->PopupMenuMain->findChild<QAction*>("MIWebManual");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(shown + int(opened.size()), 1);
    // F1 is the window's own key, whatever control has the focus; the menu shows it.
    EXPECT_EQ(main->ActionWebManual->shortcut().toString(QKeySequence::PortableText), "F1");
    EXPECT_EQ(main->ActionWebManual->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(main->actions().contains(main->ActionWebManual));
    EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText), "F1");
    EXPECT_EQ(item->shortcutContext(), Qt::WidgetShortcut);
    // Triggering the window's action takes the same path as the menu item, raising the count to 2.
    main->ActionWebManual->trigger();
    EXPECT_EQ(shown + int(opened.size()), 2);
}

TEST_F(StartWindowTest, MessagesForABadOrMissingFileHaveOneTitleOverTheWindow) {
    // A fresh temporary folder guarantees the two file names below do not exist.
    QTemporaryDir dir;
    main->show();
    struct Seen {
        QString title;
        QWidget* parent = nullptr;
        QPoint centre;
    };
    std::vector<Seen> seen;
    // The boxes are modal: each is looked at and closed once it shows.
    const auto closeBoxWhenShown = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // An ASSERT inside the lambda only returns from the lambda; the size check after the
            // calls is what stops the test.
            ASSERT_NE(box, nullptr);
            seen.push_back({box->windowTitle(), box->parentWidget(), box->geometry().center()});
            box->close();
        });
    };
    closeBoxWhenShown();
    // A name with a report extension is refused as a project before any file is read, giving the
    // first message.
    EXPECT_FALSE(main->OpenProjectFile(dir.filePath("отчёт.doc")));  // no project
    closeBoxWhenShown();
    EXPECT_FALSE(main->OpenProjectFile(dir.filePath("нет.exhprj")));  // missing
    // Exactly one box per failed open; more would mean an extra message that was closed by no
    // timer.
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.title, QString::fromUtf8(kStartMessageTitle));
        EXPECT_EQ(s.parent, main);
        // Each box is centred over the start window, within 4 pixels of its centre.
        EXPECT_LE((s.centre - main->geometry().center()).manhattanLength(), 4);
    }
    // The start window stays shown after both errors.
    EXPECT_TRUE(main->isVisible());
}

TEST_F(StartWindowTest, MenuItemsInOrder) {
    struct Item {
        // An empty name marks a separator; a null hint leaves the tooltip unchecked.
        const char* name;  // empty: separator
        const char* caption;
        const char* hint;
        bool enabled;
    } items[] = {
        {"MISmkOutVent", "Расчёт систем &вытяжной противодымной вентиляции", "Вытяжная противодымная вентиляция", true},
        {"MISmkInVent", "Расчёт систем &приточной противодымной вентиляции", "Приточная противодымная вентиляция", true},
        {"", "", "", true},
        {"MIOpenProject", "&Открыть проект...", nullptr, true},
        {"MIRecent", "П&оследние проекты", nullptr, true},
        {"MIBuilding", "Объ&ект: все проекты папки...",
         "Сводная таблица вентиляторов и сводный отчёт всех проектов папки", true},
        {"", "", "", true},
        {"MIWebTrelvo", "Вход в личный кабинет &Trelvo", nullptr, true},
        {"MIWebGroupProp", "&Групповые характеристики оборудования (trelvo.halvren.example)", nullptr, true},
        {"MIWebCatalog", "Каталог оборудования (halvren.example)", nullptr, true},
        {"MIWebManual", "&Руководство пользователя", nullptr, true},
        {"MIActionWebFAQ", "Вопрос-ответ (в разработке)", nullptr, false},
        {"", "", "", true},
        {"MIAbout", "&О программе", nullptr, true},
        {"", "", "", true},
        {"MIExit", "В&ыход", nullptr, true},
    };
    const QList<QAction*> actions = main->PopupMenuMain->actions();
    // The counts must match before the loop, or the indexes of items and actions would not line
    // up.
    ASSERT_EQ(actions.size(), int(std::size(items)));
    for (int i = 0; i < actions.size(); ++i) {
        const Item& it = items[i];
        // Tests the first character, so an empty name string selects the separator check.
        if (!*it.name) {
            EXPECT_TRUE(actions[i]->isSeparator()) << i;
            continue;
        }
        EXPECT_EQ(actions[i]->objectName(), it.name);
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(it.caption));
        if (it.hint) {
            EXPECT_EQ(actions[i]->toolTip(), QString::fromUtf8(it.hint));
        }
        EXPECT_EQ(actions[i]->isEnabled(), it.enabled) << it.name;
    }
}

TEST_F(StartWindowTest, AltAloneOpensTheMenuUnderTheMenuImage) {
    main->show();
    EXPECT_FALSE(main->PopupMenuMain->isVisible());
    // The key goes to a child picture rather than to the window, so the handling must catch Alt
    // arriving at child controls; the press alone opens nothing and the menu opens on release.
    SendKey(main->ImageSmkOutVent, QEvent::KeyPress, Qt::Key_Alt);
    EXPECT_FALSE(main->PopupMenuMain->isVisible());
    SendKey(main->ImageSmkOutVent, QEvent::KeyRelease, Qt::Key_Alt);
    EXPECT_TRUE(main->PopupMenuMain->isVisible());
    main->PopupMenuMain->hide();
    // A click on the menu picture opens it too.
    Click(main->ImageMenu);
    EXPECT_TRUE(main->PopupMenuMain->isVisible());
    // The menu pops up at the bottom-left corner of the menu picture, 20 being the picture's
    // height.
    EXPECT_EQ(main->PopupMenuMain->pos(), main->ImageMenu->mapToGlobal(QPoint(0, 20)));
}

TEST_F(StartWindowTest, DragsOnlyWithTheLeftButtonOnHeaderAndLogo) {
    // The window is placed first so the expected positions below are plain offsets from start.
    main->move(100, 100);
    const QPoint start = main->pos();
    // Right button on the header: no drag.
    SendMouse(main->PanHeader, QEvent::MouseButtonPress, {300, 20}, Qt::RightButton);
    EXPECT_FALSE(main->Dragging());
    SendMouse(main->PanHeader, QEvent::MouseMove, {340, 30}, Qt::NoButton);
    EXPECT_EQ(main->pos(), start);
    SendMouse(main->PanHeader, QEvent::MouseButtonRelease, {340, 30}, Qt::RightButton);

    // A press on the white area does not drag either.
    SendMouse(main->PanClient, QEvent::MouseButtonPress, {300, 330}, Qt::LeftButton);
    EXPECT_FALSE(main->Dragging());
    SendMouse(main->PanClient, QEvent::MouseButtonRelease, {300, 330}, Qt::LeftButton);

    // Left button on the logo: the window follows.
    SendMouse(main->ImageHalvren, QEvent::MouseButtonPress, {10, 5}, Qt::LeftButton);
    EXPECT_TRUE(main->Dragging());
    // Press at (10, 5) and move to (35, -5): the window moves by the pointer's delta, (25, -10).
    SendMouse(main->ImageHalvren, QEvent::MouseMove, {35, -5}, Qt::LeftButton);
    EXPECT_EQ(main->pos(), start + QPoint(25, -10));
    SendMouse(main->ImageHalvren, QEvent::MouseButtonRelease, {35, -5}, Qt::LeftButton);
    EXPECT_FALSE(main->Dragging());
    // After release a move with no button leaves the window where it was.
    SendMouse(main->ImageHalvren, QEvent::MouseMove, {80, 80}, Qt::NoButton);
    EXPECT_EQ(main->pos(), start + QPoint(25, -10));

    // And on the header.
    SendMouse(main->PanHeader, QEvent::MouseButtonPress, {400, 20}, Qt::LeftButton);
    // From (400, 20) to (390, 25) is a delta of (-10, 5), which added to the earlier (25, -10)
    // gives (15, -5).
    SendMouse(main->PanHeader, QEvent::MouseMove, {390, 25}, Qt::LeftButton);
    EXPECT_EQ(main->pos(), start + QPoint(15, -5));
    SendMouse(main->PanHeader, QEvent::MouseButtonRelease, {390, 25}, Qt::LeftButton);
}

TEST_F(StartWindowTest, ConnectionIndicator) {
    // Offline shows red and online shows the green (0, 176, 80); both states are set in turn so
    // each colour is checked as a change.
    main->ShowConnectionState(false);
    EXPECT_EQ(main->LabInetStatus->text(), "Offline");
    EXPECT_EQ(main->LabInetInd->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    main->ShowConnectionState(true);
    EXPECT_EQ(main->LabInetStatus->text(), "Online");
    EXPECT_EQ(main->LabInetInd->palette().color(QPalette::WindowText), QColor(0, 176, 80));
}

#ifdef VELMORA_ONLINE_DIR
// The program starts without QtNetwork: the indicator's question comes from a module that
// must be found beside the program (the installed place is checked by the install test).
TEST(OnlineModule, IsFoundInTheFirstFolderThatHasItAndAnswers) {
    // A new temporary folder is empty, so the first search must find nothing.
    const QTemporaryDir folder;  // empty, whatever earlier runs left in the temporary folder
    const QString empty = folder.path();
    EXPECT_EQ(FindOnlineModule({empty}), nullptr);
    // Folders are searched in the order given; the empty one comes first and the module is found
    // in the second.
    const OnlineQuestion ask = FindOnlineModule({empty, QStringLiteral(VELMORA_ONLINE_DIR)});
    ASSERT_NE(ask, nullptr);
    const int answer = ask();
    // The answer is one of three values, and a second ask within the test gives the same one.
    EXPECT_TRUE(answer == 1 || answer == 0 || answer == -1) << answer;
    EXPECT_EQ(ask(), answer);
    // The program's own folder is among the folders searched.
    EXPECT_TRUE(OnlineModuleFolders().contains(QCoreApplication::applicationDirPath()));
}
#endif

TEST_F(StartWindowTest, WebLinksOpenTheirAddresses) {
    std::vector<QString> opened;
    // Only the address text is recorded, in the order the links fire.
    main->openUrl = [&](const QUrl& url) { opened.push_back(url.toString()); };
    const auto menuItem = [&](const char* name) {
        return main->PopupMenuMain->findChild<QAction*>(QString::fromLatin1(name));
    };
    menuItem("MIWebTrelvo")->trigger();
    menuItem("MIWebGroupProp")->trigger();
    menuItem("MIWebCatalog")->trigger();
    // The question item is disabled, and triggering a disabled QAction does nothing, so it adds no
    // address.
    menuItem("MIActionWebFAQ")->trigger();
    Click(main->ImageRef0);
    Click(main->ImageRef1);
    Click(main->ImageRef2);
    // The right-button click adds nothing, so the six expected addresses are the three enabled
    // menu items followed by the three pictures, in order.
    Click(main->ImageRef2, Qt::RightButton);  // only the left button follows a link
    const std::vector<QString> expected = {
        "https://trelvo.halvren.example/login",      "https://trelvo.halvren.example/group-properties",
        "https://halvren.example/catalog",           "https://halvren.example/catalog/smoke-control",
        "https://halvren.example/catalog/ventilation", "https://halvren.example/catalog/thermal"};
    EXPECT_EQ(opened, expected);
}

TEST_F(StartWindowTest, AboutClosesOnEscapeOkAndButtonAndOpensAgain) {
    TFormAbout* about = windows.AboutWindow();
    // Three ways to close the modal about window, each tried in turn.
    std::vector<std::function<void()>> closers = {
        [&] { SendKey(about->MemoInfo, QEvent::KeyPress, Qt::Key_Escape); },
        [&] { Click(about->PanOK); },
        [&] { about->SpeedButtonClose->click(); },
    };
    QAction* item = main->PopupMenuMain->findChild<QAction*>("MIAbout");
    for (auto& closeIt : closers) {
        bool wasShown = false;
        // The about window runs modally, so its check and closing are armed as a zero-delay single
        // shot before the trigger and run inside its event loop; without it trigger would never
        // return.
        QTimer::singleShot(0, [&] {
            wasShown = about->isVisible() && about->isModal();
            closeIt();
        });
        item->trigger();  // returns once the modal box has closed
        EXPECT_TRUE(wasShown);
        // After each close the window is hidden, and the next iteration shows that the same window
        // opens again.
        EXPECT_FALSE(about->isVisible());
    }
}

TEST_F(StartWindowTest, AboutWindowContents) {
    TFormAbout* about = windows.AboutWindow();
    EXPECT_EQ(about->size(), QSize(640, 400));
    EXPECT_TRUE(about->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about->LabCaption->text(), "О программе");
    EXPECT_EQ(about->LabCaption->pos(), QPoint(16, 10));
    EXPECT_EQ(about->SpeedButtonClose->toolTip(), "Закрыть");
    EXPECT_EQ(about->LabProgInfo1->text(),
              "Программа «Velmora» разработана на основании Методических рекомендаций к СП 7.13130.2013");
    EXPECT_EQ(about->LabProgInfo2->text(),
              "(Расчётное определение основных параметров противодымной вентиляции зданий, ВНИИПО, 2013).");
    EXPECT_EQ(about->LabelFirm->text(), "Научно-производственное предприятие Halvren");
    EXPECT_TRUE(about->LabContact->text().contains("halvren.example"));
    EXPECT_EQ(about->PanFooter->height(), 90);
    EXPECT_EQ(about->LabVersion->text(), "Версия 1.0");
    EXPECT_EQ(about->PanOK->geometry(), QRect(136, 176, 96, 32));
    EXPECT_EQ(about->PanOK->text(), "OK");
    EXPECT_EQ(about->MemoInfo->geometry(), QRect(400, 32, 208, 224));
    EXPECT_TRUE(about->MemoInfo->isReadOnly());
    EXPECT_EQ(about->MemoInfo->contextMenuPolicy(), Qt::NoContextMenu);
    // The info memo cannot be reached with Tab, has no context menu and is read-only.
    EXPECT_FALSE(about->MemoInfo->focusPolicy() & Qt::TabFocus);
    // The memo holds 12 lines split on newlines; three are spot-checked.
    const QStringList lines = about->MemoInfo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.front(), "Программа предназначена");
    EXPECT_EQ(lines[4], "различного назначения -");
    EXPECT_EQ(lines.back(), "надземных автостоянок.");

    // Dragging by the caption; a release anywhere ends it.
    about->move(50, 50);
    // Press at (5, 5) and move to (15, 25): a delta of (10, 20) takes the window from (50, 50) to
    // (60, 70).
    SendMouse(about->LabCaption, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    SendMouse(about->LabCaption, QEvent::MouseMove, {15, 25}, Qt::LeftButton);
    EXPECT_EQ(about->pos(), QPoint(60, 70));
    // The release is sent to the window itself rather than the caption, and still ends the drag.
    SendMouse(about, QEvent::MouseButtonRelease, {15, 25}, Qt::LeftButton);
    EXPECT_FALSE(about->Dragging());
    // A press on the logo of the white area does not drag.
    SendMouse(about->ImageLogo, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    EXPECT_FALSE(about->Dragging());
}

TEST_F(StartWindowTest, OpeningACalculationHidesTheStartWindowAndClosingItEnds) {
    // Closing every window would otherwise quit the test application, so quitting is turned off
    // here and the old setting restored at the end.
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    // QPointer turns null once its widget is deleted, which is how the test sees that both windows
    // were destroyed.
    QPointer<TFormMain> start = main;
    QPointer<CalcWindowFrame> exhaust;
    main->show();
    bool modal = false;
    bool startShown = true;
    // The calculation window runs modally from the trigger below, so its checks are armed as a
    // zero-delay single shot that runs inside its event loop and closes it.
    QTimer::singleShot(0, [&] {
        // Built by the command that opened it.
        EXPECT_TRUE(windows.CalcWindowBuilt(true));
        EXPECT_FALSE(windows.CalcWindowBuilt(false));
        exhaust = windows.ExhaustWindow();
        modal = exhaust->isVisible() && exhaust->isModal();
        startShown = start->isVisible();
        exhaust->close();  // its title-bar button
    });
    main->ActionSmkOutVent->trigger();
    // Deletions scheduled by the closing are carried out before the pointers are checked.
    test::FlushDeletes();
    EXPECT_TRUE(modal);
    // Hidden, not moved aside: no longer a window of the desktop.
    EXPECT_FALSE(startShown);
    EXPECT_TRUE(exhaust.isNull());  // destroyed on closing
    EXPECT_TRUE(start.isNull());    // the start window closed as well: the program ends
    // The start window is gone, so main is cleared to keep TearDown from hiding its menu.
    main = nullptr;
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
}

}  // namespace
}  // namespace velmora
