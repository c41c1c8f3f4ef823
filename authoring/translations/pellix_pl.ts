<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Nadpisz</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Zamień na:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Zamień wszystko</translation>
    </message>
</context>
<context>
    <name>pellix::CoreText</name>
    <message>
        <source>The current project is not saved.<byte value="xd"/>Do you want to do that now?</source>
        <translation>Bieżący projekt nie jest zapisany.<byte value="xd"/>Zapisać go teraz?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ALL files from the list?</source>
        <translation>Na pewno usunąć WSZYSTKIE pliki z listy?</translation>
    </message>
    <message>
        <source>The project file you tried to load is probably corrupt<byte value="xd"/>or not a valid format.<byte value="xd"/><byte value="xd"/>To keep the stability, the application will now restart.</source>
        <translation>Plik projektu, który próbowano wczytać, jest prawdopodobnie uszkodzony<byte value="xd"/>lub ma nieprawidłowy format.<byte value="xd"/><byte value="xd"/>Dla stabilności program zostanie teraz uruchomiony ponownie.</translation>
    </message>
    <message>
        <source>The project file you tried to load is not a valid format.</source>
        <translation>Plik projektu, który próbowano wczytać, ma nieprawidłowy format.</translation>
    </message>
    <message>
        <source>The title image was not found.</source>
        <translation>Nie znaleziono obrazu tytułowego.</translation>
    </message>
    <message>
        <source>The title image is not a valid format.<byte value="xd"/>Only bitmaps can be used.</source>
        <translation>Obraz tytułowy ma nieprawidłowy format.<byte value="xd"/>Można użyć tylko map bitowych.</translation>
    </message>
    <message>
        <source>The size of the title image must be 314 * 71 pixels.</source>
        <translation>Obraz tytułowy musi mieć 314 * 71 pikseli.</translation>
    </message>
    <message>
        <source>No project active.</source>
        <translation>Brak otwartego projektu.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No files added.</source>
        <translation>Nie można skompilować projektu. Nie dodano plików.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No code written.</source>
        <translation>Nie można skompilować projektu. Nie napisano kodu.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No mod info written.</source>
        <translation>Nie można skompilować projektu. Nie wpisano informacji o modzie.</translation>
    </message>
    <message>
        <source>Reading project file, please wait..</source>
        <translation>Wczytywanie pliku projektu, proszę czekać..</translation>
    </message>
    <message>
        <source>Reading data..</source>
        <translation>Wczytywanie danych..</translation>
    </message>
    <message>
        <source>0 file(s), 4 lines code in untitled</source>
        <translation>Pliki: 0, wiersze kodu: 4, projekt untitled</translation>
    </message>
    <message>
        <source>Compilation started.</source>
        <translation>Kompilacja rozpoczęta.</translation>
    </message>
    <message>
        <source>Measuring files..</source>
        <translation>Mierzenie plików..</translation>
    </message>
    <message>
        <source>Building output file..</source>
        <translation>Tworzenie pliku wynikowego..</translation>
    </message>
    <message>
        <source>Compiling code..</source>
        <translation>Kompilowanie kodu..</translation>
    </message>
    <message>
        <source>Verifying file sizes..</source>
        <translation>Sprawdzanie rozmiarów plików..</translation>
    </message>
    <message>
        <source>Verifying filenames..</source>
        <translation>Sprawdzanie nazw plików..</translation>
    </message>
    <message>
        <source>Building files..</source>
        <translation>Tworzenie plików..</translation>
    </message>
    <message>
        <source>Compilation done.</source>
        <translation>Kompilacja zakończona.</translation>
    </message>
    <message>
        <source>Could not compile project. Unknown error.</source>
        <translation>Nie udało się skompilować projektu. Nieznany błąd.</translation>
    </message>
    <message>
        <source>Compiled to: %s</source>
        <translation>Skompilowano do: %s</translation>
    </message>
    <message>
        <source>(no project)</source>
        <translation>(brak projektu)</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Written by the Pellix authors.</source>
        <translation>Napisane przez autorów Pellix.</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Podziękowania:</translation>
    </message>
    <message>
        <source>- everyone who tested the early builds
