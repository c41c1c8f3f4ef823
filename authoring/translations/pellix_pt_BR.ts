<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>&amp;Recarregar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescrever</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Localizar próxima</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Substituir tudo</translation>
    </message>
</context>
<context>
    <name>pellix::CoreText</name>
    <message>
        <source>The current project is not saved.<byte value="xd"/>Do you want to do that now?</source>
        <translation>O projeto atual não está salvo.<byte value="xd"/>Deseja salvá-lo agora?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ALL files from the list?</source>
        <translation>Tem certeza de que deseja remover TODOS os arquivos da lista?</translation>
    </message>
    <message>
        <source>The project file you tried to load is probably corrupt<byte value="xd"/>or not a valid format.<byte value="xd"/><byte value="xd"/>To keep the stability, the application will now restart.</source>
        <translation>O arquivo de projeto que você tentou carregar provavelmente está corrompido<byte value="xd"/>ou não tem um formato válido.<byte value="xd"/><byte value="xd"/>Por estabilidade, o programa será reiniciado agora.</translation>
    </message>
    <message>
        <source>The project file you tried to load is not a valid format.</source>
        <translation>O arquivo de projeto que você tentou carregar não tem um formato válido.</translation>
    </message>
    <message>
        <source>The title image was not found.</source>
        <translation>A imagem de título não foi encontrada.</translation>
    </message>
    <message>
        <source>The title image is not a valid format.<byte value="xd"/>Only bitmaps can be used.</source>
        <translation>A imagem de título não tem um formato válido.<byte value="xd"/>Só é possível usar bitmaps.</translation>
    </message>
    <message>
        <source>The size of the title image must be 314 * 71 pixels.</source>
        <translation>A imagem de título deve ter 314 * 71 pixels.</translation>
    </message>
    <message>
        <source>No project active.</source>
        <translation>Nenhum projeto aberto.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No files added.</source>
        <translation>Não é possível compilar o projeto. Nenhum arquivo adicionado.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No code written.</source>
        <translation>Não é possível compilar o projeto. Nenhum código escrito.</translation>
    </message>
    <message>
        <source>Can&apos;t compile project. No mod info written.</source>
        <translation>Não é possível compilar o projeto. Nenhuma informação do mod escrita.</translation>
    </message>
    <message>
        <source>Reading project file, please wait..</source>
        <translation>Lendo o arquivo de projeto, aguarde..</translation>
    </message>
    <message>
        <source>Reading data..</source>
        <translation>Lendo dados..</translation>
    </message>
    <message>
        <source>0 file(s), 4 lines code in untitled</source>
        <translation>0 arquivo(s), 4 linhas de código em untitled</translation>
    </message>
    <message>
        <source>Compilation started.</source>
        <translation>Compilação iniciada.</translation>
    </message>
    <message>
        <source>Measuring files..</source>
        <translation>Medindo arquivos..</translation>
    </message>
    <message>
        <source>Building output file..</source>
        <translation>Criando o arquivo de saída..</translation>
    </message>
    <message>
        <source>Compiling code..</source>
        <translation>Compilando o código..</translation>
    </message>
    <message>
        <source>Verifying file sizes..</source>
        <translation>Verificando tamanhos de arquivo..</translation>
    </message>
    <message>
        <source>Verifying filenames..</source>
        <translation>Verificando nomes de arquivo..</translation>
    </message>
    <message>
        <source>Building files..</source>
        <translation>Criando arquivos..</translation>
    </message>
    <message>
        <source>Compilation done.</source>
        <translation>Compilação concluída.</translation>
    </message>
    <message>
        <source>Could not compile project. Unknown error.</source>
        <translation>Não foi possível compilar o projeto. Erro desconhecido.</translation>
    </message>
    <message>
        <source>Compiled to: %s</source>
        <translation>Compilado em: %s</translation>
    </message>
    <message>
        <source>(no project)</source>
        <translation>(nenhum projeto)</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Written by the Pellix authors.</source>
        <translation>Escrito pelos autores do Pellix.</translation>
    </message>
    <message>
        <source>Thanks to:</source>
        <translation>Agradecimentos:</translation>
    </message>
    <message>
        <source>- everyone who tested the early builds
