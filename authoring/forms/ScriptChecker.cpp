/*
 * Colours the script editor and marks the lines the lint check objects to. TScriptHighlighter
 * formats each line on its own: a comment, or else the command word, the keywords before the first
 * quote, quoted values and the characters after a comma. Over that it adds an underline taken from
 * a map of 0-based line numbers. TScriptChecker connects the editor, the list and a single-shot
 * timer: each text change restarts the timer, and Refresh reads every block, runs LintScript,
 * refills the list and hands the highlighter one severity per line. Its event filter recolours on
 * a palette change and shows the hovered line's messages as a tooltip.
 */
#include "authoring/forms/ScriptChecker.h"

#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>

#include "authoring/core/ScriptCompiler.h"

namespace pellix {

namespace {

// Each text change restarts the timer, so a burst of keystrokes gives one check, 250 ms after the
// last of them.
constexpr int kCheckDelayMs = 250;

bool IsKeyword(const QString& Word) {
    static const QStringList kKeywords = {
        QStringLiteral("img"),   QStringLiteral("dir"),  QStringLiteral("rep"),   QStringLiteral("nrep"),
        QStringLiteral("index"), QStringLiteral("top"),  QStringLiteral("end"),   QStringLiteral("findt"),
        QStringLiteral("finde"), QStringLiteral("find")};
    // Case does not count, so "REP" and "Rep" are coloured as keywords too.
    return kKeywords.contains(Word, Qt::CaseInsensitive);
}

// A line the installer refuses stops the compile: that is the error. A dropped line only
// compiles to nothing.
bool StopsTheBuild(LintSeverity S) { return S == LintSeverity::FailsOnInstall; }

} // namespace

TScriptHighlighter::TScriptHighlighter(QTextDocument* Document) : QSyntaxHighlighter(Document) {
    CommandFormat.setFontWeight(QFont::Bold);
    CommentFormat.setFontItalic(true);
    UsePalette(QApplication::palette());
}

void TScriptHighlighter::UsePalette(const QPalette& Palette) {
    // Each kind keeps its hue; the lightness is taken from the editor's background, dark colours
    // on a light one and light colours on a dark one, so that every kind stays readable.
    const bool DarkBase = Palette.color(QPalette::Base).lightness() < 128;
    DarkBase_ = DarkBase;
    // Saturation stays at 200 and only the lightness follows the background: with a Base lightness
    // of 30, commands get hue 230 at lightness 180; with 240 they get lightness 60.
    auto Shade = [DarkBase](int Hue) { return QColor::fromHsl(Hue, 200, DarkBase ? 180 : 60); };
    CommandFormat.setForeground(Shade(230));
    KeywordFormat.setForeground(Shade(300));
    ValueFormat.setForeground(Shade(20));
    NumberFormat.setForeground(Shade(180));
    CommentFormat.setForeground(Shade(120));
    RehighlightQuietly();
}

QColor TScriptHighlighter::UnderlineColor(LintSeverity Severity) const {
    // Red for a line that stops the build, orange for any other severity, each in a brighter shade
    // on a dark base.
    if (StopsTheBuild(Severity)) return DarkBase_ ? QColor(255, 110, 110) : QColor(220, 0, 0);
    return DarkBase_ ? QColor(255, 190, 80) : QColor(230, 130, 0);
}

void TScriptHighlighter::SetDiagnostics(std::map<int, LintSeverity> Lines) {
    // Most pauses in typing leave the diagnostics as they were, and an equal map then costs no
    // repaint of every block.
    if (Lines == Lines_) return;
    Lines_ = std::move(Lines);
    RehighlightQuietly();
}

void TScriptHighlighter::RehighlightQuietly() {
    // The layout is told directly, so the editor still repaints with its signals blocked.
    const QSignalBlocker Quiet(document());
    // The blocker is scoped, so the document's signals come back as soon as the repaint is done.
    rehighlight();
}

void TScriptHighlighter::highlightBlock(const QString& Text) {
    // The same reading as the compiler's: only the blank separates, a tab is part of a word.
    int Start = 0;
    while (Start < Text.size() && Text[Start] == QLatin1Char(' ')) ++Start;
    // A '#' after nothing but blanks makes the rest of the line a comment; only the diagnostic
    // underline is added after it.
    if (Start < Text.size() && Text[Start] == QLatin1Char('#')) {
        setFormat(Start, Text.size() - Start, CommentFormat);
    } else if (Start < Text.size()) {
        // The command word runs to the first blank: in "addFile img rep ..." it is "addFile".
        int WordEnd = Text.indexOf(QLatin1Char(' '), Start);
        if (WordEnd < 0) WordEnd = Text.size();
        // An unknown first word is left unformatted, but its keywords and values are still
        // coloured.
        if (GetCommandKind(Text.mid(Start, WordEnd - Start).toStdString()) != kNotACommand)
            setFormat(Start, WordEnd - Start, CommandFormat);

        // Keywords stand between the command word and the first quote.
        int I = WordEnd;
        const int FirstQuote = Text.indexOf(QLatin1Char('"'), WordEnd);
        // The scan stops at the first quote, so an "img" inside a quoted path is never taken for a
        // keyword.
        const int KeywordsEnd = FirstQuote < 0 ? Text.size() : FirstQuote;
        while (I < KeywordsEnd) {
            while (I < KeywordsEnd && Text[I] == QLatin1Char(' ')) ++I;
            int End = I;
            while (End < KeywordsEnd && Text[End] != QLatin1Char(' ')) ++End;
            if (End > I && IsKeyword(Text.mid(I, End - I))) setFormat(I, End - I, KeywordFormat);
            I = End;
        }

        // Quoted values, and the digits that follow an unquoted comma.
        bool Quoted = false;
        int QuoteStart = 0;
        bool AfterComma = false;
        // After a comma, each non-blank character up to the next quote is coloured: in
        // `"data\maps", $10` all of "$10" gets NumberFormat.
        for (int J = KeywordsEnd; J < Text.size(); ++J) {
            const QChar C = Text[J];
            if (C == QLatin1Char('"')) {
                // The value's format covers both quote marks.
                if (Quoted) setFormat(QuoteStart, J - QuoteStart + 1, ValueFormat);
                else QuoteStart = J;
                Quoted = !Quoted;
                // A quote ends the run after a comma, so text inside a later value is not coloured
                // as a number.
                AfterComma = false;
            } else if (!Quoted && C == QLatin1Char(',')) {
                AfterComma = true;
            } else if (!Quoted && AfterComma && C != QLatin1Char(' ')) {
                setFormat(J, 1, NumberFormat);
            }
        }
        // A quote that is never closed colours everything up to the end of the line.
        if (Quoted) setFormat(QuoteStart, Text.size() - QuoteStart, ValueFormat);
    }

    const auto Found = Lines_.find(currentBlock().blockNumber());
    if (Found == Lines_.end()) return;
    // The underline runs from the first to the last non-blank character; an all-blank line gets
    // none, because End falls back to Start.
    int End = Text.size();
    while (End > Start && Text[End - 1] == QLatin1Char(' ')) --End;
    for (int K = Start; K < End; ++K) {
        // The format already set is read back, so the underline is added to the colour instead of
        // replacing it.
        QTextCharFormat F = format(K);
        F.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        F.setUnderlineColor(UnderlineColor(Found->second));
        setFormat(K, 1, F);
    }
}

TScriptChecker::TScriptChecker(QPlainTextEdit* Editor, QListWidget* List, std::function<TLintProject()> Project)
    : QObject(Editor), Editor_(Editor), List_(List), Project_(std::move(Project)),
      Highlighter_(new TScriptHighlighter(Editor->document())), Pending_(new QTimer(this)) {
    Pending_->setSingleShot(true);
    Pending_->setInterval(kCheckDelayMs);
    connect(Pending_, &QTimer::timeout, this, &TScriptChecker::Refresh);
    connect(Editor_, &QPlainTextEdit::textChanged, Pending_, qOverload<>(&QTimer::start));
    // Both activation and a single click jump to the line; the item's UserRole holds the 1-based
    // line.
    connect(List_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* Item) { GoToLine(Item->data(Qt::UserRole).toInt()); });
    connect(List_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* Item) { GoToLine(Item->data(Qt::UserRole).toInt()); });
    // Tooltip events arrive at the viewport, palette changes at the editor itself, so both are
    // filtered.
    Editor_->viewport()->installEventFilter(this);
    Editor_->installEventFilter(this);
    Highlighter_->UsePalette(Editor_->palette());
    // Also takes the place of the highlighter's own delayed first pass, which would count as an
    // edit.
    Highlighter_->RehighlightQuietly();
    Refresh();
}

