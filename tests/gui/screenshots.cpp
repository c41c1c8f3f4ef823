// Takes the README's pictures of the authoring tool (its pages, the new-project, compile and
// add-command dialogs), with Qt's offscreen platform: pellix_screenshots OUTPUT_DIR
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QPainter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTranslator>
#include <QTreeWidget>
#include <cstdio>

#include "ScriptedUi.h"
#include "authoring/core/ProjectFile.h"
#include "authoring/forms/FormAddCommand.h"
#include "authoring/forms/FormCompileProject.h"
#include "authoring/forms/FormHelp.h"
#include "authoring/forms/FormNewProject.h"
#include "authoring/forms/Frame_addText.h"
#include <QComboBox>
#include "authoring/forms/FormMain.h"
#include "authoring/forms/Forms.h"
#include "authoring/forms/Language.h"
#include "authoring/forms/ScriptChecker.h"
#include "common/Package.h"

using namespace pellix;

namespace {

// Returns true only when the file opens for writing and every byte of Data is written. A short
// write counts as failure, just as a failed open does.
bool WriteFile(const QString& Path, const QByteArray& Data) {
    QFile F(Path);
    return F.open(QIODevice::WriteOnly) && F.write(Data) == Data.size();
}

// Prints the reason to stderr and returns 1, so main can pass the result straight back as the
// program's exit status.
int Fail(const char* What) {
    std::fprintf(stderr, "pellix_screenshots: %s\n", What);
    return 1;
}

// A project file of this text, byte for byte.
bool WriteProject(const QString& Path, const std::string& Text) {
    // Encodes the text with PackageKey. The encoded bytes are then copied into a QByteArray for
    // WriteFile.
    const auto Encoded = EncodeProjectStream(Text, PackageKey);
    return WriteFile(Path, QByteArray(reinterpret_cast<const char*>(Encoded->data()), static_cast<qsizetype>(Encoded->size())));
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    // The pictures show no recent projects of whoever takes them.
    QStandardPaths::setTestModeEnabled(true);
    // Exactly one argument, the output directory, is accepted. mkpath also succeeds when the
    // directory already exists.
    if (argc != 2) return Fail("usage: pellix_screenshots OUTPUT_DIR");
    const QDir Out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(Out.path())) return Fail("cannot create the output directory");

    QTemporaryDir Dir;
    // Both mod files hold filler bytes of different lengths, 40000 and 90000, so the Files page
    // shows two sizes.
    const QString Model = Dir.filePath(QStringLiteral("sunshine.dff")), Texture = Dir.filePath(QStringLiteral("sunshine.txd"));
    if (!WriteFile(Model, QByteArray(40000, 'm')) || !WriteFile(Texture, QByteArray(90000, 't')))
        return Fail("cannot write the mod files");
    const QString Title = Dir.filePath(QStringLiteral("title.bmp"));
    // A plain picture with the mod's name centred on it. It is saved as a BMP and referenced by
    // the project as its title image.
    QImage Picture(314, 71, QImage::Format_RGB888);
    Picture.fill(QColor(250, 200, 60));
    {
        QPainter Paint(&Picture);
        QFont Font = Paint.font();
        Font.setPixelSize(30);
        Font.setBold(true);
        Paint.setFont(Font);
        Paint.setPen(QColor(120, 40, 20));
        Paint.drawText(Picture.rect(), Qt::AlignCenter, QStringLiteral("Sunshine Autos"));
    }
    if (!Picture.save(Title, "BMP")) return Fail("cannot write the title picture");

    // Builds the project from fields rather than raw text. The next lines encode it the same way
    // WriteProject does.
    ProjectTextInput In;
    In.ModName = "Sunshine Autos";
    In.AuthorName = "A. Modder";
    In.TitleImagePath = Title.toStdString();
    In.FilePaths = {Model.toStdString(), Texture.toStdString()};
    In.ModInfo = "A new car for the Sunshine Autos showroom.\r\nReplaces the Stinger.";
    In.CodeLines = {"# Sunshine Autos: the car and its texture",
                    "addFile img rep \"models\\gta3.img\", 0",
                    "addFile img rep \"models\\gta3.img\", 1",
                    "addText end \"data\\default.ide\", \"cars\"",
                    "createDir \"mods\\sunshine\""};
    In.SavedStamp = "13.12.2026, 00:00:00";
    const auto Encoded = EncodeProjectStream(BuildProjectText(In), PackageKey);
    const QString ProjectPath = Dir.filePath(QStringLiteral("sunshine.tbx"));
    if (!WriteFile(ProjectPath, QByteArray(reinterpret_cast<const char*>(Encoded->data()),
                                           static_cast<qsizetype>(Encoded->size()))))
        return Fail("cannot write the project");

