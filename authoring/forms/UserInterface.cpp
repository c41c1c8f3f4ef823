/*
 * Carries out IUserInterface with real Qt windows: message boxes, file dialogs, the find and
 * replace dialogs and the restart. The base class's short Message overload fills in the caption,
 * and GeneralError uses the application title instead. QtFilter converts the description|pattern
 * filter strings for both file dialogs, and the chosen paths come back with native separators.
 * AskFind and AskReplace share one form, which leaves its in/out arguments untouched when
 * cancelled.
 */
#include "authoring/forms/UserInterface.h"

#include <QCoreApplication>
#include <QDialog>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "authoring/core/Project.h"

namespace pellix {

MsgAnswer IUserInterface::Message(QWidget* Owner, const QString& Text, MsgIcon Icon, MsgButtons Buttons) {
    // This overload forwards to the virtual one with kMessageCaption as the caption.
    return Message(Owner, Text, Icon, Buttons, QString::fromUtf8(kMessageCaption.data(), kMessageCaption.size()));
}

void IUserInterface::GeneralError(QWidget* Owner, const QString& Text) {
    // An error icon and only OK, so the answer is ignored.
    Message(Owner, Text, MsgIcon::Error, MsgButtons::Ok,
            QString::fromUtf8(kApplicationTitle.data(), kApplicationTitle.size()));
}

// Parts are taken in pairs, and an unpaired last part is dropped: "Scripts (*.txt)|*.txt;*.log|All
// files (*.*)|*.*" becomes "Scripts (*.txt *.log);;All files (*)".
QString QtFilter(const QString& Filter) {
    const QStringList Parts = Filter.split('|');
    QStringList Out;
    for (qsizetype i = 0; i + 1 < Parts.size(); i += 2) {
        QString Description = Parts[i];
        // Qt appends the pattern to the description itself, so a parenthesised group at the end of
        // the description would otherwise appear twice.
        Description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)$")));
        QString Pattern = Parts[i + 1];
        // "*.*" means every file on Windows; on other hosts it would skip names without a dot.
        Pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        // Qt separates the patterns of one filter with blanks.
        Pattern.replace(';', ' ');
        Out << QStringLiteral("%1 (%2)").arg(Description, Pattern);
    }
    return Out.join(QStringLiteral(";;"));
}

