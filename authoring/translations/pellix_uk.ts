<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <translation>&amp;Перезавантажити</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписати</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Знайти:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Замінити на:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>З урахуванням &amp;регістру</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Знайти далі</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заміна</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Замінити все</translation>
    </message>
</context>
<context>
    <name>pellix::CoreText</name>
    <message>
        <source>The current project is not saved.<byte value="xd"/>Do you want to do that now?</source>
        <translation>Поточний проєкт не збережено.<byte value="xd"/>Зберегти його зараз?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ALL files from the list?</source>
        <translation>Справді прибрати ВСІ файли зі списку?</translation>
    </message>
    <message>
        <source>The project file you tried to load is probably corrupt<byte value="xd"/>or not a valid format.<byte value="xd"/><byte value="xd"/>To keep the stability, the application will now restart.</source>
        <translation>Файл проєкту, який ви намагалися відкрити, ймовірно, пошкоджений<byte value="xd"/>або має неправильний формат.<byte value="xd"/><byte value="xd"/>Для надійності програма зараз перезапуститься.</translation>
    </message>
    <message>
        <source>The project file you tried to load is not a valid format.</source>
        <translation>Файл проєкту, який ви намагалися відкрити, має неправильний формат.</translation>
    </message>
    <message>
        <source>The title image was not found.</source>
        <translation>Титульне зображення не знайдено.</translation>
    </message>
    <message>
        <source>The title image is not a valid format.<byte value="xd"/>Only bitmaps can be used.</source>
        <translation>Титульне зображення має неправильний формат.<byte value="xd"/>Можна використовувати лише BMP.</translation>
    </message>
    <message>
        <source>The size of the title image must be 314 * 71 pixels.</source>
        <translation>Розмір титульного зображення має бути 314 * 71 пікселів.</translation>
    </message>
    <message>
        <source>No project active.</source>
        <translation>Немає відкритого проєкту.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No files added.</source>
        <translation>Неможливо зібрати проєкт. Не додано жодного файлу.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No code written.</source>
        <translation>Неможливо зібрати проєкт. Код не написано.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No mod info written.</source>
        <translation>Неможливо зібрати проєкт. Відомості про мод не заповнено.</translation>
    </message>
    <message>
        <source>Reading project file, please wait..</source>
        <translation>Читання файлу проєкту, зачекайте..</translation>
    </message>
    <message>
        <source>Reading data..</source>
        <translation>Читання даних..</translation>
    </message>
    <message>
        <source>0 file(s), 4 lines code in untitled</source>
        <translation>Файлів: 0, рядків коду: 4, проєкт untitled</translation>
    </message>
    <message>
        <source>Compilation started.</source>
        <translation>Збирання розпочато.</translation>
    </message>
    <message>
        <source>Measuring files..</source>
        <translation>Вимірювання файлів..</translation>
    </message>
    <message>
        <source>Building output file..</source>
        <translation>Створення вихідного файлу..</translation>
    </message>
    <message>
        <source>Compiling code..</source>
        <translation>Компіляція коду..</translation>
    </message>
    <message>
        <source>Verifying file sizes..</source>
        <translation>Перевірка розмірів файлів..</translation>
    </message>
    <message>
        <source>Verifying filenames..</source>
        <translation>Перевірка імен файлів..</translation>
    </message>
    <message>
        <source>Building files..</source>
        <translation>Збирання файлів..</translation>
    </message>
    <message>
        <source>Compilation done.</source>
        <translation>Збирання завершено.</translation>
    </message>
    <message>
        <source>Could not compile project. Unknown error.</source>
        <translation>Не вдалося зібрати проєкт. Невідома помилка.</translation>
    </message>
    <message>
        <source>Compiled to: %s</source>
        <translation>Зібрано в: %s</translation>
    </message>
    <message>
        <source>(no project)</source>
        <translation>(немає проєкту)</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Written by the Pellix authors.</source>
        <translation>Автори: розробники Pellix.</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Подяки:</translation>
    </message>
    <message>
        <source>- everyone who tested the early builds