- the mod authors who asked for it
- the Qt project</source>
        <translation>- todos que testaram as primeiras versões
- os autores de mods que pediram por ele
- o projeto Qt</translation>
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
        <translation>Adicionar comando</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parâmetros:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The file index is the file&apos;s number in the Index column of the Files page.</source>
        <translation>O índice do arquivo é o número dele na coluna Índice da página Arquivos.</translation>
    </message>
    <message>
        <source>File %1 is %2.</source>
        <translation>O arquivo %1 é %2.</translation>
    </message>
    <message>
        <source>The project has no files yet: add them on the Files page.</source>
        <translation>O projeto ainda não tem arquivos: adicione-os na página Arquivos.</translation>
    </message>
    <message>
        <source>The project has no file %1: its files are 0 to %2.</source>
        <translation>O projeto não tem o arquivo %1: os arquivos vão de 0 a %2.</translation>
    </message>
    <message>
        <source>findt: the line is added just above the first line that equals the existing line (case does not count).</source>
        <translation>findt: a linha é adicionada logo acima da primeira linha igual à existente (maiúsculas não contam).</translation>
    </message>
    <message>
        <source>finde: the line is added just below the first line that equals the existing line (case does not count).</source>
        <translation>finde: a linha é adicionada logo abaixo da primeira linha igual à existente (maiúsculas não contam).</translation>
    </message>
</context>
<context>
    <name>pellix::TFormAddFile</name>
    <message>
        <source>Add file(s)</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Files to add:</source>
        <translation>Arquivos a adicionar:</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>All files (*.*)|*.*|DFF files (*.dff)|*.dff|COL files (*.col)|*.col|IDE files (*.ide)|*.ide|IPL files (*.ipl)|*.ipl</source>
        <translation>Todos os arquivos (*.*)|*.*|Arquivos DFF (*.dff)|*.dff|Arquivos COL (*.col)|*.col|Arquivos IDE (*.ide)|*.ide|Arquivos IPL (*.ipl)|*.ipl</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Os arquivos a seguir não foram adicionados porque</translation>
    </message>
    <message>
        <source>they already exists in the list:</source>
        <translation>já estão na lista:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Não foi possível adicionar os arquivos</translation>
    </message>
    <message>
        <source>&amp;Add..</source>
        <translation>&amp;Adicionar..</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
</context>
<context>
    <name>pellix::TFormCompileProject</name>
    <message>
        <source>Compile project</source>
        <translation>Compilar projeto</translation>
    </message>
    <message>
        <source>This will compile the project and build an</source>
        <translation>O projeto será compilado em</translation>
    </message>
    <message>
        <source>exe-file that will be your installer.</source>
        <translation>um exe: o seu instalador.</translation>
    </message>
    <message>
        <source>Choose an icon for your installer:</source>
        <translation>Escolha um ícone para o instalador:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progresso:</translation>
    </message>
    <message>
        <source>&amp;Compile</source>
        <translation>&amp;Compilar</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Program (*.exe)|*.exe</source>
        <translation>Programa (*.exe)|*.exe</translation>
    </message>
    <message>
        <source>Load icon</source>
        <translation>Carregar ícone</translation>
    </message>
    <message>
        <source>Icons (*.ico)|*.ico</source>
        <translation>Ícones (*.ico)|*.ico</translation>
    </message>
    <message>
        <source>The project&apos;s icon &quot;%1&quot; cannot be read; the installer gets the default icon.</source>
        <translation>Não é possível ler o ícone do projeto &quot;%1&quot;; o instalador recebe o ícone padrão.</translation>
    </message>
    <message>
        <source>Cannot use the icon &quot;%1&quot;: %2.</source>
        <translation>Não é possível usar o ícone &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Every installation would fail on these lines of the script:</source>
        <translation>Toda instalação falharia nestas linhas do script:</translation>
    </message>
    <message>
        <source>Correct them on the Code page; nothing was built.</source>
        <translation>Corrija-as na página Código; nada foi gerado.</translation>
    </message>
    <message>
        <source>The installer would refuse %1 line(s) of the script; nothing was built.</source>
        <translation>O instalador recusaria %1 linha(s) do script; nada foi gerado.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can&apos;t compile project.</source>
        <translation>Não é possível compilar o projeto.</translation>
    </message>
    <message>
        <source>The build ended without a result.</source>
        <translation>A compilação terminou sem resultado.</translation>
    </message>
    <message>
        <source>&amp;Load icon..</source>
        <translation>&amp;Ícone..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>Com&amp;primir o instalador</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load icons.</source>
        <translation>Formato de arquivo inválido. Só é possível carregar ícones.</translation>
    </message>
