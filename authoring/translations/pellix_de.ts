<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDesktopUserInterface</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
</context>
<context>
    <name>pellix::CoreText</name>
    <message>
        <source>The current project is not saved.<byte value="xd"/>Do you want to do that now?</source>
        <translation>Das aktuelle Projekt ist nicht gespeichert.<byte value="xd"/>Jetzt speichern?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ALL files from the list?</source>
        <translation>Wirklich ALLE Dateien aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>The project file you tried to load is probably corrupt<byte value="xd"/>or not a valid format.<byte value="xd"/><byte value="xd"/>To keep the stability, the application will now restart.</source>
        <translation>Die Projektdatei, die Sie laden wollten, ist wahrscheinlich beschädigt<byte value="xd"/>oder hat kein gültiges Format.<byte value="xd"/><byte value="xd"/>Damit alles stabil bleibt, startet das Programm jetzt neu.</translation>
    </message>
    <message>
        <source>The project file you tried to load is not a valid format.</source>
        <translation>Die Projektdatei, die Sie laden wollten, hat kein gültiges Format.</translation>
    </message>
    <message>
        <source>The title image was not found.</source>
        <translation>Das Titelbild wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The title image is not a valid format.<byte value="xd"/>Only bitmaps can be used.</source>
        <translation>Das Titelbild hat kein gültiges Format.<byte value="xd"/>Nur Bitmaps sind möglich.</translation>
    </message>
    <message>
        <source>The size of the title image must be 314 * 71 pixels.</source>
        <translation>Das Titelbild muss 314 * 71 Pixel groß sein.</translation>
    </message>
    <message>
        <source>No project active.</source>
        <translation>Kein Projekt geöffnet.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No files added.</source>
        <translation>Projekt kann nicht kompiliert werden. Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No code written.</source>
        <translation>Projekt kann nicht kompiliert werden. Kein Code geschrieben.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No mod info written.</source>
        <translation>Projekt kann nicht kompiliert werden. Keine Mod-Informationen geschrieben.</translation>
    </message>
    <message>
        <source>Reading project file, please wait..</source>
        <translation>Projektdatei wird gelesen, bitte warten..</translation>
    </message>
    <message>
        <source>Reading data..</source>
        <translation>Daten werden gelesen..</translation>
    </message>
    <message>
        <source>0 file(s), 4 lines code in untitled</source>
        <translation>0 Datei(en), 4 Zeilen Code in untitled</translation>
    </message>
    <message>
        <source>Compilation started.</source>
        <translation>Kompilierung gestartet.</translation>
    </message>
    <message>
        <source>Measuring files..</source>
        <translation>Dateien werden gemessen..</translation>
    </message>
    <message>
        <source>Building output file..</source>
        <translation>Ausgabedatei wird erstellt..</translation>
    </message>
    <message>
        <source>Compiling code..</source>
        <translation>Code wird kompiliert..</translation>
    </message>
    <message>
        <source>Verifying file sizes..</source>
        <translation>Dateigrößen werden geprüft..</translation>
    </message>
    <message>
        <source>Verifying filenames..</source>
        <translation>Dateinamen werden geprüft..</translation>
    </message>
    <message>
        <source>Building files..</source>
        <translation>Dateien werden erstellt..</translation>
    </message>
    <message>
        <source>Compilation done.</source>
        <translation>Kompilierung abgeschlossen.</translation>
    </message>
    <message>
        <source>Could not compile project. Unknown error.</source>
        <translation>Projekt konnte nicht kompiliert werden. Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Compiled to: %s</source>
        <translation>Kompiliert nach: %s</translation>
    </message>
    <message>
        <source>(no project)</source>
        <translation>(kein Projekt)</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Written by the Pellix authors.</source>
        <translation>Geschrieben von den Pellix-Autoren.</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Dank an:</translation>
    </message>
    <message>
        <source>- everyone who tested the early builds
- the mod authors who asked for it
- the Qt project</source>
        <translation>- allen Testern der frühen Versionen