- the mod authors who asked for it
- the Qt project</source>
        <translation>- усім, хто випробовував перші збірки
- авторам модів, які про нього просили
- проєкту Qt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddCommand</name>
    <message>
        <source>Add command</source>
        <translation>Додати команду</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команди:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>The file index is the file&apos;s number in the Index column of the Files page.</source>
        <translation>Індекс файлу — це його номер у стовпці «Індекс» на сторінці «Файли».</translation>
    </message>
    <message>
        <source>File %1 is %2.</source>
        <translation>Файл %1 — це %2.</translation>
    </message>
    <message>
        <source>The project has no files yet: add them on the Files page.</source>
        <translation>У проєкті ще немає файлів: додайте їх на сторінці «Файли».</translation>
    </message>
    <message>
        <source>The project has no file %1: its files are 0 to %2.</source>
        <translation>У проєкті немає файлу %1: його файли — від 0 до %2.</translation>
    </message>
    <message>
        <source>findt: the line is added just above the first line that equals the existing line (case does not count).</source>
        <translation>findt: рядок додається одразу над першим рядком, що дорівнює наявному (регістр не враховується).</translation>
    </message>
    <message>
        <source>finde: the line is added just below the first line that equals the existing line (case does not count).</source>
        <translation>finde: рядок додається одразу під першим рядком, що дорівнює наявному (регістр не враховується).</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddFile</name>
    <message>
        <source>Add file(s)</source>
        <translation>Додати файли</translation>
    </message>
    <message>
        <source>Files to add:</source>
        <translation>Файли для додавання:</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Ім&apos;я файлу</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Додати файли</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|DFF files (*.dff)|*.dff|COL files (*.col)|*.col|IDE files (*.ide)|*.ide|IPL files (*.ipl)|*.ipl</source>
        <translation>Усі файли (*.*)|*.*|Файли DFF (*.dff)|*.dff|Файли COL (*.col)|*.col|Файли IDE (*.ide)|*.ide|Файли IPL (*.ipl)|*.ipl</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Ці файли не додано, тому що</translation>
    </message>
    <message>
        <source>they already exists in the list:</source>
        <translation>вони вже є у списку:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Не вдалося додати файли</translation>
    </message>
    <message>
        <source>&amp;Add..</source>
        <translation>&amp;Додати..</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Прибрати</translation>
    </message>
