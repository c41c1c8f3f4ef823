// The finish an author expects of the main window and its dialogs: diagnostics that mark what
// stops the build, everything within reach of the keyboard, and messages that say what to do.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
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
};

QTEST_MAIN(FinishTest)
#include "finish_test.moc"
