#pragma once
// The error report: a title, one line of information and a list of lines, which the author can
// save as a text file.
#include "authoring/forms/Dialog.h"
#include "authoring/forms/UserInterface.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pellix {

class TFormError : public TDialog {
    Q_OBJECT
public:
    TFormError(QWidget* Owner, IUserInterface& Ui);

    QLabel* ImageError = nullptr;
    QLabel* LabelTitle = nullptr;
    QLabel* LabelInfo = nullptr;
    QPlainTextEdit* MemoError = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonSave = nullptr;
    FileDialogOptions SaveDialog;

    void ShowError(const QString& Title, const QString& Info, const QStringList& Lines);

    void ButtonOKClick();
    void ButtonSaveClick();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    IUserInterface& Ui_;
};

} // namespace pellix
