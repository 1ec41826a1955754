<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>Clear %1</source>
        <translation>Borrar %1</translation>
    </message>
</context>
<context>
    <name>CollectionChooser</name>
    <message>
        <source>Collections</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>&amp;New Collection...</source>
        <translation>&amp;Nueva colección…</translation>
    </message>
    <message>
        <source>&amp;Rename Collection...</source>
        <translation>&amp;Renombrar colección…</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>&amp;Eliminar colección</translation>
    </message>
    <message>
        <source>New &amp;Bank from Collection</source>
        <translation>Nuevo &amp;banco desde la colección</translation>
    </message>
    <message>
        <source>Show all patches or one collection; drop patches on a collection to add them</source>
        <translation>Mostrar todos los patches o una colección; suelta patches sobre una colección para añadirlos</translation>
    </message>
</context>
<context>
    <name>CollectionChooserModel</name>
    <message>
        <source>All patches</source>
        <translation>Todos los patches</translation>
    </message>
    <message>
        <source>Show every patch of the library</source>
        <translation>Mostrar todos los patches de la biblioteca</translation>
    </message>
    <message>
        <source>Collection %1, %2 patches; drop patches here to add them</source>
        <translation>Colección %1, %2 patches; suelta patches aquí para añadirlos</translation>
    </message>
</context>
<context>
    <name>CollectionCommands</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>1 patch</source>
        <translation>1 patch</translation>
    </message>
    <message>
        <source>%1 patches</source>
        <translation>%1 patches</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>A collection needs a name.</source>
        <translation>Una colección necesita un nombre.</translation>
    </message>
    <message>
        <source>There is already a collection named %1.</source>
        <translation>Ya hay una colección llamada %1.</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nueva colección</translation>
    </message>
    <message>
        <source>New collection %1</source>
        <translation>Nueva colección %1</translation>
    </message>
    <message>
        <source>New collection %1 with %2</source>
        <translation>Nueva colección %1 con %2</translation>
    </message>
    <message>
        <source>Rename Collection</source>
        <translation>Renombrar colección</translation>
    </message>
    <message>
        <source>Renamed collection %1 to %2</source>
        <translation>Colección %1 renombrada a %2</translation>
    </message>
    <message>
        <source>Deleted collection %1; its %2 stay in the library. Undo brings it back.</source>
        <translation>Colección %1 eliminada; sus %2 siguen en la biblioteca. Deshacer la recupera.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>%1 añadido(s) a %2</translation>
    </message>
    <message>
        <source>Removed %1 from %2; they stay in the library</source>
        <translation>%1 quitado(s) de %2; siguen en la biblioteca</translation>
    </message>
    <message>
        <source>New bank from %1: %2</source>
        <translation>Nuevo banco desde %1: %2</translation>
    </message>
    <message>
        <source>; the bank holds %1 slots, so the last %2 of the collection are not in it</source>
        <translation>; el banco tiene %1 posiciones, así que los últimos %2 de la colección no están en él</translation>
    </message>
    <message>
        <source>; %1 left out because their files could not be read</source>
        <translation>; %1 omitido(s) porque no se pudieron leer sus archivos</translation>
    </message>
    <message>
        <source>Save Bank as Collection</source>
        <translation>Guardar el banco como colección</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Saved the bank as collection %1 (%2)</source>
        <translation>Banco guardado como colección %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CollectionMembersChange</name>
    <message>
        <source>no collection named %1</source>
        <translation>ninguna colección se llama %1</translation>
    </message>
    <message>
        <source>no patch %1 in the library; nothing changed</source>
        <translation>ningún patch %1 en la biblioteca; no se cambió nada</translation>
    </message>
    <message>
        <source>%1 cannot name a collection</source>
        <translation>%1 no puede ser el nombre de una colección</translation>
    </message>
    <message>
        <source>patch %1 is not in %2; nothing changed</source>
        <translation>el patch %1 no está en %2; no se cambió nada</translation>
    </message>
