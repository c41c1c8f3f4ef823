// What a desktop program is expected to do beyond its menus: open what it is given, take files
// dropped on it, keep recent projects, answer the usual keys, let the author choose the code page
// of the project's texts, and stay usable at any window size.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <memory>

#include "Drop.h"
#include "ProjectFiles.h"
#include "ScriptedUi.h"
#include "authoring/core/Project.h"
#include "authoring/core/ProjectFile.h"
#include "authoring/forms/FormError.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/FormNewProject.h"
#include "authoring/forms/Forms.h"
#include "common/Package.h"

using namespace pellix;
using namespace pellix::test;

namespace {

// The project text without its first two lines, which a save writes anew (title and date).
QByteArray AfterStamp(const QByteArray& Text) {
    const qsizetype Second = Text.indexOf("\r\n", Text.indexOf("\r\n") + 2);
    return Text.mid(Second + 2);
}

QByteArray ProjectTextFor(const QByteArray& CodePageLine, const QByteArray& Name,
                          const QByteArray& Info, const QByteArray& FilePath) {
    return "# Pellix Project File\r\n# Saved 1/1/26, 10:00:00\r\n" + CodePageLine +
           "\r\n# Made with Pellix, the Vice City mod installer maker\r\n" + Name +
           "\r\nAuthor\r\n(none)\r\n.files\r\n" + FilePath +
           "\r\n.code\r\naddFile dir rep \"data\", 0\r\n\r\n.modinfo\r\n" + Info +
           "\r\ntamborix01\r\n";
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<test::TScriptedUi> Ui;
    TForms Forms;
    TFormMain* Main = nullptr;
    QStringList Dialogs;      // the titles of the modal dialogs shown
    QStringList ErrorReports; // each error report's lines, joined
    int NewProjectCodePage = kDefaultCodePage;

    QString Path(const QString& Name) const { return Dir->filePath(Name); }
    QString ModFile(const QString& Name, qint64 Size) {
        QFile F(Path(Name));
        if (F.open(QIODevice::WriteOnly))
            F.resize(Size);
        return Path(Name);
    }
    void Activate() {
        Main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main));
    }
    void NewProject(const QString& Name) {
        Ui->Modal = [this, Name](QDialog& D) {
            auto& Dialog = static_cast<TFormNewProject&>(D);
            Dialog.FormShow();
            Dialog.EditModName->setText(Name);
            Dialog.MemoModInfo->setPlainText(QStringLiteral("Info"));
            Dialog.ComboCodePage->setCurrentIndex(
                Dialog.ComboCodePage->findData(NewProjectCodePage));
            return int(QDialog::Accepted);
        };
        Main->ItmNewProjectClick();
        ScriptDialogs();
    }
    // Modal dialogs are recorded and closed; error reports keep their lines.
    void ScriptDialogs() {
        Ui->Modal = [this](QDialog& D) {
            Dialogs << D.windowTitle();
            if (&D == Forms.FormError)
                ErrorReports << Forms.FormError->MemoError->toPlainText();
            return int(QDialog::Rejected);
        };
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        Ui = std::make_unique<test::TScriptedUi>();
        Forms = CreateForms(*Ui);
        Main = Forms.FormMain;
        QSettings(QStringLiteral("Pellix"), QStringLiteral("Pellix"))
            .remove(QStringLiteral("RecentProjects"));
        Dialogs.clear();
        ErrorReports.clear();
        NewProjectCodePage = kDefaultCodePage;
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

    // What `pellix PROJECT.tbx` does, then Ctrl+S and opening again: every byte stays, in the
    // code page the project names.
    void openFromCommandLineSaveAndReopen_data() {
        QTest::addColumn<QByteArray>("CodePageLine");
        QTest::addColumn<QByteArray>("Name");
        QTest::addColumn<QByteArray>("Info");
        QTest::addColumn<QString>("NameShown");
        QTest::newRow("Windows-1252")
            << QByteArray("# Code page: Windows-1252") << QByteArray("Caf\xE9 \x80 5")
            << QByteArray("na\xEFve \x93quoted\x94\r\n\x81\x8D\x8F\x90\x9D kept")
            << QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC 5");
        QTest::newRow("Windows-1251")
            << QByteArray("# Code page: Windows-1251") << QByteArray("\xCC\xEE\xE9 \xEC\xEE\xE4")
            << QByteArray("\xCE\xEF\xE8\xF1\xE0\xED\xE8\xE5 \xB9 5\r\n\x98 kept")
            << QString::fromUtf8("\xD0\x9C\xD0\xBE\xD0\xB9 \xD0\xBC\xD0\xBE\xD0\xB4");
    }
    void openFromCommandLineSaveAndReopen() {
        QFETCH(QByteArray, CodePageLine);
        QFETCH(QByteArray, Name);
        QFETCH(QByteArray, Info);
        QFETCH(QString, NameShown);
        const QString Mod = ModFile(QStringLiteral("a.dff"), 3);
        const QByteArray Text = ProjectTextFor(CodePageLine, Name, Info, Mod.toUtf8());
        const QString File = Path(QStringLiteral("p.tbx"));
        WriteProjectText(File, Text);

        Main->OpenProjectFile(File);
        QVERIFY(Main->Project.Active);
        QCOMPARE(Main->EditModName->text(), NameShown);
        QCOMPARE(Main->ComboCodePage->currentData().toInt(), CodePageLine.right(4).toInt());
        Main->EditAuthorName->setText(QStringLiteral("Someone"));
        QVERIFY(Main->windowTitle().endsWith(QStringLiteral(" *")));
        Main->EditAuthorName->setText(QStringLiteral("Author"));
        Activate();
        QTest::keyClick(Main, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(Main->Project.Saved);
        QCOMPARE(Main->windowTitle(), QStringLiteral("Pellix v0.1 - ") + File);
        QCOMPARE(AfterStamp(ProjectTextOf(File)), AfterStamp(Text));

        Main->OpenProjectFile(File);
        QCOMPARE(Main->EditModName->text(), NameShown);
        QTest::keyClick(Main, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(AfterStamp(ProjectTextOf(File)), AfterStamp(Text));
        QVERIFY(Ui->Messages.empty());
    }

    // The program's own arguments: --help answers on the console; two projects are refused.
    void commandLine() {
        QProcess Help;
        Help.start(QStringLiteral(PELLIX_PATH), {QStringLiteral("--help")});
        QVERIFY(Help.waitForFinished(30000));
        QCOMPARE(Help.exitCode(), 0);
        QVERIFY(QString::fromUtf8(Help.readAllStandardOutput())
                    .contains(QStringLiteral("[PROJECT.tbx]")));
        QProcess Two;
        Two.start(QStringLiteral(PELLIX_PATH), {Path("a.tbx"), Path("b.tbx")});
        QVERIFY(Two.waitForFinished(30000));
        QCOMPARE(Two.exitCode(), 2);
        QVERIFY(QString::fromUtf8(Two.readAllStandardError())
                    .contains(QStringLiteral("one project at a time")));
    }

    void keyboardShortcuts() {
        Activate();
        QTest::keyClick(Main, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Dialogs, QStringList{"New project"});
        QTest::keyClick(Main, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Ui->Messages.size(), std::size_t{0});
        NewProject(QStringLiteral("Keys"));
        Activate();
        QTest::keyClick(Main, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(Main, Qt::Key_S, Qt::ControlModifier);
        // Both ask for a name, since the project is still untitled; the open dialog was asked once.
        QCOMPARE(Ui->SaveSpecs.size(), std::size_t{2});
        QCOMPARE(Ui->SaveSpecs[0].Title, QStringLiteral("Save project"));
    }

    void recentProjects() {
        NewProject(QStringLiteral("One"));
        Ui->SaveAnswers.push_back(Path("one.tbx"));
        QVERIFY(Main->SaveProject());
        NewProject(QStringLiteral("Two"));
        Ui->SaveAnswers.push_back(Path("two.tbx"));
        QVERIFY(Main->SaveProject());
        Main->OpenProjectFile(Path("one.tbx"));
        QCOMPARE(Main->RecentProjects(), (QStringList{Path("one.tbx"), Path("two.tbx")}));
        const QList<QAction*> Entries = Main->ItmRecentProjects->actions();
        QCOMPARE(Entries.size(), 2);
        QCOMPARE(Entries[1]->text(), QStringLiteral("&2 ") + Path("two.tbx"));
        Entries[1]->trigger();
        QCOMPARE(Main->EditModName->text(), QStringLiteral("Two"));
        QCOMPARE(Main->RecentProjects().constFirst(), Path("two.tbx"));
    }

    // A project dropped anywhere opens; files dropped on the Files page are added with the
    // add-files dialog's checks, a file too large for an installer refused as it is added.
    void droppedFiles() {
        NewProject(QStringLiteral("Dropped"));
        Ui->SaveAnswers.push_back(Path("dropped.tbx"));
        QVERIFY(Main->SaveProject());
        const QString A = ModFile(QStringLiteral("a.dff"), 10),
                      B = ModFile(QStringLiteral("b.txd"), 20);
        const QString Huge = ModFile(QStringLiteral("huge.img"), qint64(kMaxBigFileSize) + 1);
        DropFiles(Main->ListFiles->viewport(), {A});
        DropFiles(Main->ListFiles->viewport(), {A, B, Huge});
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 2);
        QCOMPARE(Main->ListFiles->topLevelItem(1)->text(1), B);
        QCOMPARE(ErrorReports.size(), 1);
        QVERIFY(ErrorReports[0].startsWith(
            QStringLiteral("The following files were not added beacuse\nthey already exists in the "
                           "list:\n\n") +
            A));
        QCOMPARE(Ui->Messages.back().Text,
                 QStringLiteral("The file \"%1\" is too large (4 GiB or more).").arg(Huge));
        QVERIFY(!Main->Project.Saved);

        // Columns fit what they show.
        const int PathWidth = Main->ListFiles->fontMetrics().horizontalAdvance(B);
        QVERIFY(Main->ListFiles->columnWidth(1) >= PathWidth);

        // Over the code editor a project file opens instead of becoming text.
        Main->PageControl->setCurrentIndex(1);
        Ui->Answers.push_back(MsgAnswer::No);
        DropFiles(Main->RichCode->viewport(), {Path("dropped.tbx")});
        QCOMPARE(Ui->Questions.size(), std::size_t{1});
        QVERIFY(Main->Project.Saved);
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 0);
        QCOMPARE(Main->windowTitle(), QStringLiteral("Pellix v0.1 - ") + Path("dropped.tbx"));
    }

    // The code page is chosen for a new project and can be changed on the Information page, which
    // reads the same bytes in the other code page; text the code page cannot hold is not saved.
    void codePageChoice() {
        NewProjectCodePage = 1251;
        NewProject(QString::fromUtf8("\xD0\x9C\xD0\xBE\xD0\xB9"));
        QCOMPARE(Main->Project.CodePage, 1251);
        QCOMPARE(Main->ComboCodePage->currentData().toInt(), 1251);
        QVERIFY(
            Main->LabelCodePageHint->text().contains(QStringLiteral("player's Windows code page")));
        Ui->SaveAnswers.push_back(Path("ru.tbx"));
        QVERIFY(Main->SaveProject());
        QVERIFY(ProjectTextOf(Path("ru.tbx")).contains("\r\n# Code page: Windows-1251\r\n"));
        QVERIFY(ProjectTextOf(Path("ru.tbx")).contains("\r\n\xCC\xEE\xE9\r\n"));

        // Garbled because it was read in the wrong code page: choosing the right one mends it.
        const QString Mod = ModFile(QStringLiteral("a.dff"), 3);
        WriteProjectText(Path("old.tbx"),
                         ProjectTextFor("#", "\xCC\xEE\xE9", "\xCE\xEF", Mod.toUtf8()));
        Main->OpenProjectFile(Path("old.tbx"));
        QCOMPARE(Main->EditModName->text(), QString::fromUtf8("\xC3\x8C\xC3\xAE\xC3\xA9"));
        Main->PageControl->setCurrentIndex(2);
        Main->ComboCodePage->setCurrentIndex(Main->ComboCodePage->findData(1251));
        // Every text changes: asked first.
        const std::size_t Asked = Ui->Questions.size();
        Ui->Answers.push_back(MsgAnswer::Yes);
        emit Main->ComboCodePage->activated(Main->ComboCodePage->currentIndex());
        QCOMPARE(Ui->Questions.size(), Asked + 1);
        QCOMPARE(Main->EditModName->text(), QString::fromUtf8("\xD0\x9C\xD0\xBE\xD0\xB9"));
        QCOMPARE(Main->MemoModInfo->toPlainText(), QString::fromUtf8("\xD0\x9E\xD0\xBF"));
        QVERIFY(!Main->Project.Saved);
        QVERIFY(Main->SaveProject());
        QCOMPARE(AfterStamp(ProjectTextOf(Path("old.tbx"))),
                 AfterStamp(ProjectTextFor("# Code page: Windows-1251", "\xCC\xEE\xE9", "\xCE\xEF",
                                           Mod.toUtf8())));

        // A Greek letter has no Windows-1251 form: the save is refused, naming the place.
        Main->EditAuthorName->setText(QString::fromUtf8("\xCE\xA9"));
        QVERIFY(!Main->SaveProject());
        QVERIFY(!Main->Project.Saved);
        QVERIFY(Ui->Messages.back().Text.contains(
            QStringLiteral("Author name, column 1: the character U+03A9")));
        QVERIFY(Ui->Messages.back().Text.contains(QStringLiteral("Windows-1251")));
        // Neither Windows-1251 nor Windows-1253 holds both the Cyrillic name and the Greek author.
        Main->ComboCodePage->setCurrentIndex(Main->ComboCodePage->findData(1253));
        emit Main->ComboCodePage->activated(Main->ComboCodePage->currentIndex());
        QCOMPARE(Main->Project.CodePage, 1251);
        QCOMPARE(Main->ComboCodePage->currentData().toInt(), 1251);
        QCOMPARE(Ui->Messages.back().Text,
                 QStringLiteral("The project's texts hold characters that neither Windows-1251 nor "
                                "Windows-1253 can hold."));

        // Text typed in a code page that cannot hold it is kept as typed when the new one can.
        Ui->Answers.push_back(MsgAnswer::No);
        NewProject(QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"));
        QCOMPARE(Main->Project.CodePage, 1251);
        Main->ComboCodePage->setCurrentIndex(Main->ComboCodePage->findData(1252));
        Ui->Answers.push_back(MsgAnswer::Yes);
        emit Main->ComboCodePage->activated(Main->ComboCodePage->currentIndex());
        QCOMPARE(Main->EditModName->text(), QString::fromUtf8("\xC3\x88\xC3\xA2\xC3\xA0\xC3\xAD"));
        Main->EditModName->setText(QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"));
        Main->ComboCodePage->setCurrentIndex(Main->ComboCodePage->findData(1251));
        emit Main->ComboCodePage->activated(Main->ComboCodePage->currentIndex());
        QCOMPARE(Main->Project.CodePage, 1251);
        QCOMPARE(Main->EditModName->text(), QString::fromUtf8("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"));
    }

    // Layouts: the pages stay usable however small or large the window is made.
    void pagesFollowTheWindowSize() {
        NewProject(QStringLiteral("Sizes"));
        QCOMPARE(Main->size(), QSize(673, 496));
        Main->PageControl->setCurrentIndex(2);
        const int MemoHeight = Main->MemoModInfo->height();
        Main->resize(1400, 1000);
        QTest::qWait(20);
        QVERIFY(Main->MemoModInfo->height() > MemoHeight + 300);
        Main->resize(100, 100);
        QTest::qWait(20);
        // Never smaller than what the pages need: every field stays whole on its page.
        for (QWidget* W :
             {static_cast<QWidget*>(Main->EditModName), static_cast<QWidget*>(Main->EditAuthorName),
              static_cast<QWidget*>(Main->MemoModInfo), static_cast<QWidget*>(Main->ComboCodePage),
              static_cast<QWidget*>(Main->PanelTitleImg)}) {
            const QRect InPage(W->mapTo(Main->PageInfo, QPoint(0, 0)), W->size());
            QVERIFY2(Main->PageInfo->rect().contains(InPage), qPrintable(W->objectName()));
            QVERIFY(W->width() >= 313);
        }
        Main->PageControl->setCurrentIndex(0);
        Main->resize(1400, 1000);
        QTest::qWait(20);
        QVERIFY(Main->ListFiles->width() > 1300);
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
