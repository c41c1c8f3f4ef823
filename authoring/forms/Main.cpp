#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <cstdio>

#include "authoring/core/Project.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/Forms.h"
#include "authoring/forms/Language.h"
#include "authoring/forms/ProgramOptions.h"

int main(int argc, char** argv) {
    // Answered before QApplication, which would need a display.
    if (const std::optional<int> Code = pellix::AnswerProgramOptions(argc, argv)) return *Code;
    QApplication App(argc, argv);
    const QString Title = QString::fromLatin1(
        pellix::kApplicationTitle.data(), static_cast<qsizetype>(pellix::kApplicationTitle.size()));
    // The name of the running program; not the display name, which the window system would append
    // to every window caption.
    QApplication::setApplicationName(Title);
    pellix::InstallUiLanguage(App, pellix::ChooseUiLanguage(pellix::RememberedUiLanguage(),
                                                       QLocale::system().uiLanguages()));

    // File managers start the program with the project to open; --help and --version were
    // answered above.
    QCommandLineParser Arguments;
    Arguments.addPositionalArgument(QStringLiteral("project"),
                                    QStringLiteral("the project file to open"),
                                    QStringLiteral("[PROJECT.tbx]"));
    Arguments.process(App);
    const QStringList Projects = Arguments.positionalArguments();
    if (Projects.size() > 1) {
        std::fputs("pellix: one project at a time\nusage: pellix [PROJECT.tbx]\n", stderr);
        return 2;
    }

    pellix::TDesktopUserInterface Ui;
    const pellix::TForms Forms = pellix::CreateForms(Ui);
    Forms.FormMain->show();
    if (!Projects.isEmpty()) {
        // Written as the platform writes paths: C:\Mods\car.tbx on Windows.
        const QString Project =
            QDir::toNativeSeparators(QFileInfo(Projects.constFirst()).absoluteFilePath());
        QTimer::singleShot(0, Forms.FormMain,
                           [&Forms, Project] { Forms.FormMain->OpenProjectFile(Project); });
    }
    const int Code = App.exec();
    delete Forms.FormMain;
    return Code;
}
