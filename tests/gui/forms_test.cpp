// The authoring tool's forms driven through their real widgets, with every message box, file
// dialog and modal dialog answered by a script.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "authoring/core/Project.h"
#include "authoring/core/ProjectFile.h"
#include "authoring/forms/FormAbout.h"
#include "authoring/forms/FormAddCommand.h"
#include "authoring/forms/FormAddFile.h"
#include "authoring/forms/FormCompileProject.h"
#include "authoring/forms/FormError.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/FormNewProject.h"
#include "authoring/forms/Forms.h"
#include "common/Package.h"

using namespace pellix;

// Drives the authoring tool's main window and its dialogs through TScriptedUi, which stands in for
// every message box, file dialog, modal dialog and find/replace prompt. It records each request
// and answers from queues the test fills beforehand. Each slot gets a fresh temporary directory,
// scripted UI and set of forms from init, and cleanup tears them down. A test queues answers in
// the order the code will ask, then triggers a menu item or clicks a widget. Any request that
// finds its queue empty is noted in Unexpected, which ExpectNoSurprises checks. MsgAnswer is
// declared as a metatype so it can serve as a data-driven column.
Q_DECLARE_METATYPE(pellix::MsgAnswer)

namespace {

// Every call first records the request, then takes the front of the matching queue. When that
// queue is empty the call is noted in Unexpected and answered with a refusal: Cancel, an empty
// list or string, or a Rejected dialog. Queued items must therefore follow the order in which the
// forms ask.
class TScriptedUi : public IUserInterface {
public:
    // Keeps all four arguments of one message so tests can check icon, buttons and caption as well
    // as the text.
    struct TShown {
        QString Text;
        MsgIcon Icon;
        MsgButtons Buttons;
        QString Caption;
    };
    // Every message in the order shown, including Ok-only ones that consume no answer.
    QList<TShown> Messages;
    // Consumed front-first, and only by questions, meaning messages whose buttons are anything but
    // Ok.
    QList<MsgAnswer> Answers;
    // Options of every file dialog request are kept, answered or not, so tests can read the title
    // and filter of the latest one through last().
    QList<FileDialogOptions> OpenSpecs, SaveSpecs;
    // Each entry answers one open dialog; an empty list comes back the same way a cancelled
    // dialog's empty selection would.
    QList<QStringList> OpenReplies;
    // Each entry answers one save dialog; an empty string is returned as the cancelled answer (see
    // the "save cancelled" rows).
    QStringList SaveReplies;
    // Shared by AskFind, which takes one entry, and AskReplace, which takes two: the text to find,
    // then its replacement.
    QStringList TextReplies;
    bool MatchCaseReply = false;
    // One script per ShowModal call, run while the dialog is visible; the script clicks buttons or
    // accepts or rejects, and that decides the result.
    QList<std::function<void(QDialog&)>> DialogScripts;
    // Window titles of every modal dialog shown, scripted or not, in order.
    QStringList ShownDialogs;
    // Counts Restart calls only; no process is restarted.
    int Restarts = 0;
    // One line per request that no queue could answer, prefixed with its kind so the failure names
    // it.
    QStringList Unexpected;

    using IUserInterface::Message;
    // The using-declaration above keeps the base class's other Message overloads visible, since
    // declaring this override would otherwise hide them. Ok-only messages are answered Ok without
    // touching Answers, so informational messages need nothing queued. Every other button set
    // takes the next answer, or falls back to Cancel and is noted as unexpected.
    MsgAnswer Message(QWidget*, const QString& Text, MsgIcon Icon, MsgButtons Buttons, const QString& Caption) override {
        Messages.append({Text, Icon, Buttons, Caption});
        if (Buttons == MsgButtons::Ok) return MsgAnswer::Ok;
        if (Answers.isEmpty()) {
            Unexpected << QStringLiteral("question: ") + Text;
            return MsgAnswer::Cancel;
        }
        return Answers.takeFirst();
    }
    // An empty queue gives an empty list, the same answer a cancelled dialog gives, so the forms
    // go on as if the user backed out.
    QStringList OpenFiles(QWidget*, const FileDialogOptions& Options) override {
        OpenSpecs << Options;
        if (OpenReplies.isEmpty()) {
            Unexpected << QStringLiteral("open dialog: ") + Options.Title;
            return {};
        }
        return OpenReplies.takeFirst();
    }
    QString SaveFile(QWidget*, const FileDialogOptions& Options) override {
        SaveSpecs << Options;
        if (SaveReplies.isEmpty()) {
            Unexpected << QStringLiteral("save dialog: ") + Options.Title;
            return {};
        }
        return SaveReplies.takeFirst();
    }
    // The result is set to Rejected before anything runs, so a missing script, or a script that
    // neither accepts nor clicks a button that does, yields Rejected. The dialog is really shown
    // so its widgets are visible while the script clicks and focuses them, then hidden so the next
    // showing starts fresh. The return value is whatever result the script left behind.
    int ShowModal(QDialog& Dialog) override {
        ShownDialogs << Dialog.windowTitle();
        Dialog.setResult(QDialog::Rejected);
        Dialog.show();
        if (DialogScripts.isEmpty())
            Unexpected << QStringLiteral("dialog: ") + Dialog.windowTitle();
        else
            DialogScripts.takeFirst()(Dialog);
        Dialog.hide();
        return Dialog.result();
    }
    // With nothing queued this answers false like a cancelled prompt, and is not noted as
    // unexpected.
    bool AskFind(QWidget*, QString& Find, bool& MatchCase) override {
        if (TextReplies.isEmpty()) return false;
        Find = TextReplies.takeFirst();
        MatchCase = MatchCaseReply;
        return true;
    }
    // Needs two entries; with only one left it refuses and leaves that entry queued.
    bool AskReplace(QWidget*, QString& Find, QString& With, bool& MatchCase) override {
        if (TextReplies.size() < 2) return false;
        Find = TextReplies.takeFirst();
        With = TextReplies.takeFirst();
        MatchCase = MatchCaseReply;
        return true;
    }
    void Restart() override { ++Restarts; }

    // Texts only, in order, so whole sequences compare in one QCOMPARE.
    QStringList MessageTexts() const {
        QStringList Out;
        for (const TShown& M : Messages) Out << M.Text;
        return Out;
    }
};

// QVERIFY inside this void helper returns only from the helper on failure; the failure is
// recorded, but the calling test goes on.
void WriteBytes(const QString& Path, const QByteArray& Bytes) {
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
}

// Copies the encoder's byte container into a QByteArray through data() and size() so it can be
// written with WriteBytes.
void WriteProjectBytes(const QString& Path, const Bytes& Encoded) {
    WriteBytes(Path, QByteArray(reinterpret_cast<const char*>(Encoded.data()), static_cast<qsizetype>(Encoded.size())));
}

// Format decides the file's content, not its name. "title.bmp" saved with "PNG" therefore carries
// a bitmap's extension but PNG content, which the not-a-bitmap cases rely on. The image is one
// solid colour of the given size.
QString MakeBitmap(const QString& Path, int Width, int Height, const char* Format = "BMP") {
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(QColor(40, 90, 160));
    Image.save(Path, Format);
    return Path;
}

// Reads one column of every top-level row. In the main file list, column 0 is the index, 1 the
// path, 2 the type and 3 the size.
QStringList RowTexts(const QTreeWidget* List, int Column) {
    QStringList Out;
    for (int i = 0; i < List->topLevelItemCount(); ++i) Out << List->topLevelItem(i)->text(Column);
    return Out;
}

} // namespace

