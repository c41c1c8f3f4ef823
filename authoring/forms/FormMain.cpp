#include "authoring/forms/FormMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHeaderView>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <limits>

#include "authoring/forms/FormAbout.h"
#include "common/Package.h"
#include "authoring/forms/FormAddCommand.h"
#include "authoring/forms/FormAddFile.h"
#include "authoring/forms/FormCompileProject.h"
#include "authoring/forms/ScriptChecker.h"
#include "authoring/forms/FormError.h"
#include "authoring/forms/FormNewProject.h"

namespace pellix {

namespace {

QString Q(std::string_view Text) { return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())); }

constexpr int ColumnIndex = 0;

} // namespace

QString ToEditorText(const std::string& Text) {
    QString Out = QString::fromStdString(Text);
    Out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Out.replace('\r', '\n');
    return Out;
}

std::string FromEditorText(const QString& Text) {
    QString Out = Text;
    Out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return Out.toStdString();
}

void TImage::mouseDoubleClickEvent(QMouseEvent* Event) {
    QLabel::mouseDoubleClickEvent(Event);
    emit DoubleClicked();
}

TFormMain::TFormMain(IUserInterface& Ui) : Ui_(Ui) {
    QFont Font;
    Font.setFamilies({QStringLiteral("MS Sans Serif"), QApplication::font().family()});
    Font.setPixelSize(11);
    setFont(Font);
    resize(673, 496);
    if (const QScreen* Screen = QApplication::primaryScreen())
        move(Screen->availableGeometry().center() - rect().center());

    OpenDialog = {QStringLiteral("Open project"), QStringLiteral("Pellix Files (*.tbx)|*.tbx"), QStringLiteral("tbx"),
                  {}, false};
    SaveDialog = {QStringLiteral("Save project"), QStringLiteral("Pellix Project File (*.tbx)|*.tbx"),
                  QStringLiteral("tbx"), {}, false};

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

void TFormMain::CreateControls() {
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar);
    StatusBar->addWidget(StatusPanel, 1);
    setStatusBar(StatusBar);

    auto* Client = new QWidget(this);
    auto* ClientLayout = new QVBoxLayout(Client);
    ClientLayout->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(Client);

    PanelNone = new QLabel(Q(kNoProjectCaption), Client);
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
    ListFiles->setColumnCount(4);
    ListFiles->setHeaderLabels({QStringLiteral("Index"), QStringLiteral("Filename"), QStringLiteral("Type"),
                                QStringLiteral("Size")});
    ListFiles->setColumnWidth(1, 443);
    ListFiles->setColumnWidth(2, 80);
    ListFiles->setColumnWidth(3, 80);
    ListFiles->setRootIsDecorated(false);
    ListFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListFiles->header()->setSectionsClickable(false);
    ListFiles->header()->setSectionsMovable(false);
    FilesLayout->addWidget(ListFiles);
    PageControl->addTab(PageFiles, QStringLiteral("   Files   "));

    PageCode = new QWidget;
    auto* CodeLayout = new QVBoxLayout(PageCode);
    CodeLayout->setContentsMargins(0, 0, 0, 0);
    RichCode = new QPlainTextEdit(PageCode);
    RichCode->setObjectName(QStringLiteral("RichCode"));
    QFont CodeFont;
    CodeFont.setFamilies({QStringLiteral("Lucida Console"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    CodeFont.setStyleHint(QFont::Monospace);
    CodeFont.setFixedPitch(true);
    CodeFont.setPixelSize(13);
    RichCode->setFont(CodeFont);
    RichCode->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichCode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichCode->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichCode->setPlainText(QStringLiteral("# You should read the help file that comes\n"
                                          "# with this application to fully understand the\n"
                                          "# commands and their parameters."));
    CodeLayout->addWidget(RichCode);
    ListDiagnostics = new QListWidget(PageCode);
    ListDiagnostics->setObjectName(QStringLiteral("ListDiagnostics"));
    ListDiagnostics->setFixedHeight(84);
    ListDiagnostics->setIconSize(QSize(16, 16));
    CodeLayout->addWidget(ListDiagnostics);
    CodeChecker = new TScriptChecker(RichCode, ListDiagnostics, [this] {
        TLintProject Known;
        if (!Project.Active) return Known;
        std::vector<std::string> Names;
        for (const TFile& File : Project.Files) Names.push_back(File.FileName);
        Known.FileNames = std::move(Names);
        return Known;
    });
    PageControl->addTab(PageCode, QStringLiteral("   Code   "));

    PageInfo = new QWidget;
    Label4 = new QLabel(QStringLiteral("Title image (314 * 71 pixels), doubleclick to change:"), PageInfo);
    Label4->move(8, 32);
    Label4->adjustSize();
    PanelTitleImg = new QFrame(PageInfo);
    PanelTitleImg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelTitleImg->setGeometry(8, 48, 316, 73);
    ImageTitleImg = new TImage(PanelTitleImg);
    ImageTitleImg->setObjectName(QStringLiteral("ImageTitleImg"));
    ImageTitleImg->setGeometry(1, 1, 314, 71);
    Label1 = new QLabel(QStringLiteral("Mod name:"), PageInfo);
    Label1->move(8, 128);
    EditModName = new QLineEdit(PageInfo);
    EditModName->setObjectName(QStringLiteral("EditModName"));
    EditModName->setGeometry(8, 144, 313, 21);
    Label2 = new QLabel(QStringLiteral("Author name:"), PageInfo);
    Label2->move(8, 176);
    EditAuthorName = new QLineEdit(PageInfo);
    EditAuthorName->setObjectName(QStringLiteral("EditAuthorName"));
    EditAuthorName->setGeometry(8, 192, 313, 21);
    Label3 = new QLabel(QStringLiteral("Mod information:"), PageInfo);
    Label3->move(8, 224);
    MemoModInfo = new QPlainTextEdit(PageInfo);
    MemoModInfo->setObjectName(QStringLiteral("MemoModInfo"));
    MemoModInfo->setGeometry(8, 240, 313, 129);
    MemoModInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoModInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoModInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    PageControl->addTab(PageInfo, QStringLiteral("   Information   "));
    PageControl->setCurrentIndex(0);

    connect(PageControl, &QTabWidget::currentChanged, this, &TFormMain::PageShown);
    connect(ListFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& Selected, const QItemSelection&) {
                // The list reports deselections before selections; the last report decides.
                ListFilesSelectItem(!Selected.isEmpty());
            });
    connect(RichCode, &QPlainTextEdit::textChanged, this, &TFormMain::RichCodeChange);
    connect(EditModName, &QLineEdit::textChanged, this, &TFormMain::EditModNameChange);
    connect(EditAuthorName, &QLineEdit::textChanged, this, &TFormMain::EditAuthorNameChange);
    connect(MemoModInfo, &QPlainTextEdit::textChanged, this, &TFormMain::MemoModInfoChange);
    connect(ImageTitleImg, &TImage::DoubleClicked, this, &TFormMain::ImageTitleImgDblClick);
}

void TFormMain::CreateMenus() {
    QMenuBar* MainMenu = menuBar();
    auto Item = [this](QMenu* Menu, const char* Caption, void (TFormMain::*Handler)(), QKeySequence Shortcut = {}) {
        auto* Action = Menu->addAction(QString::fromLatin1(Caption));
        Action->setShortcut(Shortcut);
        // Shortcuts work on every page, also while their menu is hidden: the window carries them.
        addAction(Action);
        connect(Action, &QAction::triggered, this, Handler);
        return Action;
    };
    QStyle* Style = style();

    ItmFile = MainMenu->addMenu(QStringLiteral("&File"));
    ItmNewProject = Item(ItmFile, "New project", &TFormMain::ItmNewProjectClick);
    ItmNewProject->setIcon(Style->standardIcon(QStyle::SP_FileIcon));
    ItmOpenProject = Item(ItmFile, "Open project..", &TFormMain::ItmOpenProjectClick);
    ItmOpenProject->setIcon(Style->standardIcon(QStyle::SP_DialogOpenButton));
    ItmFile->addSeparator();
    ItmSaveProject = Item(ItmFile, "Save project", &TFormMain::ItmSaveProjectClick);
    ItmSaveProject->setIcon(Style->standardIcon(QStyle::SP_DialogSaveButton));
    ItmSaveProjectAs = Item(ItmFile, "Save project as..", &TFormMain::ItmSaveProjectAsClick);
    ItmSaveProjectAs->setIcon(Style->standardIcon(QStyle::SP_DriveFDIcon));
    ItmFile->addSeparator();
    ItmCompileProject = Item(ItmFile, "Compile project..", &TFormMain::ItmCompileProjectClick);
    ItmCompileProject->setIcon(Style->standardIcon(QStyle::SP_MediaPlay));
    ItmFile->addSeparator();
    ItmExit = Item(ItmFile, "Exit", &TFormMain::ItmExitClick);

    ItmEdit1 = MainMenu->addMenu(QStringLiteral("&Edit"));
    ItmAddFile = Item(ItmEdit1, "Add file(s) to list..", &TFormMain::ItmAddFileClick);
    ItmRemoveFile = Item(ItmEdit1, "Remove selected files from list", &TFormMain::ItmRemoveFileClick,
                         QKeySequence(Qt::Key_Delete));
    ItmRemoveFile->setEnabled(false);
    ItmEdit1->addSeparator();
    ItmRemoveAllFiles = Item(ItmEdit1, "Remove all files from list", &TFormMain::ItmRemoveAllFilesClick);
    ItmRemoveAllFiles->setEnabled(false);
    ItmEdit1->menuAction()->setVisible(false);

    ItmEdit2 = MainMenu->addMenu(QStringLiteral("&Edit"));
    ItmUndo = Item(ItmEdit2, "Undo", &TFormMain::ItmUndoClick);
    ItmUndo->setEnabled(false);
    ItmEdit2->addSeparator();
    ItmCut = Item(ItmEdit2, "Cut", &TFormMain::ItmCutClick, QKeySequence(Qt::CTRL | Qt::Key_X));
    ItmCopy = Item(ItmEdit2, "Copy", &TFormMain::ItmCopyClick, QKeySequence(Qt::CTRL | Qt::Key_C));
    ItmPaste = Item(ItmEdit2, "Paste", &TFormMain::ItmPasteClick, QKeySequence(Qt::CTRL | Qt::Key_V));
    ItmEdit2->addSeparator();
    ItmFind = Item(ItmEdit2, "Find..", &TFormMain::ItmFindClick);
    ItmFindNext = Item(ItmEdit2, "Find next", &TFormMain::ItmFindNextClick);
    ItmReplace = Item(ItmEdit2, "Replace..", &TFormMain::ItmReplaceClick);
    ItmEdit2->addSeparator();
    ItmSelectAll = Item(ItmEdit2, "Select all", &TFormMain::ItmSelectAllClick, QKeySequence(Qt::CTRL | Qt::Key_A));
    ItmEdit2->addSeparator();
    ItmAddCommand = Item(ItmEdit2, "Add command..", &TFormMain::ItmAddCommandClick, QKeySequence(Qt::Key_F2));
    ItmEdit2->menuAction()->setVisible(false);
    connect(ItmEdit2, &QMenu::aboutToShow, this, &TFormMain::ItmEdit2Click);

    ItmHelp = MainMenu->addMenu(QStringLiteral("&Help"));
    ItmAbout = Item(ItmHelp, "About..", &TFormMain::ItmAboutClick);
}

void TFormMain::FormCreate() {
    Project = TProject{};
    // The editor's own three lines, each with its line break, are what a new project starts with.
    Project.DefaultCode = LinesToText(LinesFromText(FromEditorText(RichCode->toPlainText())));
    Project.Active = false;
    Project.Saved = true;
    PageControl->hide();
    PanelNone->show();
    centralWidget()->layout()->addWidget(PanelNone);
    SetCaption();
}

// ---- project operations ----

void TFormMain::SetStatusText(const QString& Text) { StatusPanel->setText(Text); }

void TFormMain::SetCaption() { setWindowTitle(Q(WindowCaption(Project.Active, Project.ProjectPath))); }

QString TFormMain::ProjectSummaryText() const {
    return Q(ProjectSummary(Project.Files.size(), CountLines(FromEditorText(RichCode->toPlainText())),
                            Project.ProjectPath));
}

LineList TFormMain::CodeLines() const { return LinesFromText(FromEditorText(RichCode->toPlainText())); }

void TFormMain::SetTitleImage(const QImage& Image) { ImageTitleImg->setPixmap(QPixmap::fromImage(Image)); }

void TFormMain::ClearTitleImage() { ImageTitleImg->clear(); }

void TFormMain::ShowPages() {
    PanelNone->hide();
    PageControl->show();
    PageShown(PageControl->currentIndex());
}

void TFormMain::ShowNoProject() {
    PageControl->hide();
    PanelNone->show();
}

void TFormMain::AddFileRow(const TFile& File, const QString& Index) {
    auto* Row = new QTreeWidgetItem(ListFiles);
    Row->setText(ColumnIndex, Index);
    Row->setText(1, QString::fromStdString(File.FileName));
    Row->setText(2, Q(FileTypeOf(File.FileName)));
    Row->setText(3, QString::number(File.FileSize));
}

void TFormMain::RenumberFiles() {
    for (int i = 0; i < ListFiles->topLevelItemCount(); ++i)
        ListFiles->topLevelItem(i)->setText(ColumnIndex, QString::number(i));
}

void TFormMain::ClearFileList() {
    for (int i = ListFiles->topLevelItemCount() - 1; i >= 0; --i) {
        delete ListFiles->takeTopLevelItem(i);
        Project.Files.pop_back();
    }
    ItmRemoveAllFiles->setEnabled(false);
    Project.Saved = false;
    SetStatusText(ProjectSummaryText());
}

void TFormMain::RemoveSelectedFiles() {
    for (int i = ListFiles->topLevelItemCount() - 1; i >= 0; --i) {
        if (!ListFiles->topLevelItem(i)->isSelected()) continue;
        delete ListFiles->takeTopLevelItem(i);
        Project.Files.erase(Project.Files.begin() + i);
    }
    ItmRemoveAllFiles->setEnabled(!Project.Files.empty());
    RenumberFiles();
    Project.Saved = false;
    SetStatusText(ProjectSummaryText());
}

void TFormMain::AddFilesFromDialog() {
    const QStringList Paths = FormAddFile_->Paths();
    if (Paths.isEmpty()) return;
    for (const QString& Path : Paths) {
        QFile File(Path);
        if (!File.open(QIODevice::ReadOnly)) {
            Ui_.GeneralError(this, QStringLiteral("Cannot open file \"%1\". %2").arg(Path, File.errorString()));
            break;
        }
        // The installer counts a file's bytes in 32 bits; a larger file cannot be carried.
        if (static_cast<std::uint64_t>(File.size()) > kMaxBigFileSize) {
            Ui_.GeneralError(this, QStringLiteral("The file \"%1\" is too large (4 GiB or more).").arg(Path));
            break;
        }
        TFile Record{Path.toStdString(), File.size()};
        AddFileRow(Record, QString::number(Project.Files.size()));
        Project.Files.push_back(std::move(Record));
    }
    ItmRemoveAllFiles->setEnabled(!Project.Files.empty());
    Project.Saved = false;
    SetStatusText(ProjectSummaryText());
}

void TFormMain::NewProject() {
    ClearFileList();
    RichCode->setPlainText(ToEditorText(Project.DefaultCode));
    ShowNoProject();
    PageControl->setCurrentIndex(0);
    ItmEdit1->menuAction()->setVisible(false);
    ItmEdit2->menuAction()->setVisible(false);
    Project.Active = false;
    SetCaption();
    Project.Saved = true;
    SetStatusText(QString());
    ClearTitleImage();
    Project.TitleImagePath = kNoTitleImage;
    Project.TitleImageSize = 0;

    if (Ui_.ShowModal(*FormNewProject_) != QDialog::Accepted) return;

    PanelNone->hide();
    PageControl->show();
    PageShown(PageControl->currentIndex());
    ItmEdit1->menuAction()->setVisible(true);
    ItmEdit2->menuAction()->setVisible(false);

    Project.ModName = FormNewProject_->EditModName->text().toStdString();
    Project.AuthorName = FormNewProject_->EditAuthorName->text().toStdString();
    Project.ModInfo = FormNewProject_->ModInfoText().toStdString();
    Project.TitleImagePath = FormNewProject_->TitleImagePath.toStdString();
    Project.TitleImageSize = FormNewProject_->TitleImageSize;

    // Filling the controls is an edit only where the text differs from what they held.
    const QString Info = ToEditorText(Project.ModInfo);
    const std::string ModInfo = Project.ModInfo;
    EditModName->setText(QString::fromStdString(Project.ModName));
    EditAuthorName->setText(QString::fromStdString(Project.AuthorName));
    if (MemoModInfo->toPlainText() != Info) MemoModInfo->setPlainText(Info);
    Project.ModInfo = ModInfo;

    Project.Active = true;
    Project.ProjectPath = kUntitled;
    SetCaption();
    SetStatusText(Q(ProjectText::NewProjectStatus));
}

void TFormMain::LeaveFailedOpen() {
    // Work goes on as with no project: the file that failed can never be saved over by accident.
    Project.Active = false;
    Project.Saved = true;
    Project.ProjectPath.clear();
    ShowNoProject();
    PanelNone->setText(Q(kNoProjectCaption));
    ItmEdit1->menuAction()->setVisible(false);
    ItmEdit2->menuAction()->setVisible(false);
    SetCaption();
}

void TFormMain::OpenProject() {
    const QStringList Chosen = Ui_.OpenFiles(this, OpenDialog);
    if (Chosen.isEmpty()) return;
    const QString Path = Chosen.constFirst();

    ClearFileList();
    ShowNoProject();
    Project.ProjectPath = Path.toStdString();
    SetStatusText(QString());
    PanelNone->setText(Q(ProjectText::ReadingFile));
    QApplication::processEvents();

    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        const QString Reason = File.errorString();
        LeaveFailedOpen();
        Ui_.GeneralError(this, QStringLiteral("Cannot open file \"%1\". %2").arg(Path, Reason));
        return;
    }
    const QByteArray Raw = File.readAll();
    File.close();
    ClearTitleImage();
    Project.TitleImagePath = kNoTitleImage;
    Project.TitleImageSize = 0;

    const ProjectFileContents Contents =
        DecodeProjectFile(ByteView(reinterpret_cast<const std::uint8_t*>(Raw.constData()), Raw.size()));
    PanelNone->setText(Q(kNoProjectCaption));
    if (Contents.State == ProjectFileState::Undecodable) {
        Ui_.Message(this, Q(ProjectText::Corrupt));
        Ui_.Restart();
        return;
    }
    if (Contents.State == ProjectFileState::NotValid) {
        Project.Saved = true;
        Ui_.Message(this, Q(ProjectText::NotValid));
        LeaveFailedOpen();
        return;
    }
    PanelNone->setText(Q(ProjectText::ReadingData));
    QApplication::processEvents();
    const ParsedProject& Parsed = Contents.Parsed;

    Project.ModName = Parsed.ModName;
    Project.AuthorName = Parsed.AuthorName;
    Project.TitleImagePath = Parsed.TitleImagePath;
    Project.TitleImageSize = 0;
    EditModName->setText(QString::fromStdString(Project.ModName));
    EditAuthorName->setText(QString::fromStdString(Project.AuthorName));

    if (Project.TitleImagePath != kNoTitleImage) {
        const QString ImagePath = QString::fromStdString(Project.TitleImagePath);
        QFile ImageFile(ImagePath);
        if (!QFileInfo(ImagePath).isFile()) {
            Ui_.Message(this, Q(ProjectText::TitleNotFound));
            Project.TitleImagePath = kNoTitleImage;
        } else if (!ImageFile.open(QIODevice::ReadOnly)) {
            Ui_.GeneralError(this, QStringLiteral("Cannot open file \"%1\". %2").arg(ImagePath, ImageFile.errorString()));
            Project.TitleImagePath = kNoTitleImage;
        } else {
            QImageReader Reader(&ImageFile, "bmp");
            const QImage Image = Reader.read();
            if (Image.isNull()) {
                Ui_.Message(this, Q(ProjectText::TitleNotBitmap));
                ClearTitleImage();
                Project.TitleImagePath = kNoTitleImage;
            } else if (Image.width() != 314 || Image.height() != 71) {
                Ui_.Message(this, Q(ProjectText::TitleWrongSize));
                ClearTitleImage();
                Project.TitleImagePath = kNoTitleImage;
            } else {
                SetTitleImage(Image);
                Project.TitleImageSize = static_cast<std::int32_t>(ImageFile.size());
            }
        }
    }

    QStringList Missing;
    for (const std::string& FilePath : Parsed.FilePaths) {
        const QString ModFilePath = QString::fromStdString(FilePath);
        if (!QFileInfo(ModFilePath).isFile()) {
            Missing << ModFilePath;
            continue;
        }
        const qint64 Size = QFileInfo(ModFilePath).size();
        if (static_cast<std::uint64_t>(Size) > kMaxBigFileSize) {
            Missing << ModFilePath;
            continue;
        }
        TFile Record{FilePath, Size};
        AddFileRow(Record, QStringLiteral("n/a"));
        Project.Files.push_back(std::move(Record));
    }

    RichCode->clear();
    RichCode->setPlainText(ToEditorText(Parsed.CodeText));

    QStringList InfoLines;
    for (const std::string& Line : Parsed.ModInfoLines) InfoLines << QString::fromStdString(Line);
    MemoModInfo->clear();
    MemoModInfo->setPlainText(InfoLines.join('\n'));
    Project.ModInfo = FromEditorText(MemoModInfo->toPlainText());

    RenumberFiles();
    ItmRemoveAllFiles->setEnabled(!Project.Files.empty());
    ShowPages();
    Project.Saved = true;
    Project.Active = true;
    SetCaption();
    SetStatusText(ProjectSummaryText());
    PanelNone->setText(Q(kNoProjectCaption));
    PageControl->setCurrentIndex(0);
    ListFiles->setFocus();

    if (!Missing.isEmpty()) {
        QStringList Lines{QStringLiteral("The following files were not added beacuse"),
                          QStringLiteral("they not exists on your compuer:"), QString()};
        Lines << Missing;
        FormError_->ShowError(QStringLiteral("Error"), QStringLiteral("Could not add files"), Lines);
    }
}

bool TFormMain::WriteProject(const QString& Path) {
    const QLocale Locale;
    const QDateTime Now = QDateTime::currentDateTime();
    const QString Stamp = Locale.toString(Now.date(), QLocale::ShortFormat) + QStringLiteral(", ") +
                          Locale.toString(Now.time(), QLocale::LongFormat);
    const Bytes Encoded = EncodeProjectFile(Project, CodeLines(), Stamp.toStdString());
    // Written beside and renamed over, so a failed save never leaves half a project file.
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) ||
        File.write(reinterpret_cast<const char*>(Encoded.data()), static_cast<qint64>(Encoded.size())) !=
            static_cast<qint64>(Encoded.size()) ||
        !File.commit()) {
        Ui_.GeneralError(this, QStringLiteral("Cannot create file \"%1\". %2").arg(Path, File.errorString()));
        return false;
    }
    return true;
}

