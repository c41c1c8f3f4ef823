// One undo history for the whole project, driven through the real window: the keys and the Edit
// menus act the same on every page, and files and script never part company.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <memory>

#include "Drop.h"
#include "ProjectFiles.h"
#include "ScriptedUi.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/FormNewProject.h"
#include "authoring/forms/Forms.h"

using namespace pellix;
using namespace pellix::test;

class HistoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TScriptedUi> Ui;
    TForms Forms;
    TFormMain* Main = nullptr;

    QString Path(const QString& Name) const { return Dir->filePath(Name); }

    // car.dff (0), car.txd (1), readme.txt (2) and a script naming 2 and 1, saved as p.tbx.
    void CarProject() {
        Ui->Modal = [](QDialog& D) {
            auto& Dialog = static_cast<TFormNewProject&>(D);
            Dialog.FormShow();
            Dialog.EditModName->setText(QStringLiteral("Car"));
            return int(QDialog::Accepted);
        };
        Main->ItmNewProjectClick();
        Ui->Modal = nullptr;
        QStringList Files;
        for (const char* Name : {"car.dff", "car.txd", "readme.txt"}) {
            QFile F(Path(QString::fromLatin1(Name)));
            QVERIFY(F.open(QIODevice::WriteOnly));
            F.write(Name);
            Files << F.fileName();
        }
        DropFiles(Main->ListFiles->viewport(), Files);
        Main->RichCode->setPlainText(
            QStringLiteral("addFile dir rep \"mods\\test\", 2\naddFile dir nrep \"mods\\test\", 1\n"));
        Ui->SaveAnswers.push_back(Path(QStringLiteral("p.tbx")));
        QVERIFY(Main->SaveProject());
    }

    // The file each addFile line of this script installs, by its place in the file list.
    QStringList FilesNamed(const QString& Code) const {
        static const QRegularExpression AddFile(QStringLiteral("^addFile .*, (\\d+)$"));
        QStringList Out;
        for (const QString& Line : Code.split('\n')) {
            const QRegularExpressionMatch Match = AddFile.match(Line);
            if (!Match.hasMatch()) continue;
            const std::size_t Index = Match.captured(1).toUInt();
            Out << (Index < Main->Project.Files.size()
                        ? QFileInfo(QString::fromStdString(Main->Project.Files[Index].FileName)).fileName()
                        : QStringLiteral("(past the end)"));
        }
        return Out;
    }
    QStringList FilesNamed() const { return FilesNamed(Main->RichCode->toPlainText()); }

    void Page(int Index, QWidget* Focus) {
        Main->PageControl->setCurrentIndex(Index);
        Focus->setFocus();
        QApplication::processEvents();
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
        Main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main));
    }
    void cleanup() {
        Main->Project.Saved = true;
        delete Main;
        Main = nullptr;
        Ui.reset();
    }

    // Remove file 1, Ctrl+Z on the Code page, Ctrl+Z on the Files page, save: every addFile line
    // still names the file it named before, in the window and in the saved file.
    void undoOnAnyPageKeepsLinesOnTheirFiles() {
        CarProject();
        const QStringList Before = FilesNamed();
        QCOMPARE(Before, (QStringList{"readme.txt", "car.txd"}));
        // Something to undo before the removal, typed on the Code page.
        Page(1, Main->RichCode);
        Main->RichCode->moveCursor(QTextCursor::End);
        QTest::keyClicks(Main->RichCode, QStringLiteral("createDir \"mods\\test\""));
        const QString Typed = Main->RichCode->toPlainText();

        Page(0, Main->ListFiles);
        Main->ListFiles->topLevelItem(1)->setSelected(true);
        QTest::keyClick(Main->ListFiles, Qt::Key_Delete);
        QCOMPARE(Main->Project.Files.size(), std::size_t{2});
        QCOMPARE(FilesNamed(), QStringList{"readme.txt"});
        QCOMPARE(Main->ItmUndo->text(), QStringLiteral("&Undo remove file"));

        Page(1, Main->RichCode);
        QTest::keyClick(Main->RichCode, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Main->Project.Files.size(), std::size_t{3});
        QCOMPARE(Main->RichCode->toPlainText(), Typed);
        QCOMPARE(FilesNamed(), Before);

        Page(0, Main->ListFiles);
        QTest::keyClick(Main->ListFiles, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Main->Project.Files.size(), std::size_t{3});
        QVERIFY(!Main->RichCode->toPlainText().contains(QStringLiteral("createDir")));
        QCOMPARE(FilesNamed(), Before);
        // Back where it was saved.
        QVERIFY(Main->Project.Saved);
        QVERIFY(!Main->windowTitle().endsWith(QLatin1Char('*')));

        // Ctrl+Y on the Information page brings both steps back, the removal whole.
        Page(2, Main->EditModName);
        QTest::keyClick(Main->EditModName, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(Main->EditModName, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Main->Project.Files.size(), std::size_t{2});
        QCOMPARE(FilesNamed(), QStringList{"readme.txt"});
        QVERIFY(Main->windowTitle().endsWith(QLatin1Char('*')));
        Main->ItmUndoClick();
        Main->ItmUndoClick();

        QVERIFY(Main->SaveProject());
        const QString Saved = QString::fromLatin1(ProjectTextOf(Path(QStringLiteral("p.tbx"))));
        QVERIFY(Saved.contains(QStringLiteral("addFile dir rep \"mods\\test\", 2\r\naddFile dir nrep \"mods\\test\", 1")));
        Main->ItmOpenProjectClick(); // cancelled: nothing changes
        Ui->OpenAnswers.push_back({Path(QStringLiteral("p.tbx"))});
        Main->ItmOpenProjectClick();
        QCOMPARE(FilesNamed(), Before);
    }

    // The same Undo and Redo stand in the Edit menu of every page, naming what they undo.
    void editMenusShareOneUndo() {
        CarProject();
        for (QMenu* Menu : {Main->ItmEdit1, Main->ItmEdit2, Main->ItmEdit3}) {
            QVERIFY(Menu->actions().contains(Main->ItmUndo));
            QVERIFY(Menu->actions().contains(Main->ItmRedo));
        }
        Page(2, Main->EditModName);
        QVERIFY(Main->ItmEdit3->menuAction()->isVisible());
        QTest::keyClicks(Main->EditModName, QStringLiteral(" GT"));
        QCOMPARE(Main->Project.ModName, std::string("Car GT"));
        QCOMPARE(Main->ItmUndo->text(), QStringLiteral("&Undo change of the mod name"));
        Main->CheckCompress->click();
        QVERIFY(!Main->Project.Compress);
        // Ctrl+Z in the name field is the project's, not the field's own.
        QTest::keyClick(Main->EditModName, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Main->Project.Compress);
        QVERIFY(Main->CheckCompress->isChecked());
        QCOMPARE(Main->EditModName->text(), QStringLiteral("Car GT"));
        QTest::keyClick(Main->EditModName, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Main->EditModName->text(), QStringLiteral("Car"));
        QCOMPARE(Main->Project.ModName, std::string("Car"));
        QVERIFY(Main->Project.Saved);
        QCOMPARE(Main->ItmUndo->text(), QStringLiteral("&Undo"));
        QVERIFY(!Main->ItmUndo->isEnabled());
        QVERIFY(Main->ItmRedo->isEnabled());

        // Typing in the information box is a step of the same history.
        Page(2, Main->MemoModInfo);
        QTest::keyClicks(Main->MemoModInfo, QStringLiteral("Fast"));
        QCOMPARE(Main->Project.ModInfo, std::string("Fast"));
        QTest::keyClick(Main->MemoModInfo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Main->Project.ModInfo, std::string());
        QVERIFY(Main->Project.Saved);
        QTest::keyClick(Main->MemoModInfo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Main->Project.ModInfo, std::string("Fast"));
    }

    // Each release ticked on the Information page is one step: Ctrl+Z and Ctrl+Y take the boxes
    // with them and the caption's mark follows. Saved and opened again, the boxes read the file.
    void releasesAreStepsOfTheHistory() {
        CarProject();
        QCheckBox* const* Boxes = Main->CheckGameVersions;
        auto Ticked = [&] {
            QString Out;
            for (int N = 0; N < 4; ++N) Out += Boxes[N]->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
            return Out;
        };
        QCOMPARE(Ticked(), QStringLiteral("----"));
        Page(2, Boxes[0]);
        QTest::keyClick(Boxes[0], Qt::Key_Space);
        Boxes[2]->setFocus();
        QTest::keyClick(Boxes[2], Qt::Key_Space);
        QCOMPARE(GameVersionSetText(Main->Project.GameVersions), std::string("1.0,steam"));
        QCOMPARE(Main->Document->UndoStack->count(), 2);
        QCOMPARE(Main->ItmUndo->text(), QStringLiteral("&Undo change of the supported releases"));
        QVERIFY(Main->windowTitle().endsWith(QLatin1Char('*')));

        QTest::keyClick(Boxes[2], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Ticked(), QStringLiteral("x---"));
        QTest::keyClick(Boxes[2], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Ticked(), QStringLiteral("----"));
        QVERIFY(Main->Project.GameVersions.Empty());
        QVERIFY(!Main->windowTitle().endsWith(QLatin1Char('*')));
        // Both Redo keys outside the editors too, also where the platform's Redo is Ctrl+Y already.
        QTest::keyClick(Boxes[2], Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Ticked(), QStringLiteral("x---"));
        QTest::keyClick(Boxes[2], Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Ticked(), QStringLiteral("x-x-"));
        QVERIFY(Main->windowTitle().endsWith(QLatin1Char('*')));

        QVERIFY(Main->SaveProject());
        QVERIFY(!Main->windowTitle().endsWith(QLatin1Char('*')));
        Ui->OpenAnswers.push_back({Path(QStringLiteral("p.tbx"))});
        Main->ItmOpenProjectClick();
        QCOMPARE(Ticked(), QStringLiteral("x-x-"));
        QCOMPARE(GameVersionSetText(Main->Project.GameVersions), std::string("1.0,steam"));
        QVERIFY(Main->Project.Saved);
        // A new project supports any release.
        Ui->Modal = [](QDialog&) { return int(QDialog::Accepted); };
        Main->ItmNewProjectClick();
        Ui->Modal = nullptr;
        QVERIFY(Main->Project.Active);
        QCOMPARE(Ticked(), QStringLiteral("----"));
    }

    // Moving files by keyboard takes their lines along, and is undone in one step.
    void movingFilesTakesTheirLines() {
        CarProject();
        Page(0, Main->ListFiles);
        Main->ListFiles->topLevelItem(2)->setSelected(true);
        QTest::keyClick(Main->ListFiles, Qt::Key_Up, Qt::ControlModifier);
        QVERIFY(Main->ListFiles->topLevelItem(1)->text(1).endsWith(QStringLiteral("readme.txt")));
        QVERIFY(Main->ListFiles->topLevelItem(1)->isSelected());
        QCOMPARE(FilesNamed(), (QStringList{"readme.txt", "car.txd"}));
        Main->ItmUndoClick();
        QVERIFY(Main->ListFiles->topLevelItem(2)->text(1).endsWith(QStringLiteral("readme.txt")));
        QCOMPARE(FilesNamed(), (QStringList{"readme.txt", "car.txd"}));
        QVERIFY(Main->Project.Saved);
    }

    // The editors' context menus offer the project's Undo and Redo, not their own.
    void editorMenusOfferTheProjectsUndo() {
        CarProject();
        for (QWidget* Editor : {static_cast<QWidget*>(Main->RichCode), static_cast<QWidget*>(Main->EditModName),
                                static_cast<QWidget*>(Main->MemoModInfo)}) {
            QList<QAction*> Entries;
            QTimer::singleShot(0, [&] {
                auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(Menu);
                Entries = Menu->actions();
                Menu->close();
            });
            emit Editor->customContextMenuRequested(QPoint(4, 4));
            QVERIFY(Entries.contains(Main->ItmUndo));
            QVERIFY(Entries.contains(Main->ItmRedo));
            int Undos = 0;
            for (const QAction* Entry : Entries) Undos += Entry->text().startsWith(QStringLiteral("&Undo"));
            QCOMPARE(Undos, 1);
        }
    }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
