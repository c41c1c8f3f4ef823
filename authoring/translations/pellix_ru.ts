<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <translation>&amp;Перезагрузить</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>С учётом &amp;регистра</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Заменить все</translation>
    </message>
</context>
<context>
    <name>pellix::CoreText</name>
    <message>
        <source>The current project is not saved.<byte value="xd"/>Do you want to do that now?</source>
        <translation>Текущий проект не сохранён.<byte value="xd"/>Сохранить его сейчас?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ALL files from the list?</source>
        <translation>Точно убрать ВСЕ файлы из списка?</translation>
    </message>
    <message>
        <source>The project file you tried to load is probably corrupt<byte value="xd"/>or not a valid format.<byte value="xd"/><byte value="xd"/>To keep the stability, the application will now restart.</source>
        <translation>Файл проекта, который вы пытались открыть, вероятно, повреждён<byte value="xd"/>или имеет неверный формат.<byte value="xd"/><byte value="xd"/>Для надёжности программа сейчас перезапустится.</translation>
    </message>
    <message>
        <source>The project file you tried to load is not a valid format.</source>
        <translation>Файл проекта, который вы пытались открыть, имеет неверный формат.</translation>
    </message>
    <message>
        <source>The title image was not found.</source>
        <translation>Титульная картинка не найдена.</translation>
    </message>
    <message>
        <source>The title image is not a valid format.<byte value="xd"/>Only bitmaps can be used.</source>
        <translation>Титульная картинка имеет неверный формат.<byte value="xd"/>Можно использовать только BMP.</translation>
    </message>
    <message>
        <source>The size of the title image must be 314 * 71 pixels.</source>
        <translation>Размер титульной картинки должен быть 314 * 71 пикселей.</translation>
    </message>
    <message>
        <source>No project active.</source>
        <translation>Нет открытого проекта.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No files added.</source>
        <translation>Невозможно собрать проект. Не добавлено ни одного файла.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No code written.</source>
        <translation>Невозможно собрать проект. Код не написан.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No mod info written.</source>
        <translation>Невозможно собрать проект. Сведения о моде не заполнены.</translation>
    </message>
    <message>
        <source>Reading project file, please wait..</source>
        <translation>Чтение файла проекта, подождите..</translation>
    </message>
    <message>
        <source>Reading data..</source>
        <translation>Чтение данных..</translation>
    </message>
    <message>
        <source>0 file(s), 4 lines code in untitled</source>
        <translation>Файлов: 0, строк кода: 4, проект untitled</translation>
    </message>
    <message>
        <source>Compilation started.</source>
        <translation>Сборка начата.</translation>
    </message>
    <message>
        <source>Measuring files..</source>
        <translation>Измерение файлов..</translation>
    </message>
    <message>
        <source>Building output file..</source>
        <translation>Создание выходного файла..</translation>
    </message>
    <message>
        <source>Compiling code..</source>
        <translation>Компиляция кода..</translation>
    </message>
    <message>
        <source>Verifying file sizes..</source>
        <translation>Проверка размеров файлов..</translation>
    </message>
    <message>
        <source>Verifying filenames..</source>
        <translation>Проверка имён файлов..</translation>
    </message>
    <message>
        <source>Building files..</source>
        <translation>Сборка файлов..</translation>
    </message>
    <message>
        <source>Compilation done.</source>
        <translation>Сборка завершена.</translation>
    </message>
    <message>
        <source>Could not compile project. Unknown error.</source>
        <translation>Не удалось собрать проект. Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Compiled to: %s</source>
        <translation>Собрано в: %s</translation>
    </message>
    <message>
        <source>(no project)</source>
        <translation>(нет проекта)</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Written by the Pellix authors.</source>
        <translation>Авторы: разработчики Pellix.</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Благодарности:</translation>
    </message>
    <message>
        <source>- everyone who tested the early builds
- the mod authors who asked for it
- the Qt project</source>
        <translation>- всем, кто испытывал первые сборки