bool TFormMain::SaveProject() {
    if (Project.ProjectPath == kUntitled) return SaveProjectAs();
    if (!WriteProject(QString::fromStdString(Project.ProjectPath))) return false;
    Project.Saved = true;
    SetStatusText(ProjectSummaryText());
    return true;
}

bool TFormMain::SaveProjectAs() {
    const QString Path = Ui_.SaveFile(this, SaveDialog);
    if (Path.isEmpty()) return false;
    if (!WriteProject(Path)) return false;
    Project.ProjectPath = Path.toStdString();
    SetCaption();
    Project.Saved = true;
    SetStatusText(ProjectSummaryText());
    return true;
}

bool TFormMain::AskToSave() {
    if (Project.Saved) return true;
    switch (Ui_.Message(this, Q(ProjectText::NotSavedQuestion), MsgIcon::Warning, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes: return SaveProject();
    case MsgAnswer::No: return true;
    default: return false;
    }
}

// ---- handlers ----

bool TFormMain::FormCloseQuery() { return AskToSave(); }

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
        Ui_.Message(this, Q(ProjectText::NoProjectActive));
}

void TFormMain::ItmSaveProjectAsClick() {
    if (Project.Active)
        SaveProjectAs();
    else
        Ui_.Message(this, Q(ProjectText::NoProjectActive));
}