// Qt Test runs init before and cleanup after each private slot, so each test starts with no
// project, empty queues and an empty temporary directory.
class TestForms : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dir;
    // Created in init and deleted in cleanup after Main, so the forms built on it are gone first.
    TScriptedUi* Ui = nullptr;
    // The dialogs are direct children of Main (checked in startsWithNoProject), so deleting Main
    // removes them; these pointers are used only between init and cleanup.
    TForms Forms;
    TFormMain* Main = nullptr;

    // Files live in the temporary directory and disappear with it in cleanup.
    QString Path(const QString& Name) const { return Dir->filePath(Name); }
    // Writes Size bytes of 'x', so the size column shows exactly Size, e.g. 1234 for car.dff in
    // saveAndOpenAgain.
    QString ModFile(const QString& Name, int Size) {
        WriteBytes(Path(Name), QByteArray(Size, 'x'));
        return Path(Name);
    }

    // Answers the next new-project dialog with OK and these texts.
    void ScriptNewProject(const QString& Name, const QString& Author, const QString& Info) {
        // Captures the texts by value because the script runs later, inside ShowModal; the cast
        // assumes the next modal dialog is the new-project one.
        Ui->DialogScripts << [=](QDialog& D) {
            auto& Dialog = static_cast<TFormNewProject&>(D);
            Dialog.EditModName->setText(Name);
            Dialog.EditAuthorName->setText(Author);
            Dialog.MemoModInfo->setPlainText(Info);
            Dialog.ButtonOK->click();
        };
    }
    // The script is queued before the menu handler runs, so ShowModal finds it waiting.
    void StartNewProject(const QString& Name = QStringLiteral("Bridge"), const QString& Author = QStringLiteral("Ana"),
                         const QString& Info = QStringLiteral("A new bridge.")) {
        ScriptNewProject(Name, Author, Info);
        Main->ItmNewProjectClick();
    }
    // Adds files through the add-files dialog, choosing them all at once.
    void AddFiles(const QStringList& Paths) {
        // The paths answer the file dialog that the Add button opens inside the add-files dialog;
        // the script then presses Add and OK in that order.
        Ui->OpenReplies << Paths;
        Ui->DialogScripts << [](QDialog& D) {
            auto& Dialog = static_cast<TFormAddFile&>(D);
            Dialog.ButtonAdd->click();
            Dialog.ButtonOK->click();
        };
        Main->ItmAddFileClick();
    }
    // Key clicks reach widgets only in the active window, so tests that type wait for activation
    // first.
    void Activate() {
        Main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Main));
    }
    // Names what came up: a list comparison would only give its size.
    void ExpectNoSurprises() { QVERIFY2(Ui->Unexpected.isEmpty(), qPrintable(Ui->Unexpected.join(QStringLiteral(" | ")))); }