</context>
<context>
    <name>CollectionMenuEntries</name>
    <message>
        <source>New &amp;Bank from Collection</source>
        <translation>Nuevo &amp;banco desde la colección</translation>
    </message>
    <message>
        <source>Save Bank as Co&amp;llection...</source>
        <translation>Guardar el banco como co&amp;lección…</translation>
    </message>
    <message>
        <source>Add to &amp;Collection</source>
        <translation>Añadir a la &amp;colección</translation>
    </message>
    <message>
        <source>Remove from Collec&amp;tion</source>
        <translation>Qui&amp;tar de la colección</translation>
    </message>
</context>
<context>
    <name>CollectionMenus</name>
    <message>
        <source>&amp;New Collection...</source>
        <translation>&amp;Nueva colección…</translation>
    </message>
    <message>
        <source>No collection yet</source>
        <translation>Todavía no hay colecciones</translation>
    </message>
</context>
<context>
    <name>CollectionView</name>
    <message>
        <source>1 of them is not in the collection “%1”; Delete takes it out of the library as well.</source>
        <translation>1 de ellos no está en la colección «%1»; Eliminar también lo quita de la biblioteca.</translation>
    </message>
    <message>
        <source>%1 of them are not in the collection “%2”; Delete takes them out of the library as well.</source>
        <translation>%1 de ellos no están en la colección «%2»; Eliminar también los quita de la biblioteca.</translation>
    </message>
    <message>
        <source>&amp;Add to Collection</source>
        <translation>&amp;Añadir a la colección</translation>
    </message>
    <message>
        <source>&amp;Remove from Collection</source>
        <translation>&amp;Quitar de la colección</translation>
    </message>
</context>
<context>
    <name>ContentListModel</name>
    <message>
        <source>%1.%2 %3%4, firmware version %5</source>
        <translation>%1.%2 %3%4, versión de firmware %5</translation>
    </message>
    <message>
        <source>, user IR</source>
        <translation>, IR de usuario</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
</context>
<context>
    <name>DragPreview</name>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 más</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo </source>
        <translation>Deshacer: </translation>
    </message>
    <message>
        <source>Undone: %1. Redo makes it again.</source>
        <translation>Deshecho: %1. Rehacer lo vuelve a hacer.</translation>
    </message>
    <message>
        <source>Redone: %1. Undo takes it back.</source>
        <translation>Rehecho: %1. Deshacer lo revierte.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo </source>
        <translation>Rehacer: </translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
</context>
<context>
    <name>FlagAlert</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HandedOverCollectionChange</name>
    <message>
        <source>the application could not read the collection change it was sent</source>
        <translation>la aplicación no pudo leer el cambio de colección que se le envió</translation>
    </message>
    <message>
        <source>; nothing changed</source>
        <translation>; no se cambió nada</translation>
    </message>
    <message>
        <source>the library could not be saved in %1: %2; the application keeps the change and saves it as soon as it can</source>
        <translation>no se pudo guardar la biblioteca en %1: %2; la aplicación conserva el cambio y lo guarda en cuanto pueda</translation>
    </message>
</context>
<context>
    <name>LibraryCollectionsCommand</name>
    <message>
        <source>too many patch ids for one change; give fewer at a time
</source>
        <translation>demasiados identificadores de patch para un cambio; indica menos a la vez
</translation>
    </message>
    <message>
        <source>handed over, result unknown: the program that holds the library took the change but did not answer in time; 'ravlo-prst library collections' shows what the library holds
</source>
        <translation>entregado, resultado desconocido: el programa que tiene la biblioteca aceptó el cambio pero no respondió a tiempo; 'ravlo-prst library collections' muestra lo que contiene la biblioteca
</translation>
    </message>
    <message>
        <source>the library in %1 is in use by another program that cannot be reached; nothing changed
</source>
        <translation>la biblioteca de %1 está en uso por otro programa al que no se puede llegar; no se cambió nada
</translation>
    </message>
    <message>
        <source>cannot lock the library in %1: %2
</source>
        <translation>no se puede bloquear la biblioteca de %1: %2
</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read
</source>
        <translation>no se puede leer el documento de la biblioteca de %1
</translation>
    </message>
    <message>
        <source>the collections of %1 cannot be read
</source>
        <translation>no se pueden leer las colecciones de %1
</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read; nothing changed
</source>
        <translation>no se puede leer el documento de la biblioteca de %1; no se cambió nada
</translation>
    </message>
    <message>
        <source>the library could not be saved in %1%2