void TScriptChecker::Refresh() {
    // A direct call makes a pending timed check unnecessary.
    Pending_->stop();
    LineList Lines;
    for (QTextBlock B = Editor_->document()->begin(); B.isValid(); B = B.next())
        Lines.push_back(B.text().toStdString());
    // With no project callback, the lint runs against an empty TLintProject.
    Diagnostics_ = LintScript(Lines, Project_ ? Project_() : TLintProject{});

    std::map<int, LintSeverity> ByLine;
    List_->clear();
    const QIcon ErrorIcon = qApp->style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon WarningIcon = qApp->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const TDiagnostic& D : Diagnostics_) {
        // A line with both kinds is marked as the one that stops the build.
        auto [It, New] = ByLine.emplace(D.Line - 1, D.Severity);
        if (!New && StopsTheBuild(D.Severity)) It->second = D.Severity;
        auto* Item = new QListWidgetItem(StopsTheBuild(D.Severity) ? ErrorIcon : WarningIcon,
                                         QString::fromStdString(FormatDiagnostic(D)), List_);
        Item->setData(Qt::UserRole, D.Line);
        Item->setToolTip(StopsTheBuild(D.Severity)
                             ? tr("This line compiles, but the installer cannot carry it out: "
                                              "the project cannot be compiled until it is mended.")
                             : tr("The compiler drops this line: the installer will not run it."));
    }
    Highlighter_->SetDiagnostics(std::move(ByLine));
    // Emitted only after both the list and the underlines have been updated.
    emit Refreshed();
}

