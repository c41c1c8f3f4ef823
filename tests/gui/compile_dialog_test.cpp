// The compile dialog driven like the author drives it, checked against `pellixc build` and a
// reader of the written installer.
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTime>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QProcess>
#include <QRegularExpression>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <tuple>

#include "ScriptedUi.h"
#include "authoring/core/Builder.h"
#include "authoring/core/DefaultIcon.h"
#include "authoring/core/ProjectFile.h"
#include "authoring/forms/FormCompileProject.h"
#include "authoring/forms/FormError.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/Forms.h"
#include "common/Package.h"
#include "common/pe/Pe.h"

using namespace pellix;

namespace {

using ResourceKey = std::tuple<std::string, std::string, std::uint16_t>;
using ResourceMap = std::map<ResourceKey, pellix::Bytes>;

// Every resource of an installer by type, name and language.
ResourceMap ReadResources(const QString& Path) {
    ResourceMap Out;
    QFile F(Path);
    if (!F.open(QIODevice::ReadOnly)) return Out;
    const QByteArray Raw = F.readAll();
    const pellix::Bytes Data(Raw.begin(), Raw.end());
    auto Parsed = pe::Image::Parse(Data);
    if (!Parsed) return Out;
    for (const pe::Resource& R : Parsed->Resources())
        Out[{pe::TypeName(R.type), R.name.ToString(), R.language}] = pellix::Bytes(R.data.begin(), R.data.end());
    return Out;
}

void WriteBytes(const QString& Path, const QByteArray& Data) {
    QFile F(Path);
    QVERIFY(F.open(QIODevice::WriteOnly));
    QCOMPARE(F.write(Data), Data.size());
}

QByteArray Pattern(int Size, int Seed) {
    QByteArray B(Size, '\0');
    for (int I = 0; I < Size; ++I) B[I] = static_cast<char>((I * 31 + Seed) & 0xFF);
    return B;
}

// The status messages without their time stamps.
QStringList StatusMessages(const QPlainTextEdit* Memo) {
    // Cuts each non-empty line at its first ": ", so a line like "12:34:56: Hello" yields "Hello"
    // (the colons inside the time have no space after them). A line with no ": " is kept whole.
    QStringList Out;
    for (const QString& Line : Memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype At = Line.indexOf(QStringLiteral(": "));
        Out << (At < 0 ? Line : Line.mid(At + 2));
    }
    return Out;
}

} // namespace

class CompileDialogTest : public QObject {
    Q_OBJECT

private:
    // One temporary directory serves every test of the object, so each test writes its outputs
    // under its own file names; the project files are rewritten by every OpenProject.
    QTemporaryDir Dir;
    QString ProjectPath, FileA, FileB, TitlePath;
    std::unique_ptr<test::TScriptedUi> Ui;
    TForms Forms;

    QString At(const QString& Name) const { return Dir.filePath(Name); }

