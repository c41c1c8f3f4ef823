// Takes the README's pictures of the compile dialog and the script editor, with Qt's offscreen
// platform: pellix_screenshots OUTPUT_DIR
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
#include <QTextBlock>
#include <cstdio>

#include "ScriptedUi.h"
#include "authoring/core/ProjectFile.h"
#include "authoring/forms/FormAddCommand.h"
#include "authoring/forms/FormCompileProject.h"
#include "authoring/forms/Frame_addText.h"
#include <QComboBox>
#include "authoring/forms/FormMain.h"
#include "authoring/forms/Forms.h"
#include "authoring/forms/ScriptChecker.h"
#include "common/Package.h"

using namespace pellix;

namespace {

bool WriteFile(const QString& Path, const QByteArray& Data) {
    QFile F(Path);
    return F.open(QIODevice::WriteOnly) && F.write(Data) == Data.size();
}

int Fail(const char* What) {
    std::fprintf(stderr, "pellix_screenshots: %s\n", What);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    if (argc != 2) return Fail("usage: pellix_screenshots OUTPUT_DIR");
    const QDir Out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(Out.path())) return Fail("cannot create the output directory");

    QTemporaryDir Dir;
    const QString Model = Dir.filePath(QStringLiteral("sunshine.dff")), Texture = Dir.filePath(QStringLiteral("sunshine.txd"));
    if (!WriteFile(Model, QByteArray(40000, 'm')) || !WriteFile(Texture, QByteArray(90000, 't')))
        return Fail("cannot write the mod files");
    const QString Title = Dir.filePath(QStringLiteral("title.bmp"));
    QImage Picture(314, 71, QImage::Format_RGB888);
    Picture.fill(QColor(250, 200, 60));
    if (!Picture.save(Title, "BMP")) return Fail("cannot write the title picture");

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

    test::TScriptedUi Ui;
    TForms Forms = CreateForms(Ui);
    TFormMain* Main = Forms.FormMain;
    Main->resize(760, 520);
    Main->show();
    Ui.OpenAnswers.push_back({ProjectPath});
    Main->ItmOpenProjectClick();
    if (!Main->Project.Active) return Fail("the project did not open");

    // The compile dialog after a build.
    TFormCompileProject* Compile = Forms.FormCompileProject;
    Compile->show();
    Ui.SaveAnswers.push_back(Dir.filePath(QStringLiteral("sunshine-setup.exe")));
    QSignalSpy Finished(Compile, &TFormCompileProject::BuildFinished);
    Compile->ButtonCompileClick();
    if (!Finished.wait(60000) || !Finished.at(0).at(0).toBool()) return Fail("the build failed");
    QApplication::processEvents();
    if (!Compile->grab().save(Out.filePath(QStringLiteral("compile-dialog.png"))))
        return Fail("cannot save compile-dialog.png");
    Compile->hide();

    // The editor with a line the compiler would drop and one the installer would refuse.
    Main->PageControl->setCurrentIndex(1);
    Main->RichCode->setPlainText(QStringLiteral(
        "# Sunshine Autos: the car and its texture\n"
        "addFile img rep \"models\\gta3.img\", 0\n"
        "addFile img \"models\\gta3.img\", 1\n"
        "addText end \"data\\default.ide\", \"cars\"\n"
        "delText find \"data\\gta.dat\", \"*\\*STINGER\"\n"
        "createDir \"..\\sunshine\"\n"
        "addFile dir nrep \"mods\\sunshine\", 2 \n"));
    Main->CodeChecker->Refresh();
    QTextCursor Caret(Main->RichCode->document()->findBlockByNumber(2));
    Main->RichCode->setTextCursor(Caret);
    QApplication::processEvents();
    if (!Main->grab().save(Out.filePath(QStringLiteral("editor-diagnostic.png"))))
        return Fail("cannot save editor-diagnostic.png");

    // The add-command dialog writing an addText line.
    TFormAddCommand* Add = Forms.FormAddCommand;
    Add->show();
    Add->ComboCommands->setCurrentIndex(2);
    Add->FrameAddText->ComboPos->setCurrentIndex(3);
    Add->FrameAddText->EditName->setText(QStringLiteral("data\\default.ide"));
    Add->FrameAddText->EditText->setText(QStringLiteral("cars"));
    Add->FrameAddText->EditExisting->setText(QStringLiteral("# Cars"));
    QApplication::processEvents();
    if (!Add->grab().save(Out.filePath(QStringLiteral("add-command.png"))))
        return Fail("cannot save add-command.png");

    delete Main;
    return 0;
}
