#include <QApplication>

#include "authoring/core/Project.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/Forms.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QString::fromLatin1(pellix::kApplicationTitle.data(),
                                                         static_cast<qsizetype>(pellix::kApplicationTitle.size())));
    pellix::TDesktopUserInterface Ui;
    const pellix::TForms Forms = pellix::CreateForms(Ui);
    Forms.FormMain->show();
    const int Code = App.exec();
    delete Forms.FormMain;
    return Code;
}