    // A project with two files, a script, information and a title picture, opened in the main
    // window the way the author opens it.
    void OpenProject(const std::string& ModName = "Sunshine Autos", const std::string& Author = "Pellix tests",
                     int CodePage = kDefaultCodePage, const std::string& ModInfo = "A car for Vice City.\r\nSecond line.\r\n") {
        // The two project files are 3000 and 5000 bytes; later tests rely on these sizes and on
        // FileB being the second file, index 1.
        FileA = At(QStringLiteral("car.dff"));
        FileB = At(QStringLiteral("car.txd"));
        WriteBytes(FileA, Pattern(3000, 1));
        WriteBytes(FileB, Pattern(5000, 7));
        TitlePath = At(QStringLiteral("title.bmp"));
        QImage Title(314, 71, QImage::Format_RGB888);
        Title.fill(QColor(20, 60, 140));
        QVERIFY(Title.save(TitlePath, "BMP"));

        // Builds the project text, encodes it with PackageKey and writes it as car.tbx, so the
        // file is opened through the real project reader and not set up in memory.
        ProjectTextInput In;
        In.ModName = ModName;
        In.AuthorName = Author;
        In.TitleImagePath = TitlePath.toStdString();
        In.FilePaths = {FileA.toStdString(), FileB.toStdString()};
        In.ModInfo = ModInfo;
        In.CodePage = CodePage;
        In.CodeLines = {"# install the car", "addFile img rep \"models\\gta3.img\", 0",
                        "addFile img rep \"models\\gta3.img\", 1", "addText end \"data\\default.ide\", \"cars\""};
        In.SavedStamp = "01.01.2026, 12:00:00";
        const std::optional<pellix::Bytes> Encoded = EncodeProjectStream(BuildProjectText(In), PackageKey);
        ProjectPath = At(QStringLiteral("car.tbx"));
        WriteBytes(ProjectPath, QByteArray(reinterpret_cast<const char*>(Encoded->data()),
                                           static_cast<qsizetype>(Encoded->size())));

        // Queuing the path answers the open dialog that the Open Project menu item shows. The
        // checks after it confirm the project is active, holds both files, kept the title picture
        // and starts out saved, which the Saved checks in later tests compare against.
        Ui->OpenAnswers.push_back({ProjectPath});
        Forms.FormMain->ItmOpenProjectClick();
        QVERIFY(Forms.FormMain->Project.Active);
        QCOMPARE(Forms.FormMain->Project.Files.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(Forms.FormMain->Project.TitleImagePath), TitlePath);
        QVERIFY(Forms.FormMain->Project.Saved);
    }

    // Compile in the dialog to Output; true when the build succeeded.
    bool Compile(const QString& Output) {
        // Queues Output as the save dialog's answer before clicking, so the click's save dialog
        // returns it at once.
        TFormCompileProject* D = Forms.FormCompileProject;
        Ui->SaveAnswers.push_back(Output);
        // The spy must exist before the click, or a BuildFinished emitted during the click could
        // be missed.
        QSignalSpy Finished(D, &TFormCompileProject::BuildFinished);
        QTest::mouseClick(D->ButtonCompile, Qt::LeftButton);
        // The button stays off for as long as the build runs.
        if (D->Building() && D->ButtonCompile->isEnabled()) return false;
        // Waits up to 60 s for the build to end. The button must be enabled again afterwards, and
        // the first argument of the first BuildFinished emission is the success flag returned.
        if (!Finished.wait(60000)) return false;
        if (!D->ButtonCompile->isEnabled()) return false;
        return Finished.at(0).at(0).toBool();
    }

    QString RunPellixcBuild(const QString& Output, const QStringList& Extra = {}) {
        // Runs the command-line builder on the same project file. An empty result means it exited
        // with code 0 within 60 s; otherwise its standard error is returned, so tests compare with
        // QString() to demand success or search the text for refusal reasons.
        QProcess P;
        P.start(QStringLiteral(PELLIX_BINARY_DIR "/cli/pellixc"),
                QStringList{QStringLiteral("build"), ProjectPath, QStringLiteral("-o"), Output} + Extra);
        if (!P.waitForFinished(60000) || P.exitCode() != 0)
            return QString::fromUtf8(P.readAllStandardError());
        return {};
    }

private slots:
    // Each test gets a fresh scripted UI and forms created against it, with the compile dialog
    // already shown.
    void init() {
        QVERIFY(Dir.isValid());
        Ui = std::make_unique<test::TScriptedUi>();
        Forms = CreateForms(*Ui);
        Forms.FormCompileProject->show();
    }

    void cleanup() {
        // The forms are released before Ui is reset, because they were created against *Ui.
        delete Forms.FormMain;
        Forms = {};
        Ui.reset();
    }

