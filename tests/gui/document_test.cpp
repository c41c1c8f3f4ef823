// The project document on its own, without a window: one history for files, script, fields and
// settings, and saved exactly when that history stands where it was last written.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QUndoStack>

#include "authoring/forms/ProjectDocument.h"

using namespace pellix;

namespace {

std::vector<TFile> Files(const QStringList& Names) {
    std::vector<TFile> Out;
    for (const QString& Name : Names) Out.push_back(TFile{Name.toStdString(), 10});
    return Out;
}

QStringList Names(const TProjectDocument& Doc) {
    QStringList Out;
    for (const TFile& File : Doc.Project.Files) Out << QString::fromStdString(File.FileName);
    return Out;
}

void Type(QTextDocument* Text, int Position, const QString& Typed) {
    QTextCursor At(Text);
    At.setPosition(Position);
    for (const QChar Key : Typed) At.insertText(QString(Key));
}

} // namespace

class DocumentTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TProjectDocument> Doc;

    // car.dff, car.txd, readme.txt and two lines naming files 2 and 1, saved.
    void ThreeFiles() {
        Doc->AddFiles(Files({"car.dff", "car.txd", "readme.txt"}));
        Doc->ResetCode(QStringLiteral("addFile dir rep \"mods\\test\", 2\naddFile dir nrep \"mods\\test\", 1"));
        Doc->ResetHistory(true);
    }