- авторам модов, которые о нём просили
- проекту Qt</translation>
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
        <translation>Добавить команду</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>The file index is the file&apos;s number in the Index column of the Files page.</source>
        <translation>Индекс файла — это его номер в столбце «Индекс» на странице «Файлы».</translation>
    </message>
    <message>
        <source>File %1 is %2.</source>
        <translation>Файл %1 — это %2.</translation>
    </message>
    <message>
        <source>The project has no files yet: add them on the Files page.</source>
        <translation>В проекте ещё нет файлов: добавьте их на странице «Файлы».</translation>
    </message>
    <message>
        <source>The project has no file %1: its files are 0 to %2.</source>
        <translation>В проекте нет файла %1: его файлы — от 0 до %2.</translation>
    </message>
    <message>
        <source>findt: the line is added just above the first line that equals the existing line (case does not count).</source>
        <translation>findt: строка добавляется прямо над первой строкой, равной существующей (регистр не учитывается).</translation>
    </message>
    <message>
        <source>finde: the line is added just below the first line that equals the existing line (case does not count).</source>
        <translation>finde: строка добавляется прямо под первой строкой, равной существующей (регистр не учитывается).</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddFile</name>
    <message>
        <source>Add file(s)</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Files to add:</source>
        <translation>Добавляемые файлы:</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|DFF files (*.dff)|*.dff|COL files (*.col)|*.col|IDE files (*.ide)|*.ide|IPL files (*.ipl)|*.ipl</source>
        <translation>Все файлы (*.*)|*.*|Файлы DFF (*.dff)|*.dff|Файлы COL (*.col)|*.col|Файлы IDE (*.ide)|*.ide|Файлы IPL (*.ipl)|*.ipl</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Следующие файлы не добавлены, потому что</translation>
    </message>
    <message>
        <source>they already exists in the list:</source>
        <translation>они уже есть в списке:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Не удалось добавить файлы</translation>
    </message>
    <message>
        <source>&amp;Add..</source>
        <translation>&amp;Добавить..</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Убрать</translation>
    </message>