QString TScriptChecker::ToolTipForLine(int Line) const {
    QStringList Parts;
    // Every diagnostic is scanned; several on one line become one message per text line.
    for (const TDiagnostic& D : Diagnostics_)
        if (D.Line == Line) Parts << QString::fromStdString(D.Message);
    return Parts.join(QLatin1Char('\n'));
}

bool TScriptChecker::eventFilter(QObject* Watched, QEvent* Event) {
    // Not consumed: the event still goes on to the base filter.
    if (Watched == Editor_ && Event->type() == QEvent::PaletteChange) Highlighter_->UsePalette(Editor_->palette());
    if (Watched == Editor_->viewport() && Event->type() == QEvent::ToolTip) {
        auto* Help = static_cast<QHelpEvent*>(Event);
        const QTextCursor At = Editor_->cursorForPosition(Help->pos());
        // blockNumber is 0-based, while ToolTipForLine takes a 1-based line.
        const QString Tip = ToolTipForLine(At.blockNumber() + 1);
        if (Tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(Help->globalPos(), Tip, Editor_->viewport());
        // Every tooltip over the viewport is consumed; with no messages, any tooltip still shown
        // is hidden.
        return true;
    }
    return QObject::eventFilter(Watched, Event);
}

void TScriptChecker::GoToLine(int Line) {
    const QTextBlock B = Editor_->document()->findBlockByNumber(Line - 1);
    // A line beyond the text, for instance from a list entry older than the last edit, is ignored.
    if (!B.isValid()) return;
    QTextCursor C(B);
    Editor_->setTextCursor(C);
    Editor_->centerCursor();
    Editor_->setFocus();
}

} // namespace pellix
