/*
 * Builds and runs the calculation window: a splitter with the report side (report and chart tabs,
 * a run warning list, a button strip) and the input side (one scrolling start page and its strip),
 * over a thin footer. The constructor makes the core actions, then calls buildReportPanel,
 * buildInputPanel, buildMenu and buildDesktopCommands in that order, since each later step uses
 * widgets the earlier ones made. User commands run through Guarded, which turns field and input
 * errors into prompts. ShowModal spins a local event loop until the window emits closed or is
 * destroyed, and closeEvent asks about unsaved changes before any close.
 */
#include "ui/frame/CalcWindowFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "ui/frame/Colors.h"
#include "ui/frame/FieldValidation.h"
#include "ui/frame/GuiPrompt.h"
#include "ui/frame/InputErrors.h"
#include "ui/frame/Panels.h"
#include "ui/frame/Pictures.h"
#include "ui/frame/RecentProjects.h"
#include "ui/frame/ReportDisplay.h"
#include "core/platform/ReportFile.h"
#include "core/report/WarningLines.h"
#include "ui/frame/UnitAbout.h"
#include "ui/frame/UnitWPopupTip.h"
#include "ui/frame/WheelGuard.h"

namespace velmora {

namespace {

QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string ToUtf8(const QString& s) { return s.toUtf8().toStdString(); }

// The icon is set only when a picture name is given; a button with no caption shows only the icon.
QPushButton* PushButton(QWidget* parent, const char* name, QRect bounds, const QString& caption,
                        const QString& hint, const QString& picture) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(bounds);
    button->setToolTip(hint);
    if (!picture.isEmpty()) button->setIcon(ShellIcon(picture));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QToolButton* ToolButton(QWidget* parent, const char* name, QRect bounds, const QString& hint,
                        const QString& picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(bounds);
    button->setToolTip(hint);
    button->setIcon(ShellIcon(picture));
    // The icon is 9 px smaller than the button on each axis: 40×33 gives 31×24.
    button->setIconSize(bounds.size() - QSize(9, 9));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A control strip: fixed-place buttons on the left and a 40-wide panel at the right end.
QWidget* ControlStrip(QWidget* parent, const char* name, QWidget** left, QWidget** rightPanel,
                      const char* rightName) {
    // The strip is 49 px high; the left part takes all spare width, and the right panel stays 40
    // px wide.
    QWidget* strip = MakePanel(parent, name, colors::kCalcBackground);
    strip->setFixedHeight(49);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    *left = new QWidget(strip);
    *rightPanel = new QWidget(strip);
    (*rightPanel)->setObjectName(rightName);
    (*rightPanel)->setFixedWidth(40);
    row->addWidget(*left, 1);
    row->addWidget(*rightPanel);
    return strip;
}

// Keeps the report strip's buttons reachable when the report side is narrow (a small
// screen at a large scale): «Сохранить» loses its caption first, then «Открыть новый расчёт»,
// which the menu also offers, makes room for it.
class ReportStripReflow : public QObject {
public:
    // Parented to the strip, so it is deleted with it; the full caption is kept to restore when
    // the strip widens again.
    ReportStripReflow(QWidget* strip, QWidget* menu, QWidget* newCalc, QPushButton* save)
        : QObject(strip), menu_(menu), newCalc_(newCalc), save_(save), caption_(save->text()) {
        strip->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) place(static_cast<QWidget*>(watched)->width());
        // Resizes are only watched, not consumed.
        return QObject::eventFilter(watched, event);
    }

private:
    void place(int width) {
        // kFull is the end of the save button (136 + 112 = 248) plus an 8 px margin; kIcons is 4 +
        // three 40 px buttons + two 4 px gaps = 132. At 200 px the caption goes and save moves to
        // 92; at 100 px the new-calc button hides and save takes its place at 48.
        constexpr int kFull = 248 + 8, kIcons = 4 + 3 * 40 + 2 * 4;
        if (width >= kFull) {
            menu_->move(24, 8);
            newCalc_->setGeometry(80, 8, 40, 33);
            newCalc_->show();
            save_->setGeometry(136, 8, 112, 33);
            save_->setText(caption_);
        } else {
            menu_->move(4, 8);
            save_->setText(QString());
            newCalc_->setVisible(width >= kIcons);
            newCalc_->setGeometry(48, 8, 40, 33);
            save_->setGeometry(width >= kIcons ? 92 : 48, 8, 40, 33);
        }
    }

    QWidget* menu_;
    QWidget* newCalc_;
    QPushButton* save_;
    QString caption_;
};

}  // namespace

CalcWindowFrame::CalcWindowFrame(const Setup& setup, TFormAbout* about, TFormWPopupTip* tip,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window),
      setup_(setup),
      about_(about),
      tip_(tip),
      ownPrompt_(std::make_unique<GuiPrompt>(this)),
      prompt_(ownPrompt_.get()) {
    // The title is replaced once a document is ready, through UpdateWindowTitle.
    setWindowTitle(setup.caption);
    setWindowIcon(ShellIcon("app_icon.png"));
    resize(800, 650);
    InstallWheelGuard();
    setMinimumSize(300, 200);
    setFont(ArialPx(13));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colors::kCalcBackground);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    ActionGoNext = new QAction(QStringLiteral("Расчёт"), this);
    ActionGoNext->setObjectName("ActionGoNext");
    ActionGoNext->setToolTip(QStringLiteral("Расчёт"));
    // The run's result is ignored here; calculate already reports errors.
    connect(ActionGoNext, &QAction::triggered, this, [this] { calculate(); });
    ActionOpenFile = new QAction(QStringLiteral("&Загрузить проект"), this);
    ActionOpenFile->setObjectName("ActionOpenFile");
    connect(ActionOpenFile, &QAction::triggered, this, [this] {
        // Unsaved changes are settled before the file dialog; cancelling stops here.
        if (!MayDiscardChanges()) return;
        bool opened = false;
        Guarded([&] { opened = OpenProject(); });
        // The new path is recorded only when a project was actually opened.
        if (opened) projectFileChanged(ChosenProjectPath());
    });
    ActionSaveFile = new QAction(QStringLiteral("Сохранить проект &как..."), this);
    ActionSaveFile->setObjectName("ActionSaveFile");
    connect(ActionSaveFile, &QAction::triggered, this, &CalcWindowFrame::SaveProjectAsCommand);
    ActionNewCalc = new QAction(QStringLiteral("Открыть &новый расчёт..."), this);
    ActionNewCalc->setObjectName("ActionNewCalc");
    connect(ActionNewCalc, &QAction::triggered, this, &CalcWindowFrame::ActionNewCalcExecute);
    ActionManual = new QAction(QStringLiteral("&Руководство пользователя"), this);
    ActionManual->setObjectName("ActionManual");
    connect(ActionManual, &QAction::triggered, this, &CalcWindowFrame::ActionManualExecute);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Report and input panel share the width; the user moves the border between them.
    SplitterMain = new QSplitter(Qt::Horizontal, this);
    SplitterMain->setObjectName("SplitterMain");
    // Neither side can be dragged to nothing; the minimum widths of 100 and kInputPanelWidth bound
    // the border.
    SplitterMain->setChildrenCollapsible(false);
    SplitterMain->setHandleWidth(5);
    column->addWidget(SplitterMain, 1);
    PanFooter = MakePanel(this, "PanFooter", colors::kMakerRed);
    PanFooter->setFixedHeight(8);
    column->addWidget(PanFooter);

