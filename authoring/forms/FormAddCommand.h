#pragma once
// The add-command dialog: writes one script command for the author. Not built yet: it says so
// and hands back nothing.
#include "authoring/forms/Dialog.h"

class QLabel;
class QPushButton;

namespace pellix {

class TFormAddCommand : public TDialog {
    Q_OBJECT
public:
    explicit TFormAddCommand(QWidget* Owner);

    QLabel* LabelNotBuilt = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The command line written by the dialog, read by the main window after OK.
    QString CommandLine;
};

} // namespace pellix
