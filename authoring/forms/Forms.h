#pragma once
// The program's seven forms, created once at start in a fixed order and reused.
#include "authoring/forms/UserInterface.h"

namespace pellix {

class TFormMain;
class TFormNewProject;
class TFormAddFile;
class TFormError;
class TFormAbout;
class TFormAddCommand;
class TFormCompileProject;

struct TForms {
    TFormMain* FormMain = nullptr;
    TFormNewProject* FormNewProject = nullptr;
    TFormAddFile* FormAddFile = nullptr;
    TFormError* FormError = nullptr;
    TFormAbout* FormAbout = nullptr;
    TFormAddCommand* FormAddCommand = nullptr;
    TFormCompileProject* FormCompileProject = nullptr;
};

// The main window owns the dialogs; deleting it deletes them all.
TForms CreateForms(IUserInterface& Ui);

} // namespace pellix
