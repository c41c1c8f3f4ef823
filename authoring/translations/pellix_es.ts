<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Coincidir mayúsculas</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
</context>
<context>
    <name>pellix::CoreText</name>
    <message>
        <source>The current project is not saved.<byte value="xd"/>Do you want to do that now?</source>
        <translation>El proyecto actual no está guardado.<byte value="xd"/>¿Desea guardarlo ahora?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ALL files from the list?</source>
        <translation>¿Seguro que desea quitar TODOS los archivos de la lista?</translation>
    </message>
    <message>
        <source>The project file you tried to load is probably corrupt<byte value="xd"/>or not a valid format.<byte value="xd"/><byte value="xd"/>To keep the stability, the application will now restart.</source>
        <translation>El archivo de proyecto que intentó cargar probablemente está dañado<byte value="xd"/>o no tiene un formato válido.<byte value="xd"/><byte value="xd"/>Por estabilidad, el programa se reiniciará ahora.</translation>
    </message>
    <message>
        <source>The project file you tried to load is not a valid format.</source>
        <translation>El archivo de proyecto que intentó cargar no tiene un formato válido.</translation>
    </message>
    <message>
        <source>The title image was not found.</source>
        <translation>No se encontró la imagen de título.</translation>
    </message>
    <message>
        <source>The title image is not a valid format.<byte value="xd"/>Only bitmaps can be used.</source>
        <translation>La imagen de título no tiene un formato válido.<byte value="xd"/>Solo se pueden usar mapas de bits.</translation>
    </message>
    <message>
        <source>The size of the title image must be 314 * 71 pixels.</source>
        <translation>La imagen de título debe medir 314 * 71 píxeles.</translation>
    </message>
    <message>
        <source>No project active.</source>
        <translation>No hay ningún proyecto abierto.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No files added.</source>
        <translation>No se puede compilar el proyecto. No se añadieron archivos.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No code written.</source>
        <translation>No se puede compilar el proyecto. No se escribió código.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No mod info written.</source>
        <translation>No se puede compilar el proyecto. No se escribió información del mod.</translation>
    </message>
    <message>
        <source>Reading project file, please wait..</source>
        <translation>Leyendo el archivo de proyecto, espere..</translation>
    </message>
    <message>
        <source>Reading data..</source>
        <translation>Leyendo datos..</translation>
    </message>
    <message>
        <source>0 file(s), 4 lines code in untitled</source>
        <translation>0 archivo(s), 4 líneas de código en untitled</translation>
    </message>
    <message>
        <source>Compilation started.</source>
        <translation>Compilación iniciada.</translation>
    </message>
    <message>
        <source>Measuring files..</source>
        <translation>Midiendo archivos..</translation>
    </message>
    <message>
        <source>Building output file..</source>
        <translation>Creando el archivo de salida..</translation>
    </message>
    <message>
        <source>Compiling code..</source>
        <translation>Compilando el código..</translation>
    </message>
    <message>
        <source>Verifying file sizes..</source>
        <translation>Verificando tamaños de archivo..</translation>
    </message>
    <message>
        <source>Verifying filenames..</source>
        <translation>Verificando nombres de archivo..</translation>
    </message>
    <message>
        <source>Building files..</source>
        <translation>Creando archivos..</translation>
    </message>
    <message>
        <source>Compilation done.</source>
        <translation>Compilación terminada.</translation>
    </message>
    <message>
        <source>Could not compile project. Unknown error.</source>
        <translation>No se pudo compilar el proyecto. Error desconocido.</translation>
    </message>
    <message>
        <source>Compiled to: %s</source>
        <translation>Compilado en: %s</translation>
    </message>
    <message>
        <source>(no project)</source>
        <translation>(sin proyecto)</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Written by the Pellix authors.</source>
        <translation>Escrito por los autores de Pellix.</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Gracias a:</translation>
    </message>
    <message>
        <source>- everyone who tested the early builds
- the mod authors who asked for it
- the Qt project</source>
        <translation>- quienes probaron las primeras versiones
