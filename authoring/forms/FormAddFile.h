#pragma once
// The add-files dialog: collects paths of files to add, refusing those already listed.
#include <QSet>

#include "authoring/forms/Dialog.h"
#include "authoring/forms/UserInterface.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace pellix {

class TFormMain;

class TFormAddFile : public TDialog {
    Q_OBJECT
public:
    TFormAddFile(TFormMain& Main, IUserInterface& Ui);

    QLabel* Label1 = nullptr;
    QTreeWidget* ListViewFiles = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonRemove = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    FileDialogOptions OpenDialog;

    // The listed paths and the project's files, in upper case.
    QSet<QString> ListedNames() const;
    // The rows' captions in list order.
    QStringList Paths() const;

    // "Add.." with these files chosen: listed ones are reported, the others become rows.
    void AddChosen(const QStringList& Chosen);

    void FormShow();
    void ButtonAddClick();
    void ButtonRemoveClick();
    void ButtonOKClick();
    void ButtonCancelClick();
    void ListViewFilesSelectItem(bool Selected);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TFormMain& Main_;
    IUserInterface& Ui_;
};

} // namespace pellix
