/*
 * Creates the main window first, because every dialog takes it as parent or reference. Then it
 * creates the six dialogs and hands them back to the main window through AttachDialogs, which can
 * only happen once they exist.
 */
#include "authoring/forms/Forms.h"

#include "authoring/forms/FormAbout.h"
#include "authoring/forms/FormAddCommand.h"
#include "authoring/forms/FormAddFile.h"
#include "authoring/forms/FormCompileProject.h"
#include "authoring/forms/FormError.h"
#include "authoring/forms/FormMain.h"
#include "authoring/forms/FormNewProject.h"

namespace pellix {

TForms CreateForms(IUserInterface& Ui) {
    TForms F;
    F.FormMain = new TFormMain(Ui);
    F.FormNewProject = new TFormNewProject(*F.FormMain, Ui);
    F.FormAddFile = new TFormAddFile(*F.FormMain, Ui);
    F.FormError = new TFormError(F.FormMain, Ui);
    F.FormAbout = new TFormAbout(F.FormMain);
    F.FormAddCommand = new TFormAddCommand(F.FormMain);
    F.FormCompileProject = new TFormCompileProject(*F.FormMain, Ui);
    // FormHelp is not created here; the main window's help pointer stays whatever AttachDialogs
    // leaves it.
    F.FormMain->AttachDialogs(F.FormNewProject, F.FormAddFile, F.FormError, F.FormAbout, F.FormAddCommand,
                              F.FormCompileProject);
    return F;
}

} // namespace pellix