- los autores de mods que lo pidieron
- el proyecto Qt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddCommand</name>
    <message>
        <source>Add command</source>
        <translation>Añadir comando</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parámetros:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The file index is the file&apos;s number in the Index column of the Files page.</source>
        <translation>El índice del archivo es su número en la columna Índice de la página Archivos.</translation>
    </message>
    <message>
        <source>File %1 is %2.</source>
        <translation>El archivo %1 es %2.</translation>
    </message>
    <message>
        <source>The project has no files yet: add them on the Files page.</source>
        <translation>El proyecto aún no tiene archivos: añádalos en la página Archivos.</translation>
    </message>
    <message>
        <source>The project has no file %1: its files are 0 to %2.</source>
        <translation>El proyecto no tiene el archivo %1: sus archivos van del 0 al %2.</translation>
    </message>
    <message>
        <source>findt: the line is added just above the first line that equals the existing line (case does not count).</source>
        <translation>findt: la línea se añade justo encima de la primera línea igual a la existente (sin distinguir mayúsculas).</translation>
    </message>
    <message>
        <source>finde: the line is added just below the first line that equals the existing line (case does not count).</source>
        <translation>finde: la línea se añade justo debajo de la primera línea igual a la existente (sin distinguir mayúsculas).</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddFile</name>
    <message>
        <source>Add file(s)</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Files to add:</source>
        <translation>Archivos que añadir:</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|DFF files (*.dff)|*.dff|COL files (*.col)|*.col|IDE files (*.ide)|*.ide|IPL files (*.ipl)|*.ipl</source>
        <translation>Todos los archivos (*.*)|*.*|Archivos DFF (*.dff)|*.dff|Archivos COL (*.col)|*.col|Archivos IDE (*.ide)|*.ide|Archivos IPL (*.ipl)|*.ipl</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Los siguientes archivos no se añadieron porque</translation>
    </message>
    <message>
        <source>they already exists in the list:</source>
        <translation>ya están en la lista:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>No se pudieron añadir los archivos</translation>
    </message>
    <message>
        <source>&amp;Add..</source>
        <translation>&amp;Añadir..</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