- the mod authors who asked for it
- the Qt project</source>
        <translation>- testerom pierwszych wersji
- autorom modów, którzy o to prosili
- projektowi Qt</translation>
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
        <translation>Dodaj polecenie</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parametry:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>The file index is the file&apos;s number in the Index column of the Files page.</source>
        <translation>Indeks pliku to jego numer w kolumnie Indeks na stronie Pliki.</translation>
    </message>
    <message>
        <source>File %1 is %2.</source>
        <translation>Plik %1 to %2.</translation>
    </message>
    <message>
        <source>The project has no files yet: add them on the Files page.</source>
        <translation>Projekt nie ma jeszcze plików: dodaj je na stronie Pliki.</translation>
    </message>
    <message>
        <source>The project has no file %1: its files are 0 to %2.</source>
        <translation>Projekt nie ma pliku %1: jego pliki mają numery od 0 do %2.</translation>
    </message>
    <message>
        <source>findt: the line is added just above the first line that equals the existing line (case does not count).</source>
        <translation>findt: wiersz jest dodawany tuż nad pierwszym wierszem równym istniejącemu (wielkość liter nie ma znaczenia).</translation>
    </message>
    <message>
        <source>finde: the line is added just below the first line that equals the existing line (case does not count).</source>
        <translation>finde: wiersz jest dodawany tuż pod pierwszym wierszem równym istniejącemu (wielkość liter nie ma znaczenia).</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddFile</name>
    <message>
        <source>Add file(s)</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Files to add:</source>
        <translation>Pliki do dodania:</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|DFF files (*.dff)|*.dff|COL files (*.col)|*.col|IDE files (*.ide)|*.ide|IPL files (*.ipl)|*.ipl</source>
        <translation>Wszystkie pliki (*.*)|*.*|Pliki DFF (*.dff)|*.dff|Pliki COL (*.col)|*.col|Pliki IDE (*.ide)|*.ide|Pliki IPL (*.ipl)|*.ipl</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Następujące pliki nie zostały dodane, ponieważ</translation>
    </message>
    <message>
        <source>they already exists in the list:</source>
        <translation>już są na liście:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Nie udało się dodać plików</translation>
    </message>
    <message>
        <source>&amp;Add..</source>
        <translation>&amp;Dodaj..</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
