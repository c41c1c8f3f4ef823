#pragma once
// The script editor's help: colours for command words, keywords, quoted values, numbers and
// comments, and the lines the compiler would drop or the installer refuse, underlined in the
// editor, explained in a tooltip and listed under it. The compiler itself stays silent; the
// explanations come from the same check as `pellixc lint`.
#include <QObject>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <functional>
#include <map>
#include <vector>

#include "authoring/core/ScriptLint.h"

class QListWidget;
class QPlainTextEdit;
class QTimer;

namespace pellix {

class TScriptHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit TScriptHighlighter(QTextDocument* Document);

    // Diagnostics by 0-based line; the lines are repainted.
    void SetDiagnostics(std::map<int, LintSeverity> Lines);
    // Repaints every line without the document reporting a change of its contents: colours are
    // no edit of the code, and the main window counts every reported change as one.
    void RehighlightQuietly();
    // The colours for text on this palette's background.
    void UsePalette(const QPalette& Palette);

    QTextCharFormat CommandFormat, KeywordFormat, ValueFormat, NumberFormat, CommentFormat;
    // The underline of a line with this diagnostic, readable on the palette last used.
    QColor UnderlineColor(LintSeverity Severity) const;

protected:
    void highlightBlock(const QString& Text) override;

private:
    std::map<int, LintSeverity> Lines_;
    bool DarkBase_ = false;
};

class TScriptChecker : public QObject {
    Q_OBJECT
public:
    // Project tells which files the project has, for the file-index and archive-name checks.
    TScriptChecker(QPlainTextEdit* Editor, QListWidget* List, std::function<TLintProject()> Project);

    // Checks the script now (edits are checked shortly after typing stops).
    void Refresh();
    const std::vector<TDiagnostic>& Diagnostics() const { return Diagnostics_; }
    // The explanations of a 1-based line, one per text line; empty when it has none.
    QString ToolTipForLine(int Line) const;
    TScriptHighlighter* Highlighter() const { return Highlighter_; }

signals:
    void Refreshed();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void GoToLine(int Line);

    QPlainTextEdit* Editor_;
    QListWidget* List_;
    std::function<TLintProject()> Project_;
    TScriptHighlighter* Highlighter_;
    QTimer* Pending_;
    std::vector<TDiagnostic> Diagnostics_;
};

} // namespace pellix