</context>
<context>
    <name>pellix::TFormCompileProject</name>
    <message>
        <source>Compile project</source>
        <translation>Сборка проекта</translation>
    </message>
    <message>
        <source>This will compile the project and build an</source>
        <translation>Проект будет скомпилирован в</translation>
    </message>
    <message>
        <source>exe-file that will be your installer.</source>
        <translation>exe-файл — ваш установщик.</translation>
    </message>
    <message>
        <source>Choose an icon for your installer:</source>
        <translation>Выберите значок установщика:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Ход работы:</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Собрать</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Program (*.exe)|*.exe</source>
        <translation>Программа (*.exe)|*.exe</translation>
    </message>
    <message>
        <source>Load icon</source>
        <translation>Загрузить значок</translation>
    </message>
    <message>
        <source>Icons (*.ico)|*.ico</source>
        <translation>Значки (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>The project&apos;s icon &quot;%1&quot; cannot be read; the installer gets the default icon.</source>
        <translation>Значок проекта «%1» не читается; установщик получит значок по умолчанию.</translation>
    </message>
    <message>
        <source>Cannot use the icon &quot;%1&quot;: %2.</source>
        <translation>Нельзя использовать значок «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Every installation would fail on these lines of the script:</source>
        <translation>Любая установка сорвётся на этих строках скрипта:</translation>
    </message>
    <message>
        <source>Correct them on the Code page; nothing was built.</source>
        <translation>Исправьте их на странице «Код»; ничего не собрано.</translation>
    </message>
    <message>
        <source>The installer would refuse %1 line(s) of the script; nothing was built.</source>
        <translation>Установщик отверг бы строк скрипта: %1; ничего не собрано.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can&apos;t compile project.</source>
        <translation>Невозможно собрать проект.</translation>
    </message>
    <message>
        <source>The build ended without a result.</source>
        <translation>Сборка завершилась без результата.</translation>
    </message>
    <message>
        <source>&amp;Load icon..</source>
        <translation>&amp;Значок..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>С&amp;жать установщик</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load icons.</source>
        <translation>Неверный формат файла. Можно загружать только значки.</translation>
    </message>
</context>
<context>
    <name>pellix::TFormError</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Save..</source>
        <translation>&amp;Сохранить..</translation>
    </message>
    <message>
        <source>Text document (*.txt)|*.txt</source>
        <translation>Текстовый документ (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
</context>
<context>
    <name>pellix::TFormHelp</name>
    <message>
        <source>Script language</source>
        <translation>Язык скриптов</translation>
    </message>
</context>
<context>
    <name>pellix::TFormMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No file was written there; the project is still unsaved. Try saving it in another folder or on another disk.</source>
        <translation>Не удалось сохранить проект в «%1»:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Там не записан ни один файл; проект всё ещё не сохранён. Попробуйте сохранить его в другую папку или на другой диск.</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>замена</translation>
    </message>
    <message>
        <source>add command</source>
        <translation>добавление команды</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Pellix speaks %1 from its next start.</source>
        <translation>Pellix перейдёт на язык «%1» при следующем запуске.</translation>
    </message>
    <message>
        <source>The installer shows these texts in the player&apos;s Windows code page: choose the one your players use.</source>
        <translation>Установщик показывает эти тексты в кодовой странице Windows игрока: выберите её.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Открыть проект</translation>
    </message>
    <message>
        <source>Pellix Files (*.tbx)|*.tbx</source>
        <translation>Файлы Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Pellix Project File (*.tbx)|*.tbx</source>
        <translation>Файл проекта Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>   Files   </source>
        <translation>   Файлы   </translation>
    </message>
    <message>
        <source>   Code   </source>
        <translation>   Код   </translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels), doubleclick to change:</source>
        <translation>Титульная картинка (314 * 71 пикселей), двойной щелчок — сменить:</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>У&amp;брать</translation>
    </message>
    <message>
        <source>The installer shows no title picture</source>
        <translation>Установщик не показывает титульную картинку</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Название мода:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Имя автора:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Сведения о моде:</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Кодовая страница текстов:</translation>
    </message>
    <message>
        <source>   Information   </source>
        <translation>   Сведения   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Новый проект</translation>
    </message>
    <message>
        <source>&amp;Open project..</source>
        <translation>&amp;Открыть проект..</translation>
    </message>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Сохранить проект</translation>
    </message>
    <message>
        <source>Save project &amp;as..</source>
        <translation>Сохранить проект &amp;как..</translation>
    </message>
    <message>
        <source>&amp;Recent projects</source>
        <translation>&amp;Недавние проекты</translation>
    </message>
    <message>
        <source>&amp;Compile project..</source>
        <translation>&amp;Собрать проект..</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Add file(s) to list..</source>
        <translation>&amp;Добавить файлы в список..</translation>
    </message>
    <message>
        <source>&amp;Remove selected files from list</source>
        <translation>&amp;Убрать выбранные файлы из списка</translation>
    </message>
    <message>
        <source>Remove a&amp;ll files from list</source>
        <translation>Убрать &amp;все файлы из списка</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Выше</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>&amp;Ниже</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Вы&amp;резать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Find..</source>
        <translation>&amp;Найти..</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>R&amp;eplace..</source>
        <translation>&amp;Заменить..</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>Add co&amp;mmand..</source>
        <translation>Добавить &amp;команду..</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Script language</source>
        <translation>&amp;Язык скриптов</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;О программе..</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>These script lines installed a file you removed; they are comments now (Undo brings files and lines back):<byte value="xd"/></source>
        <translation>Эти строки скрипта устанавливали удалённый вами файл; теперь они комментарии (отмена вернёт файлы и строки):<byte value="xd"/></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>%1 files were not added:</source>
        <translation>Не добавлено файлов: %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Не удалось добавить файлы</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Следующие файлы не добавлены, потому что</translation>
    </message>
    <message>
        <source>they not exists on your compuer:</source>
        <translation>их нет на вашем компьютере:</translation>
    </message>
    <message>
        <source>The project cannot be saved in %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Change the text or choose another code page on the Information page.</source>
        <translation>Проект нельзя сохранить в %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Измените текст или выберите другую кодовую страницу на странице «Сведения».</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>The file there was left as it was; the project is still unsaved.</source>
        <translation>Не удалось сохранить проект в «%1»:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Файл там остался прежним; проект всё ещё не сохранён.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; was changed by another program since Pellix read or saved it.<byte value="xd"/><byte value="xd"/>Reload it (the changes made here are lost), overwrite it with the project shown here, or cancel?</source>
        <translation>Файл проекта «%1» изменён другой программой после того, как Pellix его прочитал или сохранил.<byte value="xd"/><byte value="xd"/>Перезагрузить его (изменения, сделанные здесь, пропадут), перезаписать его показанным здесь проектом или отменить?</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>Не найдено: «%1».</translation>
    </message>
    <message>
        <source>The project&apos;s texts hold characters that neither %1 nor %2 can hold.</source>
        <translation>В текстах проекта есть символы, которых нет ни в %1, ни в %2.</translation>
    </message>
    <message>
        <source>%2 cannot hold the project&apos;s texts as they stand. Read their bytes as %2 instead?<byte value="xd"/><byte value="xd"/>This changes the name, author, information and script at once; it mends a project written on a system of another code page. Undo by choosing %1 again.</source>
        <translation>%2 не может вместить тексты проекта как есть. Прочитать их байты как %2?<byte value="xd"/><byte value="xd"/>Это сразу меняет название, автора, сведения и скрипт; так исправляется проект, написанный в системе с другой кодовой страницей. Отмена — снова выбрать %1.</translation>
    </message>
    <message>
        <source>Choose p&amp;icture..</source>
        <translation>Выбрать &amp;картинку..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>С&amp;жать установщик</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The installer shows the mod information to the player: write it in &quot;Mod information&quot; on the Information page. Go there now?</source>
        <translation><byte value="xd"/><byte value="xd"/>Установщик показывает игроку сведения о моде: впишите их в поле «Сведения о моде» на странице «Сведения». Перейти туда?</translation>
    </message>
    <message>
        <source>%1 file(s), %2 lines code in %3</source>
        <translation>Файлов: %1, строк кода: %2, проект %3</translation>
    </message>
    <message>
        <source>Some files added</source>
        <translation>Добавлены не все файлы</translation>
    </message>
    <message>
        <source>%1 file(s) added, %2 not</source>
        <translation>Добавлено файлов: %1, не добавлено: %2</translation>
    </message>
    <message>
        <source>The dropped folder holds no files.</source>
        <translation>В перетащенной папке нет файлов.</translation>
    </message>
    <message>
        <source>%1 occurrence(s) replaced.</source>
        <translation>Заменено вхождений: %1.</translation>
    </message>
    <message>
        <source>Supported releases of the game (none checked: any release):</source>
        <translation>Поддерживаемые версии игры (ни одна не отмечена: любая версия):</translation>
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
        <translation>Японская</translation>
    </message>
</context>
<context>
    <name>pellix::TFormNewProject</name>
    <message>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>The information entered here can</source>
        <translation>Введённые здесь сведения можно</translation>
    </message>
    <message>
        <source>be changed later.</source>
        <translation>изменить позже.</translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels):</source>
        <translation>Титульная картинка (314 * 71 пикселей):</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Название мода:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Имя автора:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Сведения о моде:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Кодовая страница текстов:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Load title image</source>
        <translation>Загрузить титульную картинку</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Точечные рисунки (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Cannot use the picture &quot;%1&quot;: %2.</source>
        <translation>Нельзя использовать картинку «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load bitmaps.</source>
        <translation>Неверный формат файла. Можно загружать только BMP.</translation>
    </message>
    <message>
        <source>The bitmap must be 314 * 71 pixels.</source>
        <translation>Картинка должна быть 314 * 71 пикселей.</translation>
    </message>
    <message>
        <source>&amp;Load image..</source>
        <translation>&amp;Загрузить..</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_addFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Имя папки:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Имя/путь IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Имя папки:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Имя/путь IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delText</name>
    <message>
        <source>Exact line</source>
        <translation>Точная строка</translation>
    </message>
    <message>
        <source>All lines that contains this text.</source>
        <translation>Все строки с этим текстом.</translation>
    </message>
</context>
<context>
    <name>pellix::TProjectDocument</name>
    <message>
        <source>typing in the script</source>
        <translation>ввод в скрипте</translation>
    </message>
    <message>
        <source>typing in the mod information</source>
        <translation>ввод сведений о моде</translation>
    </message>
    <message>
        <source>add file</source>
        <translation>добавление файла</translation>
    </message>
    <message>
        <source>add %1 files</source>
        <translation>добавление файлов: %1</translation>
    </message>
    <message>
        <source>remove file</source>
        <translation>удаление файла</translation>
    </message>
    <message>
        <source>remove %1 files</source>
        <translation>удаление файлов: %1</translation>
    </message>
    <message>
        <source>move file</source>
        <translation>перемещение файла</translation>
    </message>
    <message>
        <source>move %1 files</source>
        <translation>перемещение файлов: %1</translation>
    </message>
    <message>
        <source>change of the mod name</source>
        <translation>смена названия мода</translation>
    </message>
    <message>
        <source>change of the author name</source>
        <translation>смена имени автора</translation>
    </message>
    <message>
        <source>change of the title picture</source>
        <translation>смена титульной картинки</translation>
    </message>
    <message>
        <source>change of the icon</source>
        <translation>смена значка</translation>
    </message>
    <message>
        <source>compression on</source>
        <translation>включение сжатия</translation>
    </message>
    <message>
        <source>compression off</source>
        <translation>выключение сжатия</translation>
    </message>
    <message>
        <source>change of the code page</source>
        <translation>смена кодовой страницы</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot add file &quot;%1&quot;: %2.</source>
        <translation>Нельзя добавить файл «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (4 GiB or more).</source>
        <translation>Файл «%1» слишком велик (4 ГиБ или больше).</translation>
    </message>
    <message>
        <source>change of the supported releases</source>
        <translation>смена поддерживаемых версий</translation>
    </message>
</context>
<context>
    <name>pellix::TScriptChecker</name>
    <message>
        <source>The compiler drops this line: the installer will not run it.</source>
        <translation>Компилятор отбрасывает эту строку: установщик её не выполнит.</translation>
    </message>
    <message>
        <source>This line compiles, but the installer cannot carry it out: the project cannot be compiled until it is mended.</source>
        <translation>Эта строка компилируется, но установщик не сможет её выполнить: проект не собрать, пока она не исправлена.</translation>
    </message>
</context>
</TS>