void TFormMain::ItmCompileProjectClick() {
    if (const auto Refusal = CompileRefusal(Project, RichCode->toPlainText().isEmpty(),
                                            MemoModInfo->toPlainText().isEmpty())) {
        Ui_.Message(this, Q(*Refusal));
        return;
    }
    Ui_.ShowModal(*FormCompileProject_);
}

void TFormMain::ItmExitClick() { close(); }

void TFormMain::ItmAddFileClick() {
    if (Ui_.ShowModal(*FormAddFile_) == QDialog::Accepted) AddFilesFromDialog();
}

void TFormMain::ItmRemoveFileClick() {
    if (CurrentPage == 0) RemoveSelectedFiles();
}

void TFormMain::ItmRemoveAllFilesClick() {
    if (Ui_.Message(this, Q(ProjectText::RemoveAllQuestion), MsgIcon::Warning, MsgButtons::YesNo) == MsgAnswer::Yes)
        ClearFileList();
}

void TFormMain::ItmEdit2Click() {
    const bool HasSelection = RichCode->textCursor().hasSelection();
    ItmCut->setEnabled(HasSelection);
    ItmCopy->setEnabled(HasSelection);
    ItmSelectAll->setEnabled(!RichCode->document()->isEmpty());
    const QMimeData* Clip = QApplication::clipboard()->mimeData();
    ItmPaste->setEnabled(Clip && Clip->hasText() && !Clip->text().isEmpty());
}