</context>
<context>
    <name>pellix::TFormCompileProject</name>
    <message>
        <source>Compile project</source>
        <translation>Compilar proyecto</translation>
    </message>
    <message>
        <source>This will compile the project and build an</source>
        <translation>Se compilará el proyecto y se creará</translation>
    </message>
    <message>
        <source>exe-file that will be your installer.</source>
        <translation>un exe: su instalador.</translation>
    </message>
    <message>
        <source>Choose an icon for your installer:</source>
        <translation>Elija un icono para el instalador:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Compilar</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Program (*.exe)|*.exe</source>
        <translation>Programa (*.exe)|*.exe</translation>
    </message>
    <message>
        <source>Load icon</source>
        <translation>Cargar icono</translation>
    </message>
    <message>
        <source>Icons (*.ico)|*.ico</source>
        <translation>Iconos (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>The project&apos;s icon &quot;%1&quot; cannot be read; the installer gets the default icon.</source>
        <translation>No se puede leer el icono del proyecto «%1»; el instalador usará el icono predeterminado.</translation>
    </message>
    <message>
        <source>Cannot use the icon &quot;%1&quot;: %2.</source>
        <translation>No se puede usar el icono «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Every installation would fail on these lines of the script:</source>
        <translation>Toda instalación fallaría en estas líneas del script:</translation>
    </message>
    <message>
        <source>Correct them on the Code page; nothing was built.</source>
        <translation>Corríjalas en la página Código; no se creó nada.</translation>
    </message>
    <message>
        <source>The installer would refuse %1 line(s) of the script; nothing was built.</source>
        <translation>El instalador rechazaría %1 línea(s) del script; no se creó nada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t compile project.</source>
        <translation>No se puede compilar el proyecto.</translation>
    </message>
    <message>
        <source>The build ended without a result.</source>
        <translation>La compilación terminó sin resultado.</translation>
    </message>
    <message>
        <source>&amp;Load icon..</source>
        <translation>&amp;Cargar icono..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>Com&amp;primir el instalador</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load icons.</source>
        <translation>Formato de archivo no válido. Solo se pueden cargar iconos.</translation>
    </message>
</context>
<context>
    <name>pellix::TFormError</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Save..</source>
        <translation>&amp;Guardar..</translation>
    </message>
    <message>
        <source>Text document (*.txt)|*.txt</source>
        <translation>Documento de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
</context>
<context>
    <name>pellix::TFormHelp</name>
    <message>
        <source>Script language</source>
        <translation>Lenguaje de script</translation>
    </message>
</context>
<context>
    <name>pellix::TFormMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No file was written there; the project is still unsaved. Try saving it in another folder or on another disk.</source>
        <translation>No se pudo guardar el proyecto en «%1»:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No se escribió ningún archivo allí; el proyecto sigue sin guardar. Pruebe a guardarlo en otra carpeta o en otro disco.</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>reemplazo</translation>
    </message>
    <message>
        <source>add command</source>
        <translation>añadir comando</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Pellix speaks %1 from its next start.</source>
        <translation>Pellix hablará %1 a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>The installer shows these texts in the player&apos;s Windows code page: choose the one your players use.</source>
        <translation>El instalador muestra estos textos en la página de códigos de Windows del jugador.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Pellix Files (*.tbx)|*.tbx</source>
        <translation>Archivos de Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Pellix Project File (*.tbx)|*.tbx</source>
        <translation>Archivo de proyecto de Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>   Files   </source>
        <translation>   Archivos   </translation>
    </message>
    <message>
        <source>   Code   </source>
        <translation>   Código   </translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels), doubleclick to change:</source>
        <translation>Imagen de título (314 * 71 píxeles), doble clic para cambiarla:</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>The installer shows no title picture</source>
        <translation>El instalador no muestra imagen de título</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Nombre del mod:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Nombre del autor:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Información del mod:</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Página de códigos de los textos:</translation>
    </message>
    <message>
        <source>   Information   </source>
        <translation>   Información   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nuevo proyecto</translation>
    </message>
    <message>
        <source>&amp;Open project..</source>
        <translation>&amp;Abrir proyecto..</translation>
    </message>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Guardar proyecto</translation>
    </message>
    <message>
        <source>Save project &amp;as..</source>
        <translation>Guardar proyecto &amp;como..</translation>
    </message>
    <message>
        <source>&amp;Recent projects</source>
        <translation>Proyectos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Compile project..</source>
        <translation>&amp;Compilar proyecto..</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Add file(s) to list..</source>
        <translation>&amp;Añadir archivos a la lista..</translation>
    </message>
    <message>
        <source>&amp;Remove selected files from list</source>
        <translation>&amp;Quitar de la lista los archivos seleccionados</translation>
    </message>
    <message>
        <source>Remove a&amp;ll files from list</source>
        <translation>Quitar &amp;todos los archivos de la lista</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Mover &amp;arriba</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Mover a&amp;bajo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Find..</source>
        <translation>&amp;Buscar..</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>R&amp;eplace..</source>
        <translation>R&amp;eemplazar..</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Add co&amp;mmand..</source>
        <translation>Añadir co&amp;mando..</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Script language</source>
        <translation>&amp;Lenguaje de script</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;Acerca de..</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>These script lines installed a file you removed; they are comments now (Undo brings files and lines back):<byte value="xd"/></source>
        <translation>Estas líneas del script instalaban un archivo que quitó; ahora son comentarios (Deshacer recupera archivos y líneas):<byte value="xd"/></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>%1 files were not added:</source>
        <translation>%1 archivos no se añadieron:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>No se pudieron añadir los archivos</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Los siguientes archivos no se añadieron porque</translation>
    </message>
    <message>
        <source>they not exists on your compuer:</source>
        <translation>no existen en su equipo:</translation>
    </message>
    <message>
        <source>The project cannot be saved in %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Change the text or choose another code page on the Information page.</source>
        <translation>El proyecto no se puede guardar en %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Cambie el texto o elija otra página de códigos en la página Información.</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>The file there was left as it was; the project is still unsaved.</source>
        <translation>No se pudo guardar el proyecto en «%1»:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>El archivo de allí quedó como estaba; el proyecto sigue sin guardar.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; was changed by another program since Pellix read or saved it.<byte value="xd"/><byte value="xd"/>Reload it (the changes made here are lost), overwrite it with the project shown here, or cancel?</source>
        <translation>Otro programa cambió el archivo de proyecto «%1» después de que Pellix lo leyera o guardara.<byte value="xd"/><byte value="xd"/>¿Recargarlo (se pierden los cambios hechos aquí), sobrescribirlo con el proyecto mostrado aquí o cancelar?</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>No se encuentra «%1».</translation>
    </message>
    <message>
        <source>The project&apos;s texts hold characters that neither %1 nor %2 can hold.</source>
        <translation>Los textos del proyecto tienen caracteres que ni %1 ni %2 pueden contener.</translation>
    </message>
    <message>
        <source>%2 cannot hold the project&apos;s texts as they stand. Read their bytes as %2 instead?<byte value="xd"/><byte value="xd"/>This changes the name, author, information and script at once; it mends a project written on a system of another code page. Undo by choosing %1 again.</source>
        <translation>%2 no puede contener los textos del proyecto tal como están. ¿Leer sus bytes como %2?<byte value="xd"/><byte value="xd"/>Esto cambia a la vez el nombre, el autor, la información y el script; repara un proyecto escrito en un sistema con otra página de códigos. Se deshace eligiendo %1 de nuevo.</translation>
    </message>
    <message>
        <source>Choose p&amp;icture..</source>
        <translation>Elegir &amp;imagen..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>Com&amp;primir el instalador</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The installer shows the mod information to the player: write it in &quot;Mod information&quot; on the Information page. Go there now?</source>
        <translation><byte value="xd"/><byte value="xd"/>El instalador muestra al jugador la información del mod: escríbala en «Información del mod» en la página Información. ¿Ir allí ahora?</translation>
    </message>
    <message>
        <source>%1 file(s), %2 lines code in %3</source>
        <translation>%1 archivo(s), %2 líneas de código en %3</translation>
    </message>
    <message>
        <source>Some files added</source>
        <translation>Se añadieron algunos archivos</translation>
    </message>
    <message>
        <source>%1 file(s) added, %2 not</source>
        <translation>%1 archivo(s) añadido(s), %2 no</translation>
    </message>
    <message>
        <source>The dropped folder holds no files.</source>
        <translation>La carpeta soltada no contiene archivos.</translation>
    </message>
    <message>
        <source>%1 occurrence(s) replaced.</source>
        <translation>%1 aparición(es) reemplazada(s).</translation>
    </message>
    <message>
        <source>Supported releases of the game (none checked: any release):</source>
        <translation>Versiones del juego compatibles (ninguna marcada: cualquier versión):</translation>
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
        <translation>Japonesa</translation>
    </message>
