#pragma once
// The open project as a document without widgets: its fields, its script and information texts,
// and the one undo history every change goes through. The main window's pages are views of it.
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "authoring/core/FileIndexes.h"
#include "authoring/core/Project.h"

class QTextDocument;
class QUndoStack;
class QUndoCommand;

namespace pellix {

// CR LF line breaks of the project's texts and the \n of Qt's editors.
QString ToEditorText(const std::string& Text);
std::string FromEditorText(const QString& Text);

// What a project file holds, read before it may replace the open project.
struct TProjectRead {
    enum Outcome { CannotOpen, Undecodable, NotValid, Loaded } State = CannotOpen;
    QString Reason; // why it could not be opened
    ParsedProject Parsed;
    QByteArray Raw;
};
TProjectRead ReadProjectFile(const QString& Path);

// What taking over a project file left out, for the author.
struct TLoadReport {
    // Messages about the title picture, in order; true for a file-system error.
    std::vector<std::pair<QString, bool>> Messages;
    QStringList Missing; // listed files that do not exist (or are too large)
};

struct TWriteResult {
    enum Outcome { Written, NotHeld, Failed } State = Written;
    QString Reason;
    bool Existed = false; // a file of that name was there before and is left as it was
};

class TProjectDocument : public QObject {
    Q_OBJECT
public:
    explicit TProjectDocument(QObject* Parent = nullptr);

    TProject Project;
    // The script and the mod information. Their own undo is taken over by UndoStack: each step of
    // theirs is one command there, so a text and the files it names are undone in one order.
    QTextDocument* Code = nullptr;
    QTextDocument* Info = nullptr;
    QUndoStack* UndoStack = nullptr;
    // The title picture as shown, beside TitleImagePath.
    QImage TitleImage;

    LineList CodeLines() const;

    // New and Open: the texts replaced whole, no history before them, and saved or not as said.
    void ResetCode(const QString& Text);
    void ResetInfo(const QString& Text);
    void ResetHistory(bool Saved);
    // True: the project as it stands is what was last written. False: unsaved, and no undo makes it
    // saved again.
    void SetSaved(bool Saved);

    // Takes over a project read from Path: its fields, texts, the files that exist and a fit title
    // picture; a new history, saved.
    TLoadReport Load(const QString& Path, const TProjectRead& Read);
    // Writes the project to Path, whole or not at all. Neither the project's path nor its saved
    // state changes.
    TWriteResult Write(const QString& Path);

    // The project file as last read or written here, against what is on disk now.
    enum class DiskState { AsSeen, Changed };
    DiskState CheckFileOnDisk(bool Saving);
    // After Changed: the author overwrites it (the project counts as unsaved) or leaves it for now.
    void OverwriteDiskChange();
    void LeaveDiskChange();
    void ForgetDisk();

    // The files of these paths that the project can take, with their sizes now; why each other one
    // cannot be taken (not held by the code page, unreadable, too large), one line each.
    std::vector<TFile> FilesToAdd(const QStringList& Paths, QStringList& Refused) const;

    // Every change below is one step of the undo history.
    void AddFiles(std::vector<TFile> Files);
    // Removes these rows (ascending) and keeps the script's addFile lines on their files; lines
    // whose file is gone become comments. Returns what the script did, for the author.
    TFileIndexRemap RemoveFiles(const std::vector<int>& Rows);
    // Moves these rows (ascending) one place up (-1) or down (+1), the script following them.
    // False when they cannot move that way.
    bool MoveFiles(const std::vector<int>& Rows, int By);
    void SetModName(const std::string& Text);
    void SetAuthorName(const std::string& Text);
    void SetTitleImage(const std::string& Path, std::int32_t Size, const QImage& Image);
    void SetIconPath(const std::string& Path);
    void SetCompress(bool Compress);
    // The releases of the game the mod supports; empty for any.
    void SetGameVersions(GameVersionSet Versions);
    // The code page, and the texts as they read in it where they changed (empty: unchanged).
    void SetCodePage(CodePageNumber Page, const std::vector<QString>& Recoded = {});
    // The name the next step of typing in the script gets in the Edit menu ("add command").
    void NameNextCodeStep(const QString& Name);

signals:
    void FilesChanged();
    // Names, author, title picture, icon, code page, compression or supported releases.
    void FieldsChanged();
    // Saved or not: the caption follows.
    void SavedChanged();

private:
    friend class TDocumentCommand;
    void Push(QUndoCommand* Command);
    void WatchText(QTextDocument* Text, const QString& Step);
    // Replaces the script's lines that differ, as one step of its own undo.
    void ApplyCodeLines(const LineList& Lines);
    void SyncSaved();

    void RememberDisk(const QString& Path, const QByteArray& Written);

    struct TDiskCopy {
        bool Known = false;
        qint64 Size = 0;
        QDateTime Modified;
        QByteArray Hash;
        QByteArray Declined; // the hash of a change the author chose to leave for now
    } Disk_;
    TDiskCopy Seen_; // the change found by the last check

    bool Applying_ = false; // a command is changing a text: its steps are the command's
    bool Resetting_ = false;
    QString NextCodeStep_;
};

} // namespace pellix