</context>
<context>
    <name>pellix::TFormError</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Save..</source>
        <translation>&amp;Salvar..</translation>
    </message>
    <message>
        <source>Text document (*.txt)|*.txt</source>
        <translation>Documento de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>pellix::TFormHelp</name>
    <message>
        <source>Script language</source>
        <translation>Linguagem de script</translation>
    </message>
</context>
<context>
    <name>pellix::TFormMain</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>No file was written there; the project is still unsaved. Try saving it in another folder or on another disk.</source>
        <translation>Não foi possível salvar o projeto em &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Nenhum arquivo foi gravado lá; o projeto continua não salvo. Tente salvá-lo em outra pasta ou em outro disco.</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>substituição</translation>
    </message>
    <message>
        <source>add command</source>
        <translation>adicionar comando</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Pellix speaks %1 from its next start.</source>
        <translation>O Pellix falará %1 a partir da próxima vez que for aberto.</translation>
    </message>
    <message>
        <source>The installer shows these texts in the player&apos;s Windows code page: choose the one your players use.</source>
        <translation>O instalador mostra estes textos na página de código do Windows do jogador.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <source>Pellix Files (*.tbx)|*.tbx</source>
        <translation>Arquivos do Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Pellix Project File (*.tbx)|*.tbx</source>
        <translation>Arquivo de projeto do Pellix (*.tbx)|*.tbx</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>   Files   </source>
        <translation>   Arquivos   </translation>
    </message>
    <message>
        <source>   Code   </source>
        <translation>   Código   </translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels), doubleclick to change:</source>
        <translation>Imagem de título (314 * 71 pixels), clique duas vezes para trocar:</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;mover</translation>
    </message>
    <message>
        <source>The installer shows no title picture</source>
        <translation>O instalador não mostra imagem de título</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Nome do mod:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Nome do autor:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Informações do mod:</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Página de código dos textos:</translation>
    </message>
    <message>
        <source>   Information   </source>
        <translation>   Informações   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New project</source>
        <translation>&amp;Novo projeto</translation>
    </message>
    <message>
        <source>&amp;Open project..</source>
        <translation>&amp;Abrir projeto..</translation>
    </message>
    <message>
        <source>&amp;Save project</source>
        <translation>&amp;Salvar projeto</translation>
    </message>
    <message>
        <source>Save project &amp;as..</source>
        <translation>Salvar projeto &amp;como..</translation>
    </message>
    <message>
        <source>&amp;Recent projects</source>
        <translation>Projetos &amp;recentes</translation>
    </message>
    <message>
        <source>&amp;Compile project..</source>
        <translation>&amp;Compilar projeto..</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Add file(s) to list..</source>
        <translation>&amp;Adicionar arquivos à lista..</translation>
    </message>
    <message>
        <source>&amp;Remove selected files from list</source>
        <translation>&amp;Remover da lista os arquivos selecionados</translation>
    </message>
    <message>
        <source>Remove a&amp;ll files from list</source>
        <translation>Remover &amp;todos os arquivos da lista</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Find..</source>
        <translation>&amp;Localizar..</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Localizar &amp;próxima</translation>
    </message>
    <message>
        <source>R&amp;eplace..</source>
        <translation>Su&amp;bstituir..</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Add co&amp;mmand..</source>
        <translation>Adicionar co&amp;mando..</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Script language</source>
        <translation>&amp;Linguagem de script</translation>
    </message>
    <message>
        <source>&amp;About..</source>
        <translation>&amp;Sobre..</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>These script lines installed a file you removed; they are comments now (Undo brings files and lines back):<byte value="xd"/></source>
        <translation>Estas linhas do script instalavam um arquivo que você removeu; agora são comentários (Desfazer traz arquivos e linhas de volta):<byte value="xd"/></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>%1 files were not added:</source>
        <translation>%1 arquivos não foram adicionados:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not add files</source>
        <translation>Não foi possível adicionar os arquivos</translation>
    </message>
    <message>
        <source>The following files were not added beacuse</source>
        <translation>Os arquivos a seguir não foram adicionados porque</translation>
    </message>
    <message>
        <source>they not exists on your compuer:</source>
        <translation>não existem no seu computador:</translation>
    </message>
    <message>
        <source>The project cannot be saved in %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Change the text or choose another code page on the Information page.</source>
        <translation>O projeto não pode ser salvo em %1:<byte value="xd"/>%2.<byte value="xd"/><byte value="xd"/>Mude o texto ou escolha outra página de código na página Informações.</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>The file there was left as it was; the project is still unsaved.</source>
        <translation>Não foi possível salvar o projeto em &quot;%1&quot;:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>O arquivo lá ficou como estava; o projeto continua não salvo.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; was changed by another program since Pellix read or saved it.<byte value="xd"/><byte value="xd"/>Reload it (the changes made here are lost), overwrite it with the project shown here, or cancel?</source>
        <translation>O arquivo de projeto &quot;%1&quot; foi alterado por outro programa desde que o Pellix o leu ou salvou.<byte value="xd"/><byte value="xd"/>Recarregar (as mudanças feitas aqui se perdem), sobrescrever com o projeto mostrado aqui ou cancelar?</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>Não foi encontrado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The project&apos;s texts hold characters that neither %1 nor %2 can hold.</source>
        <translation>Os textos do projeto têm caracteres que nem %1 nem %2 comportam.</translation>
    </message>
    <message>
        <source>%2 cannot hold the project&apos;s texts as they stand. Read their bytes as %2 instead?<byte value="xd"/><byte value="xd"/>This changes the name, author, information and script at once; it mends a project written on a system of another code page. Undo by choosing %1 again.</source>
        <translation>%2 não comporta os textos do projeto como estão. Ler os bytes deles como %2?<byte value="xd"/><byte value="xd"/>Isso muda de uma vez o nome, o autor, as informações e o script; corrige um projeto escrito num sistema de outra página de código. Desfaça escolhendo %1 de novo.</translation>
    </message>
    <message>
        <source>Choose p&amp;icture..</source>
        <translation>Escolher &amp;imagem..</translation>
    </message>
    <message>
        <source>Com&amp;press the installer</source>
        <translation>Com&amp;primir o instalador</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>The installer shows the mod information to the player: write it in &quot;Mod information&quot; on the Information page. Go there now?</source>
        <translation><byte value="xd"/><byte value="xd"/>O instalador mostra ao jogador as informações do mod: escreva-as em &quot;Informações do mod&quot; na página Informações. Ir para lá agora?</translation>
    </message>
    <message>
        <source>%1 file(s), %2 lines code in %3</source>
        <translation>%1 arquivo(s), %2 linhas de código em %3</translation>
    </message>
    <message>
        <source>Some files added</source>
        <translation>Alguns arquivos adicionados</translation>
    </message>
    <message>
        <source>%1 file(s) added, %2 not</source>
        <translation>%1 arquivo(s) adicionado(s), %2 não</translation>
    </message>
    <message>
        <source>The dropped folder holds no files.</source>
        <translation>A pasta solta não contém arquivos.</translation>
    </message>
    <message>
        <source>%1 occurrence(s) replaced.</source>
        <translation>%1 ocorrência(s) substituída(s).</translation>
    </message>
    <message>
        <source>Supported releases of the game (none checked: any release):</source>
        <translation>Versões do jogo suportadas (nenhuma marcada: qualquer versão):</translation>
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
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>The information entered here can</source>
        <translation>As informações digitadas aqui podem</translation>
    </message>
    <message>
        <source>be changed later.</source>
        <translation>ser mudadas depois.</translation>
    </message>
    <message>
        <source>Title image (314 * 71 pixels):</source>
        <translation>Imagem de título (314 * 71 pixels):</translation>
    </message>
    <message>
        <source>Mod name:</source>
        <translation>Nome do mod:</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>Nome do autor:</translation>
    </message>
    <message>
        <source>Mod information:</source>
        <translation>Informações do mod:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Code page of the texts:</source>
        <translation>Página de código dos textos:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Load title image</source>
        <translation>Carregar imagem de título</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Bitmaps (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Cannot use the picture &quot;%1&quot;: %2.</source>
        <translation>Não é possível usar a imagem &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Invalid file format. You can only load bitmaps.</source>
        <translation>Formato de arquivo inválido. Só é possível carregar bitmaps.</translation>
    </message>
    <message>
        <source>The bitmap must be 314 * 71 pixels.</source>
        <translation>O bitmap deve ter 314 * 71 pixels.</translation>
    </message>
    <message>
        <source>&amp;Load image..</source>
        <translation>&amp;Carregar..</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_addFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Nome/caminho do IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delFile</name>
    <message>
        <source>Name of directory:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>Name/path of IMG:</source>
        <translation>Nome/caminho do IMG:</translation>
    </message>
</context>
<context>
    <name>pellix::TFrame_delText</name>
    <message>
        <source>Exact line</source>
        <translation>Linha exata</translation>
    </message>
    <message>
        <source>All lines that contains this text.</source>
        <translation>Todas as linhas com este texto.</translation>
    </message>
</context>
<context>
    <name>pellix::TProjectDocument</name>
    <message>
        <source>typing in the script</source>
        <translation>digitação no script</translation>
    </message>
    <message>
        <source>typing in the mod information</source>
        <translation>digitação nas informações do mod</translation>
    </message>
    <message>
        <source>add file</source>
        <translation>adicionar arquivo</translation>
    </message>
    <message>
        <source>add %1 files</source>
        <translation>adicionar %1 arquivos</translation>
    </message>
    <message>
        <source>remove file</source>
        <translation>remover arquivo</translation>
    </message>
    <message>
        <source>remove %1 files</source>
        <translation>remover %1 arquivos</translation>
    </message>
    <message>
        <source>move file</source>
        <translation>mover arquivo</translation>
    </message>
    <message>
        <source>move %1 files</source>
        <translation>mover %1 arquivos</translation>
    </message>
    <message>
        <source>change of the mod name</source>
        <translation>mudança do nome do mod</translation>
    </message>
    <message>
        <source>change of the author name</source>
        <translation>mudança do nome do autor</translation>
    </message>
    <message>
        <source>change of the title picture</source>
        <translation>mudança da imagem de título</translation>
    </message>
    <message>
        <source>change of the icon</source>
        <translation>mudança do ícone</translation>
    </message>
    <message>
        <source>compression on</source>
        <translation>compressão ligada</translation>
    </message>
    <message>
        <source>compression off</source>
        <translation>compressão desligada</translation>
    </message>
    <message>
        <source>change of the code page</source>
        <translation>mudança da página de código</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot add file &quot;%1&quot;: %2.</source>
        <translation>Não é possível adicionar o arquivo &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large (4 GiB or more).</source>
        <translation>O arquivo &quot;%1&quot; é grande demais (4 GiB ou mais).</translation>
    </message>
    <message>
        <source>change of the supported releases</source>
        <translation>mudança das versões suportadas</translation>
    </message>
</context>
<context>
    <name>pellix::TScriptChecker</name>
    <message>
        <source>The compiler drops this line: the installer will not run it.</source>
        <translation>O compilador descarta esta linha: o instalador não a executará.</translation>
    </message>
    <message>
        <source>This line compiles, but the installer cannot carry it out: the project cannot be compiled until it is mended.</source>
        <translation>Esta linha compila, mas o instalador não consegue executá-la: o projeto não pode ser compilado até ela ser corrigida.</translation>
    </message>
</context>
</TS>