- den Mod-Autoren, die danach fragten
- dem Qt-Projekt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddCommand</name>
    <message>
        <source>Add command</source>
        <translation>Befehl einfügen</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The file index is the file&apos;s number in the Index column of the Files page.</source>
        <translation>Der Dateiindex ist die Nummer der Datei in der Spalte Index der Seite Dateien.</translation>
    </message>
    <message>
        <source>File %1 is %2.</source>
        <translation>Datei %1 ist %2.</translation>
    </message>
    <message>
        <source>The project has no files yet: add them on the Files page.</source>
        <translation>Das Projekt hat noch keine Dateien: Fügen Sie sie auf der Seite Dateien hinzu.</translation>
    </message>
    <message>
        <source>The project has no file %1: its files are 0 to %2.</source>
        <translation>Das Projekt hat keine Datei %1: Seine Dateien sind 0 bis %2.</translation>
    </message>
    <message>
        <source>findt: the line is added just above the first line that equals the existing line (case does not count).</source>
        <translation>findt: Die Zeile wird direkt über der ersten Zeile eingefügt, die der vorhandenen Zeile gleicht (Groß-/Kleinschreibung zählt nicht).</translation>
    </message>
    <message>
        <source>finde: the line is added just below the first line that equals the existing line (case does not count).</source>
        <translation>finde: Die Zeile wird direkt unter der ersten Zeile eingefügt, die der vorhandenen Zeile gleicht (Groß-/Kleinschreibung zählt nicht).</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddFile</name>
    <message>
        <source>Add file(s)</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Files to add:</source>
        <translation>Hinzuzufügende Dateien:</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|DFF files (*.dff)|*.dff|COL files (*.col)|*.col|IDE files (*.ide)|*.ide|IPL files (*.ipl)|*.ipl</source>
        <translation>Alle Dateien (*.*)|*.*|Dateien DFF (*.dff)|*.dff|Dateien COL (*.col)|*.col|Dateien IDE (*.ide)|*.ide|Dateien IPL (*.ipl)|*.ipl</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Die folgenden Dateien wurden nicht hinzugefügt, weil</translation>
    </message>
    <message>
        <source>they already exists in the list:</source>
        <translation>sie schon in der Liste stehen:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Dateien konnten nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>&amp;Add..</source>
        <translation>&amp;Hinzufügen..</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