</source>
        <translation>no se pudo guardar la biblioteca en %1%2
</translation>
    </message>
    <message>
        <source>no collection named %1
</source>
        <translation>ninguna colección se llama %1
</translation>
    </message>
    <message>
        <source>cannot write %1: %2
</source>
        <translation>no se puede escribir %1: %2
</translation>
    </message>
    <message>
        <source>no collection named %1</source>
        <translation>ninguna colección se llama %1</translation>
    </message>
    <message>
        <source>--json goes with collections</source>
        <translation>--json va con collections</translation>
    </message>
    <message>
        <source>--collection goes with bank or list</source>
        <translation>--collection va con bank o list</translation>
    </message>
    <message>
        <source>collections takes no argument</source>
        <translation>collections no admite argumentos</translation>
    </message>
    <message>
        <source>collection takes add or remove, a name and patch ids</source>
        <translation>collection admite add o remove, un nombre e identificadores de patch</translation>
    </message>
    <message>
        <source>'%1' is no patch id</source>
        <translation>'%1' no es un identificador de patch</translation>
    </message>
    <message>
        <source>bank takes --collection NAME and one output file</source>
        <translation>bank admite --collection NAME y un archivo de salida</translation>
    </message>
    <message>
        <source>no library directory at %1
</source>
        <translation>no hay carpeta de biblioteca en %1
</translation>
    </message>
    <message>
        <source>no patch %1 in the library to fill the other slots
</source>
        <translation>ningún patch %1 en la biblioteca para llenar las demás posiciones
</translation>
    </message>
    <message>
        <source>patch %1 is empty and cannot fill the other slots
</source>
        <translation>el patch %1 está vacío y no puede llenar las demás posiciones
</translation>
    </message>
    <message>
        <source>the library has no default patch to fill the other slots; --default ID names one
</source>
        <translation>la biblioteca no tiene un patch predeterminado para llenar las demás posiciones; --default ID indica uno
</translation>
    </message>
    <message>
        <source>--default goes with bank and takes a patch id</source>
        <translation>--default va con bank y admite un identificador de patch</translation>
    </message>
</context>
<context>
    <name>LibraryFileImport</name>
    <message>
        <source>The file holds no patch.</source>
        <translation>El archivo no contiene ningún patch.</translation>
    </message>
    <message>
        <source>1 patch</source>
        <translation>1 patch</translation>
    </message>
    <message>
        <source>%1 patches</source>
        <translation>%1 patches</translation>
    </message>
    <message>
        <source>Added %1 to the library, %2 already there</source>
        <translation>%1 añadido(s) a la biblioteca, %2 ya estaban</translation>
    </message>
    <message>
        <source> (stopped)</source>
        <translation> (detenido)</translation>
    </message>
    <message>
        <source>; 1 file could not be imported</source>
        <translation>; no se pudo importar 1 archivo</translation>
    </message>
    <message>
        <source>; %1 files could not be imported</source>
        <translation>; no se pudieron importar %1 archivos</translation>
    </message>
</context>
<context>
    <name>LibraryFolderImport</name>
    <message>
        <source>Import Folder</source>
        <translation>Importar carpeta</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)</source>
        <translation>Leyendo %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>There is no preset file (.prst) in this folder or below it.</source>
        <translation>No hay ningún archivo de presets (.prst) en esta carpeta ni en sus subcarpetas.</translation>
    </message>
</context>
<context>
    <name>LibraryViewFilterView</name>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Rythm</source>
        <translation>Rítmica</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>User IR</source>
        <translation>IR de usuario</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpio</translation>
    </message>
    <message>
        <source>Crunch</source>
        <translation>Crunch</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Higain</source>
        <translation>High gain</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter by %1</source>
        <translation>Filtrar por %1</translation>
    </message>
    <message>
        <source>%1 filter</source>
        <translation>filtro «%1»</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Show only the patches marked %1; press again to show them all</source>
        <translation>Mostrar solo los patches marcados %1; pulsa otra vez para verlos todos</translation>
    </message>
</context>
<context>
    <name>PVersionView</name>
    <message>
        <source>Firmware version %1</source>
        <translation>Versión de firmware %1</translation>
    </message>
