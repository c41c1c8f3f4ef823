<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>S&amp;ovrascrivi</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Sostituisci con:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Sostituisci tutto</translation>
    </message>
</context>
<context>
    <name>pellix::CoreText</name>
    <message>
        <source>The current project is not saved.<byte value="xd"/>Do you want to do that now?</source>
        <translation>Il progetto attuale non è salvato.<byte value="xd"/>Vuoi salvarlo ora?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ALL files from the list?</source>
        <translation>Rimuovere davvero TUTTI i file dall&apos;elenco?</translation>
    </message>
    <message>
        <source>The project file you tried to load is probably corrupt<byte value="xd"/>or not a valid format.<byte value="xd"/><byte value="xd"/>To keep the stability, the application will now restart.</source>
        <translation>Il file di progetto che hai provato a caricare è probabilmente danneggiato<byte value="xd"/>o non ha un formato valido.<byte value="xd"/><byte value="xd"/>Per stabilità, il programma ora si riavvia.</translation>
    </message>
    <message>
        <source>The project file you tried to load is not a valid format.</source>
        <translation>Il file di progetto che hai provato a caricare non ha un formato valido.</translation>
    </message>
    <message>
        <source>The title image was not found.</source>
        <translation>Immagine del titolo non trovata.</translation>
    </message>
    <message>
        <source>The title image is not a valid format.<byte value="xd"/>Only bitmaps can be used.</source>
        <translation>L&apos;immagine del titolo non ha un formato valido.<byte value="xd"/>Si possono usare solo bitmap.</translation>
    </message>
    <message>
        <source>The size of the title image must be 314 * 71 pixels.</source>
        <translation>L&apos;immagine del titolo deve essere di 314 * 71 pixel.</translation>
    </message>
    <message>
        <source>No project active.</source>
        <translation>Nessun progetto aperto.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No files added.</source>
        <translation>Impossibile compilare il progetto. Nessun file aggiunto.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No code written.</source>
        <translation>Impossibile compilare il progetto. Nessun codice scritto.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No mod info written.</source>
        <translation>Impossibile compilare il progetto. Nessuna informazione sulla mod scritta.</translation>
    </message>
    <message>
        <source>Reading project file, please wait..</source>
        <translation>Lettura del file di progetto, attendere..</translation>
    </message>
    <message>
        <source>Reading data..</source>
        <translation>Lettura dei dati..</translation>
    </message>
    <message>
        <source>0 file(s), 4 lines code in untitled</source>
        <translation>0 file, 4 righe di codice in untitled</translation>
    </message>
    <message>
        <source>Compilation started.</source>
        <translation>Compilazione avviata.</translation>
    </message>
    <message>
        <source>Measuring files..</source>
        <translation>Misurazione dei file..</translation>
    </message>
    <message>
        <source>Building output file..</source>
        <translation>Creazione del file di uscita..</translation>
    </message>
    <message>
        <source>Compiling code..</source>
        <translation>Compilazione del codice..</translation>
    </message>
    <message>
        <source>Verifying file sizes..</source>
        <translation>Verifica delle dimensioni dei file..</translation>
    </message>
    <message>
        <source>Verifying filenames..</source>
        <translation>Verifica dei nomi dei file..</translation>
    </message>
    <message>
        <source>Building files..</source>
        <translation>Creazione dei file..</translation>
    </message>
    <message>
        <source>Compilation done.</source>
        <translation>Compilazione terminata.</translation>
    </message>
    <message>
        <source>Could not compile project. Unknown error.</source>
        <translation>Impossibile compilare il progetto. Errore sconosciuto.</translation>
    </message>
    <message>
        <source>Compiled to: %s</source>
        <translation>Compilato in: %s</translation>
    </message>
    <message>
        <source>(no project)</source>
        <translation>(nessun progetto)</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Written by the Pellix authors.</source>
        <translation>Scritto dagli autori di Pellix.</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Grazie a:</translation>
    </message>
    <message>
        <source>- everyone who tested the early builds
- the mod authors who asked for it
- the Qt project</source>
        <translation>- chi ha provato le prime versioni
