/*
 * Builds and drives the authoring tool's main window: a Files page listing the project's files, a
 * Code page with the install script and its diagnostics, an Information page with the mod's texts,
 * picture and options, and a placeholder panel shown while no project is open. Project is a
 * reference into Document, which owns the code and information text documents and the undo stack;
 * edits reach the document through its setters, and its FieldsChanged, FilesChanged and
 * SavedChanged signals bring the widgets back in line. The constructor runs CreateControls,
 * CreateMenus and FormCreate in that order, and AttachDialogs must supply the dialogs before any
 * handler that opens one runs. Menu actions live on the window so their shortcuts work on every
 * page, which is why the page handlers check OnPage first.
 */
#include "authoring/forms/CoreTexts.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/Language.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QPushButton>
#include <QWheelEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDirIterator>
#include <QDropEvent>
#include <QGridLayout>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>
#include <limits>

#include "authoring/forms/FormAbout.h"
#include "common/Package.h"
#include "authoring/forms/FormAddCommand.h"
#include "authoring/forms/FormAddFile.h"
#include "authoring/forms/FormCompileProject.h"
#include "authoring/forms/ScriptChecker.h"
#include "authoring/forms/FormError.h"
#include "authoring/forms/FormHelp.h"
#include "authoring/core/FileIndexes.h"
#include "authoring/forms/FormNewProject.h"
#include "common/Encoding.h"

namespace pellix {

namespace {

// Wraps a UTF-8 std::string_view by pointer and length, so a view that is not NUL-terminated still
// converts correctly; the core's code page titles, window caption, file types and texts pass
// through it.
QString Q(std::string_view Text) { return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())); }

// The Index column: row i of the file list shows i here, the number a script's addFile line uses
// to name the project's file at that place.
constexpr int ColumnIndex = 0;

} // namespace

// Adds one entry per supported code page with the page number as item data, then selects
// kDefaultCodePage by that data; if the default were missing from the list, findData would return
// -1 and the combo would show no entry.
void FillCodePageCombo(QComboBox* Combo) {
    for (const CodePageNumber Page : SupportedCodePages())
        Combo->addItem(Q(CodePageTitle(Page)), Page);
    Combo->setCurrentIndex(Combo->findData(kDefaultCodePage));
}

// Translated in the context pellix::TFormMain, so this free function shares the window's
// translations although it has no tr of its own.
QString CodePageHint() {
    return QCoreApplication::translate("pellix::TFormMain",
                                       "The installer shows these texts in the player's Windows code page: choose the one "
                          "your players use.");
}

// The base handler runs first, then DoubleClicked, which the window connects to
// ImageTitleImgDblClick.
void TImage::mouseDoubleClickEvent(QMouseEvent* Event) {
    QLabel::mouseDoubleClickEvent(Event);
    emit DoubleClicked();
}

// Project refers to Document->Project, so Document has to be built first; members are initialised
// in their declared order, not the order written here. The window gets an 11-pixel font and a 673
// by 496 size, and since rect() already has that size when move runs, the window's centre lands on
// the centre of the primary screen's free area.
TFormMain::TFormMain(IUserInterface& Ui)
    : Document(new TProjectDocument(this)), Project(Document->Project), Ui_(Ui) {
    QFont Font;
    Font.setFamilies({QStringLiteral("MS Sans Serif"), QApplication::font().family()});
    Font.setPixelSize(11);
    setFont(Font);
    resize(673, 496);
    if (const QScreen* Screen = QApplication::primaryScreen())
        move(Screen->availableGeometry().center() - rect().center());

    // The filters are written as description|pattern for Ui_'s file dialogs, with tbx as the
    // default suffix; Directory is filled from ProjectFolder just before each use.
    OpenDialog = {tr("Open project"), tr("Pellix Files (*.tbx)|*.tbx"), QStringLiteral("tbx"),
                  {}, false};
    SaveDialog = {tr("Save project"), tr("Pellix Project File (*.tbx)|*.tbx"),
                  QStringLiteral("tbx"), {}, false};

    // In this order: FormCreate shows PanelNone and ApplyPageRule touches the menu actions, so
    // both the controls and the menus must exist first.
    CreateControls();
    CreateMenus();
    FormCreate();
}

void TFormMain::AttachDialogs(TFormNewProject* NewProject, TFormAddFile* AddFile, TFormError* Error,
                              TFormAbout* About, TFormAddCommand* AddCommand, TFormCompileProject* CompileProject) {
    FormNewProject_ = NewProject;
    FormAddFile_ = AddFile;
    FormError_ = Error;
    FormAbout_ = About;
    FormAddCommand_ = AddCommand;
    FormCompileProject_ = CompileProject;
}

