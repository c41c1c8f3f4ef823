#pragma once
// The open project as a document without widgets: its fields, its script and information texts,
// and the one undo history every change goes through. The main window's pages are views of it.
#include <QImage>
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
    // The code page, and the texts as they read in it where they changed (empty: unchanged).
    void SetCodePage(CodePageNumber Page, const std::vector<QString>& Recoded = {});
    // The name the next step of typing in the script gets in the Edit menu ("add command").
    void NameNextCodeStep(const QString& Name);

signals:
    void FilesChanged();
    // Names, author, title picture, icon, code page or compression.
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

    bool Applying_ = false; // a command is changing a text: its steps are the command's
    bool Resetting_ = false;
    QString NextCodeStep_;
};

} // namespace pellix