    PanelOut = new QWidget(SplitterMain);
    PanelOut->setObjectName("PanelOut");
    PanelOut->setMinimumWidth(100);
    PanelIn = new QWidget(SplitterMain);
    PanelIn->setObjectName("PanelIn");
    PanelIn->setMinimumWidth(kInputPanelWidth);
    SplitterMain->addWidget(PanelOut);
    SplitterMain->addWidget(PanelIn);
    // Extra width goes to the report; the input panel keeps its width.
    SplitterMain->setStretchFactor(0, 1);
    SplitterMain->setStretchFactor(1, 0);

    // Order matters: the menu and desktop commands use the panels' buttons and views.
    buildReportPanel();
    buildInputPanel(setup.detailedCheckBox);
    buildMenu(setup.menuName);
    buildDesktopCommands();

    askReportFileName = [this](const QString& proposed, const QString& filter) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить отчёт"),
                                            QDir(DialogFolder()).filePath(proposed), filter);
    };
    // Starts the program detached and with no arguments.
    startProgram = [](const QString& program) { QProcess::startDetached(program, {}); };
    openDocument = [](const QString& document) {
        // A relative document path resolves against the current directory.
        QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(document)));
    };

    const std::string executable = ToUtf8(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    FanModulePath = LocateFanModule(executable, kPathDelimiter, kFanProgram, FanModuleFileExists);
    // The fan button is enabled only when the module was located.
    bbFan->setEnabled(!FanModulePath.empty());
}

