<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::CoreText</name>
    <message>
        <source>The current project is not saved.<byte value="xd"/>Do you want to do that now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove ALL files from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file you tried to load is probably corrupt<byte value="xd"/>or not a valid format.<byte value="xd"/><byte value="xd"/>To keep the stability, the application will now restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file you tried to load is not a valid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title image was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title image is not a valid format.<byte value="xd"/>Only bitmaps can be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size of the title image must be 314 * 71 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No files added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No code written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No mod info written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading project file, please wait..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading data..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 file(s), 4 lines code in untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compilation started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring files..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building output file..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiling code..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying file sizes..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying filenames..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building files..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compilation done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not compile project. Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled to: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no project)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFormAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the Pellix authors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- everyone who tested the early builds
- the mod authors who asked for it
- the Qt project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddCommand</name>
    <message>
        <source>Add command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file index is the file&apos;s number in the Index column of the Files page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no files yet: add them on the Files page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project has no file %1: its files are 0 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>findt: the line is added just above the first line that equals the existing line (case does not count).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finde: the line is added just below the first line that equals the existing line (case does not count).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddFile</name>
    <message>
        <source>Add file(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files to add:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|DFF files (*.dff)|*.dff|COL files (*.col)|*.col|IDE files (*.ide)|*.ide|IPL files (*.ipl)|*.ipl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they already exists in the list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFormCompileProject</name>
    <message>
        <source>Compile project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will compile the project and build an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exe-file that will be your installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an icon for your installer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program (*.exe)|*.exe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons (*.ico)|*.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s icon &quot;%1&quot; cannot be read; the installer gets the default icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use the icon &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every installation would fail on these lines of the script:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct them on the Code page; nothing was built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer would refuse %1 line(s) of the script; nothing was built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t compile project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The build ended without a result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load icon..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file format. You can only load icons.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFormError</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text document (*.txt)|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFormHelp</name>
    <message>
        <source>Script language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFormMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No file was written there; the project is still unsaved. Try saving it in another folder or on another disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellix speaks %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer shows these texts in the player&apos;s Windows code page: choose the one your players use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellix Files (*.tbx)|*.tbx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellix Project File (*.tbx)|*.tbx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Files   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Code   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels), doubleclick to change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer shows no title picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Information   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open project..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project &amp;as..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compile project..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add file(s) to list..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove selected files from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a&amp;ll files from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;eplace..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add co&amp;mmand..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Script language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These script lines installed a file you removed; they are comments now (Undo brings files and lines back):<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files were not added:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they not exists on your compuer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project cannot be saved in %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Change the text or choose another code page on the Information page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>The file there was left as it was; the project is still unsaved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; was changed by another program since Pellix read or saved it.<byte value="xd"/><byte value="xd"/>Reload it (the changes made here are lost), overwrite it with the project shown here, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s texts hold characters that neither %1 nor %2 can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 cannot hold the project&apos;s texts as they stand. Read their bytes as %2 instead?<byte value="xd"/><byte value="xd"/>This changes the name, author, information and script at once; it mends a project written on a system of another code page. Undo by choosing %1 again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose p&amp;icture..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The installer shows the mod information to the player: write it in &quot;Mod information&quot; on the Information page. Go there now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s), %2 lines code in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) added, %2 not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dropped folder holds no files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 occurrence(s) replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported releases of the game (none checked: any release):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFormNewProject</name>
    <message>
        <source>New project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information entered here can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>be changed later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load title image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot use the picture &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file format. You can only load bitmaps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bitmap must be 314 * 71 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load image..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_addFile</name>
    <message>
        <source>Name of directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delFile</name>
    <message>
        <source>Name of directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delText</name>
    <message>
        <source>Exact line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All lines that contains this text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TProjectDocument</name>
    <message>
        <source>typing in the script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typing in the mod information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change of the mod name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change of the author name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change of the title picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change of the icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compression on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compression off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change of the code page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add file &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (4 GiB or more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change of the supported releases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pellix::TScriptChecker</name>
    <message>
        <source>The compiler drops this line: the installer will not run it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line compiles, but the installer cannot carry it out: the project cannot be compiled until it is mended.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