    void CompressesWhenEitherBoxSaysSo() {
        // Hiding and showing the dialog makes it show the opened project's setting, here
        // unchecked.
        OpenProject(); // a file that does not say: not compressed
        TFormCompileProject* D = Forms.FormCompileProject;
        D->hide();
        D->show();
        QVERIFY(!D->CheckCompress->isChecked());
        // Clicking the dialog's box sets the project's Compress flag, ticks the main window's box
        // too and marks the project unsaved.
        D->CheckCompress->click();
        QVERIFY(Forms.FormMain->Project.Compress);
        QVERIFY(Forms.FormMain->CheckCompress->isChecked());
        QVERIFY(!Forms.FormMain->Project.Saved);
        const QString Gui = At(QStringLiteral("packed.exe"));
        QVERIFY(Compile(Gui));
        const ResourceMap Package = ReadResources(Gui);
        // Expected layout of a compressed build: DATA09 is present and DATA03 is absent.
        QVERIFY(Package.count({"RT_RCDATA", "DATA09", 0}));
        QVERIFY(!Package.count({"RT_RCDATA", "DATA03", 0}));
        // Exactly one status line must have the form "Packed N bytes into M (P %) in S s.", with
        // commas allowed in the byte counts.
        QCOMPARE(StatusMessages(D->MemoStatus).filter(QRegularExpression("^Packed [0-9,]+ bytes into [0-9,]+ \\([0-9.]+ %\\) in [0-9.]+ s\\.$")).size(), 1);
        // The Information page's box is the same setting.
        Forms.FormMain->CheckCompress->click();
        QVERIFY(!Forms.FormMain->Project.Compress);
    }

    void BuildsForTheReleasesTheInformationPageChecks() {
        // In CheckGameVersions, index 0 is the 1.0 box and index 2 is the Steam box.
        OpenProject(); // a file that names none: any release, every box clear
        TFormMain* M = Forms.FormMain;
        for (QCheckBox* Box : M->CheckGameVersions)
            QVERIFY(!Box->isChecked());
        QCOMPARE(M->CheckGameVersions[0]->objectName(), QStringLiteral("CheckGameVersion10"));
        QCOMPARE(M->CheckGameVersions[2]->text(), QStringLiteral("Steam"));
        // Steam is clicked before 1.0, yet the text reads "1.0,steam", so the set is written in
        // release order, not in click order.
        M->CheckGameVersions[2]->click();
        M->CheckGameVersions[0]->click();
        QCOMPARE(GameVersionSetText(M->Project.GameVersions), std::string("1.0,steam"));
        QVERIFY(!M->Project.Saved);
        const QString Gui = At(QStringLiteral("releases.exe"));
        QVERIFY(Compile(Gui));
        const ResourceMap Package = ReadResources(Gui);
        // DATA10 is compared as plain bytes, with no unscrambling, to the set's text.
        const auto Record = Package.find({"RT_RCDATA", "DATA10", 0});
        QVERIFY(Record != Package.end());
        QCOMPARE(std::string(Record->second.begin(), Record->second.end()),
                 std::string("1.0,steam"));
        // Cleared again: any release, and no record at all.
        M->CheckGameVersions[0]->click();
        M->CheckGameVersions[2]->click();
        QVERIFY(M->Project.GameVersions.Empty());
        QVERIFY(Compile(At(QStringLiteral("any.exe"))));
        QVERIFY(!ReadResources(At(QStringLiteral("any.exe"))).count({"RT_RCDATA", "DATA10", 0}));
    }

    void LooksAsDesigned() {
        TFormCompileProject* D = Forms.FormCompileProject;
        // Nothing is opened here, so these are the dialog's values straight after creation.
        QCOMPARE(D->size(), QSize(289, 374));
        QCOMPARE(D->windowTitle(), QStringLiteral("Compile project"));
        QCOMPARE(D->ButtonLoad->text(), QStringLiteral("&Load icon.."));
        QCOMPARE(D->ButtonCompile->text(), QStringLiteral("&Compile"));
        // Alt+C belongs to Compile.
        QCOMPARE(D->ButtonCancel->text(), QStringLiteral("Cl&ose"));
        // Compile is the default button, so Enter starts a build.
        QVERIFY(D->ButtonCompile->isDefault());
        QVERIFY(D->MemoStatus->isReadOnly());
        QCOMPARE(D->ProgressBar->value(), 0);
        // Before any icon is loaded, IconData holds the built-in default icon file and the preview
        // shows its picture.
        const auto Default = DefaultIconFile();
        QVERIFY(D->IconData == pellix::Bytes(Default.begin(), Default.end()));
        QVERIFY(!D->ImageIcon->pixmap().isNull());
    }