CalcWindowFrame::~CalcWindowFrame() = default;

void CalcWindowFrame::buildReportPanel() {
    auto* column = new QVBoxLayout(PanelOut);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The display's widget becomes the report tab; buildChartPages wraps it beside the charts.
    view_ = MakeReportDisplay(PanelOut);
    RichMemoOut = view_->widget();
    RichMemoOut->setObjectName("RichMemoOut");
    column->addWidget(buildChartPages(RichMemoOut), 1);
    LabRunWarnings = new QLabel(PanelOut);
    LabRunWarnings->setObjectName("LabRunWarnings");
    LabRunWarnings->setWordWrap(true);
    LabRunWarnings->setTextFormat(Qt::PlainText);
    LabRunWarnings->setContentsMargins(8, 4, 8, 4);
    LabRunWarnings->hide();
    // A long list scrolls within about six lines, so the report keeps most of the height.
    auto* warningsBox = new QScrollArea(PanelOut);
    warningsBox->setObjectName("ScrollRunWarnings");
    warningsBox->setFrameShape(QFrame::NoFrame);
    warningsBox->setWidgetResizable(true);
    warningsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    warningsBox->setWidget(LabRunWarnings);
    // Six lines of the label's font plus 8 px for its 4 px top and bottom margins.
    warningsBox->setMaximumHeight(LabRunWarnings->fontMetrics().lineSpacing() * 6 + 8);
    warningsBox->hide();
    column->addWidget(warningsBox);

    QWidget* left = nullptr;
    // The right end of this strip holds the unfold button, hidden until the input side is folded.
    PanelOutCtrl = ControlStrip(PanelOut, "PanelOutCtrl", &left, &PanShowPanIn, "PanShowPanIn");
    column->addWidget(PanelOutCtrl);
    bbMenu = ToolButton(left, "bbMenu", QRect(24, 8, 40, 33), QString(), "bb_menu.png");
    connect(bbMenu, &QToolButton::clicked, this, &CalcWindowFrame::bbMenuClick);
    bbNewCalc = PushButton(left, "bbNewCalc", QRect(80, 8, 40, 33), QString(),
                           QStringLiteral("Открыть новый расчёт"), "bb_newcalc.png");
    connect(bbNewCalc, &QPushButton::clicked, this, &CalcWindowFrame::ActionNewCalcExecute);
    bbSaveToFile = PushButton(left, "bbSaveToFile", QRect(136, 8, 112, 33), QStringLiteral("Сохранить"),
                              QStringLiteral("Сохранить отчёт в файл"), "bb_save.png");
    connect(bbSaveToFile, &QPushButton::clicked, this, &CalcWindowFrame::bbSaveToFileClick);
    // The reflow object belongs to the left widget and repositions the three buttons on each
    // resize.
    new ReportStripReflow(left, bbMenu, bbNewCalc, bbSaveToFile);
    bbFan = PushButton(left, "bbFan", QRect(328, 12, 105, 25), QStringLiteral("Вентилятор"),
                       QStringLiteral("Подбор вентилятора"), "bb_fan.png");
    connect(bbFan, &QPushButton::clicked, this, &CalcWindowFrame::bbFanClick);
    // The fan button stays hidden whatever its enabled state.
    bbFan->hide();
    bbShowPanIn = ToolButton(PanShowPanIn, "bbShowPanIn", QRect(7, 12, 25, 25),
                             QStringLiteral("Развернуть"), "bb_unfold.png");
    connect(bbShowPanIn, &QToolButton::clicked, this, &CalcWindowFrame::bbShowPanInClick);
    PanShowPanIn->hide();
}

