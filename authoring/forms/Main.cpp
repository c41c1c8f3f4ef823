#include <QApplication>

#include "authoring/core/Project.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/Forms.h"
#include "authoring/forms/ProgramOptions.h"

int main(int argc, char** argv) {
    // Answered before QApplication, which would need a display.
    if (const std::optional<int> Code = pellix::AnswerProgramOptions(argc, argv)) return *Code;
    QApplication App(argc, argv);
    const QString Title = QString::fromLatin1(pellix::kApplicationTitle.data(),
                                              static_cast<qsizetype>(pellix::kApplicationTitle.size()));
    // The name of the running program; not the display name, which the window system would append
    // to every window caption.
    QApplication::setApplicationName(Title);
    pellix::TDesktopUserInterface Ui;
    const pellix::TForms Forms = pellix::CreateForms(Ui);
    Forms.FormMain->show();
    const int Code = App.exec();
    delete Forms.FormMain;
    return Code;
}