void TFormMain::ItmUndoClick() {
    if (CurrentPage == 1) RichCode->undo();
}

void TFormMain::ItmCutClick() {
    if (CurrentPage == 1) RichCode->cut();
}

void TFormMain::ItmCopyClick() {
    if (CurrentPage == 1) RichCode->copy();
}

void TFormMain::ItmPasteClick() {
    if (CurrentPage == 1) RichCode->paste();
}

void TFormMain::ItmFindClick() {
    if (CurrentPage != 1) return;
    QString Text = FindText_;
    if (!Ui_.AskText(this, QStringLiteral("Find"), QStringLiteral("Find what:"), Text) || Text.isEmpty()) return;
    FindText_ = Text;
    ItmFindNextClick();
}

void TFormMain::ItmFindNextClick() {
    if (CurrentPage != 1) return;
    if (FindText_.isEmpty()) {
        ItmFindClick();
        return;
    }
    if (RichCode->find(FindText_)) return;
    // Search on from the top once the end is reached.
    const QTextCursor Before = RichCode->textCursor();
    RichCode->moveCursor(QTextCursor::Start);
    if (RichCode->find(FindText_)) return;
    RichCode->setTextCursor(Before);
    Ui_.Message(this, QStringLiteral("Cannot find \"%1\".").arg(FindText_), MsgIcon::Information);
}