// Creates the status bar, the three pages and the no-project panel, and connects their signals to
// the handlers and to Document.
void TFormMain::CreateControls() {
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    // One label stretched over the whole status bar carries the project summary written by
    // SetStatusText.
    StatusPanel = new QLabel(StatusBar);
    StatusBar->addWidget(StatusPanel, 1);
    setStatusBar(StatusBar);

    auto* Client = new QWidget(this);
    auto* ClientLayout = new QVBoxLayout(Client);
    ClientLayout->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(Client);

    // PanelNone is not put in the layout here: FormCreate adds it after the page control, and
    // ShowPages and ShowNoProject show one of the two and hide the other.
    PanelNone = new QLabel(CoreText(kNoProjectCaption), Client);
    PanelNone->setObjectName(QStringLiteral("PanelNone"));
    PanelNone->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelNone->setAlignment(Qt::AlignCenter);

    PageControl = new QTabWidget(Client);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    ClientLayout->addWidget(PageControl);

    PageFiles = new QWidget;
    auto* FilesLayout = new QVBoxLayout(PageFiles);
    FilesLayout->setContentsMargins(0, 0, 0, 0);
    ListFiles = new QTreeWidget(PageFiles);
    ListFiles->setObjectName(QStringLiteral("ListFiles"));
    // Four columns: index, file name, type and size in bytes; the widths set below are starting
    // values, and FitFileColumns replaces the first two.
    ListFiles->setColumnCount(4);
    ListFiles->setHeaderLabels({tr("Index"), tr("Filename"), tr("Type"),
                                tr("Size")});
    ListFiles->setObjectName(QStringLiteral("ListFiles"));
    // The path gives way, shortened in the middle where the folders are, so that Type and Size
    // stay in sight whatever the path's length.
    ListFiles->header()->setStretchLastSection(false);
    ListFiles->header()->setMinimumSectionSize(40);
    ListFiles->setTextElideMode(Qt::ElideMiddle);
    ListFiles->setColumnWidth(0, 50);
    ListFiles->setColumnWidth(1, 443);
    ListFiles->setColumnWidth(2, 80);
    ListFiles->setColumnWidth(3, 80);
    ListFiles->setUniformRowHeights(true);
    ListFiles->setRootIsDecorated(false);
    // Several rows may be selected and none edited in place: row i stands for Project.Files[i],
    // and RemoveSelectedFiles and MoveSelectedFiles turn selected rows straight into file indexes.
    ListFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Headers that cannot be clicked or moved keep the rows in project order and the columns where
    // NewFileRow writes them.
    ListFiles->header()->setSectionsClickable(false);
    ListFiles->header()->setSectionsMovable(false);
    // The viewport's Resize events reach eventFilter, which refits the columns to the new width.
    ListFiles->viewport()->installEventFilter(this);
    FilesLayout->addWidget(ListFiles);
    PageControl->addTab(PageFiles, tr("   Files   "));

    PageCode = new QWidget;
    auto* CodeLayout = new QVBoxLayout(PageCode);
    CodeLayout->setContentsMargins(0, 0, 0, 0);
    RichCode = new QPlainTextEdit(PageCode);
    RichCode->setObjectName(QStringLiteral("RichCode"));
    // QPlainTextEdit accepts a document only with a QPlainTextDocumentLayout, so the layout is
    // given to Document->Code before the editor shares it; from then on the editor and Document
    // work on the same text.
    Document->Code->setDocumentLayout(new QPlainTextDocumentLayout(Document->Code));
    RichCode->setDocument(Document->Code);
    RichCode->setFont(CodeFont());
    RichCode->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichCode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichCode->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // These three comment lines become the default code: FormCreate reads them back from the
    // editor into Project.DefaultCode, and NewProject starts each project from them.
    Document->ResetCode(QStringLiteral("# You should read the help file that comes\n"
                                       "# with this application to fully understand the\n"
                                       "# commands and their parameters."));
    CodeLayout->addWidget(RichCode);
    // The diagnostics list, fixed at 84 pixels high, sits under the editor and is filled by
    // TScriptChecker.
    ListDiagnostics = new QListWidget(PageCode);
    ListDiagnostics->setObjectName(QStringLiteral("ListDiagnostics"));
    ListDiagnostics->setFixedHeight(84);
    ListDiagnostics->setIconSize(QSize(16, 16));
    CodeLayout->addWidget(ListDiagnostics);
    // The callback builds a fresh TLintProject from the project each time the checker calls it, so
    // the checker sees the current file names, in index order, and the current code page; with no
    // active project it gets an empty one.
    CodeChecker = new TScriptChecker(RichCode, ListDiagnostics, [this] {
        TLintProject Known;
        if (!Project.Active) return Known;
        std::vector<std::string> Names;
        for (const TFile& File : Project.Files) Names.push_back(File.FileName);
        Known.FileNames = std::move(Names);
        Known.CodePage = Project.CodePage;
        return Known;
    });
    PageControl->addTab(PageCode, tr("   Code   "));

    PageInfo = new QWidget;
    auto* InfoLayout = new QGridLayout(PageInfo);
    InfoLayout->setContentsMargins(8, 8, 8, 8);
    InfoLayout->setVerticalSpacing(2);
    // The fields keep their first width at the first window size and share any extra width with
    // the empty column beside them; only the information box grows downwards.
    InfoLayout->setColumnStretch(0, 1);
    InfoLayout->setColumnStretch(1, 1);
    // InfoRow is the next free grid row: InfoGap adds an empty row of the given minimum height,
    // InfoRowOf puts a widget in column 0, and both move InfoRow on by one.
    int InfoRow = 0;
    auto InfoGap = [&](int Height) { InfoLayout->setRowMinimumHeight(InfoRow++, Height); };
    auto InfoRowOf = [&](QWidget* Widget) { InfoLayout->addWidget(Widget, InfoRow++, 0); };
    InfoGap(16);
    Label4 = new QLabel(tr("Title image (314 * 71 pixels), doubleclick to change:"), PageInfo);
    InfoRowOf(Label4);
    auto* TitleRow = new QWidget(PageInfo);
    auto* TitleRowLayout = new QHBoxLayout(TitleRow);
    TitleRowLayout->setContentsMargins(0, 0, 0, 0);
    PanelTitleImg = new QFrame(TitleRow);
    PanelTitleImg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelTitleImg->setFixedSize(316, 73);
    TitleRowLayout->addWidget(PanelTitleImg);
    // The keyboard's way to what a double click on the picture does.
    ButtonLoadTitleImg = new QPushButton(tr("Choose p&icture.."), TitleRow);
    ButtonLoadTitleImg->setObjectName(QStringLiteral("ButtonLoadTitleImg"));
    TitleRowLayout->addWidget(ButtonLoadTitleImg, 0, Qt::AlignBottom);
    ButtonRemoveTitleImg = new QPushButton(tr("Re&move"), TitleRow);
    ButtonRemoveTitleImg->setObjectName(QStringLiteral("ButtonRemoveTitleImg"));
    ButtonRemoveTitleImg->setToolTip(tr("The installer shows no title picture"));
    ButtonRemoveTitleImg->setEnabled(false);
    TitleRowLayout->addWidget(ButtonRemoveTitleImg, 0, Qt::AlignBottom);
    TitleRowLayout->addStretch(1);
    InfoLayout->addWidget(TitleRow, InfoRow++, 0, 1, 2);
    ImageTitleImg = new TImage(PanelTitleImg);
    ImageTitleImg->setObjectName(QStringLiteral("ImageTitleImg"));
    // The frame is 316 by 73, the picture's 314 by 71 plus the 1-pixel sunken border on each side,
    // so the image sits at 1,1 inside it.
    ImageTitleImg->setGeometry(1, 1, 314, 71);
    InfoGap(6);
    Label1 = new QLabel(tr("Mod name:"), PageInfo);
    InfoRowOf(Label1);
    EditModName = new QLineEdit(PageInfo);
    EditModName->setObjectName(QStringLiteral("EditModName"));
    EditModName->setMinimumWidth(313);
    InfoRowOf(EditModName);
    InfoGap(10);
    Label2 = new QLabel(tr("Author name:"), PageInfo);
    InfoRowOf(Label2);
    EditAuthorName = new QLineEdit(PageInfo);
    EditAuthorName->setObjectName(QStringLiteral("EditAuthorName"));
    EditAuthorName->setMinimumWidth(313);
    InfoRowOf(EditAuthorName);
    InfoGap(10);
    Label3 = new QLabel(tr("Mod information:"), PageInfo);
    InfoRowOf(Label3);
    MemoModInfo = new QPlainTextEdit(PageInfo);
    MemoModInfo->setObjectName(QStringLiteral("MemoModInfo"));
    Document->Info->setDocumentLayout(new QPlainTextDocumentLayout(Document->Info));
    MemoModInfo->setDocument(Document->Info);
    MemoModInfo->setMinimumSize(313, 60);
    // Its height is what the page has left, not a wish of its own that would make the page scroll.
    MemoModInfo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    MemoModInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Wrapped as the installer's description box wraps it.
    MemoModInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The installer's text has no use for a tab; the key moves on, as in every other field.
    MemoModInfo->setTabChangesFocus(true);
    // The stretch is set on the row MemoModInfo is about to take, before InfoRowOf moves InfoRow
    // on, so this row alone takes the page's extra height.
    InfoLayout->setRowStretch(InfoRow, 1);
    InfoRowOf(MemoModInfo);
    InfoGap(6);
    LabelCodePage = new QLabel(tr("Code page of the texts:"), PageInfo);
    InfoRowOf(LabelCodePage);
    ComboCodePage = new QComboBox(PageInfo);
    ComboCodePage->setObjectName(QStringLiteral("ComboCodePage"));
    FillCodePageCombo(ComboCodePage);
    // Scrolling the page over the list must not pick another code page.
    ComboCodePage->setFocusPolicy(Qt::StrongFocus);
    // StrongFocus keeps the wheel from giving the combo focus; eventFilter then drops wheel events
    // while the combo has none, and once it has focus the wheel changes the page as usual.
    ComboCodePage->installEventFilter(this);
    InfoRowOf(ComboCodePage);
    LabelCodePageHint = new QLabel(CodePageHint(), PageInfo);
    LabelCodePageHint->setWordWrap(true);
    // The hint spans both columns and wraps, so a long translation breaks into lines instead of
    // widening column 0.
    InfoLayout->addWidget(LabelCodePageHint, InfoRow++, 0, 1, 2);
    CheckCompress = new QCheckBox(tr("Com&press the installer"), PageInfo);
    CheckCompress->setObjectName(QStringLiteral("CheckCompress"));
    InfoLayout->addWidget(CheckCompress, InfoRow++, 0, 1, 2);
    InfoGap(6);
    LabelGameVersions = new QLabel(tr("Supported releases of the game (none checked: any release):"), PageInfo);
    LabelGameVersions->setWordWrap(true);
    InfoLayout->addWidget(LabelGameVersions, InfoRow++, 0, 1, 2);
    auto* GameVersionRow = new QHBoxLayout;
    // In GameVersion's order, which ShowCodePage and CheckGameVersionsClick count on.
    const QString GameVersionTexts[4] = {tr("1.0"), tr("1.1"), tr("Steam"), tr("Japanese")};
    const char* const GameVersionObjects[4] = {"CheckGameVersion10", "CheckGameVersion11", "CheckGameVersionSteam",
                                               "CheckGameVersionJapanese"};
    for (int N = 0; N < 4; ++N) {
        CheckGameVersions[N] = new QCheckBox(GameVersionTexts[N], PageInfo);
        CheckGameVersions[N]->setObjectName(QString::fromLatin1(GameVersionObjects[N]));
        GameVersionRow->addWidget(CheckGameVersions[N]);
        // clicked fires only on the author's clicks, not on setChecked, so ShowCodePage can set
        // the boxes from the project without writing them back.
        connect(CheckGameVersions[N], &QCheckBox::clicked, this, &TFormMain::CheckGameVersionsClick);
    }
    GameVersionRow->addStretch(1);
    InfoLayout->addLayout(GameVersionRow, InfoRow++, 0, 1, 2);
    // At the window's smallest the page scrolls rather than cutting the title picture.
    auto* ScrollInfo = new QScrollArea;
    ScrollInfo->setObjectName(QStringLiteral("ScrollInfo"));
    ScrollInfo->setFrameShape(QFrame::NoFrame);
    ScrollInfo->setWidgetResizable(true);
    // widgetResizable lets the page fill the tab and shrink down to its own minimum before the
    // area starts scrolling.
    ScrollInfo->setWidget(PageInfo);
    PageControl->addTab(ScrollInfo, tr("   Information   "));
    PageControl->setCurrentIndex(0);

    // Switching tabs resets the Edit menu and the page shortcuts through PageShown.
    connect(PageControl, &QTabWidget::currentChanged, this, &TFormMain::PageShown);
    // Each selection change enables Remove, Move up and Move down when the newest report selected
    // rows.
    connect(ListFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& Selected, const QItemSelection&) {
                // The list reports deselections before selections; the last report decides.
                ListFilesSelectItem(!Selected.isEmpty());
            });
    // Each edit of the code refreshes the line count in the status bar.
    connect(RichCode, &QPlainTextEdit::textChanged, this, &TFormMain::RichCodeChange);
    connect(EditModName, &QLineEdit::textChanged, this, &TFormMain::EditModNameChange);
    connect(EditAuthorName, &QLineEdit::textChanged, this, &TFormMain::EditAuthorNameChange);
    connect(MemoModInfo, &QPlainTextEdit::textChanged, this, &TFormMain::MemoModInfoChange);
    connect(ImageTitleImg, &TImage::DoubleClicked, this, &TFormMain::ImageTitleImgDblClick);
    connect(ButtonRemoveTitleImg, &QPushButton::clicked, this, &TFormMain::ButtonRemoveTitleImgClick);
    connect(ButtonLoadTitleImg, &QPushButton::clicked, this, &TFormMain::ImageTitleImgDblClick);
    // activated, unlike currentIndexChanged, fires only on the author's choice, so ShowCodePage
    // setting the index from the project does not start a code page change.
    connect(ComboCodePage, &QComboBox::activated, this, &TFormMain::ComboCodePageChange);
    // clicked fires only on the author's click, not when ShowCodePage sets the box from the
    // project.
    connect(CheckCompress, &QCheckBox::clicked, this, &TFormMain::CheckCompressClick);
    // The document's signals redraw the fields, the file list and the caption after the document
    // changes.
    connect(Document, &TProjectDocument::FieldsChanged, this, &TFormMain::ShowFields);
    connect(Document, &TProjectDocument::FilesChanged, this, &TFormMain::FilesChanged);
    connect(Document, &TProjectDocument::SavedChanged, this, &TFormMain::SetCaption);
    // The four editors send their events here first, so RouteUndoKey can take the undo keys, and
    // their context menus are built by ShowEditorMenu instead of by the editors themselves.
    for (QWidget* Editor : {static_cast<QWidget*>(RichCode), static_cast<QWidget*>(MemoModInfo),
                            static_cast<QWidget*>(EditModName), static_cast<QWidget*>(EditAuthorName)}) {
        Editor->installEventFilter(this);
        Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    // A plain text edit reports the menu position in its viewport's coordinates, so the viewport
    // maps it to the screen; a line edit reports it in its own.
    for (QPlainTextEdit* Editor : {RichCode, MemoModInfo})
        connect(Editor, &QWidget::customContextMenuRequested, this, [this, Editor](const QPoint& At) {
            ShowEditorMenu(Editor->viewport(), Editor->createStandardContextMenu(At), At);
        });
    for (QLineEdit* Editor : {EditModName, EditAuthorName})
        connect(Editor, &QWidget::customContextMenuRequested, this, [this, Editor](const QPoint& At) {
            ShowEditorMenu(Editor, Editor->createStandardContextMenu(), At);
        });

    // Files dropped anywhere on the window reach the window, also over the editors, which would
    // otherwise take a dropped file as text.
    setAcceptDrops(true);
    // Drag events land on a plain text edit's viewport, not on the edit itself, so the viewports
    // are watched; eventFilter passes file drags on to the window's own handlers.
    for (QWidget* Target : {static_cast<QWidget*>(RichCode->viewport()), static_cast<QWidget*>(MemoModInfo->viewport()),
                            static_cast<QWidget*>(EditModName), static_cast<QWidget*>(EditAuthorName)})
        Target->installEventFilter(this);
}

