/*
 * Keeps the project being edited together with two texts, the script and the mod information, and
 * one QUndoStack that records every edit as a step. Field changes are TChange closures, file list
 * changes are TDocumentCommand, which also renumbers the script's file references, and typing is
 * mirrored by TTextStep, which replays the text's own undo history. The Applying_ and Resetting_
 * flags tell the text watchers whether a change comes from the author or from the document itself,
 * so replays and whole reloads push no new steps. The stack's clean state drives Project.Saved.
 * Load and Write convert to and from the project file, while RememberDisk and CheckFileOnDisk
 * track its size, time and SHA-256 to notice outside changes.
 */
#include "authoring/forms/CoreTexts.h"
#include "authoring/forms/ProjectDocument.h"

#include "common/Package.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUndoStack>
#include <memory>
#include <utility>

namespace pellix {

// CRLF is replaced before lone CR, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
QString ToEditorText(const std::string& Text) {
    QString Out = QString::fromStdString(Text);
    Out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Out.replace('\r', '\n');
    return Out;
}

// Every LF becomes CRLF, so "a\r\nb" read by ToEditorText comes back unchanged, and a lone CR
// comes back as CRLF.
std::string FromEditorText(const QString& Text) {
    QString Out = Text;
    Out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return Out.toStdString();
}

namespace {

// One step of a text's own history, replayed through the text when the project's history
// reaches it.
class TTextStep : public QUndoCommand {
public:
    // Built inside the text's undoCommandAdded signal, so StepsAfter_ is the text's undo count
    // right after this step.
    TTextStep(QTextDocument* Text, bool& Applying, const QString& Name)
        : QUndoCommand(Name), Text_(Text), Applying_(Applying), StepsAfter_(Text->availableUndoSteps()) {}

    void undo() override {
        // Only a text whose history still ends at this step: one replaced whole since has none.
        if (Text_->availableUndoSteps() != StepsAfter_) return;
        // While set, the text watchers treat the change as a replay; it is restored when the guard
        // leaves scope.
        const QScopedValueRollback<bool> Guard(Applying_, true);
        Text_->undo();
    }
    void redo() override {
        // The text took this step itself before it was pushed.
        if (First_) {
            First_ = false;
            return;
        }
        // Only a step the text holds as undone, leaving it fewer undo steps than StepsAfter_, is
        // redone.
        if (Text_->availableUndoSteps() >= StepsAfter_) return;
        const QScopedValueRollback<bool> Guard(Applying_, true);
        Text_->redo();
    }

private:
    QTextDocument* Text_;
    bool& Applying_;
    int StepsAfter_;
    bool First_ = true;
};

// A change of the project's fields, given as what to do and what undoes it. Changes that share a
// merge key and follow each other are one step: typing a name is not a step per key.
class TChange : public QUndoCommand {
public:
    // The default -1 never merges, since QUndoStack only merges commands whose id is not -1 and
    // equals the previous one's.
    TChange(const QString& Name, std::function<void()> Do, std::function<void()> Undo, int MergeKey = -1)
        : QUndoCommand(Name), Do_(std::move(Do)), Undo_(std::move(Undo)), MergeKey_(MergeKey) {}
    void redo() override { Do_(); }
    void undo() override { Undo_(); }
    int id() const override { return MergeKey_; }
    // Takes the newer Do_ and keeps its own Undo_: typing "a" then "ab" gives one step that sets
    // "ab" and undoes to the value before "a".
    bool mergeWith(const QUndoCommand* Other) override {
        Do_ = static_cast<const TChange*>(Other)->Do_;
        return true;
    }

private:
    std::function<void()> Do_;
    std::function<void()> Undo_;
    int MergeKey_;
};

// Starts at 1 so no key equals the no-merge -1.
enum MergeKey { MergeModName = 1, MergeAuthorName };

} // namespace

// Files leave, come back or move together with the script lines that name them, as one step.
class TDocumentCommand : public QUndoCommand {
public:
    // NewIndex[i]: where file i stands after the change, -1 when it leaves.
    TDocumentCommand(TProjectDocument& Doc, const QString& Name, std::vector<int> NewIndex)
        : QUndoCommand(Name), Doc_(Doc), NewIndex_(std::move(NewIndex)) {}