    // The scripted UI answers the forms' dialogs. Each push onto OpenAnswers or SaveAnswers
    // supplies the path that the next open or save prompt receives.
    test::TScriptedUi Ui;
    TForms Forms = CreateForms(Ui);
    TFormMain* Main = Forms.FormMain;
    Main->resize(760, 520);
    Main->show();
    Ui.OpenAnswers.push_back({ProjectPath});
    // Opens the project through the menu handler, using the queued ProjectPath as the chosen file.
    Main->ItmOpenProjectClick();
    if (!Main->Project.Active) return Fail("the project did not open");
    // Item 1 is the second of the two files in FilePaths, the texture. It is selected so the
    // picture shows a selected row.
    Main->ListFiles->topLevelItem(1)->setSelected(true);
    QApplication::processEvents();
    if (!Main->grab().save(Out.filePath(QStringLiteral("main-window.png"))))
        return Fail("cannot save main-window.png");

    // The compile dialog after a build.
    TFormCompileProject* Compile = Forms.FormCompileProject;
    Compile->show();
    Ui.SaveAnswers.push_back(Dir.filePath(QStringLiteral("sunshine-setup.exe")));
    // The spy is attached before ButtonCompileClick so an emission during the click is not missed.
    // The queued save answer names the installer the build writes.
    QSignalSpy Finished(Compile, &TFormCompileProject::BuildFinished);
    Compile->ButtonCompileClick();
    // Waits up to 60 seconds. The first argument of the first emission is read as the build's
    // success. Because of the short-circuit, it is read only after wait has reported an emission.
    if (!Finished.wait(60000) || !Finished.at(0).at(0).toBool()) return Fail("the build failed");
    QApplication::processEvents();
    if (!Compile->grab().save(Out.filePath(QStringLiteral("compile-dialog.png"))))
        return Fail("cannot save compile-dialog.png");
    Compile->hide();

    // The editor with a line the compiler would drop and one the installer would refuse.
    Main->PageControl->setCurrentIndex(1);
    // Replaces the editor text. The third line lacks rep, the createDir path begins with "..", and
    // the last line ends in a space.
    Main->RichCode->setPlainText(QStringLiteral(
        "# Sunshine Autos: the car and its texture\n"
        "addFile img rep \"models\\gta3.img\", 0\n"
        "addFile img \"models\\gta3.img\", 1\n"
        "addText end \"data\\default.ide\", \"cars\"\n"
        "delText find \"data\\gta.dat\", \"*\\*STINGER\"\n"
        "createDir \"..\\sunshine\"\n"
        "addFile dir nrep \"mods\\sunshine\", 2 \n"));
    // Refresh is called directly so the checker's marks match the new text before the window is
    // grabbed.
    Main->CodeChecker->Refresh();
    // Block 2 is the third line, the addFile without rep, so the caret sits on a flagged line in
    // the picture.
    QTextCursor Caret(Main->RichCode->document()->findBlockByNumber(2));
    Main->RichCode->setTextCursor(Caret);
    QApplication::processEvents();
    if (!Main->grab().save(Out.filePath(QStringLiteral("editor-diagnostic.png"))))
        return Fail("cannot save editor-diagnostic.png");

    // The add-command dialog writing an addText line.
    TFormAddCommand* Add = Forms.FormAddCommand;
    Add->show();
    // Index 2 of the command list, the frame filled in below, is FrameAddText. The position combo
    // is set to its fourth entry.
    Add->ComboCommands->setCurrentIndex(2);
    Add->FrameAddText->ComboPos->setCurrentIndex(3);
    Add->FrameAddText->EditName->setText(QStringLiteral("data\\default.ide"));
    Add->FrameAddText->EditText->setText(QStringLiteral("cars"));
    Add->FrameAddText->EditExisting->setText(QStringLiteral("# Cars"));
    QApplication::processEvents();
    if (!Add->grab().save(Out.filePath(QStringLiteral("add-command.png"))))
        return Fail("cannot save add-command.png");
    Add->hide();

