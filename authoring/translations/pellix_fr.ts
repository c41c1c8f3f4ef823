<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
</context>
<context>
    <name>pellix::CoreText</name>
    <message>
        <source>The current project is not saved.<byte value="xd"/>Do you want to do that now?</source>
        <translation>Le projet en cours n&apos;est pas enregistré.<byte value="xd"/>Voulez-vous l&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ALL files from the list?</source>
        <translation>Voulez-vous vraiment retirer TOUS les fichiers de la liste ?</translation>
    </message>
    <message>
        <source>The project file you tried to load is probably corrupt<byte value="xd"/>or not a valid format.<byte value="xd"/><byte value="xd"/>To keep the stability, the application will now restart.</source>
        <translation>Le fichier de projet que vous avez essayé de charger est probablement endommagé<byte value="xd"/>ou d&apos;un format non valide.<byte value="xd"/><byte value="xd"/>Par sécurité, le programme va redémarrer.</translation>
    </message>
    <message>
        <source>The project file you tried to load is not a valid format.</source>
        <translation>Le fichier de projet que vous avez essayé de charger n&apos;est pas d&apos;un format valide.</translation>
    </message>
    <message>
        <source>The title image was not found.</source>
        <translation>L&apos;image de titre est introuvable.</translation>
    </message>
    <message>
        <source>The title image is not a valid format.<byte value="xd"/>Only bitmaps can be used.</source>
        <translation>L&apos;image de titre n&apos;est pas d&apos;un format valide.<byte value="xd"/>Seuls les bitmaps sont acceptés.</translation>
    </message>
    <message>
        <source>The size of the title image must be 314 * 71 pixels.</source>
        <translation>L&apos;image de titre doit faire 314 * 71 pixels.</translation>
    </message>
    <message>
        <source>No project active.</source>
        <translation>Aucun projet ouvert.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No files added.</source>
        <translation>Impossible de compiler le projet. Aucun fichier ajouté.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No code written.</source>
        <translation>Impossible de compiler le projet. Aucun code écrit.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No mod info written.</source>
        <translation>Impossible de compiler le projet. Aucune information sur le mod écrite.</translation>
    </message>
    <message>
        <source>Reading project file, please wait..</source>
        <translation>Lecture du fichier de projet, patientez..</translation>
    </message>
    <message>
        <source>Reading data..</source>
        <translation>Lecture des données..</translation>
    </message>
    <message>
        <source>0 file(s), 4 lines code in untitled</source>
        <translation>0 fichier(s), 4 lignes de code dans untitled</translation>
    </message>
    <message>
        <source>Compilation started.</source>
        <translation>Compilation démarrée.</translation>
    </message>
    <message>
        <source>Measuring files..</source>
        <translation>Mesure des fichiers..</translation>
    </message>
    <message>
        <source>Building output file..</source>
        <translation>Création du fichier de sortie..</translation>
    </message>
    <message>
        <source>Compiling code..</source>
        <translation>Compilation du code..</translation>
    </message>
    <message>
        <source>Verifying file sizes..</source>
        <translation>Vérification des tailles de fichier..</translation>
    </message>
    <message>
        <source>Verifying filenames..</source>
        <translation>Vérification des noms de fichier..</translation>
    </message>
    <message>
        <source>Building files..</source>
        <translation>Création des fichiers..</translation>
    </message>
    <message>
        <source>Compilation done.</source>
        <translation>Compilation terminée.</translation>
    </message>
    <message>
        <source>Could not compile project. Unknown error.</source>
        <translation>Impossible de compiler le projet. Erreur inconnue.</translation>
    </message>
    <message>
        <source>Compiled to: %s</source>
        <translation>Compilé dans : %s</translation>
    </message>
    <message>
        <source>(no project)</source>
        <translation>(aucun projet)</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Written by the Pellix authors.</source>
        <translation>Écrit par les auteurs de Pellix.</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Merci à :</translation>
    </message>
    <message>
        <source>- everyone who tested the early builds