    void BuildsWhatPellixcBuilds() {
        OpenProject();
        const QString Gui = At(QStringLiteral("gui.exe")), Cli = At(QStringLiteral("cli.exe"));
        // The dialog and pellixc build the same project to separate files; every resource must
        // then match by key and content.
        QVERIFY(Compile(Gui));
        QCOMPARE(RunPellixcBuild(Cli), QString());

        const ResourceMap FromDialog = ReadResources(Gui), FromCli = ReadResources(Cli);
        // A lower bound on the count and the title bitmap's presence keep the comparison from
        // passing on two empty or unparsed files.
        QVERIFY(FromDialog.size() >= 8);
        QVERIFY(FromDialog.count({"RT_BITMAP", "TITLEIMG", 0}));
        for (const auto& [Key, Data] : FromDialog) {
            const auto Other = FromCli.find(Key);
            QVERIFY2(Other != FromCli.end() && Other->second == Data,
                     qPrintable(QStringLiteral("resource %1 %2 differs")
                                    .arg(QString::fromStdString(std::get<0>(Key)),
                                         QString::fromStdString(std::get<1>(Key)))));
        }
        // The loop only checks the dialog's resources against the CLI's; equal sizes also rule out
        // resources only the CLI wrote.
        QCOMPARE(FromDialog.size(), FromCli.size());

        TFormCompileProject* D = Forms.FormCompileProject;
        // The exact order of status messages for a build without problems.
        QCOMPARE(StatusMessages(D->MemoStatus),
                 (QStringList{"Compilation started.", "Measuring files..", "Building output file..", "Compiling code..",
                              "Verifying file sizes..", "Verifying filenames..", "Building files..",
                              "Compilation done."}));
        QVERIFY(D->ProgressBar->maximum() > 0);
        // A finished build leaves the gauge full.
        QCOMPARE(D->ProgressBar->value(), D->ProgressBar->maximum());
        QVERIFY(!Ui->Messages.empty());
        QCOMPARE(Ui->Messages.back().Text, QStringLiteral("Compiled to: ") + Gui);
        QCOMPARE(Ui->Messages.back().Icon, MsgIcon::Information);
        QCOMPARE(Ui->Messages.back().Caption, QStringLiteral("Pellix"));
        // The save dialog's filter is given in the "description|pattern" form.
        QCOMPARE(Ui->SaveSpecs.back().Title, QStringLiteral("Compile project"));
        QCOMPARE(Ui->SaveSpecs.back().Filter, QStringLiteral("Program (*.exe)|*.exe"));
        // Compiling reads the project and changes nothing in it.
        QVERIFY(Forms.FormMain->Project.Saved);
    }

    // An idle gauge reads 0 %, not a busy bar, and status times carry no time zone.
    void IdleGaugeAndPlainTimes() {
        // Checked before any build, so this is the idle state.
        TFormCompileProject* D = Forms.FormCompileProject;
        QCOMPARE(D->ProgressBar->minimum(), 0);
        QVERIFY(D->ProgressBar->maximum() > 0);
        QCOMPARE(D->ProgressBar->text(), QStringLiteral("0%"));
        // The minutes and seconds of 12:34:56 must appear in StatusTime's text, whatever the
        // locale's format.
        const QTime Noon(12, 34, 56);
        const QString Shown = StatusTime(Noon);
        QVERIFY2(Shown.contains(QStringLiteral("34")) && Shown.contains(QStringLiteral("56")), qPrintable(Shown));
        const QString Zone = QDateTime::currentDateTime().timeZoneAbbreviation();
        // The zone to drop comes from the long time format on Linux; Windows' has none.
#ifndef Q_OS_WIN
        QVERIFY(QLocale::system().toString(Noon, QLocale::LongFormat).contains(Zone));
#endif
        QVERIFY2(!Shown.contains(Zone), qPrintable(Shown));
        // AddStatus prefixes the message with a time and ": ", which StatusMessages later cuts
        // off.
        D->AddStatus(QStringLiteral("Hello"));
        QVERIFY(D->MemoStatus->toPlainText().endsWith(QStringLiteral(": Hello")));
        // Only checked when the system reports a zone abbreviation.
        if (!Zone.isEmpty()) QVERIFY(!D->MemoStatus->toPlainText().contains(Zone));
    }