</context>
<context>
    <name>pellix::TFormCompileProject</name>
    <message>
        <source>Compile project</source>
        <translation>Projekt kompilieren</translation>
    </message>
    <message>
        <source>This will compile the project and build an</source>
        <translation>Das Projekt wird zu einer</translation>
    </message>
    <message>
        <source>exe-file that will be your installer.</source>
        <translation>exe-Datei: Ihrem Installer.</translation>
    </message>
    <message>
        <source>Choose an icon for your installer:</source>
        <translation>Symbol für den Installer:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Kompilieren</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Program (*.exe)|*.exe</source>
        <translation>Programm (*.exe)|*.exe</translation>
    </message>
    <message>
        <source>Load icon</source>
        <translation>Symbol laden</translation>
    </message>
    <message>
        <source>Icons (*.ico)|*.ico</source>
        <translation>Symbole (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>The project&apos;s icon &quot;%1&quot; cannot be read; the installer gets the default icon.</source>
        <translation>Das Projektsymbol „%1“ kann nicht gelesen werden; der Installer erhält das Standardsymbol.</translation>
    </message>
    <message>
        <source>Cannot use the icon &quot;%1&quot;: %2.</source>
        <translation>Das Symbol „%1“ ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Every installation would fail on these lines of the script:</source>
        <translation>Jede Installation würde an diesen Zeilen des Skripts scheitern:</translation>
    </message>
    <message>
        <source>Correct them on the Code page; nothing was built.</source>
        <translation>Korrigieren Sie sie auf der Seite Code; es wurde nichts erstellt.</translation>
    </message>
    <message>
        <source>The installer would refuse %1 line(s) of the script; nothing was built.</source>
        <translation>Der Installer würde %1 Zeile(n) des Skripts ablehnen; es wurde nichts erstellt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t compile project.</source>
        <translation>Projekt kann nicht kompiliert werden.</translation>
    </message>
    <message>
        <source>The build ended without a result.</source>
        <translation>Der Build endete ohne Ergebnis.</translation>
    </message>
    <message>
        <source>&amp;Load icon..</source>
        <translation>&amp;Symbol..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>Installer kom&amp;primieren</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load icons.</source>
        <translation>Ungültiges Dateiformat. Nur Symbole können geladen werden.</translation>
    </message>
</context>
<context>
    <name>pellix::TFormError</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save..</source>
        <translation>&amp;Speichern..</translation>
    </message>
    <message>
        <source>Text document (*.txt)|*.txt</source>
        <translation>Textdokument (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
</context>
<context>
    <name>pellix::TFormHelp</name>
    <message>
        <source>Script language</source>
        <translation>Skriptsprache</translation>
    </message>
</context>
<context>
    <name>pellix::TFormMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No file was written there; the project is still unsaved. Try saving it in another folder or on another disk.</source>
        <translation>Das Projekt konnte nicht unter „%1“ gespeichert werden:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Dort wurde keine Datei geschrieben; das Projekt ist noch nicht gespeichert. Speichern Sie es in einem anderen Ordner oder auf einem anderen Laufwerk.</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>add command</source>
        <translation>Befehl einfügen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Pellix speaks %1 from its next start.</source>
        <translation>Pellix spricht %1 ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>The installer shows these texts in the player&apos;s Windows code page: choose the one your players use.</source>
        <translation>Der Installer zeigt diese Texte in der Windows-Codepage des Spielers: Wählen Sie die Ihrer Spieler.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Pellix Files (*.tbx)|*.tbx</source>
        <translation>Pellix-Dateien (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Pellix Project File (*.tbx)|*.tbx</source>
        <translation>Pellix-Projektdatei (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>   Files   </source>
        <translation>   Dateien   </translation>
    </message>
    <message>
        <source>   Code   </source>
        <translation>   Code   </translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels), doubleclick to change:</source>
        <translation>Titelbild (314 * 71 Pixel), Doppelklick zum Ändern:</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>The installer shows no title picture</source>
        <translation>Der Installer zeigt kein Titelbild</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Name des Mods:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Name des Autors:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Informationen zum Mod:</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Codepage der Texte:</translation>
    </message>
    <message>
        <source>   Information   </source>
        <translation>   Informationen   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>&amp;Open project..</source>
        <translation>Projekt ö&amp;ffnen..</translation>
    </message>
    <message>
        <source>&amp;Save project</source>
        <translation>Projekt &amp;speichern</translation>
    </message>
    <message>
        <source>Save project &amp;as..</source>
        <translation>Projekt speichern &amp;unter..</translation>
    </message>
    <message>
        <source>&amp;Recent projects</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Compile project..</source>
        <translation>Projekt &amp;kompilieren..</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add file(s) to list..</source>
        <translation>Dateien zur Liste &amp;hinzufügen..</translation>
    </message>
    <message>
        <source>&amp;Remove selected files from list</source>
        <translation>Ausgewählte Dateien aus der Liste &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove a&amp;ll files from list</source>
        <translation>&amp;Alle Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Find..</source>
        <translation>&amp;Suchen..</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>R&amp;eplace..</source>
        <translation>&amp;Ersetzen..</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alles markieren</translation>
    </message>
    <message>
        <source>Add co&amp;mmand..</source>
        <translation>Befehl ei&amp;nfügen..</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Script language</source>
        <translation>&amp;Skriptsprache</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>Ü&amp;ber..</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>These script lines installed a file you removed; they are comments now (Undo brings files and lines back):<byte value="xd"/></source>
        <translation>Diese Skriptzeilen installierten eine entfernte Datei; sie sind jetzt Kommentare (Rückgängig holt Dateien und Zeilen zurück):<byte value="xd"/></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>%1 files were not added:</source>
        <translation>%1 Dateien wurden nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Dateien konnten nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Die folgenden Dateien wurden nicht hinzugefügt, weil</translation>
    </message>
    <message>
        <source>they not exists on your compuer:</source>
        <translation>sie auf Ihrem Computer nicht existieren:</translation>
    </message>
    <message>
        <source>The project cannot be saved in %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Change the text or choose another code page on the Information page.</source>
        <translation>Das Projekt kann nicht in %1 gespeichert werden:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Ändern Sie den Text oder wählen Sie auf der Seite Informationen eine andere Codepage.</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>The file there was left as it was; the project is still unsaved.</source>
        <translation>Das Projekt konnte nicht unter „%1“ gespeichert werden:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Die Datei dort blieb, wie sie war; das Projekt ist noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; was changed by another program since Pellix read or saved it.<byte value="xd"/><byte value="xd"/>Reload it (the changes made here are lost), overwrite it with the project shown here, or cancel?</source>
        <translation>Die Projektdatei „%1“ wurde von einem anderen Programm geändert, seit Pellix sie gelesen oder gespeichert hat.<byte value="xd"/><byte value="xd"/>Neu laden (die Änderungen hier gehen verloren), mit dem hier gezeigten Projekt überschreiben oder abbrechen?</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The project&apos;s texts hold characters that neither %1 nor %2 can hold.</source>
        <translation>Die Texte des Projekts enthalten Zeichen, die weder %1 noch %2 fassen kann.</translation>
    </message>
    <message>
        <source>%2 cannot hold the project&apos;s texts as they stand. Read their bytes as %2 instead?<byte value="xd"/><byte value="xd"/>This changes the name, author, information and script at once; it mends a project written on a system of another code page. Undo by choosing %1 again.</source>
        <translation>%2 kann die Texte des Projekts so nicht fassen. Ihre Bytes stattdessen als %2 lesen?<byte value="xd"/><byte value="xd"/>Das ändert Name, Autor, Informationen und Skript auf einmal; es repariert ein Projekt, das auf einem System mit anderer Codepage geschrieben wurde. Rückgängig durch erneute Wahl von %1.</translation>
    </message>
    <message>
        <source>Choose p&amp;icture..</source>
        <translation>B&amp;ild wählen..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>Installer kom&amp;primieren</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The installer shows the mod information to the player: write it in &quot;Mod information&quot; on the Information page. Go there now?</source>
        <translation><byte value="xd"/><byte value="xd"/>Der Installer zeigt dem Spieler die Informationen zum Mod: Schreiben Sie sie auf der Seite Informationen unter „Informationen zum Mod“. Jetzt dorthin wechseln?</translation>
    </message>
    <message>
        <source>%1 file(s), %2 lines code in %3</source>
        <translation>%1 Datei(en), %2 Zeilen Code in %3</translation>
    </message>
    <message>
        <source>Some files added</source>
        <translation>Einige Dateien hinzugefügt</translation>
    </message>
    <message>
        <source>%1 file(s) added, %2 not</source>
        <translation>%1 Datei(en) hinzugefügt, %2 nicht</translation>
    </message>
    <message>
        <source>The dropped folder holds no files.</source>
        <translation>Der abgelegte Ordner enthält keine Dateien.</translation>
    </message>
    <message>
        <source>%1 occurrence(s) replaced.</source>
        <translation>%1 Vorkommen ersetzt.</translation>
    </message>
    <message>
        <source>Supported releases of the game (none checked: any release):</source>
        <translation>Unterstützte Ausgaben des Spiels (keine angehakt: jede Ausgabe):</translation>
    </message>
    <message>
        <source>1.0</source>
        <translation>1.0</translation>
    </message>
    <message>
        <source>1.1</source>
        <translation>1.1</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
</context>
<context>
    <name>pellix::TFormNewProject</name>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>The information entered here can</source>
        <translation>Die hier eingegebenen Angaben lassen sich</translation>
    </message>
    <message>
        <source>be changed later.</source>
        <translation>später ändern.</translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels):</source>
        <translation>Titelbild (314 * 71 Pixel):</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Name des Mods:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Name des Autors:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Informationen zum Mod:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Codepage der Texte:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Load title image</source>
        <translation>Titelbild laden</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Bitmaps (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Cannot use the picture &quot;%1&quot;: %2.</source>
        <translation>Das Bild „%1“ ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load bitmaps.</source>
        <translation>Ungültiges Dateiformat. Nur Bitmaps können geladen werden.</translation>
    </message>
    <message>
        <source>The bitmap must be 314 * 71 pixels.</source>
        <translation>Die Bitmap muss 314 * 71 Pixel groß sein.</translation>
    </message>
    <message>
        <source>&amp;Load image..</source>
        <translation>Bild &amp;laden..</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_addFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Name des Ordners:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Name/Pfad des IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Name des Ordners:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Name/Pfad des IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delText</name>
    <message>
        <source>Exact line</source>
        <translation>Genau diese Zeile</translation>
    </message>
    <message>
        <source>All lines that contains this text.</source>
        <translation>Alle Zeilen mit diesem Text.</translation>
    </message>
</context>
<context>
    <name>pellix::TProjectDocument</name>
    <message>
        <source>typing in the script</source>
        <translation>Eingabe im Skript</translation>
    </message>
    <message>
        <source>typing in the mod information</source>
        <translation>Eingabe der Mod-Informationen</translation>
    </message>
    <message>
        <source>add file</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>add %1 files</source>
        <translation>%1 Dateien hinzufügen</translation>
    </message>
    <message>
        <source>remove file</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>remove %1 files</source>
        <translation>%1 Dateien entfernen</translation>
    </message>
    <message>
        <source>move file</source>
        <translation>Datei verschieben</translation>
    </message>
    <message>
        <source>move %1 files</source>
        <translation>%1 Dateien verschieben</translation>
    </message>
    <message>
        <source>change of the mod name</source>
        <translation>Änderung des Mod-Namens</translation>
    </message>
    <message>
        <source>change of the author name</source>
        <translation>Änderung des Autorennamens</translation>
    </message>
    <message>
        <source>change of the title picture</source>
        <translation>Änderung des Titelbilds</translation>
    </message>
    <message>
        <source>change of the icon</source>
        <translation>Änderung des Symbols</translation>
    </message>
    <message>
        <source>compression on</source>
        <translation>Kompression an</translation>
    </message>
    <message>
        <source>compression off</source>
        <translation>Kompression aus</translation>
    </message>
    <message>
        <source>change of the code page</source>
        <translation>Änderung der Codepage</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot add file &quot;%1&quot;: %2.</source>
        <translation>Die Datei „%1“ kann nicht hinzugefügt werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (4 GiB or more).</source>
        <translation>Die Datei „%1“ ist zu groß (4 GiB oder mehr).</translation>
    </message>
    <message>
        <source>change of the supported releases</source>
        <translation>Änderung der unterstützten Ausgaben</translation>
    </message>
</context>
<context>
    <name>pellix::TScriptChecker</name>
    <message>
        <source>The compiler drops this line: the installer will not run it.</source>
        <translation>Der Compiler verwirft diese Zeile: Der Installer führt sie nicht aus.</translation>
    </message>
    <message>
        <source>This line compiles, but the installer cannot carry it out: the project cannot be compiled until it is mended.</source>
        <translation>Diese Zeile lässt sich kompilieren, aber der Installer kann sie nicht ausführen: Das Projekt lässt sich erst kompilieren, wenn sie korrigiert ist.</translation>
    </message>
</context>
</TS>