void TFormMain::ItmReplaceClick() {
    if (CurrentPage != 1) return;
    QString Find = FindText_;
    QString With;
    if (!Ui_.AskReplace(this, Find, With) || Find.isEmpty()) return;
    FindText_ = Find;
    int Count = 0;
    QTextCursor Edit(RichCode->document());
    Edit.beginEditBlock();
    QTextCursor Hit = RichCode->document()->find(Find, 0, QTextDocument::FindCaseSensitively);
    while (!Hit.isNull()) {
        Hit.insertText(With);
        ++Count;
        Hit = RichCode->document()->find(Find, Hit.position(), QTextDocument::FindCaseSensitively);
    }
    Edit.endEditBlock();
    Ui_.Message(this, QStringLiteral("%1 occurrence(s) replaced.").arg(Count), MsgIcon::Information);
}

void TFormMain::ItmSelectAllClick() {
    if (CurrentPage != 1) return;
    RichCode->setFocus();
    RichCode->selectAll();
}

void TFormMain::ItmAddCommandClick() {
    if (CurrentPage != 1) return;
    if (Ui_.ShowModal(*FormAddCommand_) != QDialog::Accepted) return;
    QTextCursor At = RichCode->textCursor();
    At.movePosition(QTextCursor::StartOfBlock);
    At.insertText(FormAddCommand_->CommandLine + QLatin1Char('\n'));
}