    // A Cyrillic project's texts reach the installer as Windows-1251 bytes, the same from the
    // dialog as from pellixc.
    void CyrillicTextArrivesInItsCodePage() {
        // "Мой мод", "Иван", "Описание мода": Windows-1251 bytes in the project file.
        OpenProject("\xCC\xEE\xE9 \xEC\xEE\xE4", "\xC8\xE2\xE0\xED", 1251, "\xCE\xEF\xE8\xF1\xE0\xED\xE8\xE5 \xEC\xEE\xE4\xE0\r\n");
        // The main window shows the name decoded from code page 1251 into Unicode.
        QCOMPARE(Forms.FormMain->EditModName->text(), QString::fromUtf8("\xD0\x9C\xD0\xBE\xD0\xB9 \xD0\xBC\xD0\xBE\xD0\xB4"));
        const QString Gui = At(QStringLiteral("ru-gui.exe")), Cli = At(QStringLiteral("ru-cli.exe"));
        QVERIFY(Compile(Gui));
        QCOMPARE(RunPellixcBuild(Cli), QString());
        const ResourceMap FromDialog = ReadResources(Gui);
        const auto Info = FromDialog.find({"RT_RCDATA", "DATA04", 0});
        QVERIFY(Info != FromDialog.end());
        // DATA04 is scrambled with PackageKey; unscrambled it holds the information text without
        // its line break, then the mod name, then the author, each as the project's 1251 bytes.
        const LineList Lines = UnscrambleText(std::string(Info->second.begin(), Info->second.end()), PackageKey);
        QCOMPARE(Lines, (LineList{"\xCE\xEF\xE8\xF1\xE0\xED\xE8\xE5 \xEC\xEE\xE4\xE0", "\xCC\xEE\xE9 \xEC\xEE\xE4",
                                  "\xC8\xE2\xE0\xED"}));
        // pellixc's DATA04 must be byte for byte the same.
        QVERIFY(ReadResources(Cli).at({"RT_RCDATA", "DATA04", 0}) == Info->second);
    }

    // The installer gets a blank for an empty name; the project keeps what the author wrote, and
    // compiling alone leaves it saved.
    void EmptyNameAndAuthorBecomeOneBlank() {
        OpenProject("", "");
        // Kept so the information text can be checked for change after the build.
        const QString Info = Forms.FormMain->MemoModInfo->toPlainText();
        const QString Output = At(QStringLiteral("blank.exe"));
        QVERIFY(Compile(Output));
        const ResourceMap Built = ReadResources(Output);
        const auto Data04 = Built.find({"RT_RCDATA", "DATA04", 0});
        QVERIFY(Data04 != Built.end());
        const LineList Lines = UnscrambleText(std::string(Data04->second.begin(), Data04->second.end()), PackageKey);
        QVERIFY(Lines.size() >= 2);
        // The last two lines, the mod name and the author, each become a single space in the
        // installer.
        QCOMPARE(Lines[Lines.size() - 2], std::string(" "));
        QCOMPARE(Lines.back(), std::string(" "));
        // The empty values stay empty in the project and the main window, and the title shows no "
        // *" for unsaved changes.
        QCOMPARE(Forms.FormMain->EditModName->text(), QString());
        QCOMPARE(Forms.FormMain->EditAuthorName->text(), QString());
        QCOMPARE(Forms.FormMain->Project.ModName, std::string());
        QCOMPARE(Forms.FormMain->MemoModInfo->toPlainText(), Info);
        QVERIFY(Forms.FormMain->Project.Saved);
        QVERIFY(!Forms.FormMain->windowTitle().endsWith(QStringLiteral(" *")));
    }

