/*
 * Supplies the script language's help as one HTML page and a small dialog that shows it.
 * ScriptLanguageHelp returns the page, and TFormHelp loads it into a read-only text browser above
 * a single Close button; the main window creates one such dialog on first use and shows it beside
 * itself while the author writes.
 */
#include "authoring/forms/FormHelp.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace pellix {

// The raw string literal keeps the backslashes of paths such as models\gta3.img and the *\* mark
// exactly as written, with no escaping, and it ends at the first )" sequence, so the page must not
// contain one. Nothing here derives the page from the script checker, so a change to the script's
// rules needs a matching change in this text.
QString ScriptLanguageHelp() {
    return QStringLiteral(R"(
<h2>The script language</h2>
<p>The script tells the installer what to do with the mod's files, one command per line, in order.
The installer stops at the first command it cannot carry out and puts back everything it changed.</p>

<h3>Rules</h3>
<ul>
<li>One command per line. Command words and keywords are case-insensitive.</li>
<li>Only the space separates words; a tab does not.</li>
<li>A line starting with <code>#</code> (after any blanks) is a comment.</li>
<li>Values are written in double quotes. A comma inside quotes is dropped (except in
<code>createDir</code> and <code>deleteDir</code>); there is no escape.</li>
<li>Numbers are decimal or hexadecimal (<code>$10</code>, <code>x10</code>, <code>0x10</code>); -1 is not
allowed. Nothing may follow a number, not even a blank.</li>
<li>Paths are relative to the game directory: <code>..</code>, drive letters and device names are
refused.</li>
<li>A line that breaks the rules compiles to nothing: it is underlined in red and listed under the
editor. A line the installer would refuse is underlined in orange, and the project is not compiled
until it is corrected.</li>
</ul>

<h3>addFile</h3>
<p><code>addFile img|dir rep|nrep "destination", index</code></p>
<p>Copies a file of the project into an IMG archive (<code>img</code>) or a directory (<code>dir</code>).
<code>rep</code> replaces a file or entry of the same name, <code>nrep</code> leaves an existing one alone.
The index is the file's number in the Index column of the Files page.</p>
<pre>addFile img rep "models\gta3.img", 0
addFile dir nrep "data\maps", 2</pre>

<h3>delFile</h3>
<p><code>delFile img|dir "container", "file"</code></p>
<p>Deletes a file from an IMG archive or a directory.</p>
<pre>delFile dir "mods\sunshine", "old_readme.txt"
delFile img "models\gta3.img", "oldcar.dff"</pre>

<h3>addText</h3>
<p><code>addText index "file", "text", n</code> inserts the line at line n (counted from 0).<br>
<code>addText top|end "file", "text"</code> adds it as the first or the last line.<br>
<code>addText findt|finde "file", "text", "existing"</code> adds it just above (<code>findt</code>) or just
below (<code>finde</code>) the first line that equals the existing line, case not counting; when no line
does, nothing is added.</p>
<pre>addText index "data\handling.cfg", "SUNSHINE 1700.0 4.0 0.85", 1
addText end "data\default.ide", "IDE DATA\SUNSHINE.IDE"
addText findt "data\default.dat", "IDE DATA\NEW.IDE", "IDE DATA\OLD.IDE"</pre>

<h3>delText</h3>
<p><code>delText index "file", n</code> removes line n (counted from 0).<br>
<code>delText find "file", "line"</code> removes the lines equal to the line, case not counting; <code>*\*</code> before the
text removes every line containing the rest.</p>
<pre>delText index "data\my.txt", 4
delText find "data\default.ide", "*\*OLDMOD.IDE"</pre>

<h3>createDir</h3>
<p><code>createDir "directory"</code> creates a directory in the game directory.</p>
<pre>createDir "mods\sunshine"</pre>

<h3>deleteDir</h3>
<p><code>deleteDir "directory"</code> removes a directory when it is empty.</p>
<pre>deleteDir "mods\oldmod"</pre>

<h3>In the editor</h3>
<p>F2 (Edit → Add command..) writes one command for you. Hover over an underlined line for the
reason, or click its entry in the list under the editor to go to it.</p>
)");
}

// Builds the dialog around one text browser that fills it, with the help loaded once at
// construction and a starting size of 560 by 520 pixels.
TFormHelp::TFormHelp(QWidget* Owner) : TDialog(Owner) {
    setWindowTitle(tr("Script language"));
    resize(560, 520);
    auto* Layout = new QVBoxLayout(this);
    BrowserHelp = new QTextBrowser(this);
    // The object name lets findChild or a style sheet reach the browser by name.
    BrowserHelp->setObjectName(QStringLiteral("BrowserHelp"));
    BrowserHelp->setHtml(ScriptLanguageHelp());
    Layout->addWidget(BrowserHelp);
    // The Close button's rejected signal goes to QDialog::reject, which closes the dialog;
    // TFormMain::ItmScriptHelpClick then shows the same dialog again the next time, with its page
    // already loaded.
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    Layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

} // namespace pellix
