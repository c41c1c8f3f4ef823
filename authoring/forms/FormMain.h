#pragma once
// The main window: a view of the open project (TProjectDocument) on three pages, the menus that
// start every operation, and the questions and messages around them.
#include <QByteArray>
#include <QDateTime>
#include <QLabel>
#include <QMainWindow>
#include <cstdint>
#include <utility>
#include <vector>

#include "authoring/core/Project.h"
#include "authoring/forms/ProjectDocument.h"
#include "authoring/forms/UserInterface.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace pellix {

class TFormNewProject;
class TFormAddFile;
class TFormError;
class TFormAbout;
class TFormAddCommand;
class TFormCompileProject;
class TScriptChecker;
class TFormHelp;

// A picture that reports double clicks.
class TImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
};

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(IUserInterface& Ui);

    // The dialogs are created after the main window, so they are handed over once they exist.
    void AttachDialogs(TFormNewProject* NewProject, TFormAddFile* AddFile, TFormError* Error, TFormAbout* About,
                       TFormAddCommand* AddCommand, TFormCompileProject* CompileProject);

    // The error report dialog, which the other dialogs report through.
    TFormError* ErrorForm() const { return FormError_; }

    // The open project; the pages are views of it.
    TProjectDocument* const Document;
    TProject& Project;
    std::uint8_t CurrentPage = 0;

    QStatusBar* StatusBar = nullptr;
    QLabel* StatusPanel = nullptr;
    QLabel* PanelNone = nullptr;
    QTabWidget* PageControl = nullptr;
    QWidget* PageFiles = nullptr;
    QTreeWidget* ListFiles = nullptr;
    QWidget* PageCode = nullptr;
    QPlainTextEdit* RichCode = nullptr;
    // Under the code editor: the lines the compiler would drop or the installer refuse.
    QListWidget* ListDiagnostics = nullptr;
    TScriptChecker* CodeChecker = nullptr;
    QWidget* PageInfo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* PanelTitleImg = nullptr;
    TImage* ImageTitleImg = nullptr;
    QPushButton* ButtonLoadTitleImg = nullptr;
    QPushButton* ButtonRemoveTitleImg = nullptr;
    QLineEdit* EditModName = nullptr;
    QLineEdit* EditAuthorName = nullptr;
    QPlainTextEdit* MemoModInfo = nullptr;
    QLabel* LabelCodePage = nullptr;
    QComboBox* ComboCodePage = nullptr;
    QCheckBox* CheckCompress = nullptr; // "Compress the installer", the project's setting
    QLabel* LabelCodePageHint = nullptr;
    // The releases of the game the mod supports, one check box each for 1.0, 1.1, Steam and
    // Japanese (TProject::GameVersions); none checked: any release.
    QLabel* LabelGameVersions = nullptr;
    QCheckBox* CheckGameVersions[4] = {};

    QMenu* ItmFile = nullptr;
    QAction* ItmNewProject = nullptr;
    QAction* ItmOpenProject = nullptr;
    QAction* ItmSaveProject = nullptr;
    QAction* ItmSaveProjectAs = nullptr;
    QMenu* ItmRecentProjects = nullptr;
    QAction* ItmCompileProject = nullptr;
    QAction* ItmExit = nullptr;
    QMenu* ItmEdit1 = nullptr;
    QAction* ItmAddFile = nullptr;
    QAction* ItmRemoveFile = nullptr;
    QAction* ItmRemoveAllFiles = nullptr;
    QAction* ItmMoveUp = nullptr;
    QAction* ItmMoveDown = nullptr;
    QMenu* ItmEdit2 = nullptr;
    QAction* ItmUndo = nullptr;
    QAction* ItmRedo = nullptr;
    QAction* ItmCut = nullptr;
    QAction* ItmCopy = nullptr;
    QAction* ItmPaste = nullptr;
    QAction* ItmFind = nullptr;
    QAction* ItmFindNext = nullptr;
    QAction* ItmReplace = nullptr;
    QAction* ItmSelectAll = nullptr;
    QAction* ItmAddCommand = nullptr;
    // The Information page's: only the project's Undo and Redo.
    QMenu* ItmEdit3 = nullptr;
    QMenu* ItmView = nullptr;
    QMenu* ItmHelp = nullptr;
    QAction* ItmScriptHelp = nullptr;
    QAction* ItmAbout = nullptr;

    // Project operations.
    void NewProject();
    void OpenProject();
    // Opens this project file, as the open dialog would after choosing it.
    void OpenProjectFile(const QString& Path);
    bool SaveProject();
    bool SaveProjectAs();
    void AddFilesFromDialog();
    void RemoveSelectedFiles();
    // Removes these rows (ascending) and keeps the script's addFile lines on their files; one
    // Undo puts files and lines back.
    void RemoveFiles(const std::vector<int>& Rows);
    void ClearFileList();
    void RenumberFiles();
    void SetStatusText(const QString& Text);

    // True when the operation may go on: nothing unsaved, saved now, or the author said No.
    bool AskToSave();
    // Saved and the caption's unsaved mark change together.
    void SetSaved(bool Saved);
    // "Compress the installer", from either check box: a change the next save writes.
    void SetCompress(bool Compress);
    // Adds files as the add-files dialog's "Add.." and OK would: the same checks and messages.
    void AddDroppedFiles(const QStringList& Paths);
    // The projects last opened or saved, newest first.
    QStringList RecentProjects() const;
    void SetTitleImage(const QImage& Image);
    void ClearTitleImage();
    // The code editor's lines, as the project file and the compile dialog take them.
    LineList CodeLines() const;
    QString ProjectSummaryText() const;
    // The folder of the project file, where the file dialogs start; empty while untitled.
    QString ProjectFolder() const;
    // The project's name for a file of its own: the project file's name, else the mod's name.
    QString ProjectFileStem() const;
    // Asks what to do when the project file was changed by another program since it was read or
    // written here. False when the operation that asked must not go on.
    bool CheckProjectFileOnDisk(bool Saving);
    // The code editor's font: the first of these families the system has, else its fixed font.
    static QFont CodeFont();

    // Handlers.
    void FormCreate();
    bool FormCloseQuery();
    void ItmNewProjectClick();
    void ItmOpenProjectClick();
    void ItmSaveProjectClick();
    void ItmSaveProjectAsClick();
    void ItmCompileProjectClick();
    void ItmExitClick();
    void ItmAddFileClick();
    void ItmRemoveFileClick();
    void ItmRemoveAllFilesClick();
    void ItmEdit2Click();
    void ItmUndoClick();
    void ItmRedoClick();
    void ItmMoveUpClick();
    void ItmMoveDownClick();
    void ItmScriptHelpClick();
    void ButtonRemoveTitleImgClick();
    void ItmCutClick();
    void ItmCopyClick();
    void ItmPasteClick();
    void ItmFindClick();
    void ItmFindNextClick();
    void ItmReplaceClick();
    void ItmSelectAllClick();
    void ItmAddCommandClick();
    void ItmAboutClick();
    void PageFilesShow();
    void PageCodeShow();
    void PageInfoShow();
    void ListFilesSelectItem(bool Selected);
    void RichCodeChange();
    void EditModNameChange();
    void EditAuthorNameChange();
    void MemoModInfoChange();
    void ImageTitleImgDblClick();
    void ComboCodePageChange();
    void CheckCompressClick();
    void CheckGameVersionsClick();