    // Filled by the first redo, which runs inside Push, so a caller can read it right after
    // pushing.
    TFileIndexRemap Remap;

    // NewIndex's non-negative values must be 0..Kept-1, each once. Files A, B, C with NewIndex
    // {0,-1,1} give Kept 2 and Files {A, C}.
    void redo() override {
        // Taken afresh on each redo, so undo restores the list as this step found it.
        Before_ = Doc_.Project.Files;
        std::size_t Kept = 0;
        for (int To : NewIndex_)
            if (To >= 0) ++Kept;
        std::vector<TFile> After(Kept);
        for (std::size_t i = 0; i < NewIndex_.size(); ++i)
            if (NewIndex_[i] >= 0) After[static_cast<std::size_t>(NewIndex_[i])] = Before_[i];
        Doc_.Project.Files = std::move(After);
        // On the first run the script is rewritten in one edit block under Applying_, so no
        // TTextStep is pushed and the script's change belongs to this command alone.
        if (First_) {
            First_ = false;
            Remap = RemapFileIndexes(Doc_.CodeLines(), NewIndex_);
            if (Remap.Changed) {
                Doc_.ApplyCodeLines(Remap.Lines);
                ChangedCode_ = true;
            }
        } else if (ChangedCode_) {
            const QScopedValueRollback<bool> Guard(Doc_.Applying_, true);
            Doc_.Code->redo();
        }
        emit Doc_.FilesChanged();
    }
    void undo() override {
        Doc_.Project.Files = Before_;
        // The matching undo of the script edit block, again under Applying_ so the watchers push
        // nothing.
        if (ChangedCode_) {
            const QScopedValueRollback<bool> Guard(Doc_.Applying_, true);
            Doc_.Code->undo();
        }
        emit Doc_.FilesChanged();
    }

private:
    TProjectDocument& Doc_;
    std::vector<int> NewIndex_;
    std::vector<TFile> Before_;
    bool First_ = true;
    bool ChangedCode_ = false;
};

TProjectDocument::TProjectDocument(QObject* Parent)
    : QObject(Parent), Code(new QTextDocument(this)), Info(new QTextDocument(this)), UndoStack(new QUndoStack(this)) {
    WatchText(Code, tr("typing in the script"));
    WatchText(Info, tr("typing in the mod information"));
    connect(Info, &QTextDocument::contentsChanged, this,
            [this] { Project.ModInfo = FromEditorText(Info->toPlainText()); });
    // Both signals matter: undo and redo move the index, setClean and resetClean change
    // cleanliness without moving it.
    connect(UndoStack, &QUndoStack::indexChanged, this, &TProjectDocument::SyncSaved);
    connect(UndoStack, &QUndoStack::cleanChanged, this, &TProjectDocument::SyncSaved);
}

void TProjectDocument::WatchText(QTextDocument* Text, const QString& Step) {
    // Each undo step a text adds becomes one project step, except during the document's own
    // replays and resets.
    connect(Text, &QTextDocument::undoCommandAdded, this, [this, Text, Step] {
        if (Applying_ || Resetting_) return;
        QString Name = Step;
        // A pending name is used for one script step only; exchange empties it.
        if (Text == Code && !NextCodeStep_.isEmpty()) Name = std::exchange(NextCodeStep_, QString());
        Push(new TTextStep(Text, Applying_, Name));
    });
    // A text replaced whole from outside (its own setPlainText) leaves it no history to replay:
    // the project's goes with it, and the change counts as unsaved.
    auto Shadow = std::make_shared<QString>();
    connect(Text, &QTextDocument::contentsChanged, this, [this, Text, Shadow] {
        // QTextDocument::setPlainText clears the undo history, so a change with no steps left is a
        // whole replacement or an undo back to the start.
        if (Text->availableUndoSteps() != 0) return;
        const QString Now = Text->toPlainText();
        // Undoing all typing returns to the shadowed text and is not a replacement.
        if (Now == *Shadow) return;
        *Shadow = Now;
        if (Applying_ || Resetting_) return;
        // The text's history is gone, so TTextStep replays would no longer line up with it.
        UndoStack->clear();
        SetSaved(false);
    });
}

void TProjectDocument::Push(QUndoCommand* Command) { UndoStack->push(Command); }

void TProjectDocument::SyncSaved() {
    // Saved follows the stack: undoing back to the saved step makes the project saved again.
    Project.Saved = UndoStack->isClean();
    emit SavedChanged();
}

void TProjectDocument::SetSaved(bool Saved) {
    if (Saved)
        UndoStack->setClean();
    else
        UndoStack->resetClean();
    Project.Saved = Saved;
    emit SavedChanged();
}

// Clears the pending script step name too, so it cannot label a step after a load.
void TProjectDocument::ResetHistory(bool Saved) {
    UndoStack->clear();
    NextCodeStep_.clear();
    SetSaved(Saved);
}

// Converts to CRLF before handing the text to LinesFromText, matching what Write encodes.
LineList TProjectDocument::CodeLines() const { return LinesFromText(FromEditorText(Code->toPlainText())); }

// Under Resetting_ the watchers push nothing and neither clear the history nor mark the project
// unsaved; setPlainText still drops the text's own history.
void TProjectDocument::ResetCode(const QString& Text) {
    const QScopedValueRollback<bool> Guard(Resetting_, true);
    Code->setPlainText(Text);
}

void TProjectDocument::ResetInfo(const QString& Text) {
    const QScopedValueRollback<bool> Guard(Resetting_, true);
    Info->setPlainText(Text);
}

void TProjectDocument::ApplyCodeLines(const LineList& Lines) {
    const QScopedValueRollback<bool> Guard(Applying_, true);
    // Line by line in one edit block: one step of the script's history, and the caret and the
    // view stay where they were.
    QTextCursor Edit(Code);
    Edit.beginEditBlock();
    QTextBlock Block = Code->begin();
    // Walks lines and blocks together until either runs out, rewriting only blocks whose text
    // differs.
    for (std::size_t n = 0; n < Lines.size() && Block.isValid(); ++n, Block = Block.next()) {
        const QString Line = QString::fromStdString(Lines[n]);
        if (Block.text() == Line) continue;
        QTextCursor At(Block);
        // The selection runs to the block's end, so insertText replaces the whole line but not the
        // line break.
        At.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        At.insertText(Line);
    }
    Edit.endEditBlock();
    // Typing right after the changed text would otherwise join this step, and be undone with it.
    Code->setModified(false);
}

// Checks each path in turn: whether its name is held by the code page, whether it opens, and its
// size. Reasons for refused paths are appended to Refused; accepted files keep their order, and
// nothing enters the history.
std::vector<TFile> TProjectDocument::FilesToAdd(const QStringList& Paths, QStringList& Refused) const {
    std::vector<TFile> Out;
    for (const QString& Path : Paths) {
        if (const auto NotHeld = PathNotHeld(Path.toStdString(), Project.CodePage)) {
            Refused << tr("Cannot add file \"%1\": %2.").arg(Path, QString::fromStdString(*NotHeld));
            continue;
        }
        QFile File(Path);
        if (!File.open(QIODevice::ReadOnly)) {
            Refused << tr("Cannot open file \"%1\". %2").arg(Path, File.errorString());
            continue;
        }
        // The installer counts a file's bytes in 32 bits; a larger file cannot be carried.
        if (static_cast<std::uint64_t>(File.size()) > kMaxBigFileSize) {
            Refused << tr("The file \"%1\" is too large (4 GiB or more).").arg(Path);
            continue;
        }
        Out.push_back(TFile{Path.toStdString(), File.size()});
    }
    return Out;
}

void TProjectDocument::AddFiles(std::vector<TFile> Files) {
    // An empty list pushes no step.
    if (Files.empty()) return;
    const std::size_t Before = Project.Files.size();
    const QString Name = Files.size() == 1 ? tr("add file") : tr("add %1 files").arg(Files.size());
    Push(new TChange(
        Name,
        [this, Files = std::move(Files)] {
            Project.Files.insert(Project.Files.end(), Files.begin(), Files.end());
            emit FilesChanged();
        },
        [this, Before] {
            Project.Files.resize(Before);
            emit FilesChanged();
        }));
}

// Rows must be ascending, unique and in range, since one forward cursor matches them. With 4 files
// and Rows {1,3}, NewIndex is {0,-1,1,-1}. Empty Rows pushes nothing and returns an empty remap.
TFileIndexRemap TProjectDocument::RemoveFiles(const std::vector<int>& Rows) {
    if (Rows.empty()) return {};
    std::vector<int> NewIndex(Project.Files.size());
    std::size_t Next = 0;
    int Kept = 0;
    for (std::size_t i = 0; i < NewIndex.size(); ++i) {
        if (Next < Rows.size() && static_cast<std::size_t>(Rows[Next]) == i) {
            ++Next;
            NewIndex[i] = -1;
        } else {
            NewIndex[i] = Kept++;
        }
    }
    const QString Name = Rows.size() == 1 ? tr("remove file") : tr("remove %1 files").arg(Rows.size());
    auto* Command = new TDocumentCommand(*this, Name, std::move(NewIndex));
    Push(Command);
    return Command->Remap;
}

// Rows must be ascending, since only the first and last are checked against the edges; at an edge
// nothing is pushed and false is returned.
bool TProjectDocument::MoveFiles(const std::vector<int>& Rows, int By) {
    const int Count = static_cast<int>(Project.Files.size());
    if (Rows.empty() || (By < 0 && Rows.front() + By < 0) || (By > 0 && Rows.back() + By >= Count)) return false;
    // The moved rows keep their order and the rows they pass fill the places they left.
    std::vector<bool> Moved(static_cast<std::size_t>(Count), false);
    for (int Row : Rows) Moved[static_cast<std::size_t>(Row)] = true;
    std::vector<int> Order;
    for (int i = 0; i < Count; ++i) Order.push_back(i);
    if (By < 0) {
        // Each moved row trades places once with an unmoved row before it. For 4 files, Rows {2,3}
        // and By -1, Order goes [0,1,2,3], [0,2,1,3], [0,2,3,1].
        for (int i = 1; i < Count; ++i)
            if (Moved[static_cast<std::size_t>(Order[static_cast<std::size_t>(i)])] &&
                !Moved[static_cast<std::size_t>(Order[static_cast<std::size_t>(i - 1)])])
                std::swap(Order[static_cast<std::size_t>(i)], Order[static_cast<std::size_t>(i - 1)]);
    } else {
        // Walks from the end so a block of moved rows shifts down together.
        for (int i = Count - 2; i >= 0; --i)
            if (Moved[static_cast<std::size_t>(Order[static_cast<std::size_t>(i)])] &&
                !Moved[static_cast<std::size_t>(Order[static_cast<std::size_t>(i + 1)])])
                std::swap(Order[static_cast<std::size_t>(i)], Order[static_cast<std::size_t>(i + 1)]);
    }
    std::vector<int> NewIndex(static_cast<std::size_t>(Count));
    // Inverts Order: Order[Place] is an old index, so NewIndex of that index is Place. For Order
    // [0,2,3,1], NewIndex is {0,3,1,2}.
    for (int Place = 0; Place < Count; ++Place) NewIndex[static_cast<std::size_t>(Order[static_cast<std::size_t>(Place)])] = Place;
    Push(new TDocumentCommand(*this, Rows.size() == 1 ? tr("move file") : tr("move %1 files").arg(Rows.size()),
                              std::move(NewIndex)));
    return true;
}

// An unchanged name pushes no step. The old name is captured when the step is built, and the merge
// key joins consecutive name changes into one step.
void TProjectDocument::SetModName(const std::string& Text) {
    if (Text == Project.ModName) return;
    Push(new TChange(
        tr("change of the mod name"),
        [this, Text] {
            Project.ModName = Text;
            emit FieldsChanged();
        },
        [this, Old = Project.ModName] {
            Project.ModName = Old;
            emit FieldsChanged();
        },
        MergeModName));
}

void TProjectDocument::SetAuthorName(const std::string& Text) {
    if (Text == Project.AuthorName) return;
    Push(new TChange(
        tr("change of the author name"),
        [this, Text] {
            Project.AuthorName = Text;
            emit FieldsChanged();
        },
        [this, Old = Project.AuthorName] {
            Project.AuthorName = Old;
            emit FieldsChanged();
        },
        MergeAuthorName));
}

void TProjectDocument::SetTitleImage(const std::string& Path, std::int32_t Size, const QImage& Image) {
    if (Path == Project.TitleImagePath && Size == Project.TitleImageSize && Image == TitleImage) return;
    // Each closure holds a whole path, size and picture, so undo restores all three together.
    auto Set = [this](std::string P, std::int32_t S, QImage I) {
        return [this, P = std::move(P), S, I = std::move(I)] {
            Project.TitleImagePath = P;
            Project.TitleImageSize = S;
            TitleImage = I;
            emit FieldsChanged();
        };
    };
    // The undo closure is built from the current values before the push applies the new ones.
    Push(new TChange(tr("change of the title picture"), Set(Path, Size, Image),
                     Set(Project.TitleImagePath, Project.TitleImageSize, TitleImage)));
}

// No merge key: each icon change is a step of its own.
void TProjectDocument::SetIconPath(const std::string& Path) {
    if (Path == Project.IconPath) return;
    Push(new TChange(
        tr("change of the icon"),
        [this, Path] {
            Project.IconPath = Path;
            emit FieldsChanged();
        },
        [this, Old = Project.IconPath] {
            Project.IconPath = Old;
            emit FieldsChanged();
        }));
}

void TProjectDocument::SetCompress(bool Compress) {
    if (Compress == Project.Compress) return;
    auto Set = [this](bool Value) {
        return [this, Value] {
            Project.Compress = Value;
            emit FieldsChanged();
        };
    };
    Push(new TChange(Compress ? tr("compression on") : tr("compression off"), Set(Compress), Set(!Compress)));
}

void TProjectDocument::SetGameVersions(GameVersionSet Versions) {
    if (Versions == Project.GameVersions) return;
    auto Set = [this](GameVersionSet Value) {
        return [this, Value] {
            Project.GameVersions = Value;
            emit FieldsChanged();
        };
    };
    // Project.GameVersions is read here before Push, so undo returns to it.
    Push(new TChange(tr("change of the supported releases"), Set(Versions), Set(Project.GameVersions)));
}

// The macro makes every change below one undo step. Recoded is used only when it has four entries,
// in order: mod name, author name, information, script; otherwise only the code page changes.
void TProjectDocument::SetCodePage(CodePageNumber Page, const std::vector<QString>& Recoded) {
    if (Page == Project.CodePage) return;
    UndoStack->beginMacro(tr("change of the code page"));
    if (Recoded.size() == 4) {
        SetModName(Recoded[0].toStdString());
        SetAuthorName(Recoded[1].toStdString());
        // Each text as one step of its own history, so that Undo gives back its old bytes.
        for (const auto& [Text, New] : {std::pair{Info, Recoded[2]}, std::pair{Code, Recoded[3]}}) {
            // An unchanged text is skipped so the macro holds no empty step.
            if (Text->toPlainText() == New) continue;
            // Editing through a cursor, unlike setPlainText, keeps the text's history, so the
            // watcher pushes a TTextStep into the macro.
            QTextCursor All(Text);
            All.beginEditBlock();
            All.select(QTextCursor::Document);
            All.insertText(New);
            All.endEditBlock();
        }
    }
    auto Set = [this](CodePageNumber Value) {
        return [this, Value] {
            Project.CodePage = Value;
            emit FieldsChanged();
        };
    };
    Push(new TChange(tr("change of the code page"), Set(Page), Set(Project.CodePage)));
    UndoStack->endMacro();
}

// Reason is set only when the file cannot be opened; Raw keeps the bytes so Load can remember the
// copy on disk.
TProjectRead ReadProjectFile(const QString& Path) {
    TProjectRead Out;
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        Out.Reason = File.errorString();
        return Out;
    }
    Out.Raw = File.readAll();
    ProjectFileContents Contents =
        DecodeProjectFile(ByteView(reinterpret_cast<const std::uint8_t*>(Out.Raw.constData()), Out.Raw.size()));
    switch (Contents.State) {
    case ProjectFileState::Undecodable: Out.State = TProjectRead::Undecodable; break;
    case ProjectFileState::NotValid: Out.State = TProjectRead::NotValid; break;
    case ProjectFileState::Loaded:
        Out.State = TProjectRead::Loaded;
        Out.Parsed = std::move(Contents.Parsed);
        break;
    }
    return Out;
}

