#pragma once
// The compile dialog: builds the installer from the main window's project. Not built yet: it
// says so.
#include "authoring/forms/Dialog.h"

class QLabel;
class QPushButton;

namespace pellix {

class TFormCompileProject : public TDialog {
    Q_OBJECT
public:
    explicit TFormCompileProject(QWidget* Owner);

    QLabel* LabelNotBuilt = nullptr;
    QPushButton* ButtonClose = nullptr;
};

} // namespace pellix