</context>
<context>
    <name>pellix::TFormNewProject</name>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>The information entered here can</source>
        <translation>La información escrita aquí se puede</translation>
    </message>
    <message>
        <source>be changed later.</source>
        <translation>cambiar más tarde.</translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels):</source>
        <translation>Imagen de título (314 * 71 píxeles):</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Nombre del mod:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Nombre del autor:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Información del mod:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Página de códigos de los textos:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Load title image</source>
        <translation>Cargar imagen de título</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Mapas de bits (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Cannot use the picture &quot;%1&quot;: %2.</source>
        <translation>No se puede usar la imagen «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load bitmaps.</source>
        <translation>Formato de archivo no válido. Solo se pueden cargar mapas de bits.</translation>
    </message>
    <message>
        <source>The bitmap must be 314 * 71 pixels.</source>
        <translation>El mapa de bits debe medir 314 * 71 píxeles.</translation>
    </message>
    <message>
        <source>&amp;Load image..</source>
        <translation>&amp;Cargar..</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_addFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Nombre/ruta del IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Nombre/ruta del IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delText</name>
    <message>
        <source>Exact line</source>
        <translation>Línea exacta</translation>
    </message>
    <message>
        <source>All lines that contains this text.</source>
        <translation>Todas las líneas con este texto.</translation>
    </message>
</context>
<context>
    <name>pellix::TProjectDocument</name>
    <message>
        <source>typing in the script</source>
        <translation>escritura en el script</translation>
    </message>
    <message>
        <source>typing in the mod information</source>
        <translation>escritura en la información del mod</translation>
    </message>
    <message>
        <source>add file</source>
        <translation>añadir archivo</translation>
    </message>
    <message>
        <source>add %1 files</source>
        <translation>añadir %1 archivos</translation>
    </message>
    <message>
        <source>remove file</source>
        <translation>quitar archivo</translation>
    </message>
    <message>
        <source>remove %1 files</source>
        <translation>quitar %1 archivos</translation>
    </message>
    <message>
        <source>move file</source>
        <translation>mover archivo</translation>
    </message>
    <message>
        <source>move %1 files</source>
        <translation>mover %1 archivos</translation>
    </message>
    <message>
        <source>change of the mod name</source>
        <translation>cambio del nombre del mod</translation>
    </message>
    <message>
        <source>change of the author name</source>
        <translation>cambio del nombre del autor</translation>
    </message>
    <message>
        <source>change of the title picture</source>
        <translation>cambio de la imagen de título</translation>
    </message>
    <message>
        <source>change of the icon</source>
        <translation>cambio del icono</translation>
    </message>
    <message>
        <source>compression on</source>
        <translation>compresión activada</translation>
    </message>
    <message>
        <source>compression off</source>
        <translation>compresión desactivada</translation>
    </message>
    <message>
        <source>change of the code page</source>
        <translation>cambio de la página de códigos</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot add file &quot;%1&quot;: %2.</source>
        <translation>No se puede añadir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (4 GiB or more).</source>
        <translation>El archivo «%1» es demasiado grande (4 GiB o más).</translation>
    </message>
    <message>
        <source>change of the supported releases</source>
        <translation>cambio de las versiones compatibles</translation>
    </message>
</context>
<context>
    <name>pellix::TScriptChecker</name>
    <message>
        <source>The compiler drops this line: the installer will not run it.</source>
        <translation>El compilador descarta esta línea: el instalador no la ejecutará.</translation>
    </message>
    <message>
        <source>This line compiles, but the installer cannot carry it out: the project cannot be compiled until it is mended.</source>
        <translation>Esta línea compila, pero el instalador no puede ejecutarla: el proyecto no se puede compilar hasta corregirla.</translation>
    </message>
</context>
</TS>
