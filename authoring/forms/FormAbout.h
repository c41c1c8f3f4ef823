#pragma once
// The about box: the program's name and version, an author credit and thanks.
#include "authoring/forms/Dialog.h"

class QLabel;
class QPushButton;

namespace pellix {

class TFormAbout : public TDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* Owner);

    QLabel* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* ButtonOK = nullptr;

    void FormCreate();
    void ButtonOKClick();
};

} // namespace pellix
