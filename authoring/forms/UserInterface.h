#pragma once
// Everything the forms ask the author goes through this interface: message boxes, file dialogs,
// modal dialogs, a line of text, and the restart after a corrupt project file. The program
// answers with real windows; the GUI tests answer with scripted replies.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace pellix {

enum class MsgIcon { Error, Warning, Information };
// SaveDiscardCancel answers Yes for Save and No for Discard: the unsaved-changes prompt's question
// stays a yes-or-no one, its buttons say what they do.
enum class MsgButtons { Ok, YesNo, SaveDiscardCancel, ReloadOverwriteCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel, Reload, Overwrite };

// Filters are written as description|pattern pairs separated by vertical bars.
struct FileDialogOptions {
    QString Title;
    QString Filter;
    QString DefaultSuffix;
    QString DefaultName;
    bool Multiple = false;
    // The folder the dialog starts in; the platform's choice when empty.
    QString Directory;
};

class IUserInterface {
public:
    virtual ~IUserInterface() = default;
    // Caption "Pellix" unless given: the general error display uses the application title.
    virtual MsgAnswer Message(QWidget* Owner, const QString& Text, MsgIcon Icon, MsgButtons Buttons,
                              const QString& Caption) = 0;
    // The chosen paths, written as the platform writes them (backslashes and drive letters on
    // Windows); empty when cancelled.
    virtual QStringList OpenFiles(QWidget* Owner, const FileDialogOptions& Options) = 0;
    // The chosen path; empty when cancelled. Asks before overwriting.
    virtual QString SaveFile(QWidget* Owner, const FileDialogOptions& Options) = 0;
    // Shows a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int ShowModal(QDialog& Dialog) = 0;
    // What to find and whether case counts; false when cancelled.
    virtual bool AskFind(QWidget* Owner, QString& Find, bool& MatchCase) = 0;
    // What to find, what to put in its place and whether case counts; false when cancelled.
    virtual bool AskReplace(QWidget* Owner, QString& Find, QString& With, bool& MatchCase) = 0;
    // Starts a new instance of the program and ends this one.
    virtual void Restart() = 0;

    MsgAnswer Message(QWidget* Owner, const QString& Text, MsgIcon Icon = MsgIcon::Error,
                      MsgButtons Buttons = MsgButtons::Ok);
    // The general error display for failures no handler reports itself.
    void GeneralError(QWidget* Owner, const QString& Text);
};

// Qt's "Desc (pattern);;..." form of a description|pattern filter.
QString QtFilter(const QString& Filter);

class TDesktopUserInterface : public IUserInterface {
    Q_DECLARE_TR_FUNCTIONS(TDesktopUserInterface)

public:
    using IUserInterface::Message;
    MsgAnswer Message(QWidget* Owner, const QString& Text, MsgIcon Icon, MsgButtons Buttons,
                      const QString& Caption) override;
    QStringList OpenFiles(QWidget* Owner, const FileDialogOptions& Options) override;
    QString SaveFile(QWidget* Owner, const FileDialogOptions& Options) override;
    int ShowModal(QDialog& Dialog) override;
    bool AskFind(QWidget* Owner, QString& Find, bool& MatchCase) override;
    bool AskReplace(QWidget* Owner, QString& Find, QString& With, bool& MatchCase) override;
    void Restart() override;
};

} // namespace pellix
