// What an author must be able to trust: a save that fails says so and keeps the old file, the
// script keeps pointing at the right files, nothing changes behind the author's back, and help and
// the usual keys are at hand.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>
#include <memory>

#ifdef __linux__
#include <sys/mount.h>
#endif

#include "Drop.h"
#include "ProjectFiles.h"
#include "ScriptedUi.h"
#include "authoring/core/FileIndexes.h"
#include "authoring/core/Project.h"
#include "authoring/forms/FormAbout.h"
#include "authoring/forms/FormAddCommand.h"
#include "authoring/forms/FormAddFile.h"
#include "authoring/forms/FormCompileProject.h"
#include "authoring/forms/FormError.h"
#include "authoring/forms/FormHelp.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/FormNewProject.h"
#include "authoring/forms/Forms.h"
#include "authoring/forms/Frame_addFile.h"
#include "authoring/forms/Frame_addText.h"
#include "authoring/forms/ScriptChecker.h"

using namespace pellix;
using namespace pellix::test;

namespace {

// The contrast ratio of two colours, 1 (none) to 21.
double Contrast(const QColor& A, const QColor& B) {
    auto Luminance = [](const QColor& C) {
        auto Channel = [](double V) {
            return V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * Channel(C.redF()) + 0.7152 * Channel(C.greenF()) +
               0.0722 * Channel(C.blueF());
    };
    const double L1 = Luminance(A), L2 = Luminance(B);
    return (std::max(L1, L2) + 0.05) / (std::min(L1, L2) + 0.05);
}

// A small file system for a save that runs out of room; nothing when it cannot be mounted.
class TSmallDisk {
public:
    explicit TSmallDisk(const QString& Path) : Path_(Path) {
#ifdef __linux__
        Mounted_ = ::mount("tmpfs", Path.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0;
#endif
    }
    ~TSmallDisk() {
#ifdef __linux__
        if (Mounted_)
            ::umount2(Path_.toLocal8Bit().constData(), MNT_DETACH);
#endif
    }
    bool Mounted() const {
        return Mounted_;
    }

private:
    QString Path_;
    bool Mounted_ = false;
};

} // namespace

class TrustTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TScriptedUi> Ui;
    TForms Forms;
    TFormMain* Main = nullptr;
    QStringList ErrorReports;

    QString Path(const QString& Name) const { return Dir->filePath(Name); }
    QString ModFile(const QString& Name, qint64 Size = 10) {
        QFile F(Path(Name));
        if (F.open(QIODevice::WriteOnly))
            F.resize(Size);
        return Path(Name);
    }
    void NewProject(const QString& Name = QStringLiteral("Cruiser")) {
        Ui->Modal = [Name](QDialog& D) {
            auto& Dialog = static_cast<TFormNewProject&>(D);
            Dialog.FormShow();
            Dialog.EditModName->setText(Name);
            Dialog.MemoModInfo->setPlainText(QStringLiteral("Info"));
            return int(QDialog::Accepted);
        };
        Main->ItmNewProjectClick();
        ScriptDialogs();
    }
    void ScriptDialogs() {
        Ui->Modal = [this](QDialog& D) {
            if (&D == Forms.FormError)
                ErrorReports << Forms.FormError->MemoError->toPlainText();
            return int(QDialog::Rejected);
        };
    }
    // A project with these files and this script, saved as p.tbx.
    void ProjectWith(const QStringList& Names, const QString& Code) {
        NewProject();
        QStringList Files;
        for (const QString& Name : Names)
            Files << ModFile(Name);
        DropFiles(Main->ListFiles->viewport(), Files);
        QCOMPARE(Main->Project.Files.size(), std::size_t(Names.size()));
        Main->RichCode->setPlainText(Code);
        Ui->SaveAnswers.push_back(Path(QStringLiteral("p.tbx")));
        QVERIFY(Main->SaveProject());
    }
    void SelectRows(const QList<int>& Rows) {
        Main->ListFiles->clearSelection();
        for (int Row : Rows)
            Main->ListFiles->topLevelItem(Row)->setSelected(true);
    }
    void Activate(QWidget* Window) {
        Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        Ui = std::make_unique<TScriptedUi>();
        Forms = CreateForms(*Ui);
        Main = Forms.FormMain;
        QSettings(QStringLiteral("Pellix"), QStringLiteral("Pellix"))
            .remove(QStringLiteral("RecentProjects"));
        ErrorReports.clear();
        ScriptDialogs();
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main));
    }
    void cleanup() {
        Main->Project.Saved = true;
        delete Main;
        Main = nullptr;
        Ui.reset();
    }

    // A save that runs out of room says so, keeps the file as it was, and leaves the project
    // unsaved.
    void fullDiskKeepsTheOldFile() {
        const QString Folder = Path(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(Folder));
        TSmallDisk Disk(Folder);
        if (!Disk.Mounted())
            QSKIP("mounting a tmpfs needs root");
        NewProject();
        const QString File = Folder + QStringLiteral("/p.tbx");
        Ui->SaveAnswers.push_back(File);
        QVERIFY(Main->SaveProject());
        const QByteArray Before = ReadAll(File);
        QVERIFY(!Before.isEmpty());

        // Room for 4 KiB more, and a project of about 10 KiB: small enough to be written in one
        // buffered piece, so that only the flush can fail.
        const qint64 Free = QStorageInfo(Folder).bytesAvailable();
        QVERIFY(Free > 8192);
        WriteAll(Folder + QStringLiteral("/filler"), QByteArray(Free - 4096, 'f'));
        const qint64 PerByte = Before.size() / ProjectTextOf(File).size() + 1;
        Main->RichCode->setPlainText(QString(QStringLiteral("# filler line of the script\n"))
                                         .repeated(10000 / PerByte / 28));
        QVERIFY(!Main->Project.Saved);
        const std::size_t Shown = Ui->Messages.size();
        QVERIFY(!Main->SaveProject());
        QCOMPARE(Ui->Messages.size(), Shown + 1);
        QVERIFY(Ui->Messages.back().Text.contains(QStringLiteral("could not be saved")));
        QCOMPARE(Ui->Messages.back().Icon, MsgIcon::Error);
        QVERIFY(!Main->Project.Saved);
        QVERIFY(Main->windowTitle().endsWith(QStringLiteral(" *")));
        QCOMPARE(ReadAll(File), Before);
        QCOMPARE(QDir(Folder).entryList(QDir::Files),
                 (QStringList{QStringLiteral("filler"), QStringLiteral("p.tbx")}));
    }

    // Removing files keeps every addFile line on its file, turns the lines of removed files into
    // comments, and one Undo brings files and script back.
    void removingFilesKeepsTheScriptOnItsFiles() {
        const QString Code = QStringLiteral("addFile img rep \"models\\gta3.img\", 0\n"
                                            "addFile dir rep \"mods\\cruiser\", 1\n"
                                            "addFile dir nrep \"mods\\cruiser\", $2\n"
                                            "addText end \"data\\default.ide\", \"cruiser, 1\"");
        ProjectWith({QStringLiteral("cruiser.dff"), QStringLiteral("cruiser.txd"),
                     QStringLiteral("cruiser.ide")},
                    Code);
        Main->PageControl->setCurrentIndex(0);
        SelectRows({0});
        Main->ListFiles->setFocus();
        QTest::keyClick(Main->ListFiles, Qt::Key_Delete);
        QCOMPARE(Main->Project.Files.size(), std::size_t{2});
        QCOMPARE(Main->ListFiles->topLevelItem(0)->text(0), QStringLiteral("0"));
        QVERIFY(Main->ListFiles->topLevelItem(0)->text(1).endsWith(QStringLiteral("cruiser.txd")));
        QCOMPARE(Main->RichCode->toPlainText(),
                 QStringLiteral("# file removed: addFile img rep \"models\\gta3.img\", 0\n"
                                "addFile dir rep \"mods\\cruiser\", 0\n"
                                "addFile dir nrep \"mods\\cruiser\", 1\n"
                                "addText end \"data\\default.ide\", \"cruiser, 1\""));
        QVERIFY(Ui->Messages.back().Text.contains(QStringLiteral("line 1: addFile img rep")));
        QVERIFY(!Main->Project.Saved);

        // Ctrl+Z on the Files page: files and lines as they were, in one step.
        QTest::keyClick(Main->ListFiles, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Main->Project.Files.size(), std::size_t{3});
        QVERIFY(Main->ListFiles->topLevelItem(0)->text(1).endsWith(QStringLiteral("cruiser.dff")));
        QCOMPARE(Main->RichCode->toPlainText(), Code);
        QVERIFY(Main->Project.Saved);

        // Remove all, edit the script, then undo twice: the edit goes first, then the removal
        // with its comments.
        Ui->Answers.push_back(MsgAnswer::Yes);
        Main->ItmRemoveAllFilesClick();
        QVERIFY(Main->Project.Files.empty());
        QVERIFY(Main->RichCode->toPlainText().startsWith(
            QStringLiteral("# file removed: addFile img")));
        Main->RichCode->appendPlainText(QStringLiteral("createDir \"mods\""));
        Main->ItmUndoClick();
        QVERIFY(Main->Project.Files.empty());
        Main->ItmUndoClick();
        QCOMPARE(Main->Project.Files.size(), std::size_t{3});
        QCOMPARE(Main->RichCode->toPlainText(), Code);
    }

    // The mapping itself: hexadecimal and spaced indexes, lines that name no file, dropped lines.
    void fileIndexRemapping() {
        const LineList Lines{"addFile dir rep \"a\",  3", "addFile img nrep \"b,c\", x2",
                             "addFile dir rep \"a\", 9", "addFile dir rep \"a\" 1",
                             "  addFile dir rep \"a\", 1"};
        const TFileIndexRemap Out = RemapFileIndexes(Lines, {0, -1, 1, 2});
        QCOMPARE(Out.Lines, (LineList{"addFile dir rep \"a\",  2", "addFile img nrep \"b,c\", 1",
                                      "addFile dir rep \"a\", 9", "addFile dir rep \"a\" 1",
                                      "# file removed:   addFile dir rep \"a\", 1"}));
        QCOMPARE(Out.GoneLines, std::vector<int>{5});
        QCOMPARE(RestoredIndexes({1, 3}, 5), (std::vector<int>{0, 2, 4}));
    }

    // Another program writing the project file is noticed at save and on coming back to the
    // window; the author chooses.
    void projectChangedOnDisk() {
        ProjectWith({QStringLiteral("a.dff")}, QStringLiteral("addFile dir rep \"data\", 0"));
        const QString File = Path(QStringLiteral("p.tbx"));
        QByteArray Text = ProjectTextOf(File);
        QByteArray Other = Text;
        Other.replace("\r\nCruiser\r\n", "\r\nPacked elsewhere\r\n");
        WriteProjectText(File, Other);

        // Cancel at save writes nothing.
        Main->EditAuthorName->setText(QStringLiteral("Me"));
        Ui->Answers.push_back(MsgAnswer::Cancel);
        QVERIFY(!Main->SaveProject());
        QCOMPARE(Ui->Questions.size(), std::size_t{1});
        QCOMPARE(Ui->Messages.back().Icon, MsgIcon::Warning);
        QCOMPARE(ProjectTextOf(File), Other);

        // Reload takes the other program's version.
        Ui->Answers.push_back(MsgAnswer::Reload);
        QVERIFY(!Main->SaveProject());
        QCOMPARE(Main->EditModName->text(), QStringLiteral("Packed elsewhere"));
        QVERIFY(Main->Project.Saved);

        // Changed again, noticed when the window is activated. Left for now (Cancel), it is not
        // asked about again on coming back, only when saving over it; Overwrite writes this
        // version.
        QWidget Elsewhere;
        Elsewhere.show();
        Activate(&Elsewhere);
        WriteProjectText(File, Text);
        Activate(Main);
        QTRY_COMPARE(Ui->Questions.size(), std::size_t{3});
        QVERIFY(Ui->Questions.back().contains(QStringLiteral("changed by another program")));
        Activate(&Elsewhere);
        Activate(Main);
        QCOMPARE(Ui->Questions.size(), std::size_t{3});
        Ui->Answers.push_back(MsgAnswer::Overwrite);
        Main->ItmSaveProjectClick();
        QCOMPARE(Ui->Questions.size(), std::size_t{4});
        QVERIFY(ProjectTextOf(File).contains("\r\nPacked elsewhere\r\n"));
        // Written by Pellix itself: no question.
        Main->EditAuthorName->setText(QStringLiteral("Again"));
        Main->ItmSaveProjectClick();
        QCOMPARE(Ui->Questions.size(), std::size_t{4});
        QVERIFY(Main->Project.Saved);

        // Opening another project while the window is activated (as under Wine, when a program
        // that ran meanwhile gives activation back during the read): the new file is not held
        // against what was known of the old one.
        const QString Second = Path(QStringLiteral("q.tbx"));
        WriteProjectText(Second, Other);
        QCoreApplication::postEvent(Main, new QEvent(QEvent::ActivationChange));
        Main->OpenProjectFile(Second);
        QCOMPARE(Ui->Questions.size(), std::size_t{4});
        QCOMPARE(Main->EditModName->text(), QStringLiteral("Packed elsewhere"));
    }

    // Another code page reinterprets the texts only when the author says so, and the mouse wheel
    // over the list does not choose one.
    void codePageAsksBeforeConverting() {
        NewProject(QString::fromUtf8("\xD0\x9C\xD0\xBE\xD0\xB9"));
        Main->PageControl->setCurrentIndex(2);
        // Cyrillic text typed in a 1252 project cannot stay; here the project says 1251 first.
        Main->ComboCodePage->setCurrentIndex(Main->ComboCodePage->findData(1251));
        Main->ComboCodePageChange();
        const QString Name = Main->EditModName->text();
        QCOMPARE(Main->Project.CodePage, 1251);

        Main->ComboCodePage->setCurrentIndex(Main->ComboCodePage->findData(1252));
        Ui->Answers.push_back(MsgAnswer::No);
        Main->ComboCodePageChange();
        QCOMPARE(Ui->Questions.size(), std::size_t{1});
        QCOMPARE(Main->EditModName->text(), Name);
        QCOMPARE(Main->Project.CodePage, 1251);
        QCOMPARE(Main->ComboCodePage->currentData().toInt(), 1251);

        Main->setFocus();
        QVERIFY(!Main->ComboCodePage->hasFocus());
        const int Before = Main->ComboCodePage->currentIndex();
        const QPointF Centre(Main->ComboCodePage->width() / 2.0,
                             Main->ComboCodePage->height() / 2.0);
        for (int Delta : {-120, 120, -120}) {
            QWheelEvent Wheel(Centre, Main->ComboCodePage->mapToGlobal(Centre), QPoint(),
                              QPoint(0, Delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(Main->ComboCodePage, &Wheel);
        }
        QCOMPARE(Main->ComboCodePage->currentIndex(), Before);
        QCOMPARE(Ui->Questions.size(), std::size_t{1});
    }

    // A file that cannot be added keeps none of the others out; the refused ones are named.
    void dropKeepsTheGoodFiles() {
        NewProject();
        const QString Huge = ModFile(QStringLiteral("huge.img"), qint64(kMaxBigFileSize) + 1);
        const QString Huge2 = ModFile(QStringLiteral("huge2.img"), qint64(kMaxBigFileSize) + 1);
        const QString A = ModFile(QStringLiteral("a.dff")), B = ModFile(QStringLiteral("b.txd"));
        DropFiles(Main->ListFiles->viewport(), {Huge, A, Huge2, B});
        QCOMPARE(Main->Project.Files.size(), std::size_t{2});
        QCOMPARE(Main->ListFiles->topLevelItem(1)->text(1), B);
        QCOMPARE(ErrorReports.size(), 1);
        QVERIFY(ErrorReports[0].contains(Huge) && ErrorReports[0].contains(Huge2));
    }

    // F1 opens the script language help; the add-command dialog names the file an index stands
    // for and says what findt and finde do.
    void helpAtHand() {
        ProjectWith({QStringLiteral("cruiser.dff"), QStringLiteral("cruiser.txd")}, QString());
        Activate(Main);
        QTest::keyClick(Main, Qt::Key_F1);
        auto* Help = Main->findChild<TFormHelp*>();
        QVERIFY(Help && Help->isVisible());
        const QString Text = Help->BrowserHelp->toPlainText();
        for (const char* Word : {"addFile", "delFile", "addText", "delText", "createDir",
                                 "deleteDir", "findt", "finde", "$10", "comment"})
            QVERIFY2(Text.contains(QLatin1String(Word)), Word);
        QTest::keyClick(Help, Qt::Key_Escape);
        QVERIFY(!Help->isVisible());

        Main->PageControl->setCurrentIndex(1);
        TFormAddCommand* A = Forms.FormAddCommand;
        QString Shown;
        Ui->Modal = [&](QDialog&) {
            A->FrameAddFile->EditIndex->setText(QStringLiteral("1"));
            Shown = A->LabelHint->text();
            A->FrameAddFile->EditIndex->setText(QStringLiteral("5"));
            Shown += QLatin1Char('|') + A->LabelHint->text();
            A->ComboCommands->setCurrentIndex(2);
            A->FrameAddText->ComboPos->setCurrentIndex(3);
            Shown += QLatin1Char('|') + A->LabelHint->text();
            return int(QDialog::Rejected);
        };
        Main->ItmAddCommandClick();
        const QStringList Hints = Shown.split(QLatin1Char('|'));
        QCOMPARE(Hints[0], QStringLiteral("File 1 is cruiser.txd."));
        QCOMPARE(Hints[1], QStringLiteral("The project has no file 5: its files are 0 to 1."));
        QVERIFY(Hints[2].startsWith(QStringLiteral("findt: the line is added just above")));
    }

    // Keys: Tab leaves the information box; Escape closes the dialogs; every menu entry has an
    // access letter, the compile dialog's no two alike; the usual shortcuts exist; Ctrl+A in the
    // file list selects files.
    void keysAsExpected() {
        ProjectWith({QStringLiteral("a.dff"), QStringLiteral("b.dff")},
                    QStringLiteral("createDir \"x\""));
        Activate(Main);
        Main->PageControl->setCurrentIndex(2);
        Main->MemoModInfo->setFocus();
        const QString Info = Main->MemoModInfo->toPlainText();
        QTest::keyClick(Main->MemoModInfo, Qt::Key_Tab);
        QCOMPARE(Main->MemoModInfo->toPlainText(), Info);
        QVERIFY(!Main->MemoModInfo->hasFocus());

        for (QDialog* D : std::initializer_list<QDialog*>{
                 Forms.FormAbout, Forms.FormAddCommand, Forms.FormAddFile, Forms.FormError,
                 Forms.FormNewProject, Forms.FormCompileProject}) {
            D->show();
            Activate(D);
            QTest::keyClick(D, Qt::Key_Escape);
            QVERIFY2(!D->isVisible(), qPrintable(D->windowTitle()));
        }

        QStringList Letters;
        for (QPushButton* B : Forms.FormCompileProject->findChildren<QPushButton*>()) {
            const qsizetype At = B->text().indexOf(QLatin1Char('&'));
            if (At >= 0)
                Letters << B->text().mid(At + 1, 1).toLower();
        }
        QCOMPARE(QSet<QString>(Letters.begin(), Letters.end()).size(), Letters.size());

        for (QAction* Menu : Main->menuBar()->actions())
            for (QAction* Entry : Menu->menu()->actions())
                if (!Entry->isSeparator())
                    QVERIFY2(Entry->text().contains(QLatin1Char('&')), qPrintable(Entry->text()));
        QCOMPARE(Main->ItmFind->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(Main->ItmFindNext->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(Main->ItmReplace->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QCOMPARE(Main->ItmExit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

        // Redo on the Code page.
        Main->PageControl->setCurrentIndex(1);
        Main->RichCode->setFocus();
        QTest::keyClicks(Main->RichCode, QStringLiteral("zz"));
        const QString Typed = Main->RichCode->toPlainText();
        Main->ItmUndoClick();
        QVERIFY(Main->RichCode->toPlainText() != Typed);
        QVERIFY(Main->ItmRedo->isEnabled());
        Main->ItmRedoClick();
        QCOMPARE(Main->RichCode->toPlainText(), Typed);

        Main->PageControl->setCurrentIndex(0);
        Main->ListFiles->setFocus();
        QTest::keyClick(Main->ListFiles, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(Main->ListFiles->selectedItems().size(), 2);
        QVERIFY(!Main->RichCode->textCursor().hasSelection());
    }

    // Syntax colours readable on a dark palette; the editor's font is a fixed one the system has.
    void colorsAndFontFitTheSystem() {
        QPalette Dark = Main->RichCode->palette();
        Dark.setColor(QPalette::Base, QColor(30, 30, 30));
        Dark.setColor(QPalette::Text, QColor(220, 220, 220));
        Main->RichCode->setPalette(Dark);
        const TScriptHighlighter* H = Main->CodeChecker->Highlighter();
        for (const QTextCharFormat* F : {&H->CommandFormat, &H->KeywordFormat, &H->ValueFormat,
                                         &H->NumberFormat, &H->CommentFormat})
            QVERIFY2(Contrast(F->foreground().color(), Dark.color(QPalette::Base)) >= 4.5,
                     qPrintable(F->foreground().color().name()));
        QPalette Light = Dark;
        Light.setColor(QPalette::Base, Qt::white);
        Main->RichCode->setPalette(Light);
        QVERIFY(Contrast(H->CommentFormat.foreground().color(), Qt::white) >= 4.5);

        const QFontInfo Font(Main->RichCode->font());
        QVERIFY(Font.fixedPitch());
        QVERIFY2(QFontDatabase::families().contains(Main->RichCode->font().family()),
                 qPrintable(Main->RichCode->font().family()));
    }

    // Thousands of files dropped and removed: done at once, and the list stays right. The times
    // are printed, not judged.
    void thousandsOfFiles() {
        NewProject();
        QStringList Paths;
        for (int i = 0; i < 5000; ++i)
            Paths << ModFile(QStringLiteral("f%1.dff").arg(i), 1);
        QElapsedTimer Clock;
        Clock.start();
        DropFiles(Main->ListFiles->viewport(), Paths);
        QApplication::processEvents();
        const qint64 Added = Clock.restart();
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 5000);
        QCOMPARE(Main->ListFiles->topLevelItem(4999)->text(0), QStringLiteral("4999"));
        Main->ListFiles->setFocus();
        Clock.restart();
        Main->ListFiles->selectAll();
        Main->ItmRemoveFileClick();
        QApplication::processEvents();
        const qint64 Removed = Clock.restart();
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 0);
        Main->ItmUndoClick();
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 5000);
        Clock.restart();
        Ui->Answers.push_back(MsgAnswer::Yes);
        Main->ItmRemoveAllFilesClick();
        QApplication::processEvents();
        const qint64 RemovedAll = Clock.elapsed();
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 0);
        qInfo("5000 files: dropped in %lld ms, selected and removed in %lld ms, all removed in "
              "%lld ms",
              Added, Removed, RemovedAll);
    }

    // File dialogs start in the project's folder and suggest the project's name.
    void dialogsStartAtTheProject() {
        NewProject(QStringLiteral("Cruiser: big/fast"));
        Ui->SaveAnswers.push_back(Path(QStringLiteral("cruiser.tbx")));
        QVERIFY(Main->SaveProject());
        QCOMPARE(Ui->SaveSpecs.back().DefaultName, QStringLiteral("Cruiser bigfast.tbx"));
        Main->ItmSaveProjectAsClick();
        QCOMPARE(Ui->SaveSpecs.back().DefaultName, QStringLiteral("cruiser.tbx"));
        QCOMPARE(Ui->SaveSpecs.back().Directory, Dir->path());
        Main->ItmOpenProjectClick();
        QCOMPARE(Ui->OpenSpecs.back().Directory, Dir->path());
        Ui->Modal = [this](QDialog&) {
            Forms.FormAddFile->ButtonAddClick();
            return int(QDialog::Rejected);
        };
        Main->ItmAddFileClick();
        QCOMPARE(Ui->OpenSpecs.back().Directory, Dir->path());
        Forms.FormCompileProject->show();
        Forms.FormCompileProject->ButtonLoadClick();
        QCOMPARE(Ui->OpenSpecs.back().Directory, Dir->path());
        Main->RichCode->setPlainText(QStringLiteral("createDir \"x\""));
        Forms.FormCompileProject->ButtonCompileClick();
        QCOMPARE(Ui->SaveSpecs.back().DefaultName, QStringLiteral("cruiser.exe"));
        QCOMPARE(Ui->SaveSpecs.back().Directory, Dir->path());
    }

    // A title picture can be taken away again.
    void titlePictureRemoved() {
        NewProject();
        const QString Bitmap = Path(QStringLiteral("title.bmp"));
        QImage Image(314, 71, QImage::Format_RGB32);
        Image.fill(Qt::darkBlue);
        QVERIFY(Image.save(Bitmap, "BMP"));
        Main->PageControl->setCurrentIndex(2);
        Ui->OpenAnswers.push_back({Bitmap});
        Main->ImageTitleImgDblClick();
        QVERIFY(Main->ButtonRemoveTitleImg->isEnabled());
        Ui->SaveAnswers.push_back(Path(QStringLiteral("t.tbx")));
        QVERIFY(Main->SaveProject());
        QTest::mouseClick(Main->ButtonRemoveTitleImg, Qt::LeftButton);
        QCOMPARE(Main->Project.TitleImagePath, std::string(kNoTitleImage));
        QVERIFY(Main->ImageTitleImg->pixmap().isNull());
        QVERIFY(!Main->ButtonRemoveTitleImg->isEnabled());
        QVERIFY(!Main->Project.Saved);
        QVERIFY(Main->SaveProject());
        QVERIFY(ProjectTextOf(Path(QStringLiteral("t.tbx"))).contains("\r\n(none)\r\n.files\r\n"));
    }

    // A recent project that fails to open leaves the list.
    void goneRecentProjectIsDropped() {
        ProjectWith({QStringLiteral("a.dff")}, QString());
        const QString Gone = Path(QStringLiteral("gone.tbx"));
        QVERIFY(QFile::copy(Path(QStringLiteral("p.tbx")), Gone));
        Main->OpenProjectFile(Gone);
        QVERIFY(Main->RecentProjects().contains(Gone));
        QVERIFY(QFile::remove(Gone));
        const QList<QAction*> Entries = Main->ItmRecentProjects->actions();
        QVERIFY(Entries[0]->text().endsWith(Gone));
        Entries[0]->trigger();
        QVERIFY(!Main->RecentProjects().contains(Gone));
        QVERIFY(Main->RecentProjects().contains(Path(QStringLiteral("p.tbx"))));
        QCOMPARE(Main->ItmRecentProjects->actions().size(), 1);
    }

    // A very long path gives way in its middle: Type and Size stay on screen.
    void longPathKeepsColumnsInSight() {
        NewProject();
        QString Deep = Dir->path();
        for (int i = 0; i < 12; ++i)
            Deep += QStringLiteral("/a-rather-long-folder-name-%1").arg(i);
        QVERIFY(QDir().mkpath(Deep));
        QFile F(Deep + QStringLiteral("/car.dff"));
        QVERIFY(F.open(QIODevice::WriteOnly));
        F.close();
        DropFiles(Main->ListFiles->viewport(), {F.fileName()});
        QCOMPARE(Main->Project.Files.size(), std::size_t{1});
        QApplication::processEvents();
        QHeaderView* Header = Main->ListFiles->header();
        QVERIFY2(Header->sectionViewportPosition(3) + Header->sectionSize(3) <=
                     Main->ListFiles->viewport()->width(),
                 qPrintable(QString::number(Header->sectionViewportPosition(3))));
        Main->resize(1000, 500);
        QApplication::processEvents();
        QVERIFY(Header->sectionViewportPosition(3) + Header->sectionSize(3) <=
                Main->ListFiles->viewport()->width());
        QCOMPARE(Main->ListFiles->textElideMode(), Qt::ElideMiddle);
    }
};

QTEST_MAIN(TrustTest)
#include "trust_test.moc"