</context>
<context>
    <name>pellix::TFormCompileProject</name>
    <message>
        <source>Compile project</source>
        <translation>Kompilacja projektu</translation>
    </message>
    <message>
        <source>This will compile the project and build an</source>
        <translation>Projekt zostanie skompilowany do</translation>
    </message>
    <message>
        <source>exe-file that will be your installer.</source>
        <translation>pliku exe — twojego instalatora.</translation>
    </message>
    <message>
        <source>Choose an icon for your installer:</source>
        <translation>Wybierz ikonę instalatora:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Postęp:</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Kompiluj</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Program (*.exe)|*.exe</source>
        <translation>Program (*.exe)|*.exe</translation>
    </message>
    <message>
        <source>Load icon</source>
        <translation>Wczytaj ikonę</translation>
    </message>
    <message>
        <source>Icons (*.ico)|*.ico</source>
        <translation>Ikony (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>The project&apos;s icon &quot;%1&quot; cannot be read; the installer gets the default icon.</source>
        <translation>Nie można odczytać ikony projektu „%1”; instalator dostanie ikonę domyślną.</translation>
    </message>
    <message>
        <source>Cannot use the icon &quot;%1&quot;: %2.</source>
        <translation>Nie można użyć ikony „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Every installation would fail on these lines of the script:</source>
        <translation>Każda instalacja nie powiedzie się na tych wierszach skryptu:</translation>
    </message>
    <message>
        <source>Correct them on the Code page; nothing was built.</source>
        <translation>Popraw je na stronie Kod; nic nie zostało zbudowane.</translation>
    </message>
    <message>
        <source>The installer would refuse %1 line(s) of the script; nothing was built.</source>
        <translation>Instalator odrzuciłby wiersze skryptu (%1); nic nie zostało zbudowane.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Can&apos;t compile project.</source>
        <translation>Nie można skompilować projektu.</translation>
    </message>
    <message>
        <source>The build ended without a result.</source>
        <translation>Kompilacja zakończyła się bez wyniku.</translation>
    </message>
    <message>
        <source>&amp;Load icon..</source>
        <translation>&amp;Ikona..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>S&amp;kompresuj instalator</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load icons.</source>
        <translation>Nieprawidłowy format pliku. Można wczytać tylko ikony.</translation>
    </message>
</context>
<context>
    <name>pellix::TFormError</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save..</source>
        <translation>&amp;Zapisz..</translation>
    </message>
    <message>
        <source>Text document (*.txt)|*.txt</source>
        <translation>Dokument tekstowy (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
</context>
<context>
    <name>pellix::TFormHelp</name>
    <message>
        <source>Script language</source>
        <translation>Język skryptów</translation>
    </message>
</context>
<context>
    <name>pellix::TFormMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No file was written there; the project is still unsaved. Try saving it in another folder or on another disk.</source>
        <translation>Nie udało się zapisać projektu w „%1”:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Nic tam nie zapisano; projekt nadal nie jest zapisany. Spróbuj zapisać go w innym folderze lub na innym dysku.</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>zamiana</translation>
    </message>
    <message>
        <source>add command</source>
        <translation>dodanie polecenia</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Pellix speaks %1 from its next start.</source>
        <translation>Pellix będzie mówić w języku: %1 od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>The installer shows these texts in the player&apos;s Windows code page: choose the one your players use.</source>
        <translation>Instalator pokazuje te teksty w stronie kodowej Windows gracza: wybierz tę, której używają twoi gracze.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Pellix Files (*.tbx)|*.tbx</source>
        <translation>Pliki Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Pellix Project File (*.tbx)|*.tbx</source>
        <translation>Plik projektu Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>   Files   </source>
        <translation>   Pliki   </translation>
    </message>
    <message>
        <source>   Code   </source>
        <translation>   Kod   </translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels), doubleclick to change:</source>
        <translation>Obraz tytułowy (314 * 71 pikseli), kliknij dwukrotnie, aby zmienić:</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>The installer shows no title picture</source>
        <translation>Instalator nie pokazuje obrazu tytułowego</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Nazwa moda:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Informacje o modzie:</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Strona kodowa tekstów:</translation>
    </message>
    <message>
        <source>   Information   </source>
        <translation>   Informacje   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nowy projekt</translation>
    </message>
    <message>
        <source>&amp;Open project..</source>
        <translation>&amp;Otwórz projekt..</translation>
    </message>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Zapisz projekt</translation>
    </message>
    <message>
        <source>Save project &amp;as..</source>
        <translation>Zapisz projekt &amp;jako..</translation>
    </message>
    <message>
        <source>&amp;Recent projects</source>
        <translation>&amp;Ostatnie projekty</translation>
    </message>
    <message>
        <source>&amp;Compile project..</source>
        <translation>&amp;Kompiluj projekt..</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Add file(s) to list..</source>
        <translation>&amp;Dodaj pliki do listy..</translation>
    </message>
    <message>
        <source>&amp;Remove selected files from list</source>
        <translation>&amp;Usuń zaznaczone pliki z listy</translation>
    </message>
    <message>
        <source>Remove a&amp;ll files from list</source>
        <translation>Usuń &amp;wszystkie pliki z listy</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Przesuń w &amp;dół</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Find..</source>
        <translation>&amp;Znajdź..</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>R&amp;eplace..</source>
        <translation>Za&amp;mień..</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Add co&amp;mmand..</source>
        <translation>Dodaj &amp;polecenie..</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Script language</source>
        <translation>&amp;Język skryptów</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;O programie..</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i %1 więcej</translation>
    </message>
    <message>
        <source>These script lines installed a file you removed; they are comments now (Undo brings files and lines back):<byte value="xd"/></source>
        <translation>Te wiersze skryptu instalowały usunięty plik; są teraz komentarzami (Cofnij przywraca pliki i wiersze):<byte value="xd"/></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>%1 files were not added:</source>
        <translation>Nie dodano plików: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Nie udało się dodać plików</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Następujące pliki nie zostały dodane, ponieważ</translation>
    </message>
    <message>
        <source>they not exists on your compuer:</source>
        <translation>nie istnieją na twoim komputerze:</translation>
    </message>
    <message>
        <source>The project cannot be saved in %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Change the text or choose another code page on the Information page.</source>
        <translation>Nie można zapisać projektu w %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Zmień tekst albo wybierz inną stronę kodową na stronie Informacje.</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>The file there was left as it was; the project is still unsaved.</source>
        <translation>Nie udało się zapisać projektu w „%1”:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Plik tam pozostał bez zmian; projekt nadal nie jest zapisany.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; was changed by another program since Pellix read or saved it.<byte value="xd"/><byte value="xd"/>Reload it (the changes made here are lost), overwrite it with the project shown here, or cancel?</source>
        <translation>Plik projektu „%1” został zmieniony przez inny program, odkąd Pellix go odczytał lub zapisał.<byte value="xd"/><byte value="xd"/>Wczytać go ponownie (zmiany zrobione tutaj przepadną), nadpisać go pokazanym tu projektem, czy anulować?</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>Nie znaleziono „%1”.</translation>
    </message>
    <message>
        <source>The project&apos;s texts hold characters that neither %1 nor %2 can hold.</source>
        <translation>Teksty projektu zawierają znaki, których nie ma ani w %1, ani w %2.</translation>
    </message>
    <message>
        <source>%2 cannot hold the project&apos;s texts as they stand. Read their bytes as %2 instead?<byte value="xd"/><byte value="xd"/>This changes the name, author, information and script at once; it mends a project written on a system of another code page. Undo by choosing %1 again.</source>
        <translation>%2 nie pomieści tekstów projektu w obecnej postaci. Odczytać ich bajty jako %2?<byte value="xd"/><byte value="xd"/>To zmienia od razu nazwę, autora, informacje i skrypt; naprawia projekt napisany w systemie z inną stroną kodową. Cofniesz to, wybierając ponownie %1.</translation>
    </message>
    <message>
        <source>Choose p&amp;icture..</source>
        <translation>Wybierz &amp;obraz..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>S&amp;kompresuj instalator</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The installer shows the mod information to the player: write it in &quot;Mod information&quot; on the Information page. Go there now?</source>
        <translation><byte value="xd"/><byte value="xd"/>Instalator pokazuje graczowi informacje o modzie: wpisz je w polu „Informacje o modzie” na stronie Informacje. Przejść tam teraz?</translation>
    </message>
    <message>
        <source>%1 file(s), %2 lines code in %3</source>
        <translation>Pliki: %1, wiersze kodu: %2, projekt %3</translation>
    </message>
    <message>
        <source>Some files added</source>
        <translation>Dodano część plików</translation>
    </message>
    <message>
        <source>%1 file(s) added, %2 not</source>
        <translation>Dodano plików: %1, nie dodano: %2</translation>
    </message>
    <message>
        <source>The dropped folder holds no files.</source>
        <translation>Upuszczony folder nie zawiera plików.</translation>
    </message>
    <message>
        <source>%1 occurrence(s) replaced.</source>
        <translation>Zamieniono wystąpień: %1.</translation>
    </message>
    <message>
        <source>Supported releases of the game (none checked: any release):</source>
        <translation>Obsługiwane wydania gry (nic nie zaznaczono: dowolne wydanie):</translation>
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
        <translation>Japońskie</translation>
    </message>
</context>
<context>
    <name>pellix::TFormNewProject</name>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>The information entered here can</source>
        <translation>Informacje wpisane tutaj można</translation>
    </message>
    <message>
        <source>be changed later.</source>
        <translation>zmienić później.</translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels):</source>
        <translation>Obraz tytułowy (314 * 71 pikseli):</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Nazwa moda:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Informacje o modzie:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Strona kodowa tekstów:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Load title image</source>
        <translation>Wczytaj obraz tytułowy</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Mapy bitowe (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Cannot use the picture &quot;%1&quot;: %2.</source>
        <translation>Nie można użyć obrazu „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load bitmaps.</source>
        <translation>Nieprawidłowy format pliku. Można wczytać tylko mapy bitowe.</translation>
    </message>
    <message>
        <source>The bitmap must be 314 * 71 pixels.</source>
        <translation>Obraz musi mieć 314 * 71 pikseli.</translation>
    </message>
    <message>
        <source>&amp;Load image..</source>
        <translation>&amp;Wczytaj obraz..</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_addFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Nazwa katalogu:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Nazwa/ścieżka IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Nazwa katalogu:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Nazwa/ścieżka IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delText</name>
    <message>
        <source>Exact line</source>
        <translation>Dokładny wiersz</translation>
    </message>
    <message>
        <source>All lines that contains this text.</source>
        <translation>Wszystkie wiersze z tym tekstem.</translation>
    </message>
</context>
<context>
    <name>pellix::TProjectDocument</name>
    <message>
        <source>typing in the script</source>
        <translation>pisanie w skrypcie</translation>
    </message>
    <message>
        <source>typing in the mod information</source>
        <translation>pisanie informacji o modzie</translation>
    </message>
    <message>
        <source>add file</source>
        <translation>dodanie pliku</translation>
    </message>
    <message>
        <source>add %1 files</source>
        <translation>dodanie plików: %1</translation>
    </message>
    <message>
        <source>remove file</source>
        <translation>usunięcie pliku</translation>
    </message>
    <message>
        <source>remove %1 files</source>
        <translation>usunięcie plików: %1</translation>
    </message>
    <message>
        <source>move file</source>
        <translation>przesunięcie pliku</translation>
    </message>
    <message>
        <source>move %1 files</source>
        <translation>przesunięcie plików: %1</translation>
    </message>
    <message>
        <source>change of the mod name</source>
        <translation>zmiana nazwy moda</translation>
    </message>
    <message>
        <source>change of the author name</source>
        <translation>zmiana autora</translation>
    </message>
    <message>
        <source>change of the title picture</source>
        <translation>zmiana obrazu tytułowego</translation>
    </message>
    <message>
        <source>change of the icon</source>
        <translation>zmiana ikony</translation>
    </message>
    <message>
        <source>compression on</source>
        <translation>włączenie kompresji</translation>
    </message>
    <message>
        <source>compression off</source>
        <translation>wyłączenie kompresji</translation>
    </message>
    <message>
        <source>change of the code page</source>
        <translation>zmiana strony kodowej</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot add file &quot;%1&quot;: %2.</source>
        <translation>Nie można dodać pliku „%1”: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (4 GiB or more).</source>
        <translation>Plik „%1” jest za duży (4 GiB lub więcej).</translation>
    </message>
    <message>
        <source>change of the supported releases</source>
        <translation>zmiana obsługiwanych wydań</translation>
    </message>
</context>
<context>
    <name>pellix::TScriptChecker</name>
    <message>
        <source>The compiler drops this line: the installer will not run it.</source>
        <translation>Kompilator pomija ten wiersz: instalator go nie wykona.</translation>
    </message>
    <message>
        <source>This line compiles, but the installer cannot carry it out: the project cannot be compiled until it is mended.</source>
        <translation>Ten wiersz się kompiluje, ale instalator nie może go wykonać: projektu nie da się skompilować, dopóki go nie poprawisz.</translation>
    </message>
</context>
</TS>