TLoadReport TProjectDocument::Load(const QString& Path, const TProjectRead& Read) {
    TLoadReport Report;
    const ParsedProject& Parsed = Read.Parsed;
    // Active and DefaultCode survive the reset of the project; every other field comes from the
    // file or from TProject's defaults.
    const bool Active = Project.Active;
    const std::string DefaultCode = Project.DefaultCode;
    Project = TProject{};
    Project.Active = Active;
    Project.DefaultCode = DefaultCode;
    Project.ProjectPath = Path.toStdString();
    RememberDisk(Path, Read.Raw);
    Project.ModName = Parsed.ModName;
    Project.AuthorName = Parsed.AuthorName;
    Project.TitleImagePath = Parsed.TitleImagePath;
    Project.CodePage = Parsed.CodePage;
    Project.Compress = Parsed.Compress;
    Project.GameVersions = Parsed.GameVersions;
    Project.IconPath = Parsed.IconPath;
    TitleImage = QImage();

    if (Project.TitleImagePath != kNoTitleImage) {
        const QString ImagePath = QString::fromStdString(Project.TitleImagePath);
        QFile ImageFile(ImagePath);
        // The "bmp" format hint makes QImageReader read the file as a bitmap only.
        const QImage Image = ImageFile.open(QIODevice::ReadOnly) ? QImageReader(&ImageFile, "bmp").read() : QImage();
        // Checked in order: a file, openable, a bitmap, 314 by 71 pixels; only a picture passing
        // all four is kept, with the file's byte count as its size.
        if (!QFileInfo(ImagePath).isFile())
            Report.Messages.emplace_back(CoreText(ProjectText::TitleNotFound), false);
        else if (!ImageFile.isOpen())
            Report.Messages.emplace_back(
                tr("Cannot open file \"%1\". %2").arg(ImagePath, ImageFile.errorString()), true);
        else if (Image.isNull())
            Report.Messages.emplace_back(CoreText(ProjectText::TitleNotBitmap), false);
        else if (Image.width() != 314 || Image.height() != 71)
            Report.Messages.emplace_back(CoreText(ProjectText::TitleWrongSize), false);
        else {
            TitleImage = Image;
            Project.TitleImageSize = static_cast<std::int32_t>(ImageFile.size());
        }
        // Any failure drops the path, so the project no longer names the picture.
        if (TitleImage.isNull()) Project.TitleImagePath = kNoTitleImage;
    }

    for (const std::string& FilePath : Parsed.FilePaths) {
        const QFileInfo ModFile(QString::fromStdString(FilePath));
        // Missing or oversized files are reported and dropped; the others keep their order.
        if (!ModFile.isFile() || static_cast<std::uint64_t>(ModFile.size()) > kMaxBigFileSize) {
            Report.Missing << ModFile.filePath();
            continue;
        }
        Project.Files.push_back(TFile{FilePath, ModFile.size()});
    }

    // The resets push nothing, then ResetHistory clears the stack and marks the loaded state
    // saved.
    ResetCode(ToEditorText(Parsed.CodeText));
    QStringList InfoLines;
    for (const std::string& Line : Parsed.ModInfoLines) InfoLines << QString::fromStdString(Line);
    // Joined with LF; the information text's handler turns it into CRLF for Project.ModInfo.
    ResetInfo(InfoLines.join('\n'));
    ResetHistory(true);
    emit FieldsChanged();
    emit FilesChanged();
    return Report;
}