</context>
<context>
    <name>pellix::TFormCompileProject</name>
    <message>
        <source>Compile project</source>
        <translation>Збирання проєкту</translation>
    </message>
    <message>
        <source>This will compile the project and build an</source>
        <translation>Проєкт буде скомпільовано в</translation>
    </message>
    <message>
        <source>exe-file that will be your installer.</source>
        <translation>exe-файл — ваш інсталятор.</translation>
    </message>
    <message>
        <source>Choose an icon for your installer:</source>
        <translation>Виберіть значок інсталятора:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Перебіг:</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Зібрати</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Program (*.exe)|*.exe</source>
        <translation>Програма (*.exe)|*.exe</translation>
    </message>
    <message>
        <source>Load icon</source>
        <translation>Завантажити значок</translation>
    </message>
    <message>
        <source>Icons (*.ico)|*.ico</source>
        <translation>Значки (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>The project&apos;s icon &quot;%1&quot; cannot be read; the installer gets the default icon.</source>
        <translation>Значок проєкту «%1» не читається; інсталятор отримає типовий значок.</translation>
    </message>
    <message>
        <source>Cannot use the icon &quot;%1&quot;: %2.</source>
        <translation>Не можна використати значок «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдається відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>Every installation would fail on these lines of the script:</source>
        <translation>Будь-яке встановлення зупиниться на цих рядках скрипту:</translation>
    </message>
    <message>
        <source>Correct them on the Code page; nothing was built.</source>
        <translation>Виправте їх на сторінці «Код»; нічого не зібрано.</translation>
    </message>
    <message>
        <source>The installer would refuse %1 line(s) of the script; nothing was built.</source>
        <translation>Інсталятор відхилив би рядків скрипту: %1; нічого не зібрано.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Can&apos;t compile project.</source>
        <translation>Неможливо зібрати проєкт.</translation>
    </message>
    <message>
        <source>The build ended without a result.</source>
        <translation>Збирання завершилося без результату.</translation>
    </message>
    <message>
        <source>&amp;Load icon..</source>
        <translation>&amp;Значок..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>С&amp;тиснути інсталятор</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load icons.</source>
        <translation>Неправильний формат файлу. Можна завантажувати лише значки.</translation>
    </message>
</context>
<context>
    <name>pellix::TFormError</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Save..</source>
        <translation>&amp;Зберегти..</translation>
    </message>
    <message>
        <source>Text document (*.txt)|*.txt</source>
        <translation>Текстовий документ (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдається створити файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>pellix::TFormHelp</name>
    <message>
        <source>Script language</source>
        <translation>Мова скриптів</translation>
    </message>
</context>
<context>
    <name>pellix::TFormMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Скасувати: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторити: %1</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No file was written there; the project is still unsaved. Try saving it in another folder or on another disk.</source>
        <translation>Не вдалося зберегти проєкт у «%1»:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Там не записано жодного файлу; проєкт досі не збережено. Спробуйте зберегти його в іншу теку або на інший диск.</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>заміна</translation>
    </message>
    <message>
        <source>add command</source>
        <translation>додавання команди</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Мова</translation>
    </message>
    <message>
        <source>Pellix speaks %1 from its next start.</source>
        <translation>Pellix перейде на мову «%1» під час наступного запуску.</translation>
    </message>
    <message>
        <source>The installer shows these texts in the player&apos;s Windows code page: choose the one your players use.</source>
        <translation>Інсталятор показує ці тексти в кодовій сторінці Windows гравця: виберіть ту, що у ваших гравців.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Відкрити проєкт</translation>
    </message>
    <message>
        <source>Pellix Files (*.tbx)|*.tbx</source>
        <translation>Файли Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Зберегти проєкт</translation>
    </message>
    <message>
        <source>Pellix Project File (*.tbx)|*.tbx</source>
        <translation>Файл проєкту Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Індекс</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Ім&apos;я файлу</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>   Files   </source>
        <translation>   Файли   </translation>
    </message>
    <message>
        <source>   Code   </source>
        <translation>   Код   </translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels), doubleclick to change:</source>
        <translation>Титульне зображення (314 * 71 пікселів), подвійне клацання — змінити:</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>При&amp;брати</translation>
    </message>
    <message>
        <source>The installer shows no title picture</source>
        <translation>Інсталятор не показує титульного зображення</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Назва моду:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Ім&apos;я автора:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Відомості про мод:</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Кодова сторінка текстів:</translation>
    </message>
    <message>
        <source>   Information   </source>
        <translation>   Відомості   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Новий проєкт</translation>
    </message>
    <message>
        <source>&amp;Open project..</source>
        <translation>&amp;Відкрити проєкт..</translation>
    </message>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Зберегти проєкт</translation>
    </message>
    <message>
        <source>Save project &amp;as..</source>
        <translation>Зберегти проєкт &amp;як..</translation>
    </message>
    <message>
        <source>&amp;Recent projects</source>
        <translation>&amp;Недавні проєкти</translation>
    </message>
    <message>
        <source>&amp;Compile project..</source>
        <translation>&amp;Зібрати проєкт..</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ихід</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Add file(s) to list..</source>
        <translation>&amp;Додати файли до списку..</translation>
    </message>
    <message>
        <source>&amp;Remove selected files from list</source>
        <translation>&amp;Прибрати вибрані файли зі списку</translation>
    </message>
    <message>
        <source>Remove a&amp;ll files from list</source>
        <translation>Прибрати &amp;всі файли зі списку</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Вище</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>&amp;Нижче</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авити</translation>
    </message>
    <message>
        <source>&amp;Find..</source>
        <translation>&amp;Знайти..</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Знайти &amp;далі</translation>
    </message>
    <message>
        <source>R&amp;eplace..</source>
        <translation>&amp;Замінити..</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Виділити &amp;все</translation>
    </message>
    <message>
        <source>Add co&amp;mmand..</source>
        <translation>Додати &amp;команду..</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Script language</source>
        <translation>&amp;Мова скриптів</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;Про програму..</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>і ще %1</translation>
    </message>
    <message>
        <source>These script lines installed a file you removed; they are comments now (Undo brings files and lines back):<byte value="xd"/></source>
        <translation>Ці рядки скрипту встановлювали вилучений вами файл; тепер вони коментарі (скасування поверне файли й рядки):<byte value="xd"/></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдається відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>%1 files were not added:</source>
        <translation>Не додано файлів: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Не вдалося додати файли</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Ці файли не додано, тому що</translation>
    </message>
    <message>
        <source>they not exists on your compuer:</source>
        <translation>їх немає на вашому комп&apos;ютері:</translation>
    </message>
    <message>
        <source>The project cannot be saved in %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Change the text or choose another code page on the Information page.</source>
        <translation>Проєкт не можна зберегти в %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Змініть текст або виберіть іншу кодову сторінку на сторінці «Відомості».</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>The file there was left as it was; the project is still unsaved.</source>
        <translation>Не вдалося зберегти проєкт у «%1»:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Файл там лишився як був; проєкт досі не збережено.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; was changed by another program since Pellix read or saved it.<byte value="xd"/><byte value="xd"/>Reload it (the changes made here are lost), overwrite it with the project shown here, or cancel?</source>
        <translation>Файл проєкту «%1» змінено іншою програмою після того, як Pellix його прочитав або зберіг.<byte value="xd"/><byte value="xd"/>Перезавантажити його (зміни, зроблені тут, пропадуть), перезаписати його показаним тут проєктом чи скасувати?</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>Не знайдено: «%1».</translation>
    </message>
    <message>
        <source>The project&apos;s texts hold characters that neither %1 nor %2 can hold.</source>
        <translation>У текстах проєкту є символи, яких немає ні в %1, ні в %2.</translation>
    </message>
    <message>
        <source>%2 cannot hold the project&apos;s texts as they stand. Read their bytes as %2 instead?<byte value="xd"/><byte value="xd"/>This changes the name, author, information and script at once; it mends a project written on a system of another code page. Undo by choosing %1 again.</source>
        <translation>%2 не може вмістити тексти проєкту як є. Прочитати їхні байти як %2?<byte value="xd"/><byte value="xd"/>Це одразу змінює назву, автора, відомості й скрипт; так виправляється проєкт, написаний у системі з іншою кодовою сторінкою. Скасування — знову вибрати %1.</translation>
    </message>
    <message>
        <source>Choose p&amp;icture..</source>
        <translation>Вибрати &amp;зображення..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>С&amp;тиснути інсталятор</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The installer shows the mod information to the player: write it in &quot;Mod information&quot; on the Information page. Go there now?</source>
        <translation><byte value="xd"/><byte value="xd"/>Інсталятор показує гравцеві відомості про мод: впишіть їх у поле «Відомості про мод» на сторінці «Відомості». Перейти туди?</translation>
    </message>
    <message>
        <source>%1 file(s), %2 lines code in %3</source>
        <translation>Файлів: %1, рядків коду: %2, проєкт %3</translation>
    </message>
    <message>
        <source>Some files added</source>
        <translation>Додано не всі файли</translation>
    </message>
    <message>
        <source>%1 file(s) added, %2 not</source>
        <translation>Додано файлів: %1, не додано: %2</translation>
    </message>
    <message>
        <source>The dropped folder holds no files.</source>
        <translation>У перетягнутій теці немає файлів.</translation>
    </message>
    <message>
        <source>%1 occurrence(s) replaced.</source>
        <translation>Замінено входжень: %1.</translation>
    </message>
    <message>
        <source>Supported releases of the game (none checked: any release):</source>
        <translation>Підтримувані версії гри (жодна не позначена: будь-яка версія):</translation>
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
        <translation>Японська</translation>
    </message>
</context>
<context>
    <name>pellix::TFormNewProject</name>
    <message>
        <source>New project</source>
        <translation>Новий проєкт</translation>
    </message>
    <message>
        <source>The information entered here can</source>
        <translation>Введені тут відомості можна</translation>
    </message>
    <message>
        <source>be changed later.</source>
        <translation>змінити пізніше.</translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels):</source>
        <translation>Титульне зображення (314 * 71 пікселів):</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Назва моду:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Ім&apos;я автора:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Відомості про мод:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Кодова сторінка текстів:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Load title image</source>
        <translation>Завантажити титульне зображення</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Растрові зображення (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Cannot use the picture &quot;%1&quot;: %2.</source>
        <translation>Не можна використати зображення «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдається відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load bitmaps.</source>
        <translation>Неправильний формат файлу. Можна завантажувати лише BMP.</translation>
    </message>
    <message>
        <source>The bitmap must be 314 * 71 pixels.</source>
        <translation>Зображення має бути 314 * 71 пікселів.</translation>
    </message>
    <message>
        <source>&amp;Load image..</source>
        <translation>&amp;Завантажити..</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_addFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Ім&apos;я теки:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Ім&apos;я/шлях IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Ім&apos;я теки:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Ім&apos;я/шлях IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delText</name>
    <message>
        <source>Exact line</source>
        <translation>Точний рядок</translation>
    </message>
    <message>
        <source>All lines that contains this text.</source>
        <translation>Усі рядки з цим текстом.</translation>
    </message>
</context>
<context>
    <name>pellix::TProjectDocument</name>
    <message>
        <source>typing in the script</source>
        <translation>введення в скрипті</translation>
    </message>
    <message>
        <source>typing in the mod information</source>
        <translation>введення відомостей про мод</translation>
    </message>
    <message>
        <source>add file</source>
        <translation>додавання файлу</translation>
    </message>
    <message>
        <source>add %1 files</source>
        <translation>додавання файлів: %1</translation>
    </message>
    <message>
        <source>remove file</source>
        <translation>вилучення файлу</translation>
    </message>
    <message>
        <source>remove %1 files</source>
        <translation>вилучення файлів: %1</translation>
    </message>
    <message>
        <source>move file</source>
        <translation>переміщення файлу</translation>
    </message>
    <message>
        <source>move %1 files</source>
        <translation>переміщення файлів: %1</translation>
    </message>
    <message>
        <source>change of the mod name</source>
        <translation>зміна назви моду</translation>
    </message>
    <message>
        <source>change of the author name</source>
        <translation>зміна імені автора</translation>
    </message>
    <message>
        <source>change of the title picture</source>
        <translation>зміна титульного зображення</translation>
    </message>
    <message>
        <source>change of the icon</source>
        <translation>зміна значка</translation>
    </message>
    <message>
        <source>compression on</source>
        <translation>увімкнення стиснення</translation>
    </message>
    <message>
        <source>compression off</source>
        <translation>вимкнення стиснення</translation>
    </message>
    <message>
        <source>change of the code page</source>
        <translation>зміна кодової сторінки</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдається відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot add file &quot;%1&quot;: %2.</source>
        <translation>Не можна додати файл «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (4 GiB or more).</source>
        <translation>Файл «%1» завеликий (4 ГіБ або більше).</translation>
    </message>
    <message>
        <source>change of the supported releases</source>
        <translation>зміна підтримуваних версій</translation>
    </message>
</context>
<context>
    <name>pellix::TScriptChecker</name>
    <message>
        <source>The compiler drops this line: the installer will not run it.</source>
        <translation>Компілятор відкидає цей рядок: інсталятор його не виконає.</translation>
    </message>
    <message>
        <source>This line compiles, but the installer cannot carry it out: the project cannot be compiled until it is mended.</source>
        <translation>Цей рядок компілюється, але інсталятор не зможе його виконати: проєкт не зібрати, доки його не виправлено.</translation>
    </message>
</context>
</TS>