void CalcWindowFrame::buildInputPanel(bool detailedCheckBox) {
    auto* column = new QVBoxLayout(PanelIn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    PageControlSmk = new QTabWidget(PanelIn);
    PageControlSmk->setObjectName("PageControlSmk");
    // The single page never shows a tab.
    PageControlSmk->tabBar()->hide();
    PageControlSmk->setDocumentMode(true);
    tshStart = new QWidget;
    tshStart->setObjectName("tshStart");
    PageControlSmk->addTab(tshStart, QString());
    auto* page = new QVBoxLayout(tshStart);
    page->setContentsMargins(0, 0, 0, 0);
    ScrollBoxStart = new QScrollArea(tshStart);
    ScrollBoxStart->setObjectName("ScrollBoxStart");
    ScrollBoxStart->setFrameShape(QFrame::NoFrame);
    ScrollBoxStart->setWidgetResizable(true);
    ScrollBoxStartContent = new QWidget;
    ScrollBoxStartContent->setObjectName("ScrollBoxStartContent");
    ScrollBoxStart->setWidget(ScrollBoxStartContent);
    // The wheel scrolls the page by the desktop's number of lines of this height.
    ScrollBoxStart->verticalScrollBar()->setSingleStep(kWheelStep);
    page->addWidget(ScrollBoxStart);
    column->addWidget(PageControlSmk, 1);

    QWidget* left = nullptr;
    PanelInCtrl = ControlStrip(PanelIn, "PanelInCtrl", &left, &PanHidePanIn, "PanHidePanIn");
    column->addWidget(PanelInCtrl);
    bbNext = PushButton(left, "bbNext", QRect(152, 8, 112, 33), ActionGoNext->text(),
                        ActionGoNext->toolTip(), "bb_calc.png");
    connect(bbNext, &QPushButton::clicked, ActionGoNext, &QAction::trigger);
    if (detailedCheckBox) {
        cbDetailed = new QCheckBox(QStringLiteral("Подробно"), left);
        cbDetailed->setObjectName("cbDetailed");
        cbDetailed->setToolTip(QStringLiteral("Детальный отчёт"));
        // The detailed box exists only when setup asks for it, and starts checked.
        cbDetailed->setChecked(true);
        cbDetailed->setGeometry(24, 14, 112, 21);
    }
    buildChartsCheckBox(left);
    bbHidePanIn = ToolButton(PanHidePanIn, "bbHidePanIn", QRect(7, 12, 25, 25),
                             QStringLiteral("Свернуть"), "bb_fold.png");
    connect(bbHidePanIn, &QToolButton::clicked, this, &CalcWindowFrame::bbHidePanInClick);
}

void CalcWindowFrame::buildMenu(const QString& menuName) {
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(menuName);
    // item makes a menu entry that fires an existing action; command makes a bare entry the caller
    // connects itself.
    const auto item = [this](const char* name, QAction* action) {
        auto* mi = new QAction(action->text(), PopupMenu);
        mi->setObjectName(name);
        connect(mi, &QAction::triggered, action, &QAction::trigger);
        PopupMenu->addAction(mi);
        return mi;
    };
    const auto command = [this](const char* name, const QString& caption) {
        auto* mi = new QAction(caption, PopupMenu);
        mi->setObjectName(name);
        PopupMenu->addAction(mi);
        return mi;
    };
    MIOpenFile = item("MIOpenFile", ActionOpenFile);
    MISaveFile = item("MISaveFile", ActionSaveFile);
    PopupMenu->addSeparator();
    MINewCalc = item("MINewCalc", ActionNewCalc);
    MISaveToFile = command("MISaveToFile", QStringLiteral("Сохранить отчёт в &файл"));
    connect(MISaveToFile, &QAction::triggered, this, &CalcWindowFrame::bbSaveToFileClick);
    PopupMenu->addSeparator();
    MIManual = item("MIManual", ActionManual);
    MIAbout = command("MIAbout", QStringLiteral("&О программе"));
    connect(MIAbout, &QAction::triggered, this, &CalcWindowFrame::MIAboutClick);
    PopupMenu->addSeparator();
    MIExit = command("MIExit", QStringLiteral("В&ыход"));
    connect(MIExit, &QAction::triggered, this, &QWidget::close);
}

void CalcWindowFrame::ShowModal() {
    // The window deletes itself once closed; the QPointer below notices that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    QPointer<CalcWindowFrame> self(this);
    QEventLoop loop;
    // Either signal ends the loop, so deletion without closed cannot leave it waiting.
    connect(this, &CalcWindowFrame::closed, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    RestoreWindowLayout();
    show();
    // The loop starts only if the window still exists and is visible; otherwise it would wait for
    // a signal that already came.
    if (self && isVisible()) loop.exec(QEventLoop::DialogExec);
}

void CalcWindowFrame::closeEvent(QCloseEvent* event) {
    // Cancelling the save question keeps the window open.
    if (!MayDiscardChanges()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        // The layout is saved only while the window is still shown.
        if (isVisible()) SaveWindowLayout();
        emit closed();
    }
}

// A FieldError is handled inside: a warning, then focus moves to the field. Other input errors
// caught by CatchInputErrors become an error box.
void CalcWindowFrame::Guarded(const std::function<void()>& handler) {
    CatchInputErrors(
        [&] {
            try {
                handler();
            } catch (const FieldError& e) {
                // A typed value the run refused: say which field, and go there.
                prompt_->warning(e.what());
                FocusField(this, e.field());
            }
        },
        [this](const std::string& text) { prompt_->error(text); });
}

void CalcWindowFrame::ReportShow() {
    // The document is built from the body with the setup's title and the system name, then
    // displayed.
    ReportAssemble(*doc_, *body_, setup_.reportTitle, SystemName());
    ShowReportDoc();
}

void CalcWindowFrame::ShowRunWarnings(const std::vector<RunWarning>& warnings) {
    // All of them, the worst first and a storey run in one line; the list scrolls
    // and keeps the report in view.
    QString text;
    for (const std::string& line : WarningLines(warnings)) {
        // One line per warning, each prefixed with a warning sign; no warnings give empty text and
        // hide both label and box.
        if (!text.isEmpty()) text += '\n';
        text += QStringLiteral("\u26A0 ") + QString::fromStdString(line);
    }
    LabRunWarnings->setText(text);
    LabRunWarnings->setVisible(!warnings.empty());
    // The scroll area has no member pointer, so it is found by its object name.
    if (auto* box = findChild<QScrollArea*>(QStringLiteral("ScrollRunWarnings"))) box->setVisible(!warnings.empty());
}

void CalcWindowFrame::ShowReportDoc() {
    // Reading starts from the document's beginning.
    doc_->setPosition(0);
    view_->loadRtf(doc_->bytes());
    RefreshCharts();  // every run ends by showing its report
}

// The menu opens under the button, at its bottom-left corner.
void CalcWindowFrame::bbMenuClick() { PopupMenu->popup(bbMenu->mapToGlobal(QPoint(0, bbMenu->height()))); }

void CalcWindowFrame::bbSaveToFileClick() {
    // A report saved after the inputs changed would not match them: calculate first.
    if (!reportUpToDate()) return;
    const QString chosen =
        askReportFileName(Utf8(ProjectName()), QStringLiteral("Документ Word (*.doc)"));
    if (chosen.isEmpty()) return;
    if (guardedOk([&] { SaveReportTo(ToUtf8(chosen)); })) SetLastUsedFolder(QFileInfo(chosen).absolutePath());
}

void CalcWindowFrame::SaveReportTo(const std::string& chosenName) {
    // ReportFileName may change the chosen name; the checks apply to the name actually written.
    const std::string fileName = ReportFileName(chosenName);
    if (IsProjectFileName(fileName)) throw FileError(fileName, "это имя файла проекта, отчёт под ним не записывается");
    // Also through a link, or under another name of the open project.
    RefuseWriteOverProject(fileName, "отчёта", OpenProjectFiles());
    ReportAssemble(*doc_, *body_, setup_.reportTitle, SystemName());
    // The report is reassembled before writing, so the file matches the current report, and the
    // write is atomic.
    WriteFileAtomic(fileName, doc_->bytes());
}

std::vector<std::string> CalcWindowFrame::OpenProjectFiles() const {
    // With no open project, nothing is protected.
    if (projectPath_.isEmpty()) return {};
    return {ToUtf8(QDir::toNativeSeparators(projectPath_))};
}

// Starts another copy of this executable with no project.
void CalcWindowFrame::ActionNewCalcExecute() { startProgram(QCoreApplication::applicationFilePath()); }

std::string CalcWindowFrame::FanCommand() const {
    return FanCommandLine(FanModulePath, setup_.fanKind, FanFlow(), FanPressure());
}

void CalcWindowFrame::bbFanClick() {
    // Without a located module there is nothing to compose, only a warning.
    if (FanModulePath.empty()) {
        prompt_->warning(kFanModuleMissing);
        return;
    }
    // The line is composed for the fan-selection program; nothing is started.
    LastFanCommand = FanCommand();
}

void CalcWindowFrame::ActionManualExecute() {
#ifdef Q_OS_WIN
    // The Windows build may ship the compiled help beside the program.
    const QString chm = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Velmora.chm"));
    if (QFileInfo::exists(chm)) {
        openDocument(chm);
        return;
    }
#endif
    // Used when no compiled help is found, and on other systems.
    showManual();
}

void CalcWindowFrame::MIAboutClick() {
    // The about box is optional.
    if (about_) about_->ShowModalCentred();
}

void CalcWindowFrame::bbHidePanInClick() {
    PanelIn->hide();
    // The unfold button replaces the hidden input panel.
    PanShowPanIn->show();
}

void CalcWindowFrame::bbShowPanInClick() {
    PanShowPanIn->hide();
    PanelIn->show();
}

bool CalcWindowFrame::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // Dialogs (segments, fire loads) change the inputs too.
        scheduleTitleUpdate();
        // Activating the window closes any open popup tip.
        if (tip_ && tip_->isVisible()) tip_->close();
        if (!activatedOnce_) {
            activatedOnce_ = true;
            // The layout step changes no input the user gave: a window that was
            // unchanged before it is unchanged after it.
            const bool wasSaved = !IsModified();
            const bool wasRun = !InputsChangedSinceRun();
            FirstActivation();
            if (wasSaved) savedSnapshot_ = InputSnapshot();
            if (wasRun) runSnapshot_ = InputSnapshot();
        }
    }
    return QWidget::event(event);
}

}  // namespace velmora