    // Help → Script language.
    Main->ItmScriptHelpClick();
    // The help form is looked up among Main's children after ItmScriptHelpClick. The screenshots
    // stop with an error if the click created none.
    auto* Help = Main->findChild<TFormHelp*>();
    if (!Help) return Fail("no script language help");
    QApplication::processEvents();
    if (!Help->grab().save(Out.filePath(QStringLiteral("script-help.png"))))
        return Fail("cannot save script-help.png");
    Help->hide();

    Add->hide();

    // The new-project dialog with its code page choice.
    TFormNewProject* New = Forms.FormNewProject;
    New->show();
    New->EditModName->setText(QStringLiteral("Harbour Bridge"));
    New->EditAuthorName->setText(QStringLiteral("Ana Varga"));
    New->MemoModInfo->setPlainText(QStringLiteral("A new bridge over the harbour."));
    // Selects the entry whose data is 1250. findData returns -1 when no entry has that data, and
    // setCurrentIndex(-1) leaves the combo with no selection.
    New->ComboCodePage->setCurrentIndex(New->ComboCodePage->findData(1250));
    QApplication::processEvents();
    if (!New->grab().save(Out.filePath(QStringLiteral("new-project.png"))))
        return Fail("cannot save new-project.png");
    New->hide();

    // The Information page of a Russian author's project, written in Windows-1251, for 1.0 only.
    const std::string Russian =
        "# Pellix Project File\r\n# Saved 13.12.2026, 12:00:00; game releases 1.0\r\n"
        "# Code page: Windows-1251\r\n#\r\n"
        "\xC3\xF0\xF3\xE7\xEE\xE2\xE8\xEA \xD1\xE0\xED\xF8\xE0\xE9\xED\r\n\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2\r\n" +
        Title.toStdString() + "\r\n.files\r\n" + Model.toStdString() +
        "\r\n.code\r\naddFile img rep \"models\\gta3.img\", 0\r\n.modinfo\r\n"
        "\xCD\xEE\xE2\xFB\xE9 \xE3\xF0\xF3\xE7\xEE\xE2\xE8\xEA \xE4\xEB\xFF \xF1\xE0\xEB\xEE\xED\xE0 Sunshine Autos.\r\n"
        "\xC7\xE0\xEC\xE5\xED\xFF\xE5\xF2 Stinger.\r\ntamborix01\r\n";
    const QString RussianPath = Dir.filePath(QStringLiteral("gruzovik.tbx"));
    if (!WriteProject(RussianPath, Russian)) return Fail("cannot write the Russian project");
    // Marks the project as saved before the next one opens, so the earlier editor edits do not
    // stop OpenProjectFile with a question the scripted UI would have to answer.
    Main->Project.Saved = true;
    Main->OpenProjectFile(RussianPath);
    if (!Main->Project.Active) return Fail("the Russian project did not open");
    // Index 2 is the Information page, which shows the decoded name, author and mod information.
    Main->PageControl->setCurrentIndex(2);
    QApplication::processEvents();
    if (!Main->grab().save(Out.filePath(QStringLiteral("main-window-information.png"))))
        return Fail("cannot save main-window-information.png");

    // The untranslated main window goes before each language gets its own freshly created forms.
    delete Main;

    // The main window in Russian and in Polish, on the same project's Files page.
    for (const QString& Code : {QStringLiteral("ru"), QStringLiteral("pl")}) {
        // The translation is installed before CreateForms so the new forms take their texts from
        // it. Each window opens the same project and selects the same row as the first picture, so
        // only the language differs.
        InstallUiLanguage(App, Code);
        const TForms Speaking = CreateForms(Ui);
        Speaking.FormMain->resize(760, 520);
        Speaking.FormMain->show();
        Ui.OpenAnswers.push_back({ProjectPath});
        Speaking.FormMain->ItmOpenProjectClick();
        if (!Speaking.FormMain->Project.Active) return Fail("the project did not open");
        Speaking.FormMain->ListFiles->topLevelItem(1)->setSelected(true);
        QApplication::processEvents();
        const QString Name = QStringLiteral("main-window-%1.png").arg(Code);
        if (!Speaking.FormMain->grab().save(Out.filePath(Name))) return Fail("cannot save a translated main window");
        delete Speaking.FormMain;
        // Every installed translator is removed and deleted after each language, so the Polish
        // forms are not built with the Russian translator still loaded.
        for (QTranslator* Translator : App.findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(Translator);
            delete Translator;
        }
    }
    return 0;
}
