// The add-command dialog through its widgets, the main window's F2 flow, and the script
// editor's diagnostics.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QHelpEvent>
#include <QApplication>
#include <functional>
#include <memory>

#include "ScriptedUi.h"
#include "authoring/forms/FormAddCommand.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/Forms.h"
#include "authoring/forms/Frame_addFile.h"
#include "authoring/forms/Frame_addText.h"
#include "authoring/forms/Frame_createDir.h"
#include "authoring/forms/Frame_delFile.h"
#include "authoring/forms/Frame_delText.h"
#include "authoring/forms/Frame_deleteDir.h"
#include "authoring/forms/ScriptChecker.h"

using namespace pellix;

using Fill = std::function<void(TFormAddCommand&)>;
// Registering Fill lets a lambda travel through a QTest data column.
Q_DECLARE_METATYPE(Fill)

namespace {

// Picks an entry the way the author does: through the list, so the change handlers run.
void Choose(QComboBox* Combo, const QString& Entry) {
    // QVERIFY returns only from Choose, so a missing entry fails the test but the caller keeps
    // running.
    const int I = Combo->findText(Entry);
    QVERIFY(I >= 0);
    // setCurrentIndex emits no change when the index is already current, so choosing the current
    // entry runs no handler.
    Combo->setCurrentIndex(I);
}

// Key events go through the edit's validator like real typing, which the digits-only rows depend
// on.
void Type(QLineEdit* Edit, const QString& Text) {
    Edit->setFocus();
    QTest::keyClicks(Edit, Text);
}

} // namespace

// init and cleanup give each test function a fresh set of forms and a fresh script of answers.
class AddCommandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TScriptedUi> Ui;
    TForms Forms;
    TFormAddCommand* D = nullptr;