</context>
<context>
    <name>PatchDescriptions</name>
    <message>
        <source>no flags</source>
        <translation>sin etiquetas</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>Versión de firmware %1</translation>
    </message>
    <message>
        <source>, user IR</source>
        <translation>, IR de usuario</translation>
    </message>
    <message>
        <source>, firmware version </source>
        <translation>, versión de firmware </translation>
    </message>
    <message>
        <source>, checked</source>
        <translation>, marcado</translation>
    </message>
    <message>
        <source>, not checked</source>
        <translation>, sin marcar</translation>
    </message>
    <message>
        <source>Flags: </source>
        <translation>Etiquetas: </translation>
    </message>
    <message>
        <source>User IR</source>
        <translation>IR de usuario</translation>
    </message>
    <message>
        <source>Stock IR</source>
        <translation>IR de fábrica</translation>
    </message>
</context>
<context>
    <name>PatchSubdetailsInfoView</name>
    <message>
        <source>Positions in the bank</source>
        <translation>Posiciones en el banco</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Sin usar</translation>
    </message>
    <message numerus="yes">
        <source>Used in %n position(s):</source>
        <translation><numerusform>Usado en %n posición:</numerusform><numerusform>Usado en %n posiciones:</numerusform></translation>
    </message>
    <message>
        <source>Ravlo name: </source>
        <translation>Nombre en el Ravlo: </translation>
    </message>
    <message>
        <source>Imported: </source>
        <translation>Importado: </translation>
    </message>
    <message>
        <source>User IR</source>
        <translation>IR de usuario</translation>
    </message>
    <message>
        <source>Stock IR</source>
        <translation>IR de fábrica</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Ravlo preset files (*.prst)</source>
        <translation>Archivos de presets Ravlo (*.prst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save patches</source>
        <translation>Guardar patches</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>RavloContentView</name>
    <message>
        <source>Bank slots</source>
        <translation>Posiciones del banco</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Start a new bank of 99 slots, each holding the library's default patch</source>
        <translation>Empezar un banco nuevo de 99 posiciones, cada una con el patch predeterminado de la biblioteca</translation>
    </message>
    <message>
        <source>Read a preset file (.prst) into this window's bank (Ctrl+O)</source>
        <translation>Cargar un archivo de presets (.prst) en el banco de esta ventana (Ctrl+O)</translation>
    </message>
    <message>
        <source>Write this bank as a preset file for the device</source>
        <translation>Escribir este banco como archivo de presets para el equipo</translation>
    </message>
    <message>
        <source>Put the default patch into the selected slots</source>
        <translation>Poner el patch predeterminado en las posiciones elegidas</translation>
    </message>
    <message>
        <source>Could not import file</source>
        <translation>No se pudo importar el archivo</translation>
    </message>
    <message>
        <source>Could not export file</source>
        <translation>No se pudo exportar el archivo</translation>
    </message>
    <message>
        <source>You have to select a default patch in the library</source>
        <translation>Primero elige un patch predeterminado en la biblioteca</translation>
    </message>
    <message>
        <source>You should not mix various versions of Ravlo firmware in a preset file</source>
        <translation>No conviene mezclar varias versiones del firmware Ravlo en un archivo de presets</translation>
    </message>
    <message>
        <source>I don't accept</source>
        <translation>No acepto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>Selection for your Ravlo (%n element(s))</source>
        <translation><numerusform>Selección para tu Ravlo (%n elemento)</numerusform><numerusform>Selección para tu Ravlo (%n elementos)</numerusform></translation>
    </message>
</context>
<context>
    <name>RavloLibraryManagerMenu</name>
    <message>
        <source>New Window</source>
        <translation>Ventana nueva</translation>
    </message>
    <message>
        <source>New Ravlo file</source>
        <translation>Nuevo archivo Ravlo</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Normal tail bit</source>
        <translation>Bit final normal</translation>
    </message>
    <message>
        <source>Inverted tail bit</source>
        <translation>Bit final invertido</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Show Checked Only</source>
        <translation>Mostrar solo los marcados</translation>
    </message>
    <message>
        <source>Show library folder</source>
        <translation>Mostrar la carpeta de la biblioteca</translation>
    </message>
    <message>
        <source>Export One Patch</source>
        <translation>Exportar un solo patch</translation>
    </message>
    <message>
        <source>Set as Default Patch</source>
        <translation>Usar como patch predeterminado</translation>
    </message>
    <message>
        <source>Duplicate Patch</source>
        <translation>Duplicar patch</translation>
    </message>
    <message>
        <source>Find Similar Patches</source>
        <translation>Buscar patches parecidos</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Buscar duplicados…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete patch</source>
        <translation>Eliminar patch</translation>
    </message>
    <message>
        <source>Import Folder...</source>
        <translation>Importar carpeta…</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Restaurar desde copia de seguridad…</translation>
    </message>
    <message>
        <source>Send Mon€y to $upport Development</source>
        <translation>Enviar dinero (€) para $ostener el desarrollo</translation>
    </message>
    <message>
        <source>Send money to support development</source>
        <translation>Enviar dinero para sostener el desarrollo</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>No file manager could show the library folder.</source>
        <translation>Ningún gestor de archivos pudo mostrar la carpeta de la biblioteca.</translation>
    </message>
    <message>
        <source>The library is in %1</source>
        <translation>La biblioteca está en %1</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importar carpeta</translation>
    </message>
    <message>
        <source>No web browser could open the page.</source>
        <translation>Ningún navegador pudo abrir la página.</translation>
    </message>
    <message>
        <source>Sort ascend</source>
        <translation>Ordenar ascendente</translation>
    </message>
    <message>
        <source>Sort previous</source>
        <translation>Orden anterior</translation>
    </message>
    <message>
        <source>Sort descend</source>
        <translation>Ordenar descendente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Tail bit (beta)</source>
        <translation>Bit final (beta)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Esquema de colores</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Delete patches</source>
        <translation>Eliminar patches</translation>
    </message>
    <message>
        <source>Exported “%1” to %2</source>
        <translation>«%1» exportado a %2</translation>
    </message>
    <message>
        <source>About Ravlo Library Manager</source>
        <translation>Acerca de Ravlo Library Manager</translation>
    </message>
</context>
<context>
    <name>RavloLibraryView</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Select (0)</source>
        <translation>Marcar (0)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Sort the library by name; press again for the other order</source>
        <translation>Ordenar la biblioteca por nombre; pulsa otra vez para el orden inverso</translation>
    </message>
    <message>
        <source>Check several patches at once (or Ctrl-click rows, Shift-click for a range)</source>
        <translation>Marcar varios patches a la vez (o Ctrl-clic en las filas, Mayús-clic para un rango)</translation>
    </message>
    <message>
        <source>Delete the selected patch, or the checked ones (Delete)</source>
        <translation>Eliminar el patch seleccionado o los marcados (Supr)</translation>
    </message>
    <message>
        <source>Add a copy of the selected patch to the library (Ctrl+D)</source>
        <translation>Añadir una copia del patch seleccionado a la biblioteca (Ctrl+D)</translation>
    </message>
    <message>
        <source>Could not access to library directory.</source>
        <translation>No se pudo acceder a la carpeta de la biblioteca.</translation>
    </message>
    <message>
        <source>Could not save one or more library files</source>
        <translation>No se pudieron guardar uno o varios archivos de la biblioteca</translation>
    </message>
    <message>
        <source>Could not back up the library: %1</source>
        <translation>No se pudo hacer copia de seguridad de la biblioteca: %1</translation>
    </message>
    <message>
        <source>Library folder: %1</source>
        <translation>Carpeta de la biblioteca: %1</translation>
    </message>
    <message>
        <source>Copied “%1”</source>
        <translation>«%1» copiado</translation>
    </message>
    <message>
        <source>Copied %1 patches</source>
        <translation>%1 patches copiados</translation>
    </message>
    <message>
        <source>Deleting patches</source>
        <translation>Eliminando patches</translation>
    </message>
    <message>
        <source>Deleting %1 patches...</source>
        <translation>Eliminando %1 patches…</translation>
    </message>
    <message>
        <source>Duplicated “%1” as “%2”</source>
        <translation>«%1» duplicado como «%2»</translation>
    </message>
    <message>
        <source>Adding patches</source>
        <translation>Añadiendo patches</translation>
    </message>
    <message>
        <source>Adding patches to the library...</source>
        <translation>Añadiendo patches a la biblioteca…</translation>
    </message>
    <message>
        <source>Select item in library to see details</source>
        <translation>Selecciona un patch de la biblioteca para ver sus detalles</translation>
    </message>
    <message numerus="yes">
        <source>Showing: %n element(s) out of %1</source>
        <translation><numerusform>Mostrando: %n elemento de %1</numerusform><numerusform>Mostrando: %n elementos de %1</numerusform></translation>
    </message>
    <message>
        <source>Do you really want to delete 1 patch?</source>
        <translation>¿Seguro que quieres eliminar 1 patch?</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 patches?</source>
        <translation>¿Seguro que quieres eliminar %1 patches?</translation>
    </message>
    <message>
        <source>Select (%1)</source>
        <translation>Marcar (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>RavloPatchDetailView</name>
    <message>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Rythm</source>
        <translation>Rítmica</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpio</translation>
    </message>
    <message>
        <source>Crunch</source>
        <translation>Crunch</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Higain</source>
        <translation>High gain</translation>
    </message>
    <message>
        <source>Set as default patch to fill your Ravlo Content when starting new presets file</source>
        <translation>Usar como patch predeterminado para llenar el contenido de tu Ravlo al empezar un archivo de presets nuevo</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>In collection: %1</source>
        <translation>En la colección: %1</translation>
    </message>
    <message>
        <source>In collections: %1</source>
        <translation>En las colecciones: %1</translation>
    </message>
    <message>
        <source>Patch &amp; IR: %1 - %2</source>
        <translation>Patch &amp; IR: %1 - %2</translation>
    </message>
    <message>
        <source>Tailbit: %1</source>
        <translation>Bit final: %1</translation>
    </message>
    <message>
        <source>Id: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Patch name</source>
        <translation>Nombre del patch</translation>
    </message>
    <message>
        <source>The patch's name (F2 comes here)</source>
        <translation>El nombre del patch (F2 viene aquí)</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Uso: </translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Estilo: </translation>
    </message>
    <message>
        <source>Mark this patch %1, or clear the mark</source>
        <translation>Marcar este patch como %1, o quitar la marca</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Cambiar: </translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Make this the default patch: New fills a bank with it (Ctrl+Return)</source>
        <translation>Hacer de este el patch predeterminado: Nuevo llena un banco con él (Ctrl+Intro)</translation>
    </message>
    <message>
        <source>The patch's id; select it, or right-click to copy it</source>
        <translation>El identificador del patch; selecciónalo o haz clic derecho para copiarlo</translation>
    </message>
    <message>
        <source>A patch needs a name: “%1” is kept.</source>
        <translation>Un patch necesita un nombre: se conserva «%1».</translation>
    </message>
</context>
<context>
    <name>SyncStatus</name>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>This library folder is synced by Syncthing: %1 now keeps the lock file, Backups and temporary files on this machine</source>
        <translation>Syncthing sincroniza esta carpeta de biblioteca: %1 mantiene ahora el archivo de bloqueo, las copias de seguridad y los archivos temporales en este equipo</translation>
    </message>
    <message>
        <source>your changes to "%1" (deleted elsewhere later)</source>
        <translation>tus cambios en «%1» (eliminado después en otro sitio)</translation>
    </message>
    <message>
        <source>%1 of "%2" was "%3"</source>
        <translation>%1 de «%2» era «%3»</translation>
    </message>
    <message>
        <source>Lost to later changes made elsewhere: %1</source>
        <translation>Perdido por cambios posteriores hechos en otro sitio: %1</translation>
    </message>
</context>
<context>
    <name>UnsavedBanks</name>
    <message>
        <source>%1 has changes that were not exported.</source>
        <translation>%1 tiene cambios sin exportar.</translation>
    </message>
    <message>
        <source>%1 banks have changes that were not exported: %2.</source>
        <translation>%1 bancos tienen cambios sin exportar: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WindowFeedback</name>
    <message>
        <source>Untitled bank</source>
        <translation>Banco sin título</translation>
    </message>
    <message>
        <source>1 patch</source>
        <translation>1 patch</translation>
    </message>
    <message>
        <source>%1 patches</source>
        <translation>%1 patches</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>%1 importado(s) de %2</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exportado(s) a %2</translation>
    </message>
</context>
</TS>