// Builds the menu bar; every action is added to the window as well as to its menu.
void TFormMain::CreateMenus() {
    QMenuBar* MainMenu = menuBar();
    // Item creates an entry in Menu, or with no Menu an action owned by the window that several
    // menus can share, then sets its shortcut, adds it to the window and connects it to Handler.
    // Captions are marked with QT_TR_NOOP and translated here by tr, in the window's context.
    auto Item = [this](QMenu* Menu, const char* Caption, void (TFormMain::*Handler)(), QKeySequence Shortcut = {}) {
        auto* Action = Menu ? Menu->addAction(tr(Caption)) : new QAction(tr(Caption), this);
        Action->setShortcut(Shortcut);
        // Shortcuts work on every page, also while their menu is hidden: the window carries them.
        addAction(Action);
        connect(Action, &QAction::triggered, this, Handler);
        return Action;
    };
    QStyle* Style = style();

    // The access letters are marks on the captions, not part of them.
    ItmFile = MainMenu->addMenu(tr("&File"));
    ItmNewProject = Item(ItmFile, QT_TR_NOOP("&New project"), &TFormMain::ItmNewProjectClick, QKeySequence::New);
    ItmNewProject->setIcon(Style->standardIcon(QStyle::SP_FileIcon));
    ItmOpenProject = Item(ItmFile, QT_TR_NOOP("&Open project.."), &TFormMain::ItmOpenProjectClick, QKeySequence::Open);
    ItmOpenProject->setIcon(Style->standardIcon(QStyle::SP_DialogOpenButton));
    ItmFile->addSeparator();
    ItmSaveProject = Item(ItmFile, QT_TR_NOOP("&Save project"), &TFormMain::ItmSaveProjectClick, QKeySequence::Save);
    ItmSaveProject->setIcon(Style->standardIcon(QStyle::SP_DialogSaveButton));
    ItmSaveProjectAs = Item(ItmFile, QT_TR_NOOP("Save project &as.."), &TFormMain::ItmSaveProjectAsClick,
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ItmSaveProjectAs->setIcon(Style->standardIcon(QStyle::SP_DriveFDIcon));
    ItmFile->addSeparator();
    // The recent projects submenu is filled from the settings now, and again by FillRecentMenu
    // whenever the list changes.
    ItmRecentProjects = ItmFile->addMenu(tr("&Recent projects"));
    ItmRecentProjects->setObjectName(QStringLiteral("ItmRecentProjects"));
    FillRecentMenu();
    ItmFile->addSeparator();
    ItmCompileProject = Item(ItmFile, QT_TR_NOOP("&Compile project.."), &TFormMain::ItmCompileProjectClick);
    ItmCompileProject->setIcon(Style->standardIcon(QStyle::SP_MediaPlay));
    ItmFile->addSeparator();
    ItmExit = Item(ItmFile, QT_TR_NOOP("E&xit"), &TFormMain::ItmExitClick, QKeySequence(Qt::CTRL | Qt::Key_Q));

    // One Undo and one Redo for the whole project, the same on every page: each page's "Edit"
    // menu shows them.
    ItmUndo = Item(nullptr, QT_TR_NOOP("&Undo"), &TFormMain::ItmUndoClick, QKeySequence::Undo);
    ItmUndo->setEnabled(false);
    ItmRedo = Item(nullptr, QT_TR_NOOP("&Redo"), &TFormMain::ItmRedoClick, QKeySequence::Redo);
    // Ctrl+Y and Ctrl+Shift+Z on every platform, each only once: the same key twice on one action
    // is ambiguous and then does nothing outside the editors (Windows' Redo is Ctrl+Y already).
    QList<QKeySequence> RedoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& Key : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        if (!RedoKeys.contains(Key)) RedoKeys << Key;
    ItmRedo->setShortcuts(RedoKeys);
    ItmRedo->setEnabled(false);
    // The two entries start disabled and from here follow the stack's canUndo and canRedo.
    const QUndoStack* Stack = Document->UndoStack;
    connect(Stack, &QUndoStack::canUndoChanged, ItmUndo, &QAction::setEnabled);
    connect(Stack, &QUndoStack::canRedoChanged, ItmRedo, &QAction::setEnabled);
    // The entries name what they undo: "Undo remove 2 files".
    connect(Stack, &QUndoStack::undoTextChanged, this, [this](const QString& Step) {
        ItmUndo->setText(Step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(Step));
    });
    connect(Stack, &QUndoStack::redoTextChanged, this, [this](const QString& Step) {
        ItmRedo->setText(Step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(Step));
    });

    // Three Edit menus, one per page, of which PageShown shows only the current page's: Files has
    // the list commands, Code the editor commands, Information only Undo and Redo. A hidden menu's
    // actions still carry their shortcuts, so each handler checks the page itself.
    ItmEdit1 = MainMenu->addMenu(tr("&Edit"));
    ItmEdit1->addAction(ItmUndo);
    ItmEdit1->addAction(ItmRedo);
    ItmEdit1->addSeparator();
    ItmAddFile = Item(ItmEdit1, QT_TR_NOOP("&Add file(s) to list.."), &TFormMain::ItmAddFileClick);
    ItmRemoveFile = Item(ItmEdit1, QT_TR_NOOP("&Remove selected files from list"), &TFormMain::ItmRemoveFileClick,
                         QKeySequence(Qt::Key_Delete));
    ItmRemoveFile->setEnabled(false);
    ItmEdit1->addSeparator();
    ItmRemoveAllFiles = Item(ItmEdit1, QT_TR_NOOP("Remove a&ll files from list"), &TFormMain::ItmRemoveAllFilesClick);
    ItmRemoveAllFiles->setEnabled(false);
    ItmEdit1->addSeparator();
    ItmMoveUp = Item(ItmEdit1, QT_TR_NOOP("Move &up"), &TFormMain::ItmMoveUpClick, QKeySequence(Qt::CTRL | Qt::Key_Up));
    ItmMoveDown = Item(ItmEdit1, QT_TR_NOOP("Move &down"), &TFormMain::ItmMoveDownClick, QKeySequence(Qt::CTRL | Qt::Key_Down));
    ItmMoveUp->setEnabled(false);
    ItmMoveDown->setEnabled(false);
    // Hidden until a page is shown; ApplyPageRule and PageShown decide which Edit menu is visible.
    ItmEdit1->menuAction()->setVisible(false);

    ItmEdit2 = MainMenu->addMenu(tr("&Edit"));
    ItmEdit2->addAction(ItmUndo);
    ItmEdit2->addAction(ItmRedo);
    ItmEdit2->addSeparator();
    ItmCut = Item(ItmEdit2, QT_TR_NOOP("Cu&t"), &TFormMain::ItmCutClick, QKeySequence(Qt::CTRL | Qt::Key_X));
    ItmCopy = Item(ItmEdit2, QT_TR_NOOP("&Copy"), &TFormMain::ItmCopyClick, QKeySequence(Qt::CTRL | Qt::Key_C));
    ItmPaste = Item(ItmEdit2, QT_TR_NOOP("&Paste"), &TFormMain::ItmPasteClick, QKeySequence(Qt::CTRL | Qt::Key_V));
    ItmEdit2->addSeparator();
    ItmFind = Item(ItmEdit2, QT_TR_NOOP("&Find.."), &TFormMain::ItmFindClick, QKeySequence(Qt::CTRL | Qt::Key_F));
    ItmFindNext = Item(ItmEdit2, QT_TR_NOOP("Find &next"), &TFormMain::ItmFindNextClick, QKeySequence(Qt::Key_F3));
    ItmReplace = Item(ItmEdit2, QT_TR_NOOP("R&eplace.."), &TFormMain::ItmReplaceClick, QKeySequence(Qt::CTRL | Qt::Key_H));
    ItmEdit2->addSeparator();
    ItmSelectAll = Item(ItmEdit2, QT_TR_NOOP("Select &all"), &TFormMain::ItmSelectAllClick, QKeySequence(Qt::CTRL | Qt::Key_A));
    ItmEdit2->addSeparator();
    // F2 opens the command builder; its line goes in at the start of the caret's line.
    ItmAddCommand = Item(ItmEdit2, QT_TR_NOOP("Add co&mmand.."), &TFormMain::ItmAddCommandClick, QKeySequence(Qt::Key_F2));
    ItmEdit2->menuAction()->setVisible(false);
    // Each time the Code page's Edit menu opens, ItmEdit2Click sets Cut, Copy, Paste and Select
    // all from the editor's selection and content and from the clipboard.
    connect(ItmEdit2, &QMenu::aboutToShow, this, &TFormMain::ItmEdit2Click);

    ItmEdit3 = MainMenu->addMenu(tr("&Edit"));
    ItmEdit3->addAction(ItmUndo);
    ItmEdit3->addAction(ItmRedo);
    ItmEdit3->menuAction()->setVisible(false);

    ItmView = MainMenu->addMenu(tr("&View"));
    AddLanguageMenu(ItmView, this, Ui_);

    ItmHelp = MainMenu->addMenu(tr("&Help"));
    ItmScriptHelp = Item(ItmHelp, QT_TR_NOOP("&Script language"), &TFormMain::ItmScriptHelpClick, QKeySequence(Qt::Key_F1));
    ItmHelp->addSeparator();
    ItmAbout = Item(ItmHelp, QT_TR_NOOP("&About.."), &TFormMain::ItmAboutClick);
}

// Starts the window with an empty, inactive, saved project and the no-project panel in place of
// the pages.
void TFormMain::FormCreate() {
    Project = TProject{};
    Document->ResetHistory(true);
    // The editor's own three lines, each with its line break, are what a new project starts with.
    Project.DefaultCode = LinesToText(LinesFromText(FromEditorText(RichCode->toPlainText())));
    Project.Active = false;
    Project.Saved = true;
    PageControl->hide();
    PanelNone->show();
    // The panel joins the layout after the page control; both stay in the layout from here on, and
    // ShowPages and ShowNoProject switch which one is visible.
    centralWidget()->layout()->addWidget(PanelNone);
    // With the pages hidden and Project.Active false, ApplyPageRule disables saving and compiling
    // and hides the three Edit menus.
    ApplyPageRule();
    SetCaption();
}

// ---- project operations ----

void TFormMain::SetStatusText(const QString& Text) { StatusPanel->setText(Text); }

// Connected to the document's SavedChanged signal as well as called directly, so the caption
// follows both the project's path and its saved state.
void TFormMain::SetCaption() {
    QString Caption = Q(WindowCaption(Project.Active, Project.ProjectPath));
    // The usual mark of unsaved changes.
    if (Project.Active && !Project.Saved) Caption += QStringLiteral(" *");
    setWindowTitle(Caption);
}

// The saved flag is kept by the document; the window only forwards it.
void TFormMain::SetSaved(bool Saved) { Document->SetSaved(Saved); }

QString TFormMain::ProjectSummaryText() const {
    // The core's ProjectSummary in the author's language: "3 file(s), 12 lines code in D:\mods\bridge.tbx".
    return tr("%1 file(s), %2 lines code in %3")
        .arg(Project.Files.size())
        .arg(CountLines(FromEditorText(RichCode->toPlainText())))
        .arg(Q(Project.ProjectPath));
}

LineList TFormMain::CodeLines() const { return Document->CodeLines(); }

// Puts the picture in the document and on screen and enables Remove at once, by assigning
// Document->TitleImage directly rather than through Document->SetTitleImage as
// ButtonRemoveTitleImgClick does.
void TFormMain::SetTitleImage(const QImage& Image) {
    Document->TitleImage = Image;
    ImageTitleImg->setPixmap(QPixmap::fromImage(Image));
    ButtonRemoveTitleImg->setEnabled(true);
}

// The counterpart of SetTitleImage: empties the picture and disables Remove; NewProject calls it
// before setting Project.TitleImagePath to kNoTitleImage.
void TFormMain::ClearTitleImage() {
    Document->TitleImage = QImage();
    ImageTitleImg->clear();
    ButtonRemoveTitleImg->setEnabled(false);
}

// Remove follows the project's picture path rather than the label's pixmap, so a project that
// names a picture can have it removed even while no image is shown.
void TFormMain::ShowTitleImageState() { ButtonRemoveTitleImg->setEnabled(Project.TitleImagePath != kNoTitleImage); }

// Ignored with no project or no picture; otherwise the document records the path kNoTitleImage, a
// size of 0 and a null image.
void TFormMain::ButtonRemoveTitleImgClick() {
    if (!Project.Active || Project.TitleImagePath == kNoTitleImage) return;
    Document->SetTitleImage(std::string(kNoTitleImage), 0, QImage());
}

void TFormMain::ShowFields() {
    // Only what differs: setting a field moves its caret to the end.
    if (EditModName->text() != QString::fromStdString(Project.ModName))
        EditModName->setText(QString::fromStdString(Project.ModName));
    // Setting a line edit fires textChanged, so EditModNameChange and EditAuthorNameChange hand
    // the document back the value it already holds.
    if (EditAuthorName->text() != QString::fromStdString(Project.AuthorName))
        EditAuthorName->setText(QString::fromStdString(Project.AuthorName));
    // A null image means no picture to show: the label is cleared rather than given an empty
    // pixmap.
    if (Document->TitleImage.isNull())
        ImageTitleImg->clear();
    else
        ImageTitleImg->setPixmap(QPixmap::fromImage(Document->TitleImage));
    // The Remove button, code page combo, Compress box and game version boxes are shown from the
    // project last.
    ShowTitleImageState();
    ShowCodePage();
}

// FillFileList rebuilds the rows, the status bar gets the new file count, and the checker rechecks
// the script against the new list.
void TFormMain::FilesChanged() {
    FillFileList();
    SetStatusText(ProjectSummaryText());
    // The diagnostics name files by their place in the list.
    CodeChecker->Refresh();
}

// Empty without an active project, with no path, or before the first save (kUntitled); otherwise
// the folder holding the project file, which the file dialogs start in.
QString TFormMain::ProjectFolder() const {
    if (!Project.Active || Project.ProjectPath.empty() || Project.ProjectPath == kUntitled) return {};
    return QFileInfo(QString::fromStdString(Project.ProjectPath)).absolutePath();
}

QString TFormMain::ProjectFileStem() const {
    if (!ProjectFolder().isEmpty()) return QFileInfo(QString::fromStdString(Project.ProjectPath)).completeBaseName();
    return QString::fromStdString(FileStemOf(Project.ModName));
}

// Tries, in order, Lucida Console, the system's fixed font, Consolas, Courier New, DejaVu Sans
// Mono, Liberation Mono and then every installed fixed-pitch family, and takes the first that is
// installed and fixed pitch; if none is, the system fixed font stays. The size is 13 pixels
// whichever family wins.
QFont TFormMain::CodeFont() {
    // A family the system lacks would leave the choice to the font matcher, which under Wine picks
    // a proportional serif face.
    QFont Font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QStringList Families = QFontDatabase::families();
    QStringList Wanted{QStringLiteral("Lucida Console"), QFontInfo(Font).family(), QStringLiteral("Consolas"),
                       QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"),
                       QStringLiteral("Liberation Mono")};
    for (const QString& Family : Families)
        if (QFontDatabase::isFixedPitch(Family)) Wanted << Family;
    for (const QString& Family : Wanted)
        if (Families.contains(Family) && QFontDatabase::isFixedPitch(Family)) {
            Font.setFamily(Family);
            break;
        }
    Font.setStyleHint(QFont::TypeWriter);
    Font.setFixedPitch(true);
    Font.setPixelSize(13);
    return Font;
}

// Shows the pages in place of the panel and sets the menus for the current page.
void TFormMain::ShowPages() {
    PanelNone->hide();
    PageControl->show();
    ApplyPageRule();
}

// Shows the panel in place of the pages; ApplyPageRule then hides every Edit menu.
void TFormMain::ShowNoProject() {
    PageControl->hide();
    PanelNone->show();
    ApplyPageRule();
}

// Save, Save as and Compile are enabled first and stay so while the pages are shown, where
// PageShown sets the Edit menu and CurrentPage. With the pages hidden they follow Project.Active:
// while OpenProjectFile reads a file, the old project is still active behind the panel, so they
// stay enabled.
void TFormMain::ApplyPageRule() {
    for (QAction* Entry : {ItmSaveProject, ItmSaveProjectAs, ItmCompileProject}) Entry->setEnabled(true);
    if (!PageControl->isHidden()) {
        PageShown(PageControl->currentIndex());
        return;
    }
    // No page is shown: no "Edit" menu, and the page's shortcuts must find no page to act on.
    CurrentPage = 0;
    for (QAction* Entry : {ItmSaveProject, ItmSaveProjectAs, ItmCompileProject}) Entry->setEnabled(Project.Active);
    ItmEdit1->menuAction()->setVisible(false);
    ItmEdit2->menuAction()->setVisible(false);
    ItmEdit3->menuAction()->setVisible(false);
}

// The guard of every page command: shortcuts live on the window, so Delete or Ctrl+F would
// otherwise act on a page not shown. Ctrl+F on the Files page, for example, finds CurrentPage 0
// and does nothing.
bool TFormMain::OnPage(int Page) const {
    return Project.Active && !PageControl->isHidden() && CurrentPage == Page;
}

void TFormMain::FitFileColumns() {
    // Measured from the texts, not the rows: thousands of rows would take seconds to lay out.
    const QFontMetrics Metrics(ListFiles->font());
    constexpr int kPadding = 16;
    const int Count = static_cast<int>(Project.Files.size());
    // Column 0 fits the largest index, Count - 1, plus padding, and is at least 50 pixels: with
    // 1000 files it is measured for 999, with none for 0.
    ListFiles->setColumnWidth(0, std::max(50, Metrics.horizontalAdvance(QString::number(std::max(Count - 1, 0))) +
                                                  kPadding));
    // While the list is hidden the path column takes at least 443 pixels, or the widest name plus
    // padding.
    int Path = 443;
    for (const TFile& File : Project.Files)
        Path = std::max(Path, Metrics.horizontalAdvance(QString::fromStdString(File.FileName)) + kPadding);
    // A path wider than the room left beside Type and Size is shortened in its middle.
    const int Room = ListFiles->viewport()->width() - ListFiles->columnWidth(0) - ListFiles->columnWidth(2) -
                     ListFiles->columnWidth(3);
    // Shown, the path takes the room the window gives it: wider with the window, and shortened in
    // its middle when the room is less than it needs.
    if (ListFiles->isVisible()) Path = std::max(Room, 120);
    // Room is the viewport width less the other three columns: a 600-pixel viewport beside columns
    // of 50, 80 and 80 leaves 390, which the shown path column takes; it does not go below 120.
    ListFiles->setColumnWidth(1, Path);
}

// Builds one detached row that the caller adds to the list; the type comes from the core's
// FileTypeOf and the size is the byte count, right aligned.
static QTreeWidgetItem* NewFileRow(const TFile& File, const QString& Index) {
    auto* Row = new QTreeWidgetItem;
    Row->setText(ColumnIndex, Index);
    Row->setText(1, QString::fromStdString(File.FileName));
    Row->setText(2, Q(FileTypeOf(File.FileName)));
    Row->setText(3, QString::number(File.FileSize));
    Row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    return Row;
}

// Rewrites the Index column from each row's position, so the numbers match the files' places after
// rows move.
void TFormMain::RenumberFiles() {
    for (int i = 0; i < ListFiles->topLevelItemCount(); ++i)
        ListFiles->topLevelItem(i)->setText(ColumnIndex, QString::number(i));
}

void TFormMain::FillFileList() {
    // One reset of the list instead of a change per row.
    QList<QTreeWidgetItem*> Rows;
    Rows.reserve(static_cast<qsizetype>(Project.Files.size()));
    for (std::size_t i = 0; i < Project.Files.size(); ++i)
        Rows << NewFileRow(Project.Files[i], QString::number(i));
    // The scroll position is kept across the clear, so a change to the list does not jump back to
    // the top; the selection is lost with the old rows, hence ListFilesSelectItem(false).
    const int Scrolled = ListFiles->verticalScrollBar()->value();
    ListFiles->clear();
    ListFiles->addTopLevelItems(Rows);
    ListFiles->verticalScrollBar()->setValue(Scrolled);
    ListFilesSelectItem(false);
    ItmRemoveAllFiles->setEnabled(!Project.Files.empty());
    FitFileColumns();
}

// Empties the files directly in the project, not through a document call like RemoveFiles, and
// marks the project unsaved; NewProject uses it before showing the new-project dialog.
void TFormMain::ClearFileList() {
    Project.Files.clear();
    ListFiles->clear();
    ListFilesSelectItem(false);
    ItmRemoveAllFiles->setEnabled(false);
    SetSaved(false);
    SetStatusText(ProjectSummaryText());
}

// Rows are collected in ascending order, the order RemoveFiles and the document receive them in.
void TFormMain::RemoveSelectedFiles() {
    std::vector<int> Rows;
    for (int i = 0; i < ListFiles->topLevelItemCount(); ++i)
        if (ListFiles->topLevelItem(i)->isSelected()) Rows.push_back(i);
    RemoveFiles(Rows);
}

void TFormMain::RemoveFiles(const std::vector<int>& Rows) {
    if (Rows.empty()) {
        ItmRemoveAllFiles->setEnabled(!Project.Files.empty());
        return;
    }
    const TFileIndexRemap Remap = Document->RemoveFiles(Rows);
    QStringList Gone;
    for (int Line : Remap.GoneLines)
        Gone << tr("line %1: %2")
                    .arg(Line)
                    .arg(QString::fromStdString(LineOfGoneFile(Remap.Lines[static_cast<std::size_t>(Line - 1)])));
    if (!Gone.isEmpty()) {
        // At most 12 lines are listed: with 15 gone lines the message shows 12 and then "and 3
        // more". A \r in the text starts a new line of the message.
        constexpr int kShown = 12;
        const qsizetype More = Gone.size() - kShown;
        if (More > 0) Gone = Gone.mid(0, kShown) << tr("and %1 more").arg(More);
        Ui_.Message(this,
                    tr("These script lines installed a file you removed; they are comments now "
                                   "(Undo brings files and lines back):\r") +
                        Gone.join(QLatin1Char('\r')),
                    MsgIcon::Information);
    }
}

void TFormMain::MoveSelectedFiles(int By) {
    std::vector<int> Rows;
    for (int i = 0; i < ListFiles->topLevelItemCount(); ++i)
        if (ListFiles->topLevelItem(i)->isSelected()) Rows.push_back(i);
    // When the document refuses the move nothing changes here.
    if (!Document->MoveFiles(Rows, By)) return;
    // The moved rows stay selected, so that the key can be pressed again.
    for (int Row : Rows) ListFiles->topLevelItem(Row + By)->setSelected(true);
    // The current item becomes the moved block's leading edge without changing the selection: rows
    // 3 and 4 moved up make row 2 current, moved down row 5.
    ListFiles->setCurrentItem(ListFiles->topLevelItem(By < 0 ? Rows.front() + By : Rows.back() + By),
                              0, QItemSelectionModel::NoUpdate);
}

// Takes the paths chosen in the add-file dialog; FilesToAdd splits them into files to add and
// refusal messages, and the accepted ones are added in one call.
void TFormMain::AddFilesFromDialog() {
    const QStringList Paths = FormAddFile_->Paths();
    if (Paths.isEmpty()) return;
    // A file that cannot be added keeps none of the others out; the refused ones are named after.
    QStringList Refused;
    std::vector<TFile> Added = Document->FilesToAdd(Paths, Refused);
    const std::size_t AddedCount = Added.size();
    Document->AddFiles(std::move(Added));
    // One refusal is shown as a plain error with its own text; several get the error report with a
    // count line, an empty line and one refusal per line. With 5 chosen and 2 refused the report
    // says some files were added, "3 file(s) added, 2 not".
    if (Refused.size() == 1) {
        Ui_.GeneralError(this, Refused.constFirst());
    } else if (!Refused.isEmpty()) {
        QStringList Lines{tr("%1 files were not added:").arg(Refused.size()), QString()};
        // Some went in: the report says so rather than calling the whole an error.
        if (AddedCount > 0)
            FormError_->ShowError(tr("Some files added"),
                                  tr("%1 file(s) added, %2 not").arg(AddedCount).arg(Refused.size()),
                                  Lines + Refused);
        else
            FormError_->ShowError(tr("Error"), tr("Could not add files"), Lines + Refused);
    }
}

void TFormMain::AddDroppedFiles(const QStringList& Paths) {
    // Only on the Files page of an open project; elsewhere a drop of anything but a project file
    // does nothing.
    if (!OnPage(0)) return;
    // A folder stands for the files in it and in its subfolders, in name order.
    QStringList Files;
    for (const QString& Path : Paths) {
        if (!QFileInfo(Path).isDir()) {
            Files << Path;
            continue;
        }
        QStringList Inside;
        // Hidden files count and subfolders are walked; each folder's files are sorted by path,
        // case not counting, and take that folder's place among the dropped paths.
        QDirIterator It(Path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (It.hasNext()) Inside << QDir::toNativeSeparators(It.next());
        Inside.sort(Qt::CaseInsensitive);
        Files << Inside;
    }
    // Empty only when every dropped path was a folder holding no files.
    if (Files.isEmpty()) {
        Ui_.Message(this, tr("The dropped folder holds no files."), MsgIcon::Information);
        return;
    }
    // The files go into the add-file dialog's own list, FormShow then AddChosen, so
    // AddFilesFromDialog takes them the same way as files chosen in the dialog.
    FormAddFile_->FormShow();
    FormAddFile_->AddChosen(Files);
    AddFilesFromDialog();
}

// The old project is cleared before the dialog is shown: AskToSave has already run, and cancelling
// the dialog leaves the window with no project.
void TFormMain::NewProject() {
    ClearFileList();
    Document->ResetCode(ToEditorText(Project.DefaultCode));
    Project.Active = false;
    PageControl->setCurrentIndex(0);
    ShowNoProject();
    SetStatusText(QString());
    ClearTitleImage();
    Project.TitleImagePath = kNoTitleImage;
    Project.TitleImageSize = 0;
    Project.IconPath.clear();
    Document->ForgetDisk();
    Document->ResetHistory(true);

    // Cancelled: the window stays on the no-project panel with the empty project.
    if (Ui_.ShowModal(*FormNewProject_) != QDialog::Accepted) return;

    Project.CodePage = FormNewProject_->CodePage();
    // A new project starts compressed and with no game version checked, which the Information page
    // explains as any release.
    Project.Compress = true;
    Project.GameVersions = GameVersionSet();
    ShowCodePage();
    Project.Active = true;
    ShowPages();

    const QString Name = FormNewProject_->EditModName->text();
    const QString Author = FormNewProject_->EditAuthorName->text();
    const std::string ModInfo = FormNewProject_->ModInfoText().toStdString();
    const QString Info = ToEditorText(ModInfo);
    // Filling the fields is a change only where they held something else; there is nothing
    // before the new project to undo.
    const bool Changed = EditModName->text() != Name || EditAuthorName->text() != Author ||
                         MemoModInfo->toPlainText() != Info;
    Project.ModName = Name.toStdString();
    Project.AuthorName = Author.toStdString();
    Project.TitleImagePath = FormNewProject_->TitleImagePath.toStdString();
    Project.TitleImageSize = FormNewProject_->TitleImageSize;
    ShowTitleImageState();
    // setText fires EditModNameChange and EditAuthorNameChange, which pass the names on to the
    // document; the history reset below follows them.
    EditModName->setText(Name);
    EditAuthorName->setText(Author);
    // Only a differing text is handed to ResetInfo.
    if (MemoModInfo->toPlainText() != Info) Document->ResetInfo(Info);
    Project.ModInfo = ModInfo;

    // kUntitled sends the first Save to Save As and makes ProjectFolder empty.
    Project.ProjectPath = kUntitled;
    Document->ResetHistory(!Changed);
    SetStatusText(CoreText(ProjectText::NewProjectStatus));
}

void TFormMain::OpenProject() {
    // The dialog starts in the open project's folder; of several chosen files only the first is
    // opened.
    OpenDialog.Directory = ProjectFolder();
    const QStringList Chosen = Ui_.OpenFiles(this, OpenDialog);
    if (Chosen.isEmpty()) return;
    OpenProjectFile(Chosen.constFirst());
}

void TFormMain::OpenProjectFile(const QString& Path) {
    // The open project stays until the file has proved to be a project: one that fails leaves the
    // author's work as it was.
    const bool WasShown = !PageControl->isHidden();
    // The panel with its reading message covers the pages while the file is read; processEvents
    // paints it before the read holds up the window.
    ShowNoProject();
    PanelNone->setText(CoreText(ProjectText::ReadingFile));
    QApplication::processEvents();
    // Refuse puts the panel's caption back, brings the pages back if they were shown, drops the
    // path from the recent list, and reports a failure to open as a file error and a bad file as a
    // plain message.
    auto Refuse = [&](const QString& Message, bool FileError) {
        PanelNone->setText(CoreText(kNoProjectCaption));
        if (WasShown) ShowPages();
        ForgetProject(Path);
        if (FileError)
            Ui_.GeneralError(this, Message);
        else
            Ui_.Message(this, Message);
    };

    // Read.State decides: CannotOpen carries a reason, Undecodable and NotValid get the core's
    // texts, and only Loaded goes on.
    const TProjectRead Read = ReadProjectFile(Path);
    switch (Read.State) {
    case TProjectRead::CannotOpen:
        Refuse(tr("Cannot open file \"%1\". %2").arg(Path, Read.Reason), true);
        return;
    case TProjectRead::Undecodable: Refuse(CoreText(ProjectText::Corrupt), false); return;
    case TProjectRead::NotValid: Refuse(CoreText(ProjectText::NotValid), false); return;
    case TProjectRead::Loaded: break;
    }
    PanelNone->setText(CoreText(ProjectText::ReadingData));
    QApplication::processEvents();

    // From here the file is a project, and takes the place of the one open until now.
    ListFiles->clear();
    SetStatusText(QString());
    // Document->Load replaces the project; the messages it returns are shown first, each as an
    // error or a plain message as flagged.
    const TLoadReport Report = Document->Load(Path, Read);
    for (const auto& [Message, FileError] : Report.Messages) {
        if (FileError)
            Ui_.GeneralError(this, Message);
        else
            Ui_.Message(this, Message);
    }
    // The loaded project is shown from the Files page, with focus on the list, and put at the top
    // of the recent projects.
    Project.Active = true;
    PageControl->setCurrentIndex(0);
    ShowPages();
    SetCaption();
    SetStatusText(ProjectSummaryText());
    PanelNone->setText(CoreText(kNoProjectCaption));
    ListFiles->setFocus();
    RememberProject(Path);

    // Files the project names but that were not found are listed last, once the project is open
    // without them.
    if (!Report.Missing.isEmpty()) {
        QStringList Lines{tr("The following files were not added beacuse"),
                          tr("they not exists on your compuer:"), QString()};
        Lines << Report.Missing;
        FormError_->ShowError(tr("Error"), tr("Could not add files"), Lines);
    }
}

// Written means the project was saved; NotHeld means the code page cannot hold some text, named in
// Reason, and the author is sent to the Information page; Failed tells a file that existed and was
// left alone from one never written.
bool TFormMain::WriteProject(const QString& Path) {
    const TWriteResult Written = Document->Write(Path);
    switch (Written.State) {
    case TWriteResult::Written: return true;
    case TWriteResult::NotHeld:
        Ui_.Message(this, tr("The project cannot be saved in %1:\r%2.\r\rChange the text or choose "
                                         "another code page on the Information page.")
                              .arg(Q(CodePageName(Project.CodePage)), Written.Reason));
        return false;
    case TWriteResult::Failed: break;
    }
    if (Written.Existed)
        Ui_.Message(this, tr("The project could not be saved to \"%1\":\r%2\r\rThe file there was "
                                         "left as it was; the project is still unsaved.")
                              .arg(Path, Written.Reason));
    else
        Ui_.Message(this, tr("The project could not be saved to \"%1\":\r%2\r\rNo file was written there; the "
                             "project is still unsaved. Try saving it in another folder or on another disk.")
                              .arg(Path, Written.Reason));
    return false;
}

// Returns whether saving or the caller may go on. The document compares the file with what was
// last read or saved; a change made by another program asks the author to reload, overwrite or
// cancel.
bool TFormMain::CheckProjectFileOnDisk(bool Saving) {
    if (AskingAboutDisk_ || Document->CheckFileOnDisk(Saving) == TProjectDocument::DiskState::AsSeen) return true;
    const QString Path = QString::fromStdString(Project.ProjectPath);
    // The flag keeps a check started while this question is open, as from changeEvent, from asking
    // again; such a call returns true.
    AskingAboutDisk_ = true;
    const MsgAnswer Answer = Ui_.Message(
        this,
        tr("The project file \"%1\" was changed by another program since Pellix read or saved it.\r\r"
                       "Reload it (the changes made here are lost), overwrite it with the project shown here, "
                       "or cancel?")
            .arg(Path),
        MsgIcon::Warning, MsgButtons::ReloadOverwriteCancel);
    AskingAboutDisk_ = false;
    switch (Answer) {
    // Reload reopens the file from disk and abandons the save; Overwrite lets the save go on over
    // the other program's change; any other answer keeps the window's project and abandons the
    // save.
    case MsgAnswer::Reload:
        OpenProjectFile(Path);
        return false;
    case MsgAnswer::Overwrite:
        Document->OverwriteDiskChange();
        return true;
    default:
        Document->LeaveDiskChange();
        return false;
    }
}

// Each time the window becomes active the project file is checked, not for saving.
void TFormMain::changeEvent(QEvent* Event) {
    QMainWindow::changeEvent(Event);
    // Back from another program, which may have written the project file.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) CheckProjectFileOnDisk(false);
}

// An untitled project goes to Save As; otherwise the disk check, the write and then the saved
// mark, in that order, so a refused check or a failed write leaves the project unsaved.
bool TFormMain::SaveProject() {
    if (Project.ProjectPath == kUntitled) return SaveProjectAs();
    if (!CheckProjectFileOnDisk(true)) return false;
    if (!WriteProject(QString::fromStdString(Project.ProjectPath))) return false;
    SetSaved(true);
    SetStatusText(ProjectSummaryText());
    return true;
}

bool TFormMain::SaveProjectAs() {
    SaveDialog.Directory = ProjectFolder();
    // Offers the current file's folder and stem, or the mod name before the first save, with .tbx
    // added.
    SaveDialog.DefaultName = ProjectFileStem() + QStringLiteral(".tbx");
    const QString Path = Ui_.SaveFile(this, SaveDialog);
    if (Path.isEmpty()) return false;
    // The project keeps its old name until the new file is written: the failure's message box
    // hands activation back, and the check then runs on the file the project still names.
    if (!WriteProject(Path)) return false;
    // The new path is taken only after a good write, and the file goes to the top of the recent
    // projects.
    Project.ProjectPath = Path.toStdString();
    SetSaved(true);
    SetStatusText(ProjectSummaryText());
    RememberProject(Path);
    return true;
}

// Yes saves and returns whether the save went through, so a cancelled Save As or a failed write
// stops the caller; No discards the changes; any other answer cancels.
bool TFormMain::AskToSave() {
    // Without a project there is nothing of the author's to keep.
    if (Project.Saved || !Project.Active) return true;
    switch (Ui_.Message(this, CoreText(ProjectText::NotSavedQuestion), MsgIcon::Warning, MsgButtons::SaveDiscardCancel)) {
    case MsgAnswer::Yes: return SaveProject();
    case MsgAnswer::No: return true;
    default: return false;
    }
}

// ---- handlers ----

bool TFormMain::FormCloseQuery() { return AskToSave(); }

// Closing the window asks the same question as opening or starting another project; a refusal
// keeps the window open.
void TFormMain::closeEvent(QCloseEvent* Event) {
    if (FormCloseQuery())
        Event->accept();
    else
        Event->ignore();
}

void TFormMain::ItmNewProjectClick() {
    if (AskToSave()) NewProject();
}

void TFormMain::ItmOpenProjectClick() {
    if (AskToSave()) OpenProject();
}

void TFormMain::ItmSaveProjectClick() {
    if (Project.Active)
        SaveProject();
    else
        Ui_.Message(this, CoreText(ProjectText::NoProjectActive));
}

void TFormMain::ItmSaveProjectAsClick() {
    if (Project.Active)
        SaveProjectAs();
    else
        Ui_.Message(this, CoreText(ProjectText::NoProjectActive));
}

void TFormMain::ItmCompileProjectClick() {
    // CompileRefusal takes the project and whether the script and the information are empty; any
    // refusal other than missing information is shown as it stands.
    if (const auto Refusal = CompileRefusal(Project, RichCode->toPlainText().isEmpty(),
                                            MemoModInfo->toPlainText().isEmpty())) {
        if (*Refusal != ProjectText::NoModInfo) {
            Ui_.Message(this, CoreText(*Refusal));
            return;
        }
        // The one refusal whose field is on a page of its own: say where, and take the author there.
        if (Ui_.Message(this,
                        CoreText(*Refusal) + tr("\r\rThe installer shows the mod information to the player: write it "
                                         "in \"Mod information\" on the Information page. Go there now?"),
                        MsgIcon::Error, MsgButtons::YesNo) == MsgAnswer::Yes) {
            // Tab 2 is the Information page, after Files and Code.
            PageControl->setCurrentIndex(2);
            MemoModInfo->setFocus();
        }
        return;
    }
    // With no refusal the compile dialog takes over.
    Ui_.ShowModal(*FormCompileProject_);
}

void TFormMain::ItmExitClick() { close(); }

void TFormMain::ItmAddFileClick() {
    if (!Project.Active) return;
    // The add-file dialog starts in the project's folder, and files are added only when it is
    // accepted.
    FormAddFile_->OpenDialog.Directory = ProjectFolder();
    if (Ui_.ShowModal(*FormAddFile_) == QDialog::Accepted) AddFilesFromDialog();
}

void TFormMain::ItmRemoveFileClick() {
    if (OnPage(0)) RemoveSelectedFiles();
}

void TFormMain::ItmRemoveAllFilesClick() {
    if (!Project.Active) return;
    if (Ui_.Message(this, CoreText(ProjectText::RemoveAllQuestion), MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // After confirmation every row from 0 to the last goes through RemoveFiles, so the script
    // lines for the removed files are reported as for a selection.
    std::vector<int> Rows(Project.Files.size());
    for (std::size_t i = 0; i < Rows.size(); ++i) Rows[i] = static_cast<int>(i);
    RemoveFiles(Rows);
}

// Runs as the Code page's Edit menu opens: Cut and Copy need a selection, Select all a non-empty
// script, Paste some text on the clipboard.
void TFormMain::ItmEdit2Click() {
    const bool HasSelection = RichCode->textCursor().hasSelection();
    ItmCut->setEnabled(HasSelection);
    ItmCopy->setEnabled(HasSelection);
    ItmSelectAll->setEnabled(!RichCode->document()->isEmpty());
    const QMimeData* Clip = QApplication::clipboard()->mimeData();
    ItmPaste->setEnabled(Clip && Clip->hasText() && !Clip->text().isEmpty());
}

// Undo and Redo go to the document's one stack for every page; without a project they do nothing.
void TFormMain::ItmUndoClick() {
    if (Project.Active) Document->UndoStack->undo();
}

void TFormMain::ItmRedoClick() {
    if (Project.Active) Document->UndoStack->redo();
}

void TFormMain::ItmMoveUpClick() {
    if (OnPage(0)) MoveSelectedFiles(-1);
}

void TFormMain::ItmMoveDownClick() {
    if (OnPage(0)) MoveSelectedFiles(1);
}

// Used for the four editors: an Undo key is recognised by the platform's Undo binding, a Redo key
// by any of ItmRedo's shortcuts, Ctrl+Y and Ctrl+Shift+Z included.
bool TFormMain::RouteUndoKey(QEvent* Event) {
    if (Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress) return false;
    const auto* Key = static_cast<QKeyEvent*>(Event);
    const bool Undo = Key->matches(QKeySequence::Undo);
    const bool Redo = ItmRedo->shortcuts().contains(Key->keyCombination());
    if (!Undo && !Redo) return false;
    // The editor claims the key first, so that it comes as a key press, which is taken here
    // before the editor's own undo sees it.
    if (Event->type() == QEvent::ShortcutOverride) {
        Event->accept();
        return true;
    }
    // Taking the key press here keeps it from the editor, so the editor's own undo does not run on
    // these keys and undo goes through the project's stack.
    if (Undo)
        ItmUndoClick();
    else
        ItmRedoClick();
    return true;
}

void TFormMain::ShowEditorMenu(QWidget* Editor, QMenu* Menu, const QPoint& At) {
    // The editor's own entries would undo its text alone, behind the project's back.
    // The line edit's entries carry no name here, only their caption (with the shortcut after a tab).
    auto Is = [](const QAction* Entry, const char* Name, const QString& Caption) {
        return Entry->objectName() == QLatin1String(Name) || Entry->text().section(QLatin1Char('\t'), 0, 0) == Caption;
    };
    // Menu->actions() returns a copy taken before the loop, so entries can be inserted and removed
    // inside it; an entry that is already ItmUndo or ItmRedo is left in place.
    for (QAction* Entry : Menu->actions()) {
        if (Entry == ItmUndo || Entry == ItmRedo) continue;
        if (Is(Entry, "edit-undo", QLineEdit::tr("&Undo")))
            Menu->insertAction(Entry, ItmUndo);
        else if (Is(Entry, "edit-redo", QLineEdit::tr("&Redo")))
            Menu->insertAction(Entry, ItmRedo);
        else
            continue;
        // The editor's entry goes once the project's action stands in its place.
        Menu->removeAction(Entry);
    }
    Menu->exec(Editor->mapToGlobal(At));
    // The menu from createStandardContextMenu belongs to the caller, so it is deleted once exec
    // returns.
    delete Menu;
}

void TFormMain::ItmScriptHelpClick() {
    // One help window, created on first use with the main window as parent, then shown, raised and
    // activated each time without blocking the editor.
    if (!FormHelp_) FormHelp_ = new TFormHelp(this);
    FormHelp_->show();
    FormHelp_->raise();
    FormHelp_->activateWindow();
}

void TFormMain::ItmCutClick() {
    if (OnPage(1)) RichCode->cut();
}

void TFormMain::ItmCopyClick() {
    if (OnPage(1)) RichCode->copy();
}

void TFormMain::ItmPasteClick() {
    if (OnPage(1)) RichCode->paste();
}

void TFormMain::ItmFindClick() {
    if (!OnPage(1)) return;
    QString Text = FindText_;
    bool MatchCase = FindMatchCase_;
    // The dialog starts with the last search and case choice; a cancel or an empty text keeps
    // both, and an accepted search runs at once from the caret.
    if (!Ui_.AskFind(this, Text, MatchCase) || Text.isEmpty()) return;
    FindText_ = Text;
    FindMatchCase_ = MatchCase;
    ItmFindNextClick();
}

void TFormMain::ItmFindNextClick() {
    if (!OnPage(1)) return;
    // Without a search text yet it asks for one. The search runs forward from the caret; on a miss
    // it tries once more from the top, and on a second miss puts the caret back and says so.
    if (FindText_.isEmpty()) {
        ItmFindClick();
        return;
    }
    // The flags carry the case choice only, so matching ignores case unless the author chose
    // otherwise.
    const QTextDocument::FindFlags Flags(FindMatchCase_ ? QTextDocument::FindCaseSensitively : 0);
    if (RichCode->find(FindText_, Flags)) return;
    // Search on from the top once the end is reached.
    const QTextCursor Before = RichCode->textCursor();
    RichCode->moveCursor(QTextCursor::Start);
    if (RichCode->find(FindText_, Flags)) return;
    RichCode->setTextCursor(Before);
    Ui_.Message(this, tr("Cannot find \"%1\".").arg(FindText_), MsgIcon::Information);
}

void TFormMain::ItmReplaceClick() {
    if (!OnPage(1)) return;
    QString Find = FindText_;
    QString With;
    bool MatchCase = FindMatchCase_;
    if (!Ui_.AskReplace(this, Find, With, MatchCase) || Find.isEmpty()) return;
    FindText_ = Find;
    FindMatchCase_ = MatchCase;
    const QTextDocument::FindFlags Flags(MatchCase ? QTextDocument::FindCaseSensitively : 0);
    int Count = 0;
    // Every occurrence in the whole script is replaced inside one edit block, named replace for
    // the undo entry, and the count is reported.
    Document->NameNextCodeStep(tr("replace"));
    QTextCursor Edit(RichCode->document());
    Edit.beginEditBlock();
    QTextCursor Hit = RichCode->document()->find(Find, 0, Flags);
    while (!Hit.isNull()) {
        Hit.insertText(With);
        ++Count;
        // The next search starts after the inserted text, so a replacement that contains the
        // searched text is not found again: replacing a with aa in the text a leaves the cursor at
        // 2 and ends with a count of 1.
        Hit = RichCode->document()->find(Find, Hit.position(), Flags);
    }
    Edit.endEditBlock();
    // The name is cleared so that later edits of the script are not called replace.
    Document->NameNextCodeStep(QString());
    Ui_.Message(this, tr("%1 occurrence(s) replaced.").arg(Count), MsgIcon::Information);
}

void TFormMain::ItmSelectAllClick() {
    if (!OnPage(1)) return;
    RichCode->setFocus();
    RichCode->selectAll();
}

void TFormMain::ItmAddCommandClick() {
    if (!OnPage(1)) return;
    QStringList Names;
    for (const TFile& File : Project.Files) Names << QString::fromStdString(File.FileName);
    // The command builder gets the current file names in index order; its line is inserted at the
    // start of the caret's line, before that line's text, as a named undo step.
    FormAddCommand_->SetProjectFiles(Names);
    if (Ui_.ShowModal(*FormAddCommand_) != QDialog::Accepted) return;
    QTextCursor At = RichCode->textCursor();
    At.movePosition(QTextCursor::StartOfBlock);
    Document->NameNextCodeStep(tr("add command"));
    At.insertText(FormAddCommand_->CommandLine + QLatin1Char('\n'));
    Document->NameNextCodeStep(QString());
}

void TFormMain::ItmAboutClick() { Ui_.ShowModal(*FormAbout_); }

void TFormMain::PageShown(int Index) {
    // A page hidden with its page control shows nothing, so it does not count as shown.
    if (PageControl->isHidden()) return;
    // Only indexes 0, 1 and 2 exist; each sets CurrentPage and shows its own Edit menu.
    if (Index == 0) PageFilesShow();
    else if (Index == 1) PageCodeShow();
    else if (Index == 2) PageInfoShow();
}

void TFormMain::PageFilesShow() {
    CurrentPage = 0;
    ItmEdit1->menuAction()->setVisible(true);
    ItmEdit2->menuAction()->setVisible(false);
    ItmEdit3->menuAction()->setVisible(false);
    // Delete belongs to Remove on this page.
    ItmRemoveFile->setShortcut(QKeySequence(Qt::Key_Delete));
    // Ctrl+A is the file list's own.
    ItmSelectAll->setShortcut(QKeySequence());
}

void TFormMain::PageCodeShow() {
    CurrentPage = 1;
    // The file list may have changed on the Files page.
    CodeChecker->Refresh();
    ItmEdit1->menuAction()->setVisible(false);
    ItmEdit2->menuAction()->setVisible(true);
    ItmEdit3->menuAction()->setVisible(false);
    // No shortcut at all, so that Delete reaches the editor.
    ItmRemoveFile->setShortcut(QKeySequence());
    // Ctrl+A goes back to Select all for the script.
    ItmSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
}

// The Information page has no commands of its own: only its Edit menu, with Undo and Redo, is
// shown.
void TFormMain::PageInfoShow() {
    CurrentPage = 2;
    ItmEdit1->menuAction()->setVisible(false);
    ItmEdit2->menuAction()->setVisible(false);
    ItmEdit3->menuAction()->setVisible(true);
}

// Remove, Move up and Move down need at least one selected row; Remove all is set elsewhere from
// the file count.
void TFormMain::ListFilesSelectItem(bool Selected) {
    ItmRemoveFile->setEnabled(Selected);
    ItmMoveUp->setEnabled(Selected);
    ItmMoveDown->setEnabled(Selected);
}

void TFormMain::RichCodeChange() {
    // Saved or not is the history's to say; a change of the code shows in the summary.
    if (Project.Active) SetStatusText(ProjectSummaryText());
}

// Every keystroke in the name or author field becomes a change of the document's field.
void TFormMain::EditModNameChange() { Document->SetModName(EditModName->text().toStdString()); }

void TFormMain::EditAuthorNameChange() { Document->SetAuthorName(EditAuthorName->text().toStdString()); }

void TFormMain::MemoModInfoChange() {
    // The document keeps ModInfo with its text; nothing else follows from a change here.
}

void TFormMain::ImageTitleImgDblClick() {
    // The picture chooser is the new-project dialog's, started in the project's folder.
    FormNewProject_->OpenDialog.Directory = ProjectFolder();
    // A picture accepted there is a step of the project's history.
    FormNewProject_->LoadTitleImage(true);
}

void TFormMain::ShowCodePage() {
    // setCurrentIndex and setChecked emit neither activated nor clicked, so nothing here goes back
    // to the document; a page the combo lacks gives index -1 and an empty combo.
    ComboCodePage->setCurrentIndex(ComboCodePage->findData(Project.CodePage));
    CheckCompress->setChecked(Project.Compress);
    // The boxes follow GameVersion's order: 1.0, 1.1, Steam, Japanese.
    for (int N = 0; N < 4; ++N)
        CheckGameVersions[N]->setChecked(Project.GameVersions.Has(static_cast<GameVersion>(N)));
}

void TFormMain::CheckGameVersionsClick() {
    // The set is rebuilt from all four boxes on each click, so the document gets the whole choice,
    // not just the box clicked.
    GameVersionSet Versions;
    for (int N = 0; N < 4; ++N)
        if (CheckGameVersions[N]->isChecked())
            Versions.Add(static_cast<GameVersion>(N));
    Document->SetGameVersions(Versions);
}

void TFormMain::SetCompress(bool Compress) {
    // Sets the box and the document together, so a caller other than the box keeps both in step.
    CheckCompress->setChecked(Compress);
    Document->SetCompress(Compress);
}

void TFormMain::CheckCompressClick() { SetCompress(CheckCompress->isChecked()); }

void TFormMain::ComboCodePageChange() {
    // The combo's item data is the page number; choosing the page already set does nothing.
    const CodePageNumber Chosen = ComboCodePage->currentData().toInt();
    if (Chosen == Project.CodePage) return;
    // The file paths stay as they are: they name files found on this system.
    QPlainTextEdit* const Editors[] = {MemoModInfo, RichCode};
    QLineEdit* const Lines[] = {EditModName, EditAuthorName};
    // The texts are gathered as name, author, information, script; the recoded ones go to the
    // document in that same order.
    QStringList Texts;
    for (QLineEdit* Line : Lines) Texts << Line->text();
    for (QPlainTextEdit* Editor : Editors) Texts << Editor->toPlainText();
    auto Fits = [&](CodePageNumber Page) {
        for (const QString& Text : Texts)
            if (!Utf8ToCodePage(Text.toStdString(), Page)) return false;
        return true;
    };
    // Text the new code page can hold as it stands is kept, as the author typed it. Otherwise the
    // project's bytes are read in the new code page: that mends a project written on a system of
    // another code page, whose text shows garbled.
    if (!Fits(Chosen)) {
        // Neither page can hold the texts: the combo goes back to the project's page and nothing
        // changes.
        if (!Fits(Project.CodePage)) {
            ShowCodePage();
            Ui_.Message(this, tr("The project's texts hold characters that neither %1 nor %2 can hold.")
                                  .arg(Q(CodePageName(Project.CodePage)), Q(CodePageName(Chosen))));
            return;
        }
        // Every text changes at once: the author decides, not a slip of the mouse.
        if (Ui_.Message(this,
                        tr("%2 cannot hold the project's texts as they stand. Read their bytes "
                                       "as %2 instead?\r\rThis changes the name, author, information and "
                                       "script at once; it mends a project written on a system of another code "
                                       "page. Undo by choosing %1 again.")
                            .arg(Q(CodePageName(Project.CodePage)), Q(CodePageName(Chosen))),
                        MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes) {
            ShowCodePage();
            return;
        }
        std::vector<QString> Recoded;
        // Each text becomes its bytes in the old code page, which the check above proved possible,
        // and those bytes are read as the chosen page.
        for (const QString& Text : Texts)
            Recoded.push_back(Q(CodePageToUtf8(*Utf8ToCodePage(Text.toStdString(), Project.CodePage), Chosen)));
        Document->SetCodePage(Chosen, Recoded);
        return;
    }
    // The texts fit the new page as they are: only the page changes.
    Document->SetCodePage(Chosen);
}

QStringList TFormMain::RecentProjects() const {
    // The recent list is kept in the settings under organisation and application Pellix, key
    // RecentProjects; an absent key reads as an empty list.
    return QSettings(QStringLiteral("Pellix"), QStringLiteral("Pellix")).value(QStringLiteral("RecentProjects")).toStringList();
}

void TFormMain::RememberProject(const QString& Path) {
    // Moves the path to the front, dropping any earlier copy, and keeps at most 8, so a ninth
    // project pushes out the oldest.
    QStringList Recent = RecentProjects();
    Recent.removeAll(Path);
    Recent.prepend(Path);
    while (Recent.size() > 8) Recent.removeLast();
    QSettings(QStringLiteral("Pellix"), QStringLiteral("Pellix")).setValue(QStringLiteral("RecentProjects"), Recent);
    FillRecentMenu();
}

void TFormMain::ForgetProject(const QString& Path) {
    // Forgets a path that failed to open; when the path is not in the list the settings are not
    // written.
    QStringList Recent = RecentProjects();
    if (!Recent.removeAll(Path)) return;
    QSettings(QStringLiteral("Pellix"), QStringLiteral("Pellix")).setValue(QStringLiteral("RecentProjects"), Recent);
    FillRecentMenu();
}

void TFormMain::FillRecentMenu() {
    // Rebuilds the submenu: entry i has access number i+1, so &1 is the newest, and each opens its
    // own path after AskToSave; an empty list leaves the submenu disabled.
    ItmRecentProjects->clear();
    const QStringList Recent = RecentProjects();
    ItmRecentProjects->setEnabled(!Recent.isEmpty());
    for (int i = 0; i < Recent.size(); ++i) {
        const QString Path = Recent[i];
        QAction* Entry = ItmRecentProjects->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(Path));
        connect(Entry, &QAction::triggered, this, [this, Path] {
            if (AskToSave()) OpenProjectFile(Path);
        });
    }
}

namespace {

// The local files a drag carries; empty when it carries anything else.
QStringList DroppedFiles(const QMimeData* Data) {
    QStringList Out;
    if (!Data || !Data->hasUrls()) return Out;
    for (const QUrl& Url : Data->urls()) {
        // One non-local URL makes the whole drag count as no files.
        if (!Url.isLocalFile()) return {};
        Out << Url.toLocalFile();
    }
    return Out;
}

bool IsProjectFile(const QStringList& Files) {
    // A project file is exactly one dropped file ending in .tbx, case not counting; two .tbx files
    // together are taken as files to add.
    return Files.size() == 1 && Files.constFirst().endsWith(QStringLiteral(".tbx"), Qt::CaseInsensitive);
}

} // namespace

void TFormMain::dragEnterEvent(QDragEnterEvent* Event) {
    const QStringList Files = DroppedFiles(Event->mimeData());
    // A project file is accepted anywhere; other files only while the Files page of an open
    // project is shown.
    if (!Files.isEmpty() && (IsProjectFile(Files) || OnPage(0))) Event->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* Event) {
    const QStringList Files = DroppedFiles(Event->mimeData());
    if (Files.isEmpty()) return;
    Event->acceptProposedAction();
    // A project file replaces the project after AskToSave; anything else goes to AddDroppedFiles,
    // which adds only on the Files page.
    if (IsProjectFile(Files)) {
        if (AskToSave()) OpenProjectFile(Files.constFirst());
    } else {
        AddDroppedFiles(Files);
    }
}

bool TFormMain::eventFilter(QObject* Watched, QEvent* Event) {
    // The order matters: the four editors' undo keys are taken first, then the combo's wheel, then
    // the list's resize, then file drags on any watched widget.
    if ((Watched == RichCode || Watched == MemoModInfo || Watched == EditModName || Watched == EditAuthorName) &&
        RouteUndoKey(Event))
        return true;
    if (Watched == ComboCodePage && Event->type() == QEvent::Wheel && !ComboCodePage->hasFocus()) {
        // The page scrolls on; the list is left as it is.
        Event->ignore();
        return true;
    }
    // The Resize event is still passed on below, so the viewport handles it too.
    if (Watched == ListFiles->viewport() && Event->type() == QEvent::Resize) FitFileColumns();
    // File drags on the editors are handled as on the window, so a dropped file is not inserted as
    // text; enter and move are accepted here whatever the page, and dropEvent then decides. Drags
    // of other data go on to the editor.
    if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove || Event->type() == QEvent::Drop) {
        const auto* Drag = static_cast<QDropEvent*>(Event);
        if (!DroppedFiles(Drag->mimeData()).isEmpty()) {
            if (Event->type() == QEvent::Drop)
                dropEvent(static_cast<QDropEvent*>(Event));
            else
                static_cast<QDropEvent*>(Event)->acceptProposedAction();
            return true;
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

} // namespace pellix
