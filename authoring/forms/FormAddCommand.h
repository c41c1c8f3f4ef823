#pragma once
// The add-command dialog: the author picks one of the six commands, fills in its sub-panel, and
// OK writes one script line in the form the compiler reads. It checks nothing.
#include <QStringList>

#include "authoring/core/CommandLine.h"
#include "authoring/forms/Dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace pellix {

class TFrame_addFile;
class TFrame_delFile;
class TFrame_addText;
class TFrame_delText;
class TFrame_createDir;
class TFrame_deleteDir;

class TFormAddCommand : public TDialog {
    Q_OBJECT
public:
    explicit TFormAddCommand(QWidget* Owner);

    QLabel* Label1 = nullptr;
    QComboBox* ComboCommands = nullptr;
    QLabel* Label2 = nullptr;
    TFrame_addFile* FrameAddFile = nullptr;
    TFrame_delFile* FrameDelFile = nullptr;
    TFrame_addText* FrameAddText = nullptr;
    TFrame_delText* FrameDelText = nullptr;
    TFrame_createDir* FrameCreateDir = nullptr;
    TFrame_deleteDir* FrameDeleteDir = nullptr;
    // Under the parameters: which file an index names, and what findt and finde do.
    QLabel* LabelHint = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The command line written by the dialog, read by the main window after OK.
    QString CommandLine;

    void FormShow();
    void ComboCommandsChange();
    // The project's files, in order, for the file index hint.
    void SetProjectFiles(const QStringList& Paths);
    void ShowHint();
    void ButtonOKClick();
    void ButtonCancelClick();
    void ResetFrames();
    void HideFrames();
    void BuildCommandLine();
    // The values of every sub-panel and the selected command.
    TAddCommandFields Fields() const;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QWidget* FrameOf(int Command) const;
    QStringList ProjectFiles_;
};

} // namespace pellix
