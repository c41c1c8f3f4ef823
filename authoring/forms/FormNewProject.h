#pragma once
// The new-project dialog: name, author, information and title image of a new project. Its
// title-image loader also serves the main window's title picture.
#include "authoring/forms/Dialog.h"
#include <cstdint>

#include "authoring/forms/UserInterface.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pellix {

class TFormMain;

class TFormNewProject : public TDialog {
    Q_OBJECT
public:
    TFormNewProject(TFormMain& Main, IUserInterface& Ui);

    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* PanelImage = nullptr;
    QLabel* Image = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditModName = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditAuthorName = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* MemoModInfo = nullptr;
    QLabel* LabelCodePage = nullptr;
    QComboBox* ComboCodePage = nullptr;
    QLabel* LabelCodePageHint = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonLoadImage = nullptr;
    QPushButton* ButtonCancel = nullptr;
    FileDialogOptions OpenDialog;

    QString TitleImagePath;
    std::int32_t TitleImageSize = 0;

    // True when a picture was accepted.
    bool LoadTitleImage(bool ForMainWindow);
    // The code page chosen for the project's texts.
    int CodePage() const;
    // The information box's lines, each followed by CR LF.
    QString ModInfoText() const;

    void FormShow();
    void ButtonOKClick();
    void ButtonLoadImageClick();
    void ButtonCancelClick();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TFormMain& Main_;
    IUserInterface& Ui_;
};

} // namespace pellix