private slots:
    // The UI is created first because CreateForms is handed a reference to it.
    void init() {
        Ui = std::make_unique<test::TScriptedUi>();
        Forms = CreateForms(*Ui);
        D = Forms.FormAddCommand;
    }

    // The forms go before the UI they were built with.
    void cleanup() {
        delete Forms.FormMain;
        Forms = {};
        Ui.reset();
    }

    void BuildsTheLine_data() {
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<QString>("line");
        // Accepting without touching anything yields the defaults: img, rep, an empty quoted name
        // and an empty index after the comma.
        QTest::newRow("OK at once") << Fill([](TFormAddCommand&) {}) << "addFile img rep \"\", ";
        QTest::newRow("addFile dir nrep") << Fill([](TFormAddCommand& F) {
            Choose(F.FrameAddFile->ComboIn, "dir");
            Choose(F.FrameAddFile->ComboReplace, "no");
            Type(F.FrameAddFile->EditFilename, "models");
            Type(F.FrameAddFile->EditIndex, "12");
        }) << "addFile dir nrep \"models\", 12";
        QTest::newRow("index takes digits only") << Fill([](TFormAddCommand& F) {
            Type(F.FrameAddFile->EditFilename, "a.img");
            // Only digits survive: "1a- 2" leaves "12", Backspace leaves "1", and "7" makes "17".
            Type(F.FrameAddFile->EditIndex, "1a- 2");
            QTest::keyClick(F.FrameAddFile->EditIndex, Qt::Key_Backspace);
            Type(F.FrameAddFile->EditIndex, "7");
        }) << "addFile img rep \"a.img\", 17";
        QTest::newRow("delFile") << Fill([](TFormAddCommand& F) {
            Choose(F.ComboCommands, "delFile");
            Type(F.FrameDelFile->EditFilename1, "models\\gta3.img");
            Type(F.FrameDelFile->EditFilename2, "car.dff");
        }) << "delFile img \"models\\gta3.img\", \"car.dff\"";
        // The 5 typed while the position was index is left out once top is chosen.
        QTest::newRow("addText top drops an earlier index") << Fill([](TFormAddCommand& F) {
            Choose(F.ComboCommands, "addText");
            Type(F.FrameAddText->EditIndex, "5");
            Choose(F.FrameAddText->ComboPos, "top");
            Type(F.FrameAddText->EditName, "data\\gta.dat");
            Type(F.FrameAddText->EditText, "IDE DATA\\MY.IDE");
        }) << "addText top \"data\\gta.dat\", \"IDE DATA\\MY.IDE\"";
        QTest::newRow("addText findt") << Fill([](TFormAddCommand& F) {
            Choose(F.ComboCommands, "addText");
            Choose(F.FrameAddText->ComboPos, "findt");
            Type(F.FrameAddText->EditName, "f");
            Type(F.FrameAddText->EditText, "new");
            Type(F.FrameAddText->EditExisting, "old");
        }) << "addText findt \"f\", \"new\", \"old\"";
        // Choosing all lines puts *\* in front of the text, so abc becomes *\*abc.
        QTest::newRow("delText find all lines") << Fill([](TFormAddCommand& F) {
            Choose(F.ComboCommands, "delText");
            Choose(F.FrameDelText->ComboType, "find");
            Type(F.FrameDelText->EditFilename, "data\\gta.dat");
            Type(F.FrameDelText->EditLine, "abc");
            F.FrameDelText->RadioAll->click();
        }) << "delText find \"data\\gta.dat\", \"*\\*abc\"";
        QTest::newRow("delText index") << Fill([](TFormAddCommand& F) {
            Choose(F.ComboCommands, "delText");
            Type(F.FrameDelText->EditFilename, "a.txt");
            // The minus sign is filtered out, so "-3" arrives as 3.
            Type(F.FrameDelText->EditIndex, "-3");
        }) << "delText index \"a.txt\", 3";
        QTest::newRow("createDir keeps what was typed") << Fill([](TFormAddCommand& F) {
            Choose(F.ComboCommands, "createDir");
            // Leading and trailing blanks and an inner quote are kept as typed.
            Type(F.FrameCreateDir->EditName, " a\"b ");
        }) << "createDir \" a\"b \"";
        QTest::newRow("deleteDir") << Fill([](TFormAddCommand& F) {
            Choose(F.ComboCommands, "deleteDir");
            Type(F.FrameDeleteDir->EditName, "mods\\old");
        }) << "deleteDir \"mods\\old\"";
    }

    // Shown before filling, so widgets that depend on visibility behave as they would for an
    // author.
    void BuildsTheLine() {
        QFETCH(Fill, fill);
        QFETCH(QString, line);
        D->show();
        fill(*D);
        QTest::mouseClick(D->ButtonOK, Qt::LeftButton);
        QCOMPARE(D->result(), int(QDialog::Accepted));
        QCOMPARE(D->CommandLine, line);
    }

    void DependentControls() {
        D->show();
        TFrame_addFile* A = D->FrameAddFile;
        Choose(A->ComboIn, "dir");
        QCOMPARE(A->Label3->text(), QStringLiteral("Name of directory:"));
        Choose(A->ComboIn, "img");
        QCOMPARE(A->Label3->text(), QStringLiteral("Name/path of IMG:"));

        Choose(D->ComboCommands, "addText");
        QVERIFY(D->FrameAddText->isVisible() && !A->isVisible());
        TFrame_addText* T = D->FrameAddText;
        Choose(T->ComboPos, "end");
        // With end chosen, the index field stays on screen but disabled along with its label.
        QVERIFY(T->EditIndex->isVisible() && !T->EditIndex->isEnabled() && !T->Label4->isEnabled());
        Choose(T->ComboPos, "finde");
        QVERIFY(!T->EditIndex->isVisible() && T->EditExisting->isVisible() && T->Label5->isVisible());

        Choose(D->ComboCommands, "delText");
        TFrame_delText* X = D->FrameDelText;
        Choose(X->ComboType, "find");
        X->RadioAll->click();
        QVERIFY(!X->EditIndex->isVisible() && X->EditLine->isVisible() && X->RadioAll->isVisible());

        // Reopened: everything back to its first choice.
        QTest::mouseClick(D->ButtonCancel, Qt::LeftButton);
        QCOMPARE(D->result(), int(QDialog::Rejected));
        D->show();
        QCOMPARE(D->ComboCommands->currentText(), QStringLiteral("addFile"));
        QVERIFY(A->isVisible() && !X->isVisible());
        QCOMPARE(X->ComboType->currentText(), QStringLiteral("index"));
        // isVisibleTo checks against the frame itself, since a hidden frame makes its children
        // report invisible.
        QVERIFY(X->EditIndex->isVisibleTo(X) && !X->EditLine->isVisibleTo(X));
        QVERIFY(!X->RadioExact->isVisibleTo(X) && X->RadioExact->isChecked());
        QCOMPARE(T->ComboPos->currentText(), QStringLiteral("index"));
        QVERIFY(T->EditIndex->isVisibleTo(T) && T->EditIndex->isEnabled() && !T->EditExisting->isVisibleTo(T));
        // A cancelled dialog leaves no command line behind.
        QVERIFY(D->CommandLine.isEmpty());
    }

    // The caret sits in block 4 ("five") at column 2; the new line must go before that whole line,
    // not split it.
    void F2InsertsBeforeTheCaretsLine() {
        TFormMain* M = Forms.FormMain;
        M->Project.Active = true;
        M->show();
        M->activateWindow();
        // The window must be active for the F2 key event to reach its shortcut.
        QVERIFY(QTest::qWaitForWindowActive(M));
        M->PageControl->show();
        M->PageControl->setCurrentIndex(1);
        QCOMPARE(int(M->CurrentPage), 1);
        M->RichCode->setPlainText(QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix"));
        QTextCursor C(M->RichCode->document()->findBlockByNumber(4));
        C.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
        M->RichCode->setTextCursor(C);

        // Answers the modal dialog by driving its widgets and returns its real result.
        Ui->Modal = [](QDialog& Dialog) {
            auto& F = static_cast<TFormAddCommand&>(Dialog);
            F.show();
            Choose(F.ComboCommands, "createDir");
            Type(F.FrameCreateDir->EditName, "mods");
            QTest::mouseClick(F.ButtonOK, Qt::LeftButton);
            return F.result();
        };
        M->RichCode->setFocus();
        QTest::keyClick(M, Qt::Key_F2);
        QCOMPARE(M->RichCode->toPlainText(),
                 QStringLiteral("one\ntwo\nthree\nfour\ncreateDir \"mods\"\nfive\nsix"));
        // An inserted command marks the project unsaved.
        QVERIFY(!M->Project.Saved);

        // Cancel inserts nothing.
        Ui->Modal = [](QDialog& Dialog) {
            Dialog.show();
            static_cast<TFormAddCommand&>(Dialog).ButtonCancel->click();
            return Dialog.result();
        };
        // Triggers the same action directly; a cancelled dialog leaves the block count at 7.
        M->ItmAddCommandClick();
        QCOMPARE(M->RichCode->document()->blockCount(), 7);
    }

    void EditorExplainsDroppedLines() {
        TFormMain* M = Forms.FormMain;
        M->RichCode->setPlainText(QStringLiteral("# header\naddFile img rep \"a.img\", 0 \ncreateDir \"ok\"\ncopyFile \"x\""));
        M->CodeChecker->Refresh();
        QCOMPARE(M->ListDiagnostics->count(), 2);
        QCOMPARE(M->ListDiagnostics->item(0)->text(),
                 QStringLiteral("line 2: a blank after the file index: nothing may follow the number, not even a blank"));
        QVERIFY(M->ListDiagnostics->item(1)->text().startsWith(QStringLiteral("line 4: unknown command \"copyFile\"")));
        // ToolTipForLine counts from 1 like the diagnostic texts, while the Underlined helper
        // below takes 0-based block numbers.
        QVERIFY(M->CodeChecker->ToolTipForLine(3).isEmpty());
        QVERIFY(M->CodeChecker->ToolTipForLine(4).contains(QStringLiteral("copyFile")));

        auto Underlined = [M](int Block) {
            const QTextBlock B = M->RichCode->document()->findBlockByNumber(Block);
            for (const QTextLayout::FormatRange& R : B.layout()->formats())
                if (R.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) return true;
            return false;
        };
        QVERIFY(!Underlined(0));
        QVERIFY(Underlined(1));
        QVERIFY(!Underlined(2));
        QVERIFY(Underlined(3));

        // Hovering the line shows its explanation.
        M->show();
        M->PageControl->show();
        M->PageControl->setCurrentIndex(1);
        // Four pixels right of the start of block 3 lands on the offending line's text.
        const QRect Line4 = M->RichCode->cursorRect(QTextCursor(M->RichCode->document()->findBlockByNumber(3)));
        const QPoint Inside = Line4.center() + QPoint(4, 0);
        QHelpEvent Hover(QEvent::ToolTip, Inside, M->RichCode->viewport()->mapToGlobal(Inside));
        QApplication::sendEvent(M->RichCode->viewport(), &Hover);
        // QTRY_VERIFY waits, because the tooltip need not appear at once.
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().startsWith(QStringLiteral("unknown command \"copyFile\"")));

        // Clicking an entry takes the caret to its line.
        M->ListDiagnostics->itemClicked(M->ListDiagnostics->item(1));
        QCOMPARE(M->RichCode->textCursor().blockNumber(), 3);

        // Fixing the line clears its diagnostic.
        M->RichCode->setPlainText(QStringLiteral("addFile img rep \"a.img\", 0"));
        M->CodeChecker->Refresh();
        QCOMPARE(M->ListDiagnostics->count(), 0);
        QVERIFY(!Underlined(0));
    }

    // The project is marked saved after setPlainText, so only the refresh or rehighlight could
    // clear the flag.
    void ColouringIsNoEdit() {
        TFormMain* M = Forms.FormMain;
        // The first colouring after start is no edit either: Undo stays unavailable.
        QTest::qWait(50);
        QVERIFY(!M->ItmUndo->isEnabled());
        M->RichCode->setPlainText(QStringLiteral("bad line"));
        M->Project.Saved = true;
        // Repainting the diagnostics must not count as a change of the code.
        M->CodeChecker->Refresh();
        M->CodeChecker->Highlighter()->RehighlightQuietly();
        QTest::qWait(50);
        QVERIFY(M->Project.Saved);
    }
};

// The .moc include below is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(AddCommandTest)
#include "add_command_test.moc"