TWriteResult TProjectDocument::Write(const QString& Path) {
    TWriteResult Out;
    const QLocale Locale;
    const QDateTime Now = QDateTime::currentDateTime();
    // The stamp uses the current locale's date and time formats.
    const QString Stamp = Locale.toString(Now.date(), QLocale::ShortFormat) + QStringLiteral(", ") +
                          Locale.toString(Now.time(), QLocale::LongFormat);
    const Result<Bytes> Text = EncodeProjectFile(Project, CodeLines(), Stamp.toStdString());
    // Encoding failures report NotHeld with the encoder's message, and nothing is written.
    if (!Text) {
        Out.State = TWriteResult::NotHeld;
        Out.Reason = QString::fromStdString(Text.error().message);
        return Out;
    }
    const QByteArray Encoded(reinterpret_cast<const char*>(Text->data()), static_cast<qsizetype>(Text->size()));
    // Read before writing, since the save creates the file.
    Out.Existed = QFileInfo::exists(Path);
    // Written beside and renamed over, so a failed save never leaves half a project file.
    // Unbuffered: a buffered write that fails only when flushed at the commit (a full disk) would
    // go unnoticed and the cut-off file would replace the good one.
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || File.write(Encoded) != Encoded.size() ||
        !File.flush() || !File.commit()) {
        Out.State = TWriteResult::Failed;
        Out.Reason = File.errorString();
        // Drops the temporary file, leaving any earlier file in place.
        File.cancelWriting();
        return Out;
    }
    // Write touches neither Saved nor the history; it only remembers the bytes now on disk for
    // CheckFileOnDisk.
    RememberDisk(Path, Encoded);
    return Out;
}

