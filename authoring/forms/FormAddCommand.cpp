/*
 * Dialog that composes one script command. The combo selects one of six parameter frames, all
 * placed at the same spot, and only the chosen frame is visible. A hint label follows the addFile
 * index and the addText position, using the project file list given by SetProjectFiles. OK
 * collects every frame's fields, builds CommandLine through the core's BuildCommandLine and
 * accepts. Cancel rejects and leaves CommandLine empty, because each show clears it and resets the
 * frames.
 */
#include "authoring/forms/FormAddCommand.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>

#include "authoring/forms/Frame_addFile.h"
#include "authoring/forms/Frame_addText.h"
#include "authoring/forms/Frame_createDir.h"
#include "authoring/forms/Frame_delFile.h"
#include "authoring/forms/Frame_delText.h"
#include "authoring/forms/Frame_deleteDir.h"

namespace pellix {

TFormAddCommand::TFormAddCommand(QWidget* Owner) : TDialog(Owner) {
    setWindowTitle(tr("Add command"));
    if (Owner) setFont(Owner->font());
    setFixedSize(257, 303);

    Label1 = new QLabel(tr("Commands:"), this);
    Label1->setGeometry(8, 8, 241, 15);
    ComboCommands = new QComboBox(this);
    ComboCommands->setEditable(false);
    ComboCommands->addItems({QStringLiteral("addFile"), QStringLiteral("delFile"), QStringLiteral("addText"),
                             QStringLiteral("delText"), QStringLiteral("createDir"), QStringLiteral("deleteDir")});
    ComboCommands->setGeometry(8, 23, 241, 21);
    Label2 = new QLabel(tr("Parameters:"), this);
    Label2->setGeometry(8, 52, 241, 15);

    FrameAddFile = new TFrame_addFile(this);
    FrameDelFile = new TFrame_delFile(this);
    FrameAddText = new TFrame_addText(this);
    FrameDelText = new TFrame_delText(this);
    FrameCreateDir = new TFrame_createDir(this);
    FrameDeleteDir = new TFrame_deleteDir(this);
    // All frames share one position, and FrameOf's numbering matches the order of the combo items.
    for (int I = 0; I < 6; ++I) FrameOf(I)->move(8, 70);

    LabelHint = new QLabel(this);
    LabelHint->setObjectName(QStringLiteral("LabelHint"));
    LabelHint->setGeometry(8, 230, 241, 40);
    LabelHint->setWordWrap(true);
    LabelHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ButtonOK = new QPushButton(tr("&OK"), this);
    ButtonOK->setGeometry(92, 272, 75, 25);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(tr("&Cancel"), this);
    ButtonCancel->setGeometry(174, 272, 75, 25);

    connect(ComboCommands, &QComboBox::currentIndexChanged, this, &TFormAddCommand::ComboCommandsChange);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormAddCommand::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormAddCommand::ButtonCancelClick);
    // Only the addFile index and the addText position change the hint, so only those two controls
    // refresh it.
    connect(FrameAddFile->EditIndex, &QLineEdit::textChanged, this, &TFormAddCommand::ShowHint);
    connect(FrameAddText->ComboPos, &QComboBox::currentIndexChanged, this, &TFormAddCommand::ShowHint);
    // Called here as well as in showEvent, so the dialog is in its initial state before the first
    // show and again each time it is shown.
    FormShow();
}

// Every number other than 0 to 4, including −1 from an empty combo, gives the deleteDir frame.
QWidget* TFormAddCommand::FrameOf(int Command) const {
    switch (Command) {
    case 0: return FrameAddFile;
    case 1: return FrameDelFile;
    case 2: return FrameAddText;
    case 3: return FrameDelText;
    case 4: return FrameCreateDir;
    default: return FrameDeleteDir;
    }
}

void TFormAddCommand::showEvent(QShowEvent* Event) {
    TDialog::showEvent(Event);
    FormShow();
}

void TFormAddCommand::FormShow() {
    // Every show resets all six frames and clears the previous result, so nothing from an earlier
    // use carries over.
    ResetFrames();
    CommandLine.clear();
    HideFrames();
    FrameAddFile->show();
    {
        // Selecting the entry must not run the change handler a second time.
        const QSignalBlocker Quiet(ComboCommands);
        ComboCommands->setCurrentIndex(0);
    }
    ShowHint();
    ComboCommands->setFocus();
}

