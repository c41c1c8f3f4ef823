// The finish an author expects of the main window and its dialogs: diagnostics that mark what
// stops the build, everything within reach of the keyboard, and messages that say what to do.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeWidget>
#include <QUndoStack>
#include <memory>

#include "Drop.h"
#include "ScriptedUi.h"
#include "authoring/forms/FormAddFile.h"
#include "authoring/forms/FormCompileProject.h"
#include "authoring/forms/FormError.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/FormNewProject.h"
#include "authoring/forms/Forms.h"
#include "authoring/forms/ScriptChecker.h"

using namespace pellix;
using namespace pellix::test;

namespace {

QImage IconImage(const QIcon& Icon) { return Icon.pixmap(16, 16).toImage(); }

QColor UnderlineOf(QPlainTextEdit* Editor, int Block) {
    const QTextBlock B = Editor->document()->findBlockByNumber(Block);
    for (const QTextLayout::FormatRange& R : B.layout()->formats())
        if (R.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) return R.format.underlineColor();
    return {};
}

} // namespace

class FinishTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TScriptedUi> Ui;
    TForms Forms;
    TFormMain* Main = nullptr;

    QString Path(const QString& Name) const { return Dir->filePath(Name); }
    void NewProject() {
        Ui->Modal = [](QDialog& D) {
            static_cast<TFormNewProject&>(D).FormShow();
            return int(QDialog::Accepted);
        };
        Main->ItmNewProjectClick();
        Ui->Modal = nullptr;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        Ui = std::make_unique<TScriptedUi>();
        Forms = CreateForms(*Ui);
        Main = Forms.FormMain;
        QSettings(QStringLiteral("Pellix"), QStringLiteral("Pellix")).remove(QStringLiteral("RecentProjects"));
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main));
    }
    void cleanup() {
        Main->Project.Saved = true;
        delete Main;
        Main = nullptr;
        Ui.reset();
    }

    // A line the installer refuses stops the compile: the error icon and the red underline. A line
    // the compiler drops is a warning. Both stay visible on a dark palette.
    void diagnosticsMarkWhatStopsTheBuild() {
        NewProject();
        Main->RichCode->setPlainText(QStringLiteral("createDir \"..\\outside\"\ncopyFile \"x\""));
        Main->CodeChecker->Refresh();
        QCOMPARE(Main->ListDiagnostics->count(), 2);
        QStyle* Style = QApplication::style();
        QCOMPARE(IconImage(Main->ListDiagnostics->item(0)->icon()),
                 IconImage(Style->standardIcon(QStyle::SP_MessageBoxCritical)));
        QCOMPARE(IconImage(Main->ListDiagnostics->item(1)->icon()),
                 IconImage(Style->standardIcon(QStyle::SP_MessageBoxWarning)));
        const TScriptHighlighter* H = Main->CodeChecker->Highlighter();
        QCOMPARE(UnderlineOf(Main->RichCode, 0), H->UnderlineColor(LintSeverity::FailsOnInstall));
        QCOMPARE(UnderlineOf(Main->RichCode, 1), H->UnderlineColor(LintSeverity::Dropped));
        QVERIFY(UnderlineOf(Main->RichCode, 0).red() > 200 && UnderlineOf(Main->RichCode, 0).green() < 60);

        QPalette Dark = Main->RichCode->palette();
        Dark.setColor(QPalette::Base, QColor(30, 30, 30));
        Main->RichCode->setPalette(Dark);
        for (const LintSeverity S : {LintSeverity::FailsOnInstall, LintSeverity::Dropped})
            QVERIFY2(H->UnderlineColor(S).lightness() >= 140, qPrintable(H->UnderlineColor(S).name()));
        QCOMPARE(UnderlineOf(Main->RichCode, 0), H->UnderlineColor(LintSeverity::FailsOnInstall));
    }

    // The title picture has a button with an Alt letter; what it chooses is a step of the history.
    // The buttons that lacked one have their letter.
    void everythingWithinReachOfTheKeyboard() {
        NewProject();
        QImage Title(314, 71, QImage::Format_RGB32);
        Title.fill(Qt::blue);
        QVERIFY(Title.save(Path(QStringLiteral("title.bmp")), "BMP"));
        Main->PageControl->setCurrentIndex(2);
        QVERIFY(Main->ButtonLoadTitleImg->isVisible());
        QVERIFY(Main->ButtonLoadTitleImg->text().contains(QLatin1Char('&')));
        Ui->OpenAnswers.push_back({Path(QStringLiteral("title.bmp"))});
        Main->ButtonLoadTitleImg->setFocus();
        QTest::keyClick(Main->ButtonLoadTitleImg, Qt::Key_Space);
        QCOMPARE(QString::fromStdString(Main->Project.TitleImagePath), Path(QStringLiteral("title.bmp")));
        QVERIFY(!Main->ImageTitleImg->pixmap().isNull());
        Main->ItmUndoClick();
        QCOMPARE(Main->Project.TitleImagePath, std::string("(none)"));
        QVERIFY(Main->ImageTitleImg->pixmap().isNull());

        for (const QString& Text : {Main->CheckCompress->text(), Forms.FormCompileProject->CheckCompress->text(),
                                    Forms.FormAddFile->ButtonAdd->text(), Forms.FormAddFile->ButtonRemove->text(),
                                    Forms.FormNewProject->ButtonLoadImage->text()})
            QVERIFY2(Text.contains(QLatin1Char('&')), qPrintable(Text));
    }

    // Save As where no file was, and the save fails: nothing there to be "left as it was".
    void failedSaveWhereNoFileWas() {
        NewProject();
        Ui->SaveAnswers.push_back(Path(QStringLiteral("no such folder/p.tbx")));
        QVERIFY(!Main->SaveProjectAs());
        QVERIFY(Ui->Messages.back().Text.contains(QStringLiteral("No file was written there")));
        QVERIFY(Ui->Messages.back().Text.contains(QStringLiteral("another folder or on another disk")));
        QVERIFY(!Ui->Messages.back().Text.contains(QStringLiteral("left as it was")));
    }

    // Save, Save As and Compile are there exactly while a project is.
    void projectEntriesOnlyWithAProject() {
        for (QAction* Entry : {Main->ItmSaveProject, Main->ItmSaveProjectAs, Main->ItmCompileProject})
            QVERIFY(!Entry->isEnabled());
        NewProject();
        for (QAction* Entry : {Main->ItmSaveProject, Main->ItmSaveProjectAs, Main->ItmCompileProject})
            QVERIFY(Entry->isEnabled());
        Ui->Modal = [](QDialog&) { return int(QDialog::Rejected); };
        Main->ItmNewProjectClick();
        QVERIFY(!Main->ItmSaveProject->isEnabled());
    }

    // The Files page's columns span the list at any width; the Information page scrolls at the
    // window's smallest rather than cutting the picture, and its description wraps.
    void pagesFitTheWindow() {
        NewProject();
        QFile F(Path(QStringLiteral("a.dff")));
        QVERIFY(F.open(QIODevice::WriteOnly));
        F.close();
        DropFiles(Main->ListFiles->viewport(), {F.fileName()});
        for (const int Width : {673, 1100}) {
            Main->resize(Width, 496);
            QApplication::processEvents();
            int Sum = 0;
            for (int C = 0; C < 4; ++C) Sum += Main->ListFiles->columnWidth(C);
            QCOMPARE(Sum, Main->ListFiles->viewport()->width());
        }
        QCOMPARE(Main->MemoModInfo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        Main->PageControl->setCurrentIndex(2);
        Main->resize(Main->minimumSizeHint());
        QApplication::processEvents();
        auto* Scroll = Main->findChild<QScrollArea*>(QStringLiteral("ScrollInfo"));
        QVERIFY(Scroll);
        QCOMPARE(Scroll->widget(), Main->PageInfo);
        QVERIFY(Main->PageInfo->width() >= Main->PanelTitleImg->x() + Main->PanelTitleImg->width());
    }

    // A dropped folder adds the files in it; when some are refused the report says some went in.
    void droppedFolderAddsItsFiles() {
        NewProject();
        const QString Folder = Path(QStringLiteral("mod"));
        QVERIFY(QDir().mkpath(Folder + QStringLiteral("/sub")));
        for (const QString& Name : {QStringLiteral("mod/b.txd"), QStringLiteral("mod/sub/a.dff"),
                                    QString::fromUtf8("mod/\xD0\x98\xD0\xB3.dff"),
                                    QString::fromUtf8("mod/\xD0\x98\xD0\xB4.dff")}) {
            QFile F(Path(Name));
            QVERIFY(F.open(QIODevice::WriteOnly));
        }
        QString Title, Info;
        Ui->Modal = [&](QDialog& D) {
            if (&D == Forms.FormError) {
                Title = Forms.FormError->LabelTitle->text();
                Info = Forms.FormError->LabelInfo->text();
            }
            return int(QDialog::Accepted);
        };
        DropFiles(Main->ListFiles->viewport(), {Folder});
        QCOMPARE(Main->Project.Files.size(), std::size_t{2});
        QVERIFY(QString::fromStdString(Main->Project.Files[0].FileName).endsWith(QStringLiteral("b.txd")));
        // The names in Cyrillic are refused in a Windows-1252 project.
        QCOMPARE(Title, QStringLiteral("Some files added"));
        QCOMPARE(Info, QStringLiteral("2 file(s) added, 2 not"));
    }

    // The unsaved-changes prompt's buttons say what they do.
    void unsavedPromptSaysSaveOrDiscard() {
        TDesktopUserInterface Desktop;
        QStringList Buttons;
        QTimer::singleShot(0, [&] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(Box);
            for (QAbstractButton* B : Box->buttons()) Buttons << B->text().remove(QLatin1Char('&'));
            Box->button(QMessageBox::Discard)->click();
        });
        QCOMPARE(Desktop.Message(Main, QStringLiteral("The current project is not saved.\rDo you want to do that now?"),
                                 MsgIcon::Warning, MsgButtons::SaveDiscardCancel),
                 MsgAnswer::No);
        Buttons.sort();
        QCOMPARE(Buttons.join(','), QStringLiteral("Cancel,Discard,Save"));
    }

    // The compile dialog grows: its status list takes the room, the buttons keep to the corner,
    // and a long status line wraps instead of being cut.
    void compileDialogGrows() {
        NewProject();
        TFormCompileProject* D = Forms.FormCompileProject;
        D->show();
        QCOMPARE(D->size(), QSize(289, 374));
        QCOMPARE(D->minimumSize(), QSize(289, 374));
        D->resize(500, 600);
        QApplication::processEvents();
        QCOMPARE(D->MemoStatus->width(), 500 - 16);
        QCOMPARE(D->MemoStatus->height(), 136 + 226);
        QCOMPARE(D->ButtonCancel->geometry().right(), 500 - 9);
        QCOMPARE(D->ButtonCancel->geometry().bottom(), 600 - 10);
        QCOMPARE(D->MemoStatus->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(Forms.FormError->MemoError->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        D->hide();
    }

    // Tab in the new-project dialog goes the way the eye reads, through every control once.
    void newProjectTabsInReadingOrder() {
        TFormNewProject* D = Forms.FormNewProject;
        D->show();
        D->FormShow();
        QList<QWidget*> Seen;
        for (int i = 0; i < 8; ++i) {
            Seen << D->focusWidget();
            QTest::keyClick(D->focusWidget(), Qt::Key_Tab);
        }
        D->hide();
        const QList<QWidget*> Expected{D->EditModName,  D->EditAuthorName,  D->MemoModInfo,  D->ComboCodePage,
                                       D->ButtonOK,     D->ButtonLoadImage, D->ButtonCancel, D->EditModName};
        QCOMPARE(Seen, Expected);
    }
};

QTEST_MAIN(FinishTest)
#include "finish_test.moc"