// The modification time is read from the file after writing; a new known copy forgets any declined
// change.
void TProjectDocument::RememberDisk(const QString& Path, const QByteArray& Written) {
    Disk_.Known = true;
    Disk_.Size = Written.size();
    Disk_.Modified = QFileInfo(Path).lastModified();
    Disk_.Hash = QCryptographicHash::hash(Written, QCryptographicHash::Sha256);
    Disk_.Declined.clear();
}

void TProjectDocument::ForgetDisk() { Disk_ = TDiskCopy{}; }

// Cheap checks come first: with no project or no known copy, or with size and time as remembered,
// the file counts as seen. An unreadable file also counts as seen. Only then is the hash compared,
// and a real change is kept in Seen_ for OverwriteDiskChange or LeaveDiskChange.
TProjectDocument::DiskState TProjectDocument::CheckFileOnDisk(bool Saving) {
    if (!Project.Active || !Disk_.Known) return DiskState::AsSeen;
    const QString Path = QString::fromStdString(Project.ProjectPath);
    const QFileInfo OnDisk(Path);
    // A file that is gone is written anew by the next save: nothing of anyone's is lost.
    if (!OnDisk.isFile()) return DiskState::AsSeen;
    if (OnDisk.size() == Disk_.Size && OnDisk.lastModified() == Disk_.Modified) return DiskState::AsSeen;
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) return DiskState::AsSeen;
    const QByteArray Hash = QCryptographicHash::hash(File.readAll(), QCryptographicHash::Sha256);
    if (Hash == Disk_.Hash) {
        // Touched, not changed.
        Disk_.Modified = OnDisk.lastModified();
        return DiskState::AsSeen;
    }
    // A change the author already chose to leave is asked about again only when saving over it.
    if (!Saving && Hash == Disk_.Declined) return DiskState::AsSeen;
    Seen_ = TDiskCopy{true, OnDisk.size(), OnDisk.lastModified(), Hash, {}};
    return DiskState::Changed;
}

void TProjectDocument::OverwriteDiskChange() {
    // What is shown here now differs from the file: it counts as unsaved until written.
    Disk_ = Seen_;
    SetSaved(false);
}

// Later checks that are not saving stay quiet until the file's hash changes again.
void TProjectDocument::LeaveDiskChange() { Disk_.Declined = Seen_.Hash; }

// Consumed by the next script step only; ResetHistory clears it.
void TProjectDocument::NameNextCodeStep(const QString& Name) { NextCodeStep_ = Name; }

} // namespace pellix