MsgAnswer TDesktopUserInterface::Message(QWidget* Owner, const QString& Text, MsgIcon Icon,
                                         MsgButtons Buttons, const QString& Caption) {
    QMessageBox Box(Owner);
    Box.setWindowTitle(Caption);
    // The texts break lines with a lone carriage return, which a Qt label does not show as a break.
    QString Shown = Text;
    // The CR LF pairs are replaced first, so each one becomes a single break and not two.
    Shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    Box.setText(Shown);
    Box.setIcon(Icon == MsgIcon::Error     ? QMessageBox::Critical
                : Icon == MsgIcon::Warning ? QMessageBox::Warning
                                           : QMessageBox::Information);
    switch (Buttons) {
    case MsgButtons::Ok: Box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::YesNo: Box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::SaveDiscardCancel:
        Box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Enter saves.
        Box.setDefaultButton(QMessageBox::Save);
        break;
    // Custom buttons are not standard-button results of exec, so the answer comes from the button
    // clicked; Cancel or closing the box gives Cancel.
    case MsgButtons::ReloadOverwriteCancel: {
        QPushButton* Reload = Box.addButton(tr("&Reload"), QMessageBox::AcceptRole);
        QPushButton* Overwrite = Box.addButton(tr("&Overwrite"), QMessageBox::DestructiveRole);
        Box.addButton(QMessageBox::Cancel);
        // Enter cancels, so neither reloading nor overwriting happens by accident.
        Box.setDefaultButton(QMessageBox::Cancel);
        Box.exec();
        if (Box.clickedButton() == Reload) return MsgAnswer::Reload;
        if (Box.clickedButton() == Overwrite) return MsgAnswer::Overwrite;
        return MsgAnswer::Cancel;
    }
    }
    switch (Box.exec()) {
    case QMessageBox::Yes:
    case QMessageBox::Save: return MsgAnswer::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    // An Ok box answers Ok even when closed without the button; any other box answers Cancel.
    default: return Buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
}

QStringList TDesktopUserInterface::OpenFiles(QWidget* Owner, const FileDialogOptions& Options) {
    QFileDialog Dialog(Owner, Options.Title);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only files that exist can be chosen, one of them or several as asked.
    Dialog.setFileMode(Options.Multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    Dialog.setNameFilter(QtFilter(Options.Filter));
    Dialog.setDefaultSuffix(Options.DefaultSuffix);
    if (!Options.Directory.isEmpty()) Dialog.setDirectory(Options.Directory);
    if (Dialog.exec() != QDialog::Accepted) return {};
    QStringList Files = Dialog.selectedFiles();
    // The paths come back with native separators, backslashes on Windows.
    for (QString& File : Files) File = QDir::toNativeSeparators(File);
    return Files;
}

QString TDesktopUserInterface::SaveFile(QWidget* Owner, const FileDialogOptions& Options) {
    QFileDialog Dialog(Owner, Options.Title);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setNameFilter(QtFilter(Options.Filter));
    Dialog.setDefaultSuffix(Options.DefaultSuffix);
    if (!Options.Directory.isEmpty()) Dialog.setDirectory(Options.Directory);
    if (!Options.DefaultName.isEmpty()) Dialog.selectFile(Options.DefaultName);
    // A cancelled dialog or an empty selection gives an empty path, the interface's sign for
    // "cancelled".
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return {};
    return QDir::toNativeSeparators(Dialog.selectedFiles().constFirst());
}

int TDesktopUserInterface::ShowModal(QDialog& Dialog) { return Dialog.exec(); }

namespace {

// The find and replace dialogs: the texts, a "Match case" box and the two buttons.
bool AskSearch(QWidget* Owner, const QString& Title, const QString& AcceptText, QString& Find, QString* With,
               bool& MatchCase) {
    // Without With the Replace row is left out. Find, With and MatchCase go in as defaults and are
    // written back only on acceptance.
    QDialog Dialog(Owner);
    Dialog.setWindowTitle(Title);
    auto* Layout = new QFormLayout(&Dialog);
    auto* FindEdit = new QLineEdit(Find, &Dialog);
    Layout->addRow(TDesktopUserInterface::tr("Find what:"), FindEdit);
    QLineEdit* WithEdit = nullptr;
    if (With) {
        WithEdit = new QLineEdit(*With, &Dialog);
        Layout->addRow(TDesktopUserInterface::tr("Replace with:"), WithEdit);
    }
    auto* Case = new QCheckBox(TDesktopUserInterface::tr("Match &case"), &Dialog);
    Case->setChecked(MatchCase);
    Layout->addRow(Case);
    auto* Buttons = new QDialogButtonBox(&Dialog);
    Buttons->addButton(AcceptText, QDialogButtonBox::AcceptRole);
    Buttons->addButton(QDialogButtonBox::Cancel);
    Layout->addRow(Buttons);
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    // The earlier search text is selected, so typing replaces it.
    FindEdit->selectAll();
    if (Dialog.exec() != QDialog::Accepted) return false;
    Find = FindEdit->text();
    // WithEdit exists exactly when With is given.
    if (With) *With = WithEdit->text();
    MatchCase = Case->isChecked();
    return true;
}

} // namespace

bool TDesktopUserInterface::AskFind(QWidget* Owner, QString& Find, bool& MatchCase) {
    return AskSearch(Owner, tr("Find"), tr("Find next"), Find, nullptr, MatchCase);
}

bool TDesktopUserInterface::AskReplace(QWidget* Owner, QString& Find, QString& With, bool& MatchCase) {
    return AskSearch(Owner, tr("Replace"), tr("Replace all"), Find, &With, MatchCase);
}

void TDesktopUserInterface::Restart() {
    // The new process runs detached, so it outlives this one; it gets no arguments.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    // At once and without asking about unsaved changes: the window's state is not to be trusted.
    QCoreApplication::exit(0);
}

} // namespace pellix