- gli autori di mod che lo hanno chiesto
- il progetto Qt</translation>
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
        <translation>Aggiungi comando</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parametri:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The file index is the file&apos;s number in the Index column of the Files page.</source>
        <translation>L&apos;indice del file è il suo numero nella colonna Indice della pagina File.</translation>
    </message>
    <message>
        <source>File %1 is %2.</source>
        <translation>Il file %1 è %2.</translation>
    </message>
    <message>
        <source>The project has no files yet: add them on the Files page.</source>
        <translation>Il progetto non ha ancora file: aggiungili nella pagina File.</translation>
    </message>
    <message>
        <source>The project has no file %1: its files are 0 to %2.</source>
        <translation>Il progetto non ha il file %1: i suoi file vanno da 0 a %2.</translation>
    </message>
    <message>
        <source>findt: the line is added just above the first line that equals the existing line (case does not count).</source>
        <translation>findt: la riga viene aggiunta subito sopra la prima riga uguale a quella esistente (maiuscole e minuscole non contano).</translation>
    </message>
    <message>
        <source>finde: the line is added just below the first line that equals the existing line (case does not count).</source>
        <translation>finde: la riga viene aggiunta subito sotto la prima riga uguale a quella esistente (maiuscole e minuscole non contano).</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddFile</name>
    <message>
        <source>Add file(s)</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Files to add:</source>
        <translation>File da aggiungere:</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|DFF files (*.dff)|*.dff|COL files (*.col)|*.col|IDE files (*.ide)|*.ide|IPL files (*.ipl)|*.ipl</source>
        <translation>Tutti i file (*.*)|*.*|File DFF (*.dff)|*.dff|File COL (*.col)|*.col|File IDE (*.ide)|*.ide|File IPL (*.ipl)|*.ipl</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>I seguenti file non sono stati aggiunti perché</translation>
    </message>
    <message>
        <source>they already exists in the list:</source>
        <translation>sono già nell&apos;elenco:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Impossibile aggiungere i file</translation>
    </message>
    <message>
        <source>&amp;Add..</source>
        <translation>&amp;Aggiungi..</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