void TFormAddCommand::ResetFrames() {
    FrameAddFile->Reset();
    FrameDelFile->Reset();
    FrameAddText->Reset();
    FrameDelText->Reset();
    FrameCreateDir->Reset();
    FrameDeleteDir->Reset();
}

void TFormAddCommand::HideFrames() {
    for (int I = 0; I < 6; ++I) FrameOf(I)->hide();
}

void TFormAddCommand::ComboCommandsChange() {
    HideFrames();
    FrameOf(ComboCommands->currentIndex())->show();
    ShowHint();
}

// The hint is recomputed at once, so a dialog that is already open names the right file.
void TFormAddCommand::SetProjectFiles(const QStringList& Paths) {
    ProjectFiles_ = Paths;
    ShowHint();
}

void TFormAddCommand::ShowHint() {
    // Cleared first so that only the case naming a file keeps a tooltip.
    LabelHint->setToolTip(QString());
    // The combo index is cast straight to TCommandChoice; only addFile and addText have hints, and
    // every other command clears the label.
    switch (static_cast<TCommandChoice>(ComboCommands->currentIndex())) {
    case TCommandChoice::AddFile: {
        const QString Index = FrameAddFile->EditIndex->text();
        const qsizetype Count = ProjectFiles_.size();
        bool Number = false;
        // Text that is not a number leaves Number false and falls through to the "no file"
        // message. For example, "x" or "7" with 3 files gives "its files are 0 to 2".
        const int N = Index.toInt(&Number);
        if (Index.isEmpty()) {
            LabelHint->setText(tr("The file index is the file's number in the Index column of the Files "
                                              "page."));
        } else if (Number && N >= 0 && N < Count) {
            // The bare name, whichever separator the path was written with.
            const QString& Path = ProjectFiles_[N];
            // The larger of the two last-separator positions wins; with neither present it is −1
            // and mid(0) keeps the whole path. "C:/mods\car.dff" gives "car.dff".
            const QString Name = Path.mid(std::max(Path.lastIndexOf(QLatin1Char('/')), Path.lastIndexOf(QLatin1Char('\\'))) + 1);
            LabelHint->setText(tr("File %1 is %2.").arg(N).arg(Name));
            LabelHint->setToolTip(ProjectFiles_[N]);
        } else if (Count == 0) {
            LabelHint->setText(tr("The project has no files yet: add them on the Files page."));
        } else {
            LabelHint->setText(tr("The project has no file %1: its files are 0 to %2.").arg(Index).arg(Count - 1));
        }
        break;
    }
    case TCommandChoice::AddText:
        switch (static_cast<TAddTextPos>(FrameAddText->ComboPos->currentIndex())) {
        case TAddTextPos::FindT:
            LabelHint->setText(tr("findt: the line is added just above the first line that equals the "
                                              "existing line (case does not count)."));
            break;
        case TAddTextPos::FindE:
            LabelHint->setText(tr("finde: the line is added just below the first line that equals the "
                                              "existing line (case does not count)."));
            break;
        default: LabelHint->clear(); break;
        }
        break;
    default: LabelHint->clear(); break;
    }
}

// Reads all six frames whatever command is chosen; Command tells BuildCommandLine which one to
// use.
TAddCommandFields TFormAddCommand::Fields() const {
    TAddCommandFields F;
    F.Command = static_cast<TCommandChoice>(ComboCommands->currentIndex());
    F.AddFile = FrameAddFile->Fields();
    F.DelFile = FrameDelFile->Fields();
    F.AddText = FrameAddText->Fields();
    F.DelText = FrameDelText->Fields();
    F.CreateDir = FrameCreateDir->Fields();
    F.DeleteDir = FrameDeleteDir->Fields();
    return F;
}

// The qualified name calls the core's free function rather than this member of the same name.
void TFormAddCommand::BuildCommandLine() { CommandLine = QString::fromStdString(pellix::BuildCommandLine(Fields())); }

void TFormAddCommand::ButtonOKClick() {
    // CommandLine is set before accept, so the caller can read it once the dialog returns.
    BuildCommandLine();
    accept();
}

void TFormAddCommand::ButtonCancelClick() { reject(); }

} // namespace pellix