private slots:
    void init() {
        Doc = std::make_unique<TProjectDocument>();
        Doc->Project.Active = true;
    }

    // A removal and its script renumbering are one step; undo and redo in any order keep every
    // line on its file, also with typing before and after.
    void removalAndScriptAreOneStep() {
        ThreeFiles();
        const QString Code = Doc->Code->toPlainText();
        Type(Doc->Code, 0, QStringLiteral("# car\n"));
        Doc->RemoveFiles({1});
        QCOMPARE(Names(*Doc), (QStringList{"car.dff", "readme.txt"}));
        QCOMPARE(Doc->Code->toPlainText(), QStringLiteral("# car\naddFile dir rep \"mods\\test\", 1\n"
                                                          "# file removed: addFile dir nrep \"mods\\test\", 1"));
        QCOMPARE(Doc->UndoStack->undoText(), QStringLiteral("remove file"));
        QVERIFY(!Doc->Project.Saved);

        Doc->UndoStack->undo();
        QCOMPARE(Names(*Doc), (QStringList{"car.dff", "car.txd", "readme.txt"}));
        QCOMPARE(Doc->Code->toPlainText(), QStringLiteral("# car\n") + Code);
        // The typed line and its line break.
        Doc->UndoStack->undo();
        Doc->UndoStack->undo();
        QCOMPARE(Doc->Code->toPlainText(), Code);
        QVERIFY(Doc->Project.Saved);
        for (int i = 0; i < 3; ++i) Doc->UndoStack->redo();
        QCOMPARE(Names(*Doc), (QStringList{"car.dff", "readme.txt"}));
        QVERIFY(Doc->Code->toPlainText().endsWith(QStringLiteral("# file removed: addFile dir nrep \"mods\\test\", 1")));
    }

    // Typing straight after the text a removal rewrote is a step of its own: undoing it leaves the
    // removal in place.
    void typingAfterARemovalIsItsOwnStep() {
        ThreeFiles();
        Doc->RemoveFiles({0});
        const QString Removed = Doc->Code->toPlainText();
        Type(Doc->Code, static_cast<int>(Removed.size()), QStringLiteral(" # x"));
        Doc->UndoStack->undo();
        QCOMPARE(Doc->Code->toPlainText(), Removed);
        QCOMPARE(Names(*Doc), (QStringList{"car.txd", "readme.txt"}));
    }

    // Moving files moves the indexes with them.
    void movingFilesKeepsTheScriptOnThem() {
        ThreeFiles();
        QVERIFY(!Doc->MoveFiles({0}, -1));
        QVERIFY(!Doc->MoveFiles({2}, 1));
        QVERIFY(Doc->MoveFiles({1, 2}, -1));
        QCOMPARE(Names(*Doc), (QStringList{"car.txd", "readme.txt", "car.dff"}));
        QCOMPARE(Doc->Code->toPlainText(),
                 QStringLiteral("addFile dir rep \"mods\\test\", 1\naddFile dir nrep \"mods\\test\", 0"));
        Doc->UndoStack->undo();
        QCOMPARE(Names(*Doc), (QStringList{"car.dff", "car.txd", "readme.txt"}));
        QCOMPARE(Doc->Code->toPlainText(),
                 QStringLiteral("addFile dir rep \"mods\\test\", 2\naddFile dir nrep \"mods\\test\", 1"));
    }

    // Typing merges into line-sized steps, a field's typing into one.
    void typingMergesIntoSteps() {
        Type(Doc->Code, 0, QStringLiteral("createDir \"a\"\ncreateDir \"b\""));
        QCOMPARE(Doc->UndoStack->count(), 3); // the first line, the break, the second line
        for (const char* Name : {"B", "Br", "Bri"}) Doc->SetModName(Name);
        QCOMPARE(Doc->UndoStack->count(), 4);
        QCOMPARE(Doc->UndoStack->undoText(), QStringLiteral("change of the mod name"));
        Doc->UndoStack->undo();
        QCOMPARE(Doc->Project.ModName, std::string());
        Doc->UndoStack->undo();
        QCOMPARE(Doc->Code->toPlainText(), QStringLiteral("createDir \"a\"\n"));
    }

    // Every setting is a step: undo gives the old value back.
    void settingsAreSteps() {
        const QImage Picture(314, 71, QImage::Format_RGB32);
        Doc->SetTitleImage("t.bmp", 123, Picture);
        Doc->SetCompress(false);
        Doc->SetIconPath("m.ico");
        Doc->SetAuthorName("Me");
        Doc->SetCodePage(1251);
        GameVersionSet OneZero;
        OneZero.Add(GameVersion::V1_0);
        Doc->SetGameVersions(OneZero);
        Doc->SetGameVersions(OneZero); // no change, no step
        QCOMPARE(Doc->UndoStack->count(), 6);
        for (int i = 0; i < 6; ++i) Doc->UndoStack->undo();
        QCOMPARE(Doc->Project.TitleImagePath, std::string());
        QCOMPARE(Doc->Project.TitleImageSize, 0);
        QVERIFY(Doc->TitleImage.isNull());
        QVERIFY(Doc->Project.Compress);
        QCOMPARE(Doc->Project.IconPath, std::string());
        QCOMPARE(Doc->Project.AuthorName, std::string());
        QCOMPARE(Doc->Project.CodePage, kDefaultCodePage);
        QVERIFY(Doc->Project.GameVersions.Empty());
        for (int i = 0; i < 6; ++i) Doc->UndoStack->redo();
        QCOMPARE(Doc->Project.TitleImagePath, std::string("t.bmp"));
        QCOMPARE(Doc->TitleImage, Picture);
        QVERIFY(!Doc->Project.Compress);
        QCOMPARE(Doc->Project.CodePage, 1251);
        QVERIFY(Doc->Project.GameVersions == OneZero);
    }

    // A code page that reads the texts anew changes all of them in one step.
    void codePageWithItsTextsIsOneStep() {
        Doc->SetModName("Old name");
        Doc->ResetInfo(QStringLiteral("old info"));
        Doc->ResetCode(QStringLiteral("# old"));
        Doc->ResetHistory(true);
        Doc->SetCodePage(1251, {QStringLiteral("New name"), QStringLiteral("Author"), QStringLiteral("new info"),
                                QStringLiteral("# new")});
        QCOMPARE(Doc->UndoStack->count(), 1);
        QCOMPARE(Doc->Project.ModInfo, std::string("new info"));
        QCOMPARE(Doc->Code->toPlainText(), QStringLiteral("# new"));
        Doc->UndoStack->undo();
        QCOMPARE(Doc->Project.ModName, std::string("Old name"));
        QCOMPARE(Doc->Project.AuthorName, std::string());
        QCOMPARE(Doc->Project.ModInfo, std::string("old info"));
        QCOMPARE(Doc->Code->toPlainText(), QStringLiteral("# old"));
        QCOMPARE(Doc->Project.CodePage, kDefaultCodePage);
        QVERIFY(Doc->Project.Saved);
    }

    // Saved follows the history; a change that cannot be undone stays unsaved.
    void savedFollowsTheHistory() {
        int Signals = 0;
        connect(Doc.get(), &TProjectDocument::SavedChanged, this, [&] { ++Signals; });
        Doc->SetModName("A");
        QVERIFY(!Doc->Project.Saved);
        Doc->SetSaved(true);
        Doc->SetModName("AB");
        Doc->UndoStack->undo();
        QVERIFY(Doc->Project.Saved);
        Doc->UndoStack->undo();
        QVERIFY(!Doc->Project.Saved);
        QVERIFY(Signals > 0);

        Doc->ResetHistory(true);
        Doc->SetSaved(false);
        Doc->SetModName("ABC");
        Doc->UndoStack->undo();
        QVERIFY(!Doc->Project.Saved);

        // The script replaced whole from outside: no history to replay, and unsaved.
        Doc->ResetHistory(true);
        Type(Doc->Code, 0, QStringLiteral("x"));
        Doc->Code->setPlainText(QStringLiteral("replaced"));
        QCOMPARE(Doc->UndoStack->count(), 0);
        QVERIFY(!Doc->Project.Saved);
    }

    // Written and read back whole; a file listed but gone is reported and left out; a failed write
    // says whether a file was there.
    void writesReadsAndWatchesItsFile() {
        QTemporaryDir Dir;
        QVERIFY(Dir.isValid());
        const QString Mod = Dir.filePath(QStringLiteral("car.dff"));
        const QString Gone = Dir.filePath(QStringLiteral("gone.txd"));
        for (const QString& Name : {Mod, Gone}) {
            QFile F(Name);
            QVERIFY(F.open(QIODevice::WriteOnly));
            F.write("12345");
        }
        Doc->AddFiles({TFile{Mod.toStdString(), 5}, TFile{Gone.toStdString(), 5}});
        Doc->SetModName("Car");
        Doc->ResetInfo(QStringLiteral("Fast\ncar"));
        Doc->ResetCode(QStringLiteral("addFile dir rep \"mods\", 0"));
        Doc->SetCompress(false);
        Doc->SetGameVersions(*ParseGameVersionSet("1.1,japanese"));
        const QString Path = Dir.filePath(QStringLiteral("p.tbx"));
        QCOMPARE(Doc->Write(Path).State, TWriteResult::Written);
        QVERIFY(QFile::remove(Gone));

        TProjectDocument Other;
        const TProjectRead Read = ReadProjectFile(Path);
        QCOMPARE(Read.State, TProjectRead::Loaded);
        const TLoadReport Report = Other.Load(Path, Read);
        QCOMPARE(Report.Missing, QStringList{Gone});
        QCOMPARE(Other.Project.Files.size(), std::size_t{1});
        QCOMPARE(Other.Project.ModName, std::string("Car"));
        QCOMPARE(Other.Project.ModInfo, std::string("Fast\r\ncar"));
        QCOMPARE(Other.Code->toPlainText(), QStringLiteral("addFile dir rep \"mods\", 0"));
        QVERIFY(!Other.Project.Compress);
        QCOMPARE(GameVersionSetText(Other.Project.GameVersions), std::string("1.1,japanese"));
        QVERIFY(Other.Project.Saved);
        QCOMPARE(Other.UndoStack->count(), 0);

        // Another program writes the file: seen once, left, and asked about again only on saving.
        Other.Project.Active = true;
        QCOMPARE(Other.CheckFileOnDisk(false), TProjectDocument::DiskState::AsSeen);
        QFile Changed(Path);
        QVERIFY(Changed.open(QIODevice::Append));
        Changed.write("\r\n");
        Changed.close();
        QCOMPARE(Other.CheckFileOnDisk(false), TProjectDocument::DiskState::Changed);
        Other.LeaveDiskChange();
        QCOMPARE(Other.CheckFileOnDisk(false), TProjectDocument::DiskState::AsSeen);
        QCOMPARE(Other.CheckFileOnDisk(true), TProjectDocument::DiskState::Changed);
        Other.OverwriteDiskChange();
        QVERIFY(!Other.Project.Saved);
        QCOMPARE(Other.CheckFileOnDisk(true), TProjectDocument::DiskState::AsSeen);

        QCOMPARE(ReadProjectFile(Dir.filePath(QStringLiteral("none.tbx"))).State, TProjectRead::CannotOpen);
        const TWriteResult Failed = Doc->Write(Dir.filePath(QStringLiteral("no/such/folder/p.tbx")));
        QCOMPARE(Failed.State, TWriteResult::Failed);
        QVERIFY(!Failed.Existed);
    }

    // The files a project can take, and a line for each it cannot.
    void filesToAddAreChecked() {
        QTemporaryDir Dir;
        const QString Good = Dir.filePath(QStringLiteral("car.dff"));
        const QString Cyrillic = Dir.filePath(QString::fromUtf8("\xD0\x98.dff"));
        for (const QString& Name : {Good, Cyrillic}) {
            QFile F(Name);
            QVERIFY(F.open(QIODevice::WriteOnly));
            F.write("123");
        }
        QStringList Refused;
        const std::vector<TFile> Files =
            Doc->FilesToAdd({Good, Cyrillic, Dir.filePath(QStringLiteral("gone.txd"))}, Refused);
        QCOMPARE(Files.size(), std::size_t{1});
        QCOMPARE(Files[0].FileSize, 3);
        QCOMPARE(Refused.size(), 2);
        QVERIFY(Refused[0].startsWith(QStringLiteral("Cannot add file")));
        QVERIFY(Refused[1].startsWith(QStringLiteral("Cannot open file")));
        QCOMPARE(Doc->UndoStack->count(), 0);
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