    // A script with lines every installation would refuse is not built, here or by pellixc; each
    // line is named with its reason. Lines that merely compile to nothing do not stop a build.
    void RefusedLinesStopTheBuild() {
        OpenProject();
        TFormCompileProject* D = Forms.FormCompileProject;
        TFormMain* Main = Forms.FormMain;
        Main->RichCode->setPlainText(QStringLiteral("addFile dir rep \"..\\outside\", 0\n"
                                                    "this line is no command\n"
                                                    "createDir \"C:\\Windows\\pellix\"\n"
                                                    "addFile img rep \"models\\gta3.img\", 7\n"));
        QStringList Reports;
        // Any modal dialog is rejected at once; the text of the main window's error form is
        // collected when it is the one shown.
        Ui->Modal = [&](QDialog& Dialog) {
            if (&Dialog == Main->ErrorForm()) Reports << Main->ErrorForm()->MemoError->toPlainText();
            return int(QDialog::Rejected);
        };
        const QString Output = At(QStringLiteral("refused.exe"));
        const std::size_t Asked = Ui->SaveSpecs.size();
        // The refusal comes before the save dialog: no save spec is recorded, no build is running
        // and no output file exists.
        QTest::mouseClick(D->ButtonCompile, Qt::LeftButton);
        QVERIFY(!D->Building());
        QCOMPARE(Ui->SaveSpecs.size(), Asked);
        QVERIFY(!QFile::exists(Output));
        QCOMPARE(Reports.size(), 1);
        QVERIFY2(Reports[0].contains(QStringLiteral("line 1: the path \"..\\outside\\\" leaves the game directory")),
                 qPrintable(Reports[0]));
        QVERIFY(Reports[0].contains(QStringLiteral("line 3: ")));
        QVERIFY(Reports[0].contains(QStringLiteral("line 4: file index 7 names no file")));
        QVERIFY(!Reports[0].contains(QStringLiteral("line 2")));

        // Saving over the project file with the edited script makes pellixc read the same script
        // as the dialog.
        Ui->SaveAnswers.push_back(ProjectPath);
        QVERIFY(Main->SaveProjectAs());
        const QString Refused = RunPellixcBuild(At(QStringLiteral("refused-cli.exe")));
        QVERIFY2(Refused.contains(QStringLiteral("line 1: ")) && Refused.contains(QStringLiteral("line 3: ")) &&
                     Refused.contains(QStringLiteral("line 4: ")) && Refused.contains(QStringLiteral("nothing was built")),
                 qPrintable(Refused));
        QVERIFY(!QFile::exists(At(QStringLiteral("refused-cli.exe"))));

        // With only the unknown line and a valid one, both the dialog and, after saving, pellixc
        // build.
        Main->RichCode->setPlainText(QStringLiteral("this line is no command\naddFile img rep \"models\\gta3.img\", 1\n"));
        QVERIFY(Compile(Output));
        QVERIFY(Main->SaveProject());
        QCOMPARE(RunPellixcBuild(At(QStringLiteral("dropped-cli.exe"))), QString());
    }

    void ShortenedFileIsMeasuredAnew() {
        OpenProject();
        // FileB shrinks from 5000 to 10 bytes after the project was opened.
        WriteBytes(FileB, Pattern(10, 7));
        QVERIFY(Compile(At(QStringLiteral("short.exe"))));
        const QStringList Status = StatusMessages(Forms.FormCompileProject->MemoStatus);
        QVERIFY(Status.size() > 2);
        // The third status line, after "Compilation started." and "Measuring files..", reports the
        // new size, and the build still succeeds.
        QVERIFY2(Status[2].contains(QStringLiteral("\" is now 10 bytes (")), qPrintable(Status[2]));
    }

    void MissingFileStopsBeforeAnyOutput() {
        OpenProject();
        // With a project file gone the build fails with an error, writes no output, re-enables
        // Compile and never reaches "Building output file..".
        QFile::remove(FileB);
        const QString Out = At(QStringLiteral("missing.exe"));
        QVERIFY(!Compile(Out));
        QVERIFY(!QFile::exists(Out));
        QVERIFY(Forms.FormCompileProject->ButtonCompile->isEnabled());
        QCOMPARE(Ui->Messages.back().Icon, MsgIcon::Error);
        const QStringList Status = StatusMessages(Forms.FormCompileProject->MemoStatus);
        QCOMPARE(Status.first(), QStringLiteral("Compilation started."));
        QVERIFY(!Status.contains(QStringLiteral("Building output file..")));
    }