- the mod authors who asked for it
- the Qt project</source>
        <translation>- ceux qui ont testé les premières versions
- les auteurs de mods qui l&apos;ont demandé
- le projet Qt</translation>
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
        <translation>Ajouter une commande</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Paramètres :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The file index is the file&apos;s number in the Index column of the Files page.</source>
        <translation>L&apos;index du fichier est son numéro dans la colonne Index de la page Fichiers.</translation>
    </message>
    <message>
        <source>File %1 is %2.</source>
        <translation>Le fichier %1 est %2.</translation>
    </message>
    <message>
        <source>The project has no files yet: add them on the Files page.</source>
        <translation>Le projet n&apos;a pas encore de fichiers : ajoutez-les sur la page Fichiers.</translation>
    </message>
    <message>
        <source>The project has no file %1: its files are 0 to %2.</source>
        <translation>Le projet n&apos;a pas de fichier %1 : ses fichiers vont de 0 à %2.</translation>
    </message>
    <message>
        <source>findt: the line is added just above the first line that equals the existing line (case does not count).</source>
        <translation>findt : la ligne est ajoutée juste au-dessus de la première ligne égale à la ligne existante (sans tenir compte de la casse).</translation>
    </message>
    <message>
        <source>finde: the line is added just below the first line that equals the existing line (case does not count).</source>
        <translation>finde : la ligne est ajoutée juste en dessous de la première ligne égale à la ligne existante (sans tenir compte de la casse).</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddFile</name>
    <message>
        <source>Add file(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Files to add:</source>
        <translation>Fichiers à ajouter :</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|DFF files (*.dff)|*.dff|COL files (*.col)|*.col|IDE files (*.ide)|*.ide|IPL files (*.ipl)|*.ipl</source>
        <translation>Tous les fichiers (*.*)|*.*|Fichiers DFF (*.dff)|*.dff|Fichiers COL (*.col)|*.col|Fichiers IDE (*.ide)|*.ide|Fichiers IPL (*.ipl)|*.ipl</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Les fichiers suivants n&apos;ont pas été ajoutés car</translation>
    </message>
    <message>
        <source>they already exists in the list:</source>
        <translation>ils sont déjà dans la liste :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Impossible d&apos;ajouter les fichiers</translation>
    </message>
    <message>
        <source>&amp;Add..</source>
        <translation>&amp;Ajouter..</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
</context>
<context>
    <name>pellix::TFormCompileProject</name>
    <message>
        <source>Compile project</source>
        <translation>Compiler le projet</translation>
    </message>
    <message>
        <source>This will compile the project and build an</source>
        <translation>Le projet sera compilé en</translation>
    </message>
    <message>
        <source>exe-file that will be your installer.</source>
        <translation>un exe : votre installateur.</translation>
    </message>
    <message>
        <source>Choose an icon for your installer:</source>
        <translation>Choisissez l&apos;icône de l&apos;installateur :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Compiler</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Program (*.exe)|*.exe</source>
        <translation>Programme (*.exe)|*.exe</translation>
    </message>
    <message>
        <source>Load icon</source>
        <translation>Charger une icône</translation>
    </message>
    <message>
        <source>Icons (*.ico)|*.ico</source>
        <translation>Icônes (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>The project&apos;s icon &quot;%1&quot; cannot be read; the installer gets the default icon.</source>
        <translation>L&apos;icône du projet « %1 » est illisible ; l&apos;installateur reçoit l&apos;icône par défaut.</translation>
    </message>
    <message>
        <source>Cannot use the icon &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;utiliser l&apos;icône « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Every installation would fail on these lines of the script:</source>
        <translation>Toute installation échouerait sur ces lignes du script :</translation>
    </message>
    <message>
        <source>Correct them on the Code page; nothing was built.</source>
        <translation>Corrigez-les sur la page Code ; rien n&apos;a été construit.</translation>
    </message>
    <message>
        <source>The installer would refuse %1 line(s) of the script; nothing was built.</source>
        <translation>L&apos;installateur refuserait %1 ligne(s) du script ; rien n&apos;a été construit.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can&apos;t compile project.</source>
        <translation>Impossible de compiler le projet.</translation>
    </message>
    <message>
        <source>The build ended without a result.</source>
        <translation>La compilation s&apos;est terminée sans résultat.</translation>
    </message>
    <message>
        <source>&amp;Load icon..</source>
        <translation>&amp;Icône..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>Com&amp;presser l&apos;installateur</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load icons.</source>
        <translation>Format de fichier non valide. Seules les icônes peuvent être chargées.</translation>
    </message>
</context>
<context>
    <name>pellix::TFormError</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save..</source>
        <translation>&amp;Enregistrer..</translation>
    </message>
    <message>
        <source>Text document (*.txt)|*.txt</source>
        <translation>Document texte (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>pellix::TFormHelp</name>
    <message>
        <source>Script language</source>
        <translation>Langage de script</translation>
    </message>
</context>
<context>
    <name>pellix::TFormMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No file was written there; the project is still unsaved. Try saving it in another folder or on another disk.</source>
        <translation>Impossible d&apos;enregistrer le projet dans « %1 » :<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Aucun fichier n&apos;y a été écrit ; le projet n&apos;est toujours pas enregistré. Essayez un autre dossier ou un autre disque.</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>remplacement</translation>
    </message>
    <message>
        <source>add command</source>
        <translation>ajout de commande</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Pellix speaks %1 from its next start.</source>
        <translation>Pellix parlera %1 à son prochain démarrage.</translation>
    </message>
    <message>
        <source>The installer shows these texts in the player&apos;s Windows code page: choose the one your players use.</source>
        <translation>L&apos;installateur affiche ces textes dans la page de codes Windows du joueur : choisissez celle de vos joueurs.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Pellix Files (*.tbx)|*.tbx</source>
        <translation>Fichiers Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Pellix Project File (*.tbx)|*.tbx</source>
        <translation>Fichier de projet Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>   Files   </source>
        <translation>   Fichiers   </translation>
    </message>
    <message>
        <source>   Code   </source>
        <translation>   Code   </translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels), doubleclick to change:</source>
        <translation>Image de titre (314 * 71 pixels), double-cliquez pour la changer :</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Reti&amp;rer</translation>
    </message>
    <message>
        <source>The installer shows no title picture</source>
        <translation>L&apos;installateur n&apos;affiche pas d&apos;image de titre</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Nom du mod :</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Nom de l&apos;auteur :</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Informations sur le mod :</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Page de codes des textes :</translation>
    </message>
    <message>
        <source>   Information   </source>
        <translation>   Informations   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Nouveau projet</translation>
    </message>
    <message>
        <source>&amp;Open project..</source>
        <translation>&amp;Ouvrir un projet..</translation>
    </message>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save project &amp;as..</source>
        <translation>Enregistrer le projet &amp;sous..</translation>
    </message>
    <message>
        <source>&amp;Recent projects</source>
        <translation>Projets &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Compile project..</source>
        <translation>&amp;Compiler le projet..</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Add file(s) to list..</source>
        <translation>&amp;Ajouter des fichiers à la liste..</translation>
    </message>
    <message>
        <source>&amp;Remove selected files from list</source>
        <translation>&amp;Retirer de la liste les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Remove a&amp;ll files from list</source>
        <translation>Retirer &amp;tous les fichiers de la liste</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cou&amp;per</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Find..</source>
        <translation>&amp;Rechercher..</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>R&amp;eplace..</source>
        <translation>R&amp;emplacer..</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>Add co&amp;mmand..</source>
        <translation>Ajouter une co&amp;mmande..</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Script language</source>
        <translation>&amp;Langage de script</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>À &amp;propos..</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>These script lines installed a file you removed; they are comments now (Undo brings files and lines back):<byte value="xd"/></source>
        <translation>Ces lignes du script installaient un fichier retiré ; ce sont maintenant des commentaires (Annuler rend fichiers et lignes) :<byte value="xd"/></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>%1 files were not added:</source>
        <translation>%1 fichiers n&apos;ont pas été ajoutés :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Impossible d&apos;ajouter les fichiers</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Les fichiers suivants n&apos;ont pas été ajoutés car</translation>
    </message>
    <message>
        <source>they not exists on your compuer:</source>
        <translation>ils n&apos;existent pas sur votre ordinateur :</translation>
    </message>
    <message>
        <source>The project cannot be saved in %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Change the text or choose another code page on the Information page.</source>
        <translation>Le projet ne peut pas être enregistré en %1 :<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Modifiez le texte ou choisissez une autre page de codes sur la page Informations.</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>The file there was left as it was; the project is still unsaved.</source>
        <translation>Impossible d&apos;enregistrer le projet dans « %1 » :<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Le fichier existant est resté tel quel ; le projet n&apos;est toujours pas enregistré.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; was changed by another program since Pellix read or saved it.<byte value="xd"/><byte value="xd"/>Reload it (the changes made here are lost), overwrite it with the project shown here, or cancel?</source>
        <translation>Le fichier de projet « %1 » a été modifié par un autre programme depuis que Pellix l&apos;a lu ou enregistré.<byte value="xd"/><byte value="xd"/>Le recharger (les modifications faites ici sont perdues), l&apos;écraser avec le projet affiché ici, ou annuler ?</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>« %1 » introuvable.</translation>
    </message>
    <message>
        <source>The project&apos;s texts hold characters that neither %1 nor %2 can hold.</source>
        <translation>Les textes du projet contiennent des caractères que ni %1 ni %2 ne peuvent contenir.</translation>
    </message>
    <message>
        <source>%2 cannot hold the project&apos;s texts as they stand. Read their bytes as %2 instead?<byte value="xd"/><byte value="xd"/>This changes the name, author, information and script at once; it mends a project written on a system of another code page. Undo by choosing %1 again.</source>
        <translation>%2 ne peut pas contenir les textes du projet tels quels. Lire leurs octets en %2 ?<byte value="xd"/><byte value="xd"/>Cela change à la fois le nom, l&apos;auteur, les informations et le script ; cela répare un projet écrit sur un système d&apos;une autre page de codes. Annulez en choisissant de nouveau %1.</translation>
    </message>
    <message>
        <source>Choose p&amp;icture..</source>
        <translation>Choisir une &amp;image..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>Com&amp;presser l&apos;installateur</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The installer shows the mod information to the player: write it in &quot;Mod information&quot; on the Information page. Go there now?</source>
        <translation><byte value="xd"/><byte value="xd"/>L&apos;installateur montre au joueur les informations sur le mod : écrivez-les dans « Informations sur le mod » sur la page Informations. Y aller maintenant ?</translation>
    </message>
    <message>
        <source>%1 file(s), %2 lines code in %3</source>
        <translation>%1 fichier(s), %2 lignes de code dans %3</translation>
    </message>
    <message>
        <source>Some files added</source>
        <translation>Certains fichiers ajoutés</translation>
    </message>
    <message>
        <source>%1 file(s) added, %2 not</source>
        <translation>%1 fichier(s) ajouté(s), %2 non</translation>
    </message>
    <message>
        <source>The dropped folder holds no files.</source>
        <translation>Le dossier déposé ne contient aucun fichier.</translation>
    </message>
    <message>
        <source>%1 occurrence(s) replaced.</source>
        <translation>%1 occurrence(s) remplacée(s).</translation>
    </message>
    <message>
        <source>Supported releases of the game (none checked: any release):</source>
        <translation>Versions du jeu prises en charge (aucune cochée : toutes) :</translation>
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
        <translation>Japonaise</translation>
    </message>
</context>
<context>
    <name>pellix::TFormNewProject</name>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>The information entered here can</source>
        <translation>Les informations saisies ici peuvent</translation>
    </message>
    <message>
        <source>be changed later.</source>
        <translation>être modifiées plus tard.</translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels):</source>
        <translation>Image de titre (314 * 71 pixels) :</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Nom du mod :</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Nom de l&apos;auteur :</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Informations sur le mod :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Page de codes des textes :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Load title image</source>
        <translation>Charger l&apos;image de titre</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Bitmaps (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Cannot use the picture &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;utiliser l&apos;image « %1 » : %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load bitmaps.</source>
        <translation>Format de fichier non valide. Seuls les bitmaps peuvent être chargés.</translation>
    </message>
    <message>
        <source>The bitmap must be 314 * 71 pixels.</source>
        <translation>Le bitmap doit faire 314 * 71 pixels.</translation>
    </message>
    <message>
        <source>&amp;Load image..</source>
        <translation>&amp;Charger..</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_addFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Nom du dossier :</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Nom/chemin de l&apos;IMG :</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Nom du dossier :</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Nom/chemin de l&apos;IMG :</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delText</name>
    <message>
        <source>Exact line</source>
        <translation>Ligne exacte</translation>
    </message>
    <message>
        <source>All lines that contains this text.</source>
        <translation>Toutes les lignes contenant ce texte.</translation>
    </message>
</context>
<context>
    <name>pellix::TProjectDocument</name>
    <message>
        <source>typing in the script</source>
        <translation>saisie dans le script</translation>
    </message>
    <message>
        <source>typing in the mod information</source>
        <translation>saisie des informations du mod</translation>
    </message>
    <message>
        <source>add file</source>
        <translation>ajout de fichier</translation>
    </message>
    <message>
        <source>add %1 files</source>
        <translation>ajout de %1 fichiers</translation>
    </message>
    <message>
        <source>remove file</source>
        <translation>retrait de fichier</translation>
    </message>
    <message>
        <source>remove %1 files</source>
        <translation>retrait de %1 fichiers</translation>
    </message>
    <message>
        <source>move file</source>
        <translation>déplacement de fichier</translation>
    </message>
    <message>
        <source>move %1 files</source>
        <translation>déplacement de %1 fichiers</translation>
    </message>
    <message>
        <source>change of the mod name</source>
        <translation>modification du nom du mod</translation>
    </message>
    <message>
        <source>change of the author name</source>
        <translation>modification du nom de l&apos;auteur</translation>
    </message>
    <message>
        <source>change of the title picture</source>
        <translation>modification de l&apos;image de titre</translation>
    </message>
    <message>
        <source>change of the icon</source>
        <translation>modification de l&apos;icône</translation>
    </message>
    <message>
        <source>compression on</source>
        <translation>compression activée</translation>
    </message>
    <message>
        <source>compression off</source>
        <translation>compression désactivée</translation>
    </message>
    <message>
        <source>change of the code page</source>
        <translation>modification de la page de codes</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot add file &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ajouter le fichier « %1 » : %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (4 GiB or more).</source>
        <translation>Le fichier « %1 » est trop gros (4 Gio ou plus).</translation>
    </message>
    <message>
        <source>change of the supported releases</source>
        <translation>modification des versions prises en charge</translation>
    </message>
</context>
<context>
    <name>pellix::TScriptChecker</name>
    <message>
        <source>The compiler drops this line: the installer will not run it.</source>
        <translation>Le compilateur ignore cette ligne : l&apos;installateur ne l&apos;exécutera pas.</translation>
    </message>
    <message>
        <source>This line compiles, but the installer cannot carry it out: the project cannot be compiled until it is mended.</source>
        <translation>Cette ligne se compile, mais l&apos;installateur ne peut pas l&apos;exécuter : le projet ne peut pas être compilé tant qu&apos;elle n&apos;est pas corrigée.</translation>
    </message>
</context>
</TS>