void TFormMain::ItmAboutClick() { Ui_.ShowModal(*FormAbout_); }

void TFormMain::PageShown(int Index) {
    // A page hidden with its page control shows nothing, so it does not count as shown.
    if (PageControl->isHidden()) return;
    if (Index == 0) PageFilesShow();
    else if (Index == 1) PageCodeShow();
    else if (Index == 2) PageInfoShow();
}

void TFormMain::PageFilesShow() {
    CurrentPage = 0;
    ItmEdit1->menuAction()->setVisible(true);
    ItmEdit2->menuAction()->setVisible(false);
    ItmRemoveFile->setShortcut(QKeySequence(Qt::Key_Delete));
}

void TFormMain::PageCodeShow() {
    CurrentPage = 1;
    // The file list may have changed on the Files page.
    CodeChecker->Refresh();
    ItmEdit1->menuAction()->setVisible(false);
    ItmEdit2->menuAction()->setVisible(true);
    // No shortcut at all, so that Delete reaches the editor.
    ItmRemoveFile->setShortcut(QKeySequence());
}

void TFormMain::PageInfoShow() {
    CurrentPage = 2;
    ItmEdit1->menuAction()->setVisible(false);
    ItmEdit2->menuAction()->setVisible(false);
}

void TFormMain::ListFilesSelectItem(bool Selected) { ItmRemoveFile->setEnabled(Selected); }

void TFormMain::RichCodeChange() {
    Project.Saved = false;
    ItmUndo->setEnabled(true);
    if (Project.Active) SetStatusText(ProjectSummaryText());
}

void TFormMain::EditModNameChange() {
    Project.ModName = EditModName->text().toStdString();
    Project.Saved = false;
}

void TFormMain::EditAuthorNameChange() {
    Project.AuthorName = EditAuthorName->text().toStdString();
    Project.Saved = false;
}

void TFormMain::MemoModInfoChange() {
    Project.ModInfo = FromEditorText(MemoModInfo->toPlainText());
    Project.Saved = false;
}

void TFormMain::ImageTitleImgDblClick() { FormNewProject_->LoadTitleImage(true); }

} // namespace pellix