</context>
<context>
    <name>pellix::TFormCompileProject</name>
    <message>
        <source>Compile project</source>
        <translation>Compila progetto</translation>
    </message>
    <message>
        <source>This will compile the project and build an</source>
        <translation>Il progetto sarà compilato in</translation>
    </message>
    <message>
        <source>exe-file that will be your installer.</source>
        <translation>un exe: il tuo installer.</translation>
    </message>
    <message>
        <source>Choose an icon for your installer:</source>
        <translation>Scegli un&apos;icona per l&apos;installer:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Avanzamento:</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Compila</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Program (*.exe)|*.exe</source>
        <translation>Programma (*.exe)|*.exe</translation>
    </message>
    <message>
        <source>Load icon</source>
        <translation>Carica icona</translation>
    </message>
    <message>
        <source>Icons (*.ico)|*.ico</source>
        <translation>Icone (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>The project&apos;s icon &quot;%1&quot; cannot be read; the installer gets the default icon.</source>
        <translation>Impossibile leggere l&apos;icona del progetto &quot;%1&quot;; l&apos;installer avrà l&apos;icona predefinita.</translation>
    </message>
    <message>
        <source>Cannot use the icon &quot;%1&quot;: %2.</source>
        <translation>Impossibile usare l&apos;icona &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Every installation would fail on these lines of the script:</source>
        <translation>Ogni installazione fallirebbe su queste righe dello script:</translation>
    </message>
    <message>
        <source>Correct them on the Code page; nothing was built.</source>
        <translation>Correggile nella pagina Codice; non è stato creato nulla.</translation>
    </message>
    <message>
        <source>The installer would refuse %1 line(s) of the script; nothing was built.</source>
        <translation>L&apos;installer rifiuterebbe %1 riga/righe dello script; non è stato creato nulla.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can&apos;t compile project.</source>
        <translation>Impossibile compilare il progetto.</translation>
    </message>
    <message>
        <source>The build ended without a result.</source>
        <translation>La compilazione è terminata senza risultato.</translation>
    </message>
    <message>
        <source>&amp;Load icon..</source>
        <translation>&amp;Carica icona..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>Com&amp;primi l&apos;installer</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load icons.</source>
        <translation>Formato di file non valido. Si possono caricare solo icone.</translation>
    </message>
</context>
<context>
    <name>pellix::TFormError</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save..</source>
        <translation>&amp;Salva..</translation>
    </message>
    <message>
        <source>Text document (*.txt)|*.txt</source>
        <translation>Documento di testo (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>pellix::TFormHelp</name>
    <message>
        <source>Script language</source>
        <translation>Linguaggio degli script</translation>
    </message>
</context>
<context>
    <name>pellix::TFormMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No file was written there; the project is still unsaved. Try saving it in another folder or on another disk.</source>
        <translation>Impossibile salvare il progetto in &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Lì non è stato scritto alcun file; il progetto non è ancora salvato. Prova a salvarlo in un&apos;altra cartella o su un altro disco.</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>sostituzione</translation>
    </message>
    <message>
        <source>add command</source>
        <translation>aggiunta comando</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Pellix speaks %1 from its next start.</source>
        <translation>Pellix parlerà %1 dal prossimo avvio.</translation>
    </message>
    <message>
        <source>The installer shows these texts in the player&apos;s Windows code page: choose the one your players use.</source>
        <translation>L&apos;installer mostra questi testi nella code page di Windows del giocatore: scegli quella dei tuoi giocatori.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Pellix Files (*.tbx)|*.tbx</source>
        <translation>File di Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Pellix Project File (*.tbx)|*.tbx</source>
        <translation>File di progetto Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>   Files   </source>
        <translation>   File   </translation>
    </message>
    <message>
        <source>   Code   </source>
        <translation>   Codice   </translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels), doubleclick to change:</source>
        <translation>Immagine del titolo (314 * 71 pixel), doppio clic per cambiarla:</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message>
        <source>The installer shows no title picture</source>
        <translation>L&apos;installer non mostra l&apos;immagine del titolo</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Nome della mod:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Nome dell&apos;autore:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Informazioni sulla mod:</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Code page dei testi:</translation>
    </message>
    <message>
        <source>   Information   </source>
        <translation>   Informazioni   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nuovo progetto</translation>
    </message>
    <message>
        <source>&amp;Open project..</source>
        <translation>&amp;Apri progetto..</translation>
    </message>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Salva progetto</translation>
    </message>
    <message>
        <source>Save project &amp;as..</source>
        <translation>Salva progetto &amp;come..</translation>
    </message>
    <message>
        <source>&amp;Recent projects</source>
        <translation>Progetti &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Compile project..</source>
        <translation>&amp;Compila progetto..</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Add file(s) to list..</source>
        <translation>&amp;Aggiungi file all&apos;elenco..</translation>
    </message>
    <message>
        <source>&amp;Remove selected files from list</source>
        <translation>&amp;Rimuovi dall&apos;elenco i file selezionati</translation>
    </message>
    <message>
        <source>Remove a&amp;ll files from list</source>
        <translation>Rimuovi &amp;tutti i file dall&apos;elenco</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>&amp;Find..</source>
        <translation>&amp;Trova..</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>R&amp;eplace..</source>
        <translation>Sostitu&amp;isci..</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Add co&amp;mmand..</source>
        <translation>Aggiungi co&amp;mando..</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Script language</source>
        <translation>&amp;Linguaggio degli script</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;Informazioni..</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altre %1</translation>
    </message>
    <message>
        <source>These script lines installed a file you removed; they are comments now (Undo brings files and lines back):<byte value="xd"/></source>
        <translation>Queste righe dello script installavano un file rimosso; ora sono commenti (Annulla riporta file e righe):<byte value="xd"/></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>%1 files were not added:</source>
        <translation>%1 file non sono stati aggiunti:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Impossibile aggiungere i file</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>I seguenti file non sono stati aggiunti perché</translation>
    </message>
    <message>
        <source>they not exists on your compuer:</source>
        <translation>non esistono sul tuo computer:</translation>
    </message>
    <message>
        <source>The project cannot be saved in %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Change the text or choose another code page on the Information page.</source>
        <translation>Il progetto non può essere salvato in %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Cambia il testo o scegli un&apos;altra code page nella pagina Informazioni.</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>The file there was left as it was; the project is still unsaved.</source>
        <translation>Impossibile salvare il progetto in &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Il file lì è rimasto com&apos;era; il progetto non è ancora salvato.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; was changed by another program since Pellix read or saved it.<byte value="xd"/><byte value="xd"/>Reload it (the changes made here are lost), overwrite it with the project shown here, or cancel?</source>
        <translation>Il file di progetto &quot;%1&quot; è stato modificato da un altro programma dopo che Pellix lo ha letto o salvato.<byte value="xd"/><byte value="xd"/>Ricaricarlo (le modifiche fatte qui vanno perse), sovrascriverlo con il progetto mostrato qui o annullare?</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>Impossibile trovare &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The project&apos;s texts hold characters that neither %1 nor %2 can hold.</source>
        <translation>I testi del progetto contengono caratteri che né %1 né %2 possono contenere.</translation>
    </message>
    <message>
        <source>%2 cannot hold the project&apos;s texts as they stand. Read their bytes as %2 instead?<byte value="xd"/><byte value="xd"/>This changes the name, author, information and script at once; it mends a project written on a system of another code page. Undo by choosing %1 again.</source>
        <translation>%2 non può contenere i testi del progetto così come sono. Leggere i loro byte come %2?<byte value="xd"/><byte value="xd"/>Questo cambia insieme nome, autore, informazioni e script; ripara un progetto scritto su un sistema con un&apos;altra code page. Si annulla scegliendo di nuovo %1.</translation>
    </message>
    <message>
        <source>Choose p&amp;icture..</source>
        <translation>Scegli &amp;immagine..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>Com&amp;primi l&apos;installer</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The installer shows the mod information to the player: write it in &quot;Mod information&quot; on the Information page. Go there now?</source>
        <translation><byte value="xd"/><byte value="xd"/>L&apos;installer mostra al giocatore le informazioni sulla mod: scrivile in &quot;Informazioni sulla mod&quot; nella pagina Informazioni. Andarci ora?</translation>
    </message>
    <message>
        <source>%1 file(s), %2 lines code in %3</source>
        <translation>%1 file, %2 righe di codice in %3</translation>
    </message>
    <message>
        <source>Some files added</source>
        <translation>Aggiunti alcuni file</translation>
    </message>
    <message>
        <source>%1 file(s) added, %2 not</source>
        <translation>%1 file aggiunti, %2 no</translation>
    </message>
    <message>
        <source>The dropped folder holds no files.</source>
        <translation>La cartella trascinata non contiene file.</translation>
    </message>
    <message>
        <source>%1 occurrence(s) replaced.</source>
        <translation>%1 occorrenze sostituite.</translation>
    </message>
    <message>
        <source>Supported releases of the game (none checked: any release):</source>
        <translation>Versioni del gioco supportate (nessuna selezionata: qualsiasi versione):</translation>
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
        <translation>Giapponese</translation>
    </message>
</context>
<context>
    <name>pellix::TFormNewProject</name>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>The information entered here can</source>
        <translation>Le informazioni inserite qui si possono</translation>
    </message>
    <message>
        <source>be changed later.</source>
        <translation>cambiare in seguito.</translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels):</source>
        <translation>Immagine del titolo (314 * 71 pixel):</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Nome della mod:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Nome dell&apos;autore:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Informazioni sulla mod:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Code page dei testi:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Load title image</source>
        <translation>Carica immagine del titolo</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Bitmap (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Cannot use the picture &quot;%1&quot;: %2.</source>
        <translation>Impossibile usare l&apos;immagine &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load bitmaps.</source>
        <translation>Formato di file non valido. Si possono caricare solo bitmap.</translation>
    </message>
    <message>
        <source>The bitmap must be 314 * 71 pixels.</source>
        <translation>La bitmap deve essere di 314 * 71 pixel.</translation>
    </message>
    <message>
        <source>&amp;Load image..</source>
        <translation>&amp;Carica..</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_addFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Nome della cartella:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Nome/percorso IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Nome della cartella:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Nome/percorso IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delText</name>
    <message>
        <source>Exact line</source>
        <translation>Riga esatta</translation>
    </message>
    <message>
        <source>All lines that contains this text.</source>
        <translation>Tutte le righe con questo testo.</translation>
    </message>
</context>
<context>
    <name>pellix::TProjectDocument</name>
    <message>
        <source>typing in the script</source>
        <translation>scrittura nello script</translation>
    </message>
    <message>
        <source>typing in the mod information</source>
        <translation>scrittura delle informazioni sulla mod</translation>
    </message>
    <message>
        <source>add file</source>
        <translation>aggiunta file</translation>
    </message>
    <message>
        <source>add %1 files</source>
        <translation>aggiunta di %1 file</translation>
    </message>
    <message>
        <source>remove file</source>
        <translation>rimozione file</translation>
    </message>
    <message>
        <source>remove %1 files</source>
        <translation>rimozione di %1 file</translation>
    </message>
    <message>
        <source>move file</source>
        <translation>spostamento file</translation>
    </message>
    <message>
        <source>move %1 files</source>
        <translation>spostamento di %1 file</translation>
    </message>
    <message>
        <source>change of the mod name</source>
        <translation>modifica del nome della mod</translation>
    </message>
    <message>
        <source>change of the author name</source>
        <translation>modifica del nome dell&apos;autore</translation>
    </message>
    <message>
        <source>change of the title picture</source>
        <translation>modifica dell&apos;immagine del titolo</translation>
    </message>
    <message>
        <source>change of the icon</source>
        <translation>modifica dell&apos;icona</translation>
    </message>
    <message>
        <source>compression on</source>
        <translation>compressione attiva</translation>
    </message>
    <message>
        <source>compression off</source>
        <translation>compressione disattiva</translation>
    </message>
    <message>
        <source>change of the code page</source>
        <translation>modifica della code page</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot add file &quot;%1&quot;: %2.</source>
        <translation>Impossibile aggiungere il file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (4 GiB or more).</source>
        <translation>Il file &quot;%1&quot; è troppo grande (4 GiB o più).</translation>
    </message>
    <message>
        <source>change of the supported releases</source>
        <translation>modifica delle versioni supportate</translation>
    </message>
</context>
<context>
    <name>pellix::TScriptChecker</name>
    <message>
        <source>The compiler drops this line: the installer will not run it.</source>
        <translation>Il compilatore scarta questa riga: l&apos;installer non la eseguirà.</translation>
    </message>
    <message>
        <source>This line compiles, but the installer cannot carry it out: the project cannot be compiled until it is mended.</source>
        <translation>Questa riga si compila, ma l&apos;installer non può eseguirla: il progetto non si può compilare finché non è corretta.</translation>
    </message>
</context>
</TS>