    // A project file that changed on disk since it was added is measured again: the status list
    // says so and the installer carries the file as it is now; one that is gone or now too large
    // stops the build with an error naming it, before anything is written.
    void ChangedFilesAreMeasuredAnew_data() {
        // NewSize -1 means delete FileB; 0x100000000 is 4294967296 bytes, one more than the
        // largest 32-bit size.
        QTest::addColumn<qint64>("NewSize");
        QTest::addColumn<QString>("Reported");
        QTest::newRow("grown") << qint64(8000) << "\" is now 8000 bytes (5000 when it was added)";
        QTest::newRow("gone") << qint64(-1) << "\" no longer exists; nothing was built.";
        QTest::newRow("too large") << qint64(0x100000000) << "\" is 4294967296 bytes; an installer can carry";
    }
    void ChangedFilesAreMeasuredAnew() {
        QFETCH(qint64, NewSize);
        QFETCH(QString, Reported);
        OpenProject();
        if (NewSize < 0) {
            QVERIFY(QFile::remove(FileB));
        } else if (NewSize == 8000) {
            WriteBytes(FileB, Pattern(8000, 7));
        } else {
            // Grows FileB to NewSize by resizing it in place, not by writing the bytes.
            QFile Huge(FileB);
            QVERIFY(Huge.open(QIODevice::ReadWrite));
            QVERIFY(Huge.resize(NewSize));
        }
        // The data tag makes each row's output name distinct, for example "changed-grown.exe".
        const QString Out = At(QStringLiteral("changed-%1.exe").arg(QString::fromLatin1(QTest::currentDataTag())));
        const bool Built = Compile(Out);
        // FileB is file 1, since FileA is file 0.
        const QString Named = QStringLiteral("File 1 \"") + FileB + Reported;
        if (NewSize == 8000) {
            QVERIFY(Built);
            const QStringList Status = StatusMessages(Forms.FormCompileProject->MemoStatus);
            QVERIFY2(Status.filter(Named).size() == 1, qPrintable(Status.join('\n')));
            const ResourceMap Package = ReadResources(Out);
            const pellix::Bytes& Sizes = Package.at({"RT_RCDATA", "DATA02", 0});
            // The unscrambled DATA02 is a single line holding the current sizes, 3000 and 8000,
            // each written as seven digits.
            QCOMPARE(UnscrambleText(std::string(Sizes.begin(), Sizes.end()), PackageKey),
                     LineList{"00030000008000"});
        } else {
            // A missing or oversized file fails before writing, and the error message starts with
            // the file's number and path.
            QVERIFY(!Built);
            QVERIFY(!QFile::exists(Out));
            QCOMPARE(Ui->Messages.back().Icon, MsgIcon::Error);
            QVERIFY2(Ui->Messages.back().Text.startsWith(Named), qPrintable(Ui->Messages.back().Text));
        }
    }

    void CancellingTheSaveDialogChangesNothing() {
        OpenProject();
        // A first successful build sets the state that the cancelled attempt must leave alone.
        QVERIFY(Compile(At(QStringLiteral("first.exe"))));
        TFormCompileProject* D = Forms.FormCompileProject;
        const QString Status = D->MemoStatus->toPlainText();
        const int Progress = D->ProgressBar->value();
        const std::size_t Shown = Ui->Messages.size();
        const bool Saved = Forms.FormMain->Project.Saved;
        // No answer queued: the save dialog is cancelled.
        QTest::mouseClick(D->ButtonCompile, Qt::LeftButton);
        QVERIFY(!D->Building());
        QVERIFY(D->ButtonCompile->isEnabled());
        QCOMPARE(D->MemoStatus->toPlainText(), Status);
        QCOMPARE(D->ProgressBar->value(), Progress);
        QCOMPARE(Ui->Messages.size(), Shown);
        QCOMPARE(Forms.FormMain->Project.Saved, Saved);
        // The output file name is still the one from the last successful build.
        QCOMPARE(D->OutputFileName, At(QStringLiteral("first.exe")));
    }