protected:
    void closeEvent(QCloseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void CreateControls();
    void CreateMenus();
    void ShowPages();
    void ShowNoProject();
    void PageShown(int Index);
    void SetCaption();
    bool WriteProject(const QString& Path);
    // The page rule for the page shown now, or for none while no project is shown.
    void ApplyPageRule();
    // True when the project is shown on that page: the page's menu entries act only then.
    bool OnPage(int Page) const;
    void FitFileColumns();
    void ShowCodePage();
    void RememberProject(const QString& Path);
    void FillRecentMenu();
    void ForgetProject(const QString& Path);
    void FillFileList();
    // The document's fields into their controls, after a change or an undo.
    void ShowFields();
    void FilesChanged();
    // Ctrl+Z and Ctrl+Y in an editor, and its context menu's Undo and Redo, reach the project's
    // history rather than the editor's own.
    bool RouteUndoKey(QEvent* Event);
    void ShowEditorMenu(QWidget* Editor, QMenu* Menu, const QPoint& At);
    void MoveSelectedFiles(int By);
    void ShowTitleImageState();

    IUserInterface& Ui_;
    TFormNewProject* FormNewProject_ = nullptr;
    TFormAddFile* FormAddFile_ = nullptr;
    TFormError* FormError_ = nullptr;
    TFormAbout* FormAbout_ = nullptr;
    TFormAddCommand* FormAddCommand_ = nullptr;
    TFormCompileProject* FormCompileProject_ = nullptr;
    TFormHelp* FormHelp_ = nullptr;
    QString FindText_;
    bool FindMatchCase_ = false;

    bool AskingAboutDisk_ = false;

public:
    FileDialogOptions OpenDialog;
    FileDialogOptions SaveDialog;
};

// The code page choice of the Information page and the new-project dialog.
void FillCodePageCombo(QComboBox* Combo);
// What the author needs to know next to that choice.
QString CodePageHint();

} // namespace pellix
