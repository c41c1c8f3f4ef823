// Ways the author's work used to be lost or corrupted, each driven through the real forms.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "ProjectFiles.h"
#include "ScriptedUi.h"
#include "authoring/core/Project.h"
#include "authoring/core/ProjectFile.h"
#include "authoring/forms/FormAddFile.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/FormNewProject.h"
#include "authoring/forms/Forms.h"
#include "common/Package.h"

using namespace pellix;
using namespace pellix::test;

namespace {

// The project text from line 4 on: the header's stamp and comment lines may change on a save.
QByteArray Body(const QByteArray& Text) {
    qsizetype At = 0;
    for (int Line = 0; Line < 4 && At >= 0; ++Line)
        At = Text.indexOf("\r\n", At) + 2;
    return Text.mid(At);
}

} // namespace

class LostWorkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<test::TScriptedUi> Ui;
    TForms Forms;
    TFormMain* Main = nullptr;

    QString Path(const QString& Name) const { return Dir->filePath(Name); }

    void NewProject(bool Ok) {
        Ui->Modal = [Ok](QDialog& D) {
            if (!Ok)
                return int(QDialog::Rejected);
            auto& Dialog = static_cast<TFormNewProject&>(D);
            Dialog.EditModName->setText(QStringLiteral("Bridge"));
            Dialog.MemoModInfo->setPlainText(QStringLiteral("Info"));
            return int(QDialog::Accepted);
        };
        Main->ItmNewProjectClick();
        Ui->Modal = nullptr;
    }
    void Activate() {
        Main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main));
    }
    // Ctrl+V, F2 and Delete, as the author would press them with the window in front.
    void PressPageShortcuts() {
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClick(Main, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(Main, Qt::Key_F2);
        QTest::keyClick(Main, Qt::Key_Delete);
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        Ui = std::make_unique<test::TScriptedUi>();
        Forms = CreateForms(*Ui);
        Main = Forms.FormMain;
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main));
    }
    void cleanup() {
        delete Main;
        Main = nullptr;
        Ui.reset();
    }

    // With no project shown, the Code page's shortcuts find no page to act on: nothing is edited,
    // nothing counts as unsaved, and closing neither asks nor writes.
    void pageShortcutsEndWithTheProject_data() {
        QTest::addColumn<bool>("FailedOpen");
        QTest::newRow("new project cancelled") << false;
        QTest::newRow("open failed") << true;
    }
    void pageShortcutsEndWithTheProject() {
        QFETCH(bool, FailedOpen);
        const QString Mod = Path("a.dff");
        WriteAll(Mod, "abc");
        NewProject(true);
        Ui->OpenAnswers.push_back({Mod});
        Ui->Modal = [](QDialog& D) {
            static_cast<TFormAddFile&>(D).ButtonAddClick();
            return int(QDialog::Accepted);
        };
        Main->ItmAddFileClick();
        Ui->Modal = nullptr;
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 1);
        const QString Saved = Path("saved.tbx");
        Ui->SaveAnswers.push_back(Saved);
        QVERIFY(Main->SaveProject());
        const QByteArray Before = ReadAll(Saved);
        Main->PageControl->setCurrentIndex(1);
        QCOMPARE(Main->CurrentPage, std::uint8_t{1});

        if (FailedOpen) {
            const QString Broken = Path("broken.tbx");
            WriteProjectText(Broken, "no trailer here\r\n");
            Ui->OpenAnswers.push_back({Broken});
            Main->ItmOpenProjectClick();
            QCOMPARE(Ui->Messages.back().Text,
                     QStringLiteral("The project file you tried to load is not a valid format."));
            // The project open until then stays, on its page, and saved as it was.
            QVERIFY(Main->Project.Active);
            QVERIFY(Main->Project.Saved);
            QCOMPARE(Main->CurrentPage, std::uint8_t{1});
            QCOMPARE(Main->Project.ProjectPath, Saved.toStdString());
            Main->ItmExitClick();
            QVERIFY(!Main->isVisible());
            QCOMPARE(Ui->Questions.size(), std::size_t{0});
            QCOMPARE(ReadAll(Saved), Before);
            return;
        } else {
            NewProject(false);
        }
        QVERIFY(!Main->Project.Active);
        const QString Code = Main->RichCode->toPlainText();
        Activate();
        PressPageShortcuts();
        QCOMPARE(Main->RichCode->toPlainText(), Code);
        QVERIFY(Main->Project.Saved);

        Ui->Answers.push_back(MsgAnswer::Yes);
        Main->ItmExitClick();
        QVERIFY(!Main->isVisible());
        QCOMPARE(Ui->Questions.size(), std::size_t{0});
        QCOMPARE(ReadAll(Saved), Before);
    }

    // Windows-1252 text in a project file shows as the author wrote it and is saved back byte for
    // byte, and a path with an accent names the file it always named.
    void windows1252TextKeepsEveryByte() {
        // "é.dff" as the file system spells it, and as Windows-1252 spells it in the project.
        const QString Mod = Dir->filePath(QString::fromUtf8("\xC3\xA9t\xC3\xA9.dff"));
        WriteAll(Mod, "12345");
        QByteArray ModAnsi = Dir->path().toUtf8() + "/\xE9t\xE9.dff";
        const QByteArray Text =
            "# Pellix Project File\r\n# Saved 1/1/26, 10:00:00\r\n#\r\n# by hand\r\n"
            "Caf\xE9 cr\xE8me\r\nJos\xE9 M\x80ller\r\n(none)\r\n.files\r\n" +
            ModAnsi +
            "\r\n.code\r\n# \xAB na\xEFve \xBB\r\naddFile dir rep \"data\", 0\r\n\r\n.modinfo\r\n"
            "\xC0 la carte \x93quoted\x94\r\n\x81 kept\r\ntamborix01\r\n";
        const QString File = Path("accents.tbx");
        WriteProjectText(File, Text);

        Ui->OpenAnswers.push_back({File});
        Main->ItmOpenProjectClick();
        QVERIFY(Main->Project.Active);
        QCOMPARE(Main->EditModName->text(), QString::fromUtf8("Caf\xC3\xA9 cr\xC3\xA8me"));
        QCOMPARE(Main->EditAuthorName->text(), QString::fromUtf8("Jos\xC3\xA9 M\xE2\x82\xACller"));
        QCOMPARE(
            Main->MemoModInfo->toPlainText(),
            QString::fromUtf8("\xC3\x80 la carte \xE2\x80\x9Cquoted\xE2\x80\x9D\n\xC2\x81 kept"));
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 1);
        QCOMPARE(Main->ListFiles->topLevelItem(0)->text(1), Mod);
        QCOMPARE(Main->ListFiles->topLevelItem(0)->text(3), QStringLiteral("5"));

        Main->SaveProject();
        QVERIFY(Main->Project.Saved);
        QCOMPARE(Body(ProjectTextOf(File)), Body(Text));
    }

    // A new title picture is a change the next save writes, so it must not go unsaved silently.
    void newTitlePictureCountsAsAChange() {
        NewProject(true);
        Ui->SaveAnswers.push_back(Path("p.tbx"));
        QVERIFY(Main->SaveProject());
        QVERIFY(Main->Project.Saved);
        const QString Bitmap = Path("title.bmp");
        QImage Image(314, 71, QImage::Format_RGB32);
        Image.fill(Qt::darkBlue);
        QVERIFY(Image.save(Bitmap, "BMP"));
        Main->PageControl->setCurrentIndex(2);
        Ui->OpenAnswers.push_back({Bitmap});
        QTest::mouseDClick(Main->ImageTitleImg, Qt::LeftButton);
        QCOMPARE(Main->Project.TitleImagePath, Bitmap.toStdString());
        QVERIFY(!Main->Project.Saved);

        // Closing asks; Yes saves the picture's path.
        Ui->Answers.push_back(MsgAnswer::Yes);
        QVERIFY(Main->close());
        QCOMPARE(Ui->Questions.size(), std::size_t{1});
        QVERIFY(ProjectTextOf(Path("p.tbx")).contains("\r\n" + Bitmap.toUtf8() + "\r\n.files\r\n"));
    }
};

QTEST_MAIN(LostWorkTest)
#include "lost_work_test.moc"