    void IconIsCheckedAndKeptAcrossBuilds() {
        OpenProject();
        TFormCompileProject* D = Forms.FormCompileProject;

        QImage Picture(32, 32, QImage::Format_ARGB32);
        Picture.fill(QColor(200, 30, 30));
        const QString IconPath = At(QStringLiteral("red.ico"));
        // A 32x32 picture saved as a real ICO file; after loading it, IconData holds exactly that
        // file's bytes.
        QVERIFY(Picture.save(IconPath, "ICO"));
        Ui->OpenAnswers.push_back({IconPath});
        QTest::mouseClick(D->ButtonLoad, Qt::LeftButton);
        QFile IconFile(IconPath);
        QVERIFY(IconFile.open(QIODevice::ReadOnly));
        const QByteArray IconBytes = IconFile.readAll();
        QVERIFY(D->IconData == pellix::Bytes(IconBytes.begin(), IconBytes.end()));

        // A text file is refused and the icon stays.
        const QString Text = At(QStringLiteral("readme.ico"));
        // The file is named .ico but holds text, so it is refused by its content; the loaded icon
        // stays.
        WriteBytes(Text, "hello, this is not an icon\r\n");
        Ui->OpenAnswers.push_back({Text});
        QTest::mouseClick(D->ButtonLoad, Qt::LeftButton);
        QCOMPARE(Ui->Messages.back().Text, QStringLiteral("Invalid file format. You can only load icons."));
        QCOMPARE(Ui->Messages.back().Icon, MsgIcon::Error);
        QVERIFY(D->IconData == pellix::Bytes(IconBytes.begin(), IconBytes.end()));

        const QString First = At(QStringLiteral("one.exe")), Second = At(QStringLiteral("two.exe"));
        // Two builds in a row carry the same icon.
        QVERIFY(Compile(First));
        QVERIFY(Compile(Second));
        // The second build starts with a cleared status list.
        QCOMPARE(StatusMessages(D->MemoStatus).count(QStringLiteral("Compilation started.")), 1);

        // pellixc given the same icon with --icon writes the same icon resources, and without it
        // writes different ones.
        QCOMPARE(RunPellixcBuild(At(QStringLiteral("cli-icon.exe")), {QStringLiteral("--icon"), IconPath}),
                 QString());
        QCOMPARE(RunPellixcBuild(At(QStringLiteral("cli-default.exe"))), QString());
        // Keeps only the icon and icon-group resources of a build.
        auto Icons = [](const ResourceMap& M) {
            ResourceMap Out;
            for (const auto& [Key, Data] : M)
                if (std::get<0>(Key) == "RT_ICON" || std::get<0>(Key) == "RT_GROUP_ICON") Out[Key] = Data;
            return Out;
        };
        const ResourceMap One = Icons(ReadResources(First)), Two = Icons(ReadResources(Second));
        QVERIFY(!One.empty());
        QVERIFY(One == Two);
        QVERIFY(One == Icons(ReadResources(At(QStringLiteral("cli-icon.exe")))));
        QVERIFY(One != Icons(ReadResources(At(QStringLiteral("cli-default.exe")))));

        // The icon is the project's: saved with it, used by pellixc, and there again on reopening.
        QVERIFY(!Forms.FormMain->Project.Saved);
        QVERIFY(Forms.FormMain->SaveProject());
        QCOMPARE(RunPellixcBuild(At(QStringLiteral("cli-project.exe"))), QString());
        QVERIFY(One == Icons(ReadResources(At(QStringLiteral("cli-project.exe")))));
        // Reopening restores the icon's path, and showing the dialog again reloads its bytes.
        D->hide();
        Ui->OpenAnswers.push_back({ProjectPath});
        Forms.FormMain->ItmOpenProjectClick();
        QCOMPARE(QString::fromStdString(Forms.FormMain->Project.IconPath), IconPath);
        D->show();
        QVERIFY(D->IconData == pellix::Bytes(IconBytes.begin(), IconBytes.end()));
        // A new project starts with the default icon.
        Forms.FormMain->Project.Saved = true;
        Ui->Modal = [](QDialog&) { return int(QDialog::Rejected); };
        Forms.FormMain->ItmNewProjectClick();
        // Showing the dialog again after the new project restores the default icon.
        D->hide();
        D->show();
        const auto Default = DefaultIconFile();
        QVERIFY(D->IconData == pellix::Bytes(Default.begin(), Default.end()));
    }
};

// Creates the application and runs every private slot as a test; the .moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CompileDialogTest)
#include "compile_dialog_test.moc"