private slots:
    // Qt's test mode points standard locations at test directories, so nothing the forms store
    // touches the user's real ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        QVERIFY(Dir->isValid());
        Ui = new TScriptedUi;
        // The forms are built over the scripted UI, so every prompt they raise lands in its
        // queues.
        Forms = CreateForms(*Ui);
        Main = Forms.FormMain;
        Main->show();
        // Waiting for exposure makes isVisible and geometry checks reflect a window actually on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(Main));
    }
    // Main goes first, taking its child dialogs with it, then the UI they were built on. The
    // clipboard is cleared because the paste tests read it to decide whether Paste is enabled.
    void cleanup() {
        delete Main;
        delete Ui;
        Dir.reset();
        QApplication::clipboard()->clear();
    }

    void startsWithNoProject() {
        // With no project the caption ends in "(no project)" and the status panel is empty.
        QCOMPARE(Main->windowTitle(), QStringLiteral("Pellix v0.1 - (no project)"));
        QCOMPARE(Main->StatusPanel->text(), QString());
        QCOMPARE(Main->size(), QSize(673, 496));
        QVERIFY(Main->PanelNone->isVisible());
        QCOMPARE(Main->PanelNone->text(), QStringLiteral("(no project)"));
        QVERIFY(!Main->PageControl->isVisible());
        QVERIFY(!Main->ItmEdit1->menuAction()->isVisible());
        QVERIFY(!Main->ItmEdit2->menuAction()->isVisible());
        // No project is active and the state counts as saved, so closing would ask nothing.
        QVERIFY(!Main->Project.Active);
        QVERIFY(Main->Project.Saved);
        // Three comment lines, each ending in CRLF, so the editor later shows them plus an empty
        // fourth line.
        QCOMPARE(Main->Project.DefaultCode,
                 std::string("# You should read the help file that comes\r\n"
                             "# with this application to fully understand the\r\n"
                             "# commands and their parameters.\r\n"));
        QCOMPARE(Main->ListFiles->headerItem()->text(0), QStringLiteral("Index"));
        QCOMPARE(Main->ListFiles->headerItem()->text(3), QStringLiteral("Size"));
        QCOMPARE(Main->ListFiles->columnWidth(1), 443);
        QCOMPARE(Main->ListFiles->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(Main->RichCode->lineWrapMode(), QPlainTextEdit::NoWrap);
        // Only a fixed-pitch font gives "iiii" and "WWWW" the same width, so this shows the code
        // editor uses one.
        const QFontMetrics Code(Main->RichCode->font());
        QCOMPARE(Code.horizontalAdvance(QStringLiteral("iiii")), Code.horizontalAdvance(QStringLiteral("WWWW")));
        QVERIFY(!Main->ItmUndo->isEnabled());
        QVERIFY(!Main->ItmRemoveFile->isEnabled());
        QVERIFY(!Main->ItmRemoveAllFiles->isEnabled());
        // The dialogs exist once, in the order of creation, owned by the main window.
        QStringList Titles;
        // Only direct children are counted, in creation order, which shows each dialog exists once
        // and belongs to the main window.
        for (QDialog* D : Main->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) Titles << D->windowTitle();
        QCOMPARE(Titles, (QStringList{"New project", "Add file(s)", "Error", "About", "Add command", "Compile project"}));
        // With room for the code page choice below the information box.
        // Taller only by what the code page hint needs beyond its two lines.
        QCOMPARE(Forms.FormNewProject->size(),
                 QSize(333, 438 + 64 + Forms.FormNewProject->LabelCodePageHint->height() - 26));
        QCOMPARE(Forms.FormAddFile->size(), QSize(483, 257));
        QCOMPARE(Forms.FormError->size(), QSize(369, 262));
        QCOMPARE(Forms.FormAbout->size(), QSize(271, 240));
        // The About OK button is centred with integer division; for a button 75 wide, x = 135 - 37
        // = 98.
        QCOMPARE(Forms.FormAbout->ButtonOK->x(), 271 / 2 - Forms.FormAbout->ButtonOK->width() / 2);
    }

    // The second row leaves name and info as empty as the window already held them, so nothing
    // changed and Saved stays true; the first row changes both.
    void newProject_data() {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QString>("Info");
        QTest::addColumn<bool>("Saved");
        QTest::newRow("fields change") << "Bridge" << "A new bridge." << false;
        QTest::newRow("fields as the window held them") << "" << "" << true;
    }
    void newProject() {
        QFETCH(QString, Name);
        QFETCH(QString, Info);
        QFETCH(bool, Saved);
        // The author is left empty in both rows, so only name and info decide whether anything
        // changed.
        StartNewProject(Name, QString(), Info);
        QCOMPARE(Ui->ShownDialogs, QStringList{"New project"});
        QVERIFY(Main->Project.Active);
        QCOMPARE(Main->Project.Saved, Saved);
        // Four lines: the three default comment lines plus the empty line after the last break.
        QCOMPARE(Main->StatusPanel->text(), QStringLiteral("0 file(s), 4 lines code in untitled"));
        // The caption marks unsaved changes.
        QCOMPARE(Main->windowTitle(), QStringLiteral("Pellix v0.1 - untitled") + (Saved ? "" : " *"));
        // A new project is called "untitled" until it is saved under a name.
        QCOMPARE(Main->Project.ProjectPath, std::string("untitled"));
        QCOMPARE(Main->Project.TitleImagePath, std::string("(none)"));
        QCOMPARE(QString::fromStdString(Main->Project.ModName), Name);
        QCOMPARE(Main->EditModName->text(), Name);
        QCOMPARE(Main->PageControl->currentIndex(), 0);
        QVERIFY(Main->PageControl->isVisible());
        QVERIFY(Main->ItmEdit1->menuAction()->isVisible());
        QVERIFY(!Main->ItmEdit2->menuAction()->isVisible());
        // The editor was refilled, which leaves nothing to undo.
        QVERIFY(!Main->ItmUndo->isEnabled());
        // Closing asks only when something changed.
        Ui->Answers << MsgAnswer::No;
        // The queued No is consumed only if the close asks; with the project saved it stays in the
        // queue, and leftover answers are not checked.
        QVERIFY(Main->close());
        QCOMPARE(Ui->Messages.size(), Saved ? 0 : 1);
        ExpectNoSurprises();
    }

    // Cancel leaves everything as before. Save and Save As then refuse with one Ok message each
    // and never request a save dialog, which ExpectNoSurprises confirms.
    void newProjectCancelled() {
        Ui->DialogScripts << [](QDialog& D) { static_cast<TFormNewProject&>(D).ButtonCancel->click(); };
        Main->ItmNewProjectClick();
        QVERIFY(!Main->Project.Active);
        QVERIFY(Main->Project.Saved);
        QCOMPARE(Main->windowTitle(), QStringLiteral("Pellix v0.1 - (no project)"));
        QVERIFY(Main->PanelNone->isVisible());
        Main->ItmSaveProjectClick();
        Main->ItmSaveProjectAsClick();
        QCOMPARE(Ui->MessageTexts(), (QStringList{"No project active.", "No project active."}));
        ExpectNoSurprises();
    }

    void firstCodeEditShowsSummary() {
        StartNewProject();
        // The refilled editor ends with a line break: typing goes on the fourth line.
        Main->RichCode->moveCursor(QTextCursor::End);
        // Typing on the empty fourth line keeps the count at 4; the newline inserted next makes it
        // 5, and the panel follows each edit.
        Main->RichCode->insertPlainText(QStringLiteral("addFile 0"));
        QCOMPARE(Main->StatusPanel->text(), QStringLiteral("0 file(s), 4 lines code in untitled"));
        Main->RichCode->insertPlainText(QStringLiteral("\naddFile 1"));
        QCOMPARE(Main->StatusPanel->text(), QStringLiteral("0 file(s), 5 lines code in untitled"));
    }

    // The unsaved-changes question before New project, Open project and closing the window.
    void unsavedChangesPrompt_data() {
        // Twelve rows, four answers for each of three operations. Yes followed by a confirmed save
        // goes on; Yes with the save dialog cancelled stops; No goes on without saving; Cancel
        // stops.
        QTest::addColumn<QString>("Operation");
        QTest::addColumn<MsgAnswer>("Answer");
        QTest::addColumn<bool>("SaveDialogConfirmed");
        QTest::addColumn<bool>("GoesOn");
        for (const char* Op : {"new", "open", "close"}) {
            QTest::addRow("%s yes saved", Op) << Op << MsgAnswer::Yes << true << true;
            QTest::addRow("%s yes save cancelled", Op) << Op << MsgAnswer::Yes << false << false;
            QTest::addRow("%s no", Op) << Op << MsgAnswer::No << false << true;
            QTest::addRow("%s cancel", Op) << Op << MsgAnswer::Cancel << false << false;
        }
    }
    void unsavedChangesPrompt() {
        QFETCH(QString, Operation);
        QFETCH(MsgAnswer, Answer);
        QFETCH(bool, SaveDialogConfirmed);
        QFETCH(bool, GoesOn);
        StartNewProject();
        AddFiles({ModFile("car.dff", 10)});
        Main->RichCode->appendPlainText(QStringLiteral("addFile 0"));
        const QString CodeBefore = Main->RichCode->toPlainText();
        QVERIFY(!Main->Project.Saved);
        // Earlier records are dropped so Messages[0] is the unsaved-changes prompt.
        Ui->Messages.clear();
        Ui->ShownDialogs.clear();

        Ui->Answers << Answer;
        // A save reply is queued only for Yes, since only Yes leads to the save dialog; an empty
        // path answers as a cancelled save.
        if (Answer == MsgAnswer::Yes) Ui->SaveReplies << (SaveDialogConfirmed ? Path("saved.tbx") : QString());
        bool WentOn = false;
        if (Operation == "new") {
            Ui->DialogScripts << [](QDialog& D) { static_cast<TFormNewProject&>(D).ButtonCancel->click(); };
            Main->ItmNewProjectClick();
            // Whether the operation went on shows in whether the new-project dialog appeared; its
            // script cancels it, so the project stays.
            WentOn = Ui->ShownDialogs.contains("New project");
            if (!WentOn) Ui->DialogScripts.clear();
        } else if (Operation == "open") {
            // The empty reply cancels the open dialog. Going on is detected by the latest open
            // request being titled "Open project", since the one before it was AddFiles' "Add
            // files".
            Ui->OpenReplies << QStringList();
            Main->ItmOpenProjectClick();
            WentOn = Ui->OpenSpecs.last().Title == QStringLiteral("Open project");
            if (!WentOn) Ui->OpenReplies.clear();
        } else {
            // close() returns whether the window accepted the close.
            WentOn = Main->close();
        }
        QCOMPARE(Ui->Messages.size(), 1);
        // The prompt breaks its lines with "\r".
        QCOMPARE(Ui->Messages[0].Text, QStringLiteral("The current project is not saved.\rDo you want to do that now?"));
        QCOMPARE(Ui->Messages[0].Icon, MsgIcon::Warning);
        QCOMPARE(Ui->Messages[0].Buttons, MsgButtons::SaveDiscardCancel);
        QCOMPARE(Ui->Messages[0].Caption, QStringLiteral("Pellix"));
        QCOMPARE(WentOn, GoesOn);
        // "untitled" always goes through the save dialog.
        QCOMPARE(Ui->SaveSpecs.size(), Answer == MsgAnswer::Yes ? 1 : 0);
        // The file exists only when the save dialog returned a path.
        QCOMPARE(QFile::exists(Path("saved.tbx")), SaveDialogConfirmed);
        if (!GoesOn) {
            // Kept exactly as it was.
            QVERIFY(Main->Project.Active);
            // When the operation stops, files, code and fields must be exactly as before the
            // prompt.
            QVERIFY(!Main->Project.Saved);
            QCOMPARE(Main->ListFiles->topLevelItemCount(), 1);
            QCOMPARE(Main->RichCode->toPlainText(), CodeBefore);
            QCOMPARE(Main->EditModName->text(), QStringLiteral("Bridge"));
            // Marked saved so any later close asks nothing without a queued answer.
            Main->Project.Saved = true;
        }
        ExpectNoSurprises();
    }

    void saveAndOpenAgain() {
        StartNewProject(QStringLiteral("Bridge"), QStringLiteral("Ana"), QStringLiteral("Line one\nLine two"));
        const QString Car = ModFile("car.dff", 1234), Col = ModFile("car.col", 77), Plain = ModFile("readme", 5);
        AddFiles({Car, Col, Plain});
        QCOMPARE(RowTexts(Main->ListFiles, 0), (QStringList{"0", "1", "2"}));
        // The type column is the extension in upper case; "readme" has none, so its cell is empty.
        QCOMPARE(RowTexts(Main->ListFiles, 2), (QStringList{"DFF", "COL", ""}));
        QCOMPARE(RowTexts(Main->ListFiles, 3), (QStringList{"1234", "77", "5"}));
        QCOMPARE(Main->StatusPanel->text(), QStringLiteral("3 file(s), 3 lines code in untitled"));
        // Four code lines, one of them blank, which the status panel counts after the save.
        Main->RichCode->setPlainText(QStringLiteral("# install\naddFile 0 \"models\\gta3.img\"\n\nmkDir \"x\""));

        // Save project on "untitled" asks for a name.
        const QString Saved = Path("bridge.tbx");
        // The project is still "untitled", so Save project must ask for a path; this answers it.
        Ui->SaveReplies << Saved;
        Main->ItmSaveProjectClick();
        QCOMPARE(Ui->SaveSpecs.size(), 1);
        QCOMPARE(Ui->SaveSpecs[0].Title, QStringLiteral("Save project"));
        // Filters are written as description|pattern pairs.
        QCOMPARE(Ui->SaveSpecs[0].Filter, QStringLiteral("Pellix Project File (*.tbx)|*.tbx"));
        QCOMPARE(Ui->SaveSpecs[0].DefaultSuffix, QStringLiteral("tbx"));
        QVERIFY(Main->Project.Saved);
        // Once saved, the caption and status use the full path and drop the unsaved mark.
        QCOMPARE(Main->windowTitle(), QStringLiteral("Pellix v0.1 - ") + Saved);
        QCOMPARE(Main->StatusPanel->text(), QStringLiteral("3 file(s), 4 lines code in ") + Saved);

        // Once named, Save project writes without asking.
        Main->EditAuthorName->setText(QStringLiteral("Ana B."));
        // Any field edit, such as the author, makes the project unsaved again.
        QVERIFY(!Main->Project.Saved);
        Main->ItmSaveProjectClick();
        // Still one save request: a named project is written without asking again.
        QCOMPARE(Ui->SaveSpecs.size(), 1);
        QVERIFY(Main->Project.Saved);

        // A second new project empties the list. Marking it saved lets the following open go ahead
        // without the unsaved-changes prompt.
        StartNewProject(QStringLiteral("Other"), QString(), QString());
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 0);
        Main->Project.Saved = true;
        Ui->OpenReplies << QStringList{Saved};
        Main->ItmOpenProjectClick();
        QCOMPARE(Ui->OpenSpecs.last().Title, QStringLiteral("Open project"));
        QCOMPARE(Ui->OpenSpecs.last().Filter, QStringLiteral("Pellix Files (*.tbx)|*.tbx"));
        QVERIFY(Main->Project.Active);
        QVERIFY(Main->Project.Saved);
        QCOMPARE(Main->EditModName->text(), QStringLiteral("Bridge"));
        QCOMPARE(Main->EditAuthorName->text(), QStringLiteral("Ana B."));
        // The new-project dialog ends every information line with a break, the last one included.
        QCOMPARE(Main->MemoModInfo->toPlainText(), QStringLiteral("Line one\nLine two\n"));
        // The code comes back byte for byte, blank line and backslash included.
        QCOMPARE(Main->RichCode->toPlainText(),
                 QStringLiteral("# install\naddFile 0 \"models\\gta3.img\"\n\nmkDir \"x\""));
        // The paths come back in their saved order, indexed again from 0.
        QCOMPARE(RowTexts(Main->ListFiles, 1), (QStringList{Car, Col, Plain}));
        QCOMPARE(RowTexts(Main->ListFiles, 0), (QStringList{"0", "1", "2"}));
        QCOMPARE(Main->StatusPanel->text(), QStringLiteral("3 file(s), 4 lines code in ") + Saved);
        QCOMPARE(Main->windowTitle(), QStringLiteral("Pellix v0.1 - ") + Saved);
        QCOMPARE(Main->PageControl->currentIndex(), 0);
        QCOMPARE(Main->PanelNone->text(), QStringLiteral("(no project)"));
        // Open, then close without a change: no question.
        QVERIFY(Main->close());
        // Nothing changed after opening, so closing raised no message.
        QCOMPARE(Ui->Messages.size(), 0);
        ExpectNoSurprises();
    }

    // The project file is written directly, bypassing the forms. It lists an existing path twice
    // and a missing path once, and opening it reports only the missing one while keeping both
    // copies of the existing one.
    void openReportsMissingAndRepeatedFiles() {
        const QString Present = ModFile("a.dff", 3);
        TProject P;
        P.ModName = "Mod";
        P.AuthorName = "Me";
        P.TitleImagePath = "(none)";
        P.ModInfo = "info";
        P.Files = {{Present.toStdString(), 0}, {Path("gone.txd").toStdString(), 0}, {Present.toStdString(), 0}};
        // The code and the third argument are passed straight to the encoder; only the files and
        // fields matter here.
        WriteProjectBytes(Path("p.tbx"), EncodeProjectFile(P, {"addFile 0"}, "stamp").value());

        QStringList ReportLines;
        // The lambda captures ReportLines by reference; a failing QCOMPARE inside returns from the
        // lambda, not from the test.
        Ui->DialogScripts << [&](QDialog& D) {
            auto& Error = static_cast<TFormError&>(D);
            QCOMPARE(Error.LabelTitle->text(), QStringLiteral("Error"));
            QCOMPARE(Error.LabelInfo->text(), QStringLiteral("Could not add files"));
            ReportLines = Error.MemoError->toPlainText().split('\n');
            Error.ButtonOK->click();
        };
        Ui->OpenReplies << QStringList{Path("p.tbx")};
        Main->ItmOpenProjectClick();
        // The report is two heading lines, a blank line, then one missing path per line.
        QCOMPARE(ReportLines, (QStringList{"The following files were not added beacuse",
                                           "they not exists on your compuer:", "", Path("gone.txd")}));
        QCOMPARE(RowTexts(Main->ListFiles, 1), (QStringList{Present, Present}));
        // Missing files leave no gap: the two rows kept are indexed 0 and 1.
        QCOMPARE(RowTexts(Main->ListFiles, 0), (QStringList{"0", "1"}));
        QVERIFY(Main->Project.Active);
        QVERIFY(Main->ItmRemoveAllFiles->isEnabled());
        ExpectNoSurprises();
    }

    // The title image stored in a project is checked on open: it must exist, be a bitmap and
    // measure 314 by 71.
    void openChecksTitleImage_data() {
        QTest::addColumn<QString>("Kind");
        QTest::addColumn<QString>("Message");
        QTest::newRow("missing") << "missing" << "The title image was not found.";
        QTest::newRow("not a bitmap") << "png" << "The title image is not a valid format.\rOnly bitmaps can be used.";
        QTest::newRow("315 by 71") << "wide" << "The size of the title image must be 314 * 71 pixels.";
        QTest::newRow("good") << "good" << "";
    }
    void openChecksTitleImage() {
        QFETCH(QString, Kind);
        QFETCH(QString, Message);
        const QString Image = Path("title.bmp");
        // "missing" creates nothing, so the stored path points at no file.
        if (Kind == "png") MakeBitmap(Image, 314, 71, "PNG");
        if (Kind == "wide") MakeBitmap(Image, 315, 71);
        if (Kind == "good") MakeBitmap(Image, 314, 71);
        TProject P;
        P.ModName = "Mod";
        P.TitleImagePath = Image.toStdString();
        WriteProjectBytes(Path("p.tbx"), EncodeProjectFile(P, {"x"}, "stamp").value());
        Ui->OpenReplies << QStringList{Path("p.tbx")};
        Main->ItmOpenProjectClick();
        QVERIFY(Main->Project.Active);
        if (Message.isEmpty()) {
            QCOMPARE(Ui->Messages.size(), 0);
            QCOMPARE(QString::fromStdString(Main->Project.TitleImagePath), Image);
            // The stored size is the image file's length in bytes.
            QCOMPARE(Main->Project.TitleImageSize, static_cast<int>(QFileInfo(Image).size()));
            QCOMPARE(Main->ImageTitleImg->pixmap().size(), QSize(314, 71));
        } else {
            // Each rejection is one error message; the project still opens, but its title image
            // falls back to "(none)", size 0 and no picture.
            QCOMPARE(Ui->MessageTexts(), QStringList{Message});
            QCOMPARE(Ui->Messages[0].Icon, MsgIcon::Error);
            QCOMPARE(Main->Project.TitleImagePath, std::string("(none)"));
            QCOMPARE(Main->Project.TitleImageSize, 0);
            QVERIFY(Main->ImageTitleImg->pixmap().isNull());
        }
        ExpectNoSurprises();
    }

    // A file that is no project is refused with its message, and the project open until then
    // stays, as it was, with nothing restarted.
    void openRefusesBadFiles_data() {
        // Each row writes bytes that are not a usable project and names the message expected on
        // open.
        QTest::addColumn<QByteArray>("Contents");
        QTest::addColumn<QString>("Message");
        // Builds an encoded file from raw text with PackageKey, so the rows test the text layout
        // rather than the encoding.
        const auto Encode = [](std::string_view Text) {
            const Bytes B = *EncodeProjectStream(Text, PackageKey);
            return QByteArray(reinterpret_cast<const char*>(B.data()), static_cast<qsizetype>(B.size()));
        };
        const QString NotValid = QStringLiteral("The project file you tried to load is not a valid format.");
        // Lacks only the final line that a saved project ends with; the next row has that line but
        // no ".code" section.
        QTest::newRow("no trailer") << Encode("# Pellix Project File\r\n#\r\n#\r\n#\r\nM\r\nA\r\n(none)\r\n.files\r\n.code\r\n.modinfo\r\n")
                                    << NotValid;
        QTest::newRow("no code marker") << Encode("#\r\n#\r\n#\r\n#\r\nM\r\nA\r\n(none)\r\n.files\r\n.modinfo\r\ntamborix01\r\n")
                                        << NotValid;
        QTest::newRow("empty file") << QByteArray() << NotValid;
        // Bytes that were never encoded get a message that mentions restarting, yet the test
        // expects Restart never to be called.
        QTest::newRow("not encoded") << QByteArray("plain text, not a project")
                                     << "The project file you tried to load is probably corrupt\ror not a valid "
                                        "format.\r\rTo keep the stability, the application will now restart.";
    }
    // Sets up an unsaved project with one file, an edit and the Code page selected, so the test
    // can check that a refused open changes none of them.
    void openRefusesBadFiles() {
        QFETCH(QByteArray, Contents);
        QFETCH(QString, Message);
        StartNewProject();
        AddFiles({ModFile("car.dff", 10)});
        Main->RichCode->insertPlainText(QStringLiteral("# mine\n"));
        const QString Code = Main->RichCode->toPlainText();
        const QString Caption = Main->windowTitle();
        Main->PageControl->setCurrentIndex(1);
        Ui->Messages.clear();
        WriteBytes(Path("bad.tbx"), Contents);
        Ui->OpenReplies << QStringList{Path("bad.tbx")};
        // Answers the unsaved-changes prompt that comes before the open dialog.
        Ui->Answers << MsgAnswer::No; // not saved before opening
        Main->ItmOpenProjectClick();
        // last() skips the unsaved-changes prompt that came first.
        QCOMPARE(Ui->MessageTexts().last(), Message);
        QCOMPARE(Ui->Restarts, 0);
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 1);
        QVERIFY(!Main->PanelNone->isVisible());
        QVERIFY(Main->PageControl->isVisible());
        QCOMPARE(Main->PageControl->currentIndex(), 1);
        QVERIFY(Main->ItmEdit2->menuAction()->isVisible());
        QVERIFY(Main->Project.Active);
        QVERIFY(!Main->Project.Saved);
        QCOMPARE(Main->Project.ProjectPath, std::string("untitled"));
        QCOMPARE(Main->RichCode->toPlainText(), Code);
        QCOMPARE(Main->windowTitle(), Caption);
        // The edits before it can still be undone.
        QVERIFY(Main->ItmUndo->isEnabled());
        // The refused file is left exactly as written.
        QFile File(Path("bad.tbx"));
        QVERIFY(File.open(QIODevice::ReadOnly));
        QCOMPARE(File.readAll(), Contents);
        // Marked saved so the close below asks nothing.
        Main->Project.Saved = true;
        QVERIFY(Main->close());
        ExpectNoSurprises();
    }

    void addFilesRefusesListedPaths() {
        StartNewProject();
        const QString Car = ModFile("car.dff", 10);
        AddFiles({Car});
        const QString Other = ModFile("other.ipl", 4);
        // The same path in other case, a new file, and that new file a second time.
        QStringList Report;
        // The upper-cased path shows that listed paths are compared without regard to case. The
        // second copy of Other shows that duplicates within one choice are refused too.
        Ui->OpenReplies << QStringList{Car.toUpper(), Other, Other};
        Ui->DialogScripts << [&](QDialog& D) {
            auto& Dialog = static_cast<TFormAddFile&>(D);
            QCOMPARE(Dialog.ListViewFiles->topLevelItemCount(), 0);
            QVERIFY(!Dialog.ButtonRemove->isEnabled());
            Dialog.ButtonAdd->click();
            // The refusal happens as soon as Add is pressed: only one copy of Other reaches the
            // dialog's list.
            QCOMPARE(RowTexts(Dialog.ListViewFiles, 0), QStringList{Other});
            Dialog.ButtonOK->click();
        };
        Ui->DialogScripts << [&](QDialog& D) {
            Report = static_cast<TFormError&>(D).MemoError->toPlainText().split('\n');
            static_cast<TFormError&>(D).ButtonOK->click();
        };
        Main->ItmAddFileClick();
        // mid(2) skips the new-project and first add-files dialogs; the error report comes after
        // the add-files dialog closes.
        QCOMPARE(Ui->ShownDialogs.mid(2), (QStringList{"Add file(s)", "Error"}));
        QCOMPARE(Report, (QStringList{"The following files were not added beacuse", "they already exists in the list:", "",
                                      Car.toUpper(), Other}));
        QCOMPARE(RowTexts(Main->ListFiles, 1), (QStringList{Car, Other}));
        QCOMPARE(Ui->OpenSpecs.last().Title, QStringLiteral("Add files"));
        QVERIFY(Ui->OpenSpecs.last().Multiple);
        // The filter list starts with all files, then DFF files.
        QVERIFY(Ui->OpenSpecs.last().Filter.startsWith(QStringLiteral("All files (*.*)|*.*|DFF files (*.dff)|*.dff|")));

        // OK with an empty list adds nothing and changes nothing.
        Main->Project.Saved = true;
        // OK with nothing chosen adds no row and leaves the saved state as it was.
        Ui->DialogScripts << [](QDialog& D) { static_cast<TFormAddFile&>(D).ButtonOK->click(); };
        Main->ItmAddFileClick();
        QVERIFY(Main->Project.Saved);
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 2);
        ExpectNoSurprises();
    }

    // A path the project's code page cannot hold is refused when chosen, naming the file and the
    // code page; a path it holds, accented letters and all, is taken.
    void pathsTheCodePageCannotHoldAreRefused() {
        StartNewProject(); // Windows-1252
        // "Été" is made of letters Windows-1252 can encode; Cyrillic "Игры" is not.
        QVERIFY(QDir(Dir->path()).mkpath(QStringLiteral("Игры")) && QDir(Dir->path()).mkpath(QStringLiteral("Été")));
        const QString Cyrillic = ModFile(QStringLiteral("Игры/car.dff"), 10);
        const QString Accented = ModFile(QStringLiteral("Été/car.dff"), 12);
        AddFiles({Cyrillic, Accented});
        // Only the accented path is listed; the Cyrillic one is refused as an Ok message, which
        // consumes no answer.
        QCOMPARE(RowTexts(Main->ListFiles, 1), QStringList{Accented});
        auto Why = [](const QString& P) {
            return QStringLiteral("the project's code page, Windows-1252, cannot hold the path \"%1\" (column ").arg(P);
        };
        QCOMPARE(Ui->MessageTexts().size(), 1);
        // Only the start of the message is compared, because it goes on with the column after
        // "(column ".
        QVERIFY2(Ui->MessageTexts().constFirst().startsWith(QStringLiteral("Cannot add file \"%1\": ").arg(Cyrillic) + Why(Cyrillic)),
                 qPrintable(Ui->MessageTexts().constFirst()));

        // A title image in the Cyrillic folder is refused the same way and the project keeps
        // "(none)".
        const QString Picture = Path(QStringLiteral("Игры/title.bmp"));
        MakeBitmap(Picture, 314, 71);
        Ui->Messages.clear();
        Ui->OpenReplies << QStringList{Picture};
        Main->PageControl->setCurrentIndex(2);
        // A double click on the Information page's picture opens the image dialog.
        QTest::mouseDClick(Main->ImageTitleImg, Qt::LeftButton);
        QCOMPARE(Ui->MessageTexts().size(), 1);
        QVERIFY2(Ui->MessageTexts().constFirst().contains(Why(Picture)),
                 qPrintable(Ui->MessageTexts().constFirst()));
        QCOMPARE(Main->Project.TitleImagePath, std::string("(none)"));
        // The accented file left the project unsaved, so closing asks; No discards.
        Ui->Answers << MsgAnswer::No;
        QVERIFY(Main->close());
        ExpectNoSurprises();
    }

    void deleteKeyFollowsThePage() {
        StartNewProject();
        // Four files, of which rows 1 and 2 (b and c) are selected for removal.
        AddFiles({ModFile("a.dff", 1), ModFile("b.dff", 2), ModFile("c.dff", 3), ModFile("d.dff", 4)});
        Activate();
        Main->ListFiles->setFocus();
        Main->ListFiles->topLevelItem(1)->setSelected(true);
        Main->ListFiles->topLevelItem(2)->setSelected(true);
        QVERIFY(Main->ItmRemoveFile->isEnabled());
        // Marked saved first, so the removal can be seen to make it unsaved.
        Main->Project.Saved = true;
        // Delete on the Files page removes every selected row at once, with no confirmation
        // message.
        QTest::keyClick(Main->ListFiles, Qt::Key_Delete);
        QCOMPARE(RowTexts(Main->ListFiles, 1), (QStringList{Path("a.dff"), Path("d.dff")}));
        QCOMPARE(RowTexts(Main->ListFiles, 0), (QStringList{"0", "1"}));
        QCOMPARE(Main->Project.Files.size(), std::size_t{2});
        // Remaining files are renumbered; d.dff, 4 bytes, is now at index 1.
        QCOMPARE(Main->Project.Files[1].FileSize, 4);
        QVERIFY(!Main->Project.Saved);
        QCOMPARE(Main->StatusPanel->text(), QStringLiteral("2 file(s), 3 lines code in untitled"));
        QCOMPARE(Ui->Messages.size(), 0);

        // On the Code page Delete edits the code and never touches the files.
        Main->ListFiles->topLevelItem(0)->setSelected(true);
        // Row 0 was selected just before switching pages, so a wrong removal would be visible.
        Main->PageControl->setCurrentIndex(1);
        // CurrentPage tracks the tab index.
        QCOMPARE(Main->CurrentPage, std::uint8_t{1});
        QVERIFY(Main->ItmEdit2->menuAction()->isVisible());
        QVERIFY(!Main->ItmEdit1->menuAction()->isVisible());
        Main->RichCode->setFocus();
        Main->RichCode->moveCursor(QTextCursor::Start);
        const QString Before = Main->RichCode->toPlainText();
        QTest::keyClick(Main->RichCode, Qt::Key_Delete);
        // With the cursor at the start, Delete removes only the first character.
        QCOMPARE(Main->RichCode->toPlainText(), Before.mid(1));
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 2);
        // The menu entry itself still refuses off the Files page.
        Main->ItmRemoveFile->trigger();
        // Triggering the menu entry directly also leaves both files.
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 2);
    }

    void removeAllAsksFirst() {
        StartNewProject();
        AddFiles({ModFile("a.dff", 1), ModFile("b.dff", 2)});
        QVERIFY(Main->ItmRemoveAllFiles->isEnabled());
        // The first removal is refused with No, the second accepted with Yes.
        Ui->Answers << MsgAnswer::No << MsgAnswer::Yes;
        Main->ItmRemoveAllFiles->trigger();
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 2);
        // Marked saved between the two, so the accepted removal can be seen to make it unsaved.
        Main->Project.Saved = true;
        Main->ItmRemoveAllFiles->trigger();
        QCOMPARE(Ui->MessageTexts(), (QStringList(2, "Are you sure you want to remove ALL files from the list?")));
        QCOMPARE(Ui->Messages[0].Buttons, MsgButtons::YesNo);
        QCOMPARE(Ui->Messages[0].Icon, MsgIcon::Warning);
        QCOMPARE(Main->ListFiles->topLevelItemCount(), 0);
        QVERIFY(Main->Project.Files.empty());
        QVERIFY(!Main->Project.Saved);
        // With an empty list, Remove all is disabled again.
        QVERIFY(!Main->ItmRemoveAllFiles->isEnabled());
        QVERIFY(Main->StatusPanel->text().startsWith(QStringLiteral("0 file(s), ")));
    }

    void deselectingOneRowDisablesRemove() {
        StartNewProject();
        AddFiles({ModFile("a.dff", 1), ModFile("b.dff", 2)});
        // Two rows selected enable Remove.
        Main->ListFiles->topLevelItem(0)->setSelected(true);
        Main->ListFiles->topLevelItem(1)->setSelected(true);
        QVERIFY(Main->ItmRemoveFile->isEnabled());
        Main->ListFiles->topLevelItem(1)->setSelected(false);
        // After deselecting row 1, the test expects Remove disabled even though row 0 is still
        // selected.
        QVERIFY(!Main->ItmRemoveFile->isEnabled());
    }

    void codeEditMenuAvailability() {
        StartNewProject();
        Main->PageControl->setCurrentIndex(1);
        // Emitting aboutToShow directly refreshes the menu's enabled states without opening the
        // menu.
        Main->ItmEdit2->aboutToShow();
        // The editor holds the default code but no selection, so Cut and Copy are off, Paste is
        // off and Select all is on.
        QVERIFY(!Main->ItmCut->isEnabled());
        QVERIFY(!Main->ItmCopy->isEnabled());
        QVERIFY(!Main->ItmPaste->isEnabled());
        QVERIFY(Main->ItmSelectAll->isEnabled());
        Main->ItmSelectAll->trigger();
        // With everything selected and text on the clipboard, all four entries enable; Paste then
        // replaces the whole selection.
        QApplication::clipboard()->setText(QStringLiteral("mkDir \"x\""));
        Main->ItmEdit2->aboutToShow();
        QVERIFY(Main->ItmCut->isEnabled());
        QVERIFY(Main->ItmCopy->isEnabled());
        QVERIFY(Main->ItmPaste->isEnabled());
        Main->ItmPaste->trigger();
        QCOMPARE(Main->RichCode->toPlainText(), QStringLiteral("mkDir \"x\""));
        Main->RichCode->clear();
        Main->ItmEdit2->aboutToShow();
        // An empty editor leaves nothing to select.
        QVERIFY(!Main->ItmSelectAll->isEnabled());
    }

    // Find, find next and replace work on the code and treat case alike: both follow "Match case".
    void findAndReplaceAgreeOnCase_data() {
        QTest::addColumn<bool>("MatchCase");
        QTest::addColumn<QList<int>>("FoundLines");
        QTest::addColumn<QString>("Replaced");
        QTest::newRow("any case") << false << QList<int>{0, 1, 3, 0}
                                  << "delFile 0\ndelFile 1\nmkDir a\ndelFile 2";
        QTest::newRow("match case") << true << QList<int>{0, 3, 0, 3}
                                    << "delFile 0\nADDFILE 1\nmkDir a\ndelFile 2";
    }
    void findAndReplaceAgreeOnCase() {
        QFETCH(bool, MatchCase);
        QFETCH(QList<int>, FoundLines);
        QFETCH(QString, Replaced);
        StartNewProject();
        Main->PageControl->setCurrentIndex(1);
        Main->RichCode->setPlainText(QStringLiteral("addFile 0\nADDFILE 1\nmkDir a\naddFile 2"));
        // The same case setting answers both the find and the replace prompt.
        Ui->MatchCaseReply = MatchCase;
        Ui->TextReplies << "addFile";
        Main->ItmFind->trigger();
        // The found line is the block holding the cursor after each search.
        QList<int> Found{Main->RichCode->textCursor().blockNumber()};
        for (int i = 1; i < FoundLines.size(); ++i) {
            Main->ItmFindNext->trigger();
            Found << Main->RichCode->textCursor().blockNumber();
        }
        QCOMPARE(Found, FoundLines);
        // Replace takes two replies, the text to find and its replacement, and rewrites every
        // match.
        Ui->TextReplies << "addFile" << "delFile";
        Main->ItmReplace->trigger();
        QCOMPARE(Main->RichCode->toPlainText(), Replaced);
        Main->Project.Saved = true;
        ExpectNoSurprises();
    }

    // Undo is there exactly when the editor has something to undo: refilling it on New or Open
    // leaves nothing.
    void undoOnlyWithSomethingToUndo() {
        // Before any project, Undo is off; a new project refills the editor, so it stays off.
        QVERIFY(!Main->ItmUndo->isEnabled());
        StartNewProject();
        QVERIFY(!Main->ItmUndo->isEnabled());
        Main->RichCode->insertPlainText(QStringLiteral("x"));
        QVERIFY(Main->ItmUndo->isEnabled());
        // Undo is triggered from the Code page.
        Main->PageControl->setCurrentIndex(1);
        Main->ItmUndo->trigger();
        QVERIFY(!Main->ItmUndo->isEnabled());
        Main->RichCode->insertPlainText(QStringLiteral("y"));
        Ui->SaveReplies << Path("u.tbx");
        // The project is still "untitled", so SaveProject asks for a path, answered here.
        QVERIFY(Main->SaveProject());
        Ui->OpenReplies << QStringList{Path("u.tbx")};
        // The project is saved, so opening asks nothing; reopening refills the editor and clears
        // its undo history.
        Main->ItmOpenProjectClick();
        QVERIFY(Main->Project.Active);
        QVERIFY(!Main->ItmUndo->isEnabled());
        ExpectNoSurprises();
    }

    void shortcutsActOnTheEditorOnlyOnTheCodePage() {
        StartNewProject();
        Activate();
        Main->ListFiles->setFocus();
        // On the Files page the keys pressed open no Add command dialog and select no code.
        QTest::keyClick(Main, Qt::Key_F2);
        QTest::keyClick(Main, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!Ui->ShownDialogs.contains("Add command"));
        QVERIFY(!Main->RichCode->textCursor().hasSelection());

        Main->PageControl->setCurrentIndex(1);
        Main->RichCode->setPlainText(QStringLiteral("l1\nl2\nl3\nl4\nl5 here\nl6"));
        QTextCursor Caret(Main->RichCode->document()->findBlockByNumber(4));
        Caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
        Main->RichCode->setTextCursor(Caret);
        Ui->DialogScripts << [](QDialog& D) {
            // The script supplies the command text and accepts without clicking anything.
            static_cast<TFormAddCommand&>(D).CommandLine = QStringLiteral("mkDir \"new\"");
            D.accept();
        };
        Main->ItmAddCommand->trigger();
        // The command goes in as a whole line above the caret's line, whatever the caret's column,
        // and the caret stays on its original line, now block 5.
        QCOMPARE(Main->RichCode->toPlainText(), QStringLiteral("l1\nl2\nl3\nl4\nmkDir \"new\"\nl5 here\nl6"));
        QCOMPARE(Main->RichCode->textCursor().blockNumber(), 5);

        // On the Information page both edit menus are hidden, and Select all and Add command do
        // nothing.
        Main->PageControl->setCurrentIndex(2);
        QCOMPARE(Main->CurrentPage, std::uint8_t{2});
        QVERIFY(!Main->ItmEdit1->menuAction()->isVisible());
        QVERIFY(!Main->ItmEdit2->menuAction()->isVisible());
        Main->ItmSelectAll->trigger();
        Main->ItmAddCommand->trigger();
        QVERIFY(!Main->RichCode->textCursor().hasSelection());
        // Only the Code page's use opened Add command.
        QCOMPARE(Ui->ShownDialogs.count("Add command"), 1);
        ExpectNoSurprises();
    }

    void compileChecksInOrder_data() {
        // Compile checks the project, files, code and info, in that order, stopping at the first
        // failure. The "no files, no code" row gets the files message, which shows files are
        // checked before code.
        QTest::addColumn<bool>("Active");
        QTest::addColumn<bool>("Files");
        QTest::addColumn<QString>("Code");
        QTest::addColumn<QString>("Info");
        QTest::addColumn<QString>("Message");
        QTest::newRow("no project") << false << true << "x" << "i" << "No project active.";
        QTest::newRow("no files, no code") << true << false << "" << "i" << "Can't compile project. No files added.";
        QTest::newRow("no code") << true << true << "" << "i" << "Can't compile project. No code written.";
        QTest::newRow("no info") << true << true << "x" << "" << "Can't compile project. No mod info written.";
        QTest::newRow("all there") << true << true << "x" << "i" << "";
    }
    void compileChecksInOrder() {
        QFETCH(bool, Active);
        QFETCH(bool, Files);
        QFETCH(QString, Code);
        QFETCH(QString, Info);
        QFETCH(QString, Message);
        if (Active) StartNewProject();
        if (Files) AddFiles({ModFile("a.dff", 1)});
        Main->RichCode->setPlainText(Code);
        Main->MemoModInfo->setPlainText(Info);
        Ui->Messages.clear();
        // Only the row that passes every check reaches the compile dialog, which its script
        // rejects.
        if (Message.isEmpty()) Ui->DialogScripts << [](QDialog& D) { D.reject(); };
        // The missing-info refusal is a Yes/No question; No stays on the current page.
        if (Info.isEmpty()) Ui->Answers << MsgAnswer::No;
        Main->ItmCompileProjectClick();
        QCOMPARE(Ui->MessageTexts().size(), Message.isEmpty() ? 0 : 1);
        // Only the start is compared, because the missing-info message goes on with more text.
        if (!Message.isEmpty()) QVERIFY(Ui->MessageTexts().constFirst().startsWith(Message));
        QCOMPARE(Ui->ShownDialogs.contains("Compile project"), Message.isEmpty());
        Main->Project.Saved = true;
        ExpectNoSurprises();
    }

    // No mod information: the refusal names the field and its page, and Yes goes there.
    void compileWithoutInfoLeadsToIt() {
        // Starts from the Code page so Yes visibly switches to the Information page.
        StartNewProject();
        AddFiles({ModFile("a.dff", 1)});
        Main->MemoModInfo->setPlainText(QString());
        Main->PageControl->setCurrentIndex(1);
        Ui->Answers << MsgAnswer::Yes;
        Main->ItmCompileProjectClick();
        QCOMPARE(Ui->Messages.back().Buttons, MsgButtons::YesNo);
        QCOMPARE(Ui->Messages.back().Text,
                 QStringLiteral("Can't compile project. No mod info written.\r\rThe installer shows the mod "
                                "information to the player: write it in \"Mod information\" on the Information "
                                "page. Go there now?"));
        // Yes selects page 2 and puts focus in the mod information box.
        QCOMPARE(Main->PageControl->currentIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), Main->MemoModInfo);
        Main->Project.Saved = true;
        ExpectNoSurprises();
    }

    // Loading a title image: non-bitmaps and wrong sizes are refused with a message; a cancelled
    // dialog gives no message and no change.
    void loadTitleImage_data() {
        QTest::addColumn<QString>("Kind");
        QTest::addColumn<QString>("Message");
        QTest::newRow("not a bitmap") << "png" << "Invalid file format. You can only load bitmaps.";
        QTest::newRow("314 by 72") << "tall" << "The bitmap must be 314 * 71 pixels.";
        QTest::newRow("good") << "good" << "";
        QTest::newRow("cancelled") << "cancel" << "";
    }
    void loadTitleImage() {
        QFETCH(QString, Kind);
        QFETCH(QString, Message);
        const QString Image = Path("title.bmp");
        if (Kind == "png") MakeBitmap(Image, 314, 71, "PNG");
        if (Kind == "tall") MakeBitmap(Image, 314, 72);
        if (Kind == "good") MakeBitmap(Image, 314, 71);
        // Only a 314 by 71 bitmap is taken.
        const bool Accepted = Kind == "good";

        // In the new-project dialog.
        Ui->OpenReplies << (Kind == "cancel" ? QStringList() : QStringList{Image});
        // Both the open reply and the script are queued before the menu item, in the order they
        // are asked for.
        QString PathSeen;
        Ui->DialogScripts << [&](QDialog& D) {
            auto& Dialog = static_cast<TFormNewProject&>(D);
            // The dialog starts with no image, marked "(none)".
            QCOMPARE(Dialog.TitleImagePath, QStringLiteral("(none)"));
            Dialog.ButtonLoadImage->click();
            QCOMPARE(Dialog.Image->pixmap().isNull(), !Accepted);
            // The main window's picture changes as soon as the dialog loads an image, before OK.
            QCOMPARE(Main->ImageTitleImg->pixmap().isNull(), !Accepted);
            Dialog.ButtonOK->click();
        };
        Main->ItmNewProjectClick();
        QCOMPARE(Ui->OpenSpecs.last().Title, QStringLiteral("Load title image"));
        QCOMPARE(Ui->OpenSpecs.last().Filter, QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
        QCOMPARE(Ui->MessageTexts(), Message.isEmpty() ? QStringList() : QStringList{Message});
        QCOMPARE(Main->Project.TitleImagePath, Accepted ? Image.toStdString() : std::string("(none)"));
        QCOMPARE(Main->Project.TitleImageSize, Accepted ? static_cast<int>(QFileInfo(Image).size()) : 0);

        // A double click on the main window's picture: the project's saved state stays as it was.
        Main->Project.Saved = true;
        // The picture is reset so the double-click path is tested from the same starting point.
        Main->Project.TitleImagePath = "(none)";
        Main->Project.TitleImageSize = 0;
        Ui->Messages.clear();
        Ui->OpenReplies << (Kind == "cancel" ? QStringList() : QStringList{Image});
        Main->PageControl->setCurrentIndex(2);
        QTest::mouseDClick(Main->ImageTitleImg, Qt::LeftButton);
        QCOMPARE(Ui->MessageTexts(), Message.isEmpty() ? QStringList() : QStringList{Message});
        QCOMPARE(Main->Project.TitleImagePath, Accepted ? Image.toStdString() : std::string("(none)"));
        // A new picture is a change the next save writes (only the old version left it unsaved).
        QCOMPARE(Main->Project.Saved, !Accepted);
        // Only an accepted picture leaves the project unsaved, so only then does closing ask.
        if (Accepted) Ui->Answers << MsgAnswer::No;
        QVERIFY(Main->close());
        ExpectNoSurprises();
    }

    void errorReportSaves() {
        const QString Report = Path("report.txt");
        Ui->SaveReplies << Report;
        Ui->DialogScripts << [](QDialog& D) {
            auto& Error = static_cast<TFormError&>(D);
            // The report box is read-only; Save writes its lines to the chosen file.
            QVERIFY(Error.MemoError->isReadOnly());
            Error.ButtonSave->click();
            Error.ButtonOK->click();
        };
        Forms.FormError->ShowError(QStringLiteral("Error"), QStringLiteral("Could not add files"),
                                   {QStringLiteral("first"), QString(), QStringLiteral("C:\\mods\\car.dff")});
        // The save dialog offers a default name and the txt suffix.
        QCOMPARE(Ui->SaveSpecs[0].DefaultName, QStringLiteral("tamborix_error"));
        QCOMPARE(Ui->SaveSpecs[0].DefaultSuffix, QStringLiteral("txt"));
        QCOMPARE(Ui->SaveSpecs[0].Filter, QStringLiteral("Text document (*.txt)|*.txt"));
        QFile File(Report);
        QVERIFY(File.open(QIODevice::ReadOnly));
        // Each line ends in CRLF, the empty one and the last included, so the three lines give 21
        // bytes.
        QCOMPARE(File.readAll(), QByteArray("first\r\n\r\nC:\\mods\\car.dff\r\n"));
        ExpectNoSurprises();
    }

    // pellixc reads what pellix saves, and pellix opens what pellixc packs.
    void projectFilesShareTheCommandLineFormat() {
        // Saves through the forms, then reads the result with the command-line tool at
        // PELLIXC_PATH. It also packs a hand-written text with that tool and opens the result in
        // the forms.
        StartNewProject(QStringLiteral("Bridge"), QStringLiteral("Ana"), QStringLiteral("Info line"));
        const QString Car = ModFile("car.dff", 10);
        AddFiles({Car});
        Main->RichCode->setPlainText(QStringLiteral("addFile 0 \"models\\gta3.img\""));
        Ui->SaveReplies << Path("out.tbx");
        QVERIFY(Main->SaveProject());
        QProcess Dump;
        Dump.start(QStringLiteral(PELLIXC_PATH), {"project", "dump", Path("out.tbx")});
        // Each tool run gets up to 30 seconds and must exit with code 0.
        QVERIFY(Dump.waitForFinished(30000));
        QCOMPARE(Dump.exitCode(), 0);
        const QStringList Lines = QString::fromUtf8(Dump.readAllStandardOutput()).split(QStringLiteral("\r\n"));
        QCOMPARE(Lines.value(0), QStringLiteral("# Pellix Project File"));
        QCOMPARE(Lines.mid(4, 5), (QStringList{"Bridge", "Ana", "(none)", ".files", Car}));
        QVERIFY(Lines.contains(QStringLiteral("addFile 0 \"models\\gta3.img\"")));
        QVERIFY(Lines.contains(QStringLiteral("tamborix01")));

        // Hand-written in the saved layout: four comment lines, name, author, title image, the
        // files section, the code section ending in a blank line, the mod information, and the
        // final line.
        const QString Text = QStringLiteral("# Pellix Project File\r\n# Saved elsewhere\r\n#\r\n# packed\r\nPacked\r\nBo\r\n"
                                            "(none)\r\n.files\r\n%1\r\n.code\r\nmkDir \"x\"\r\n\r\n.modinfo\r\nHello\r\n"
                                            "tamborix01\r\n")
                                 .arg(Car);
        WriteBytes(Path("packed.txt"), Text.toUtf8());
        QProcess Pack;
        Pack.start(QStringLiteral(PELLIXC_PATH), {"project", "pack", Path("packed.txt"), "-o", Path("packed.tbx")});
        QVERIFY(Pack.waitForFinished(30000));
        QCOMPARE(Pack.exitCode(), 0);
        Ui->OpenReplies << QStringList{Path("packed.tbx")};
        Main->ItmOpenProjectClick();
        QVERIFY(Main->Project.Active);
        QCOMPARE(Main->EditModName->text(), QStringLiteral("Packed"));
        QCOMPARE(Main->EditAuthorName->text(), QStringLiteral("Bo"));
        QCOMPARE(RowTexts(Main->ListFiles, 1), QStringList{Car});
        // The blank line closing the code section does not reach the editor, and the information
        // has no trailing break.
        QCOMPARE(Main->RichCode->toPlainText(), QStringLiteral("mkDir \"x\""));
        QCOMPARE(Main->MemoModInfo->toPlainText(), QStringLiteral("Hello"));
        ExpectNoSurprises();
    }
};

// QTEST_MAIN creates the QApplication the widgets need; the moc include follows because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestForms)
#include "forms_test.moc"
