<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackupReasonText</name>
    <message>
        <source>at quit</source>
        <translation>al salir</translation>
    </message>
    <message>
        <source>made by hand</source>
        <translation>hecha a mano</translation>
    </message>
    <message>
        <source>before the first change of the run</source>
        <translation>antes del primer cambio de la sesión</translation>
    </message>
    <message>
        <source>before an import</source>
        <translation>antes de una importación</translation>
    </message>
    <message>
        <source>before deleting 1 patch</source>
        <translation>antes de eliminar 1 patch</translation>
    </message>
    <message>
        <source>before importing %1 and %2 more</source>
        <translation>antes de importar %1 y %2 más</translation>
    </message>
    <message>
        <source>before importing %1</source>
        <translation>antes de importar %1</translation>
    </message>
    <message>
        <source>before deleting %1 patches</source>
        <translation>antes de eliminar %1 patches</translation>
    </message>
    <message>
        <source>before restoring %1</source>
        <translation>antes de restaurar %1</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>A librarian for the Ravlo guitar multi-effects device: its .prst bank files, a library of the patches you keep, and new banks made from them.</source>
        <translation>Un gestor de patches para la multiefectos de guitarra Ravlo: sus archivos de banco .prst, una biblioteca con los patches que guardas y bancos nuevos hechos con ellos.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Ravlo Library Manager developers.</source>
        <translation>Copyright © 2026 los desarrolladores de Ravlo Library Manager.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with no warranty.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o (a tu elección) cualquier versión posterior. Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Your library: %1</source>
        <translation>Tu biblioteca: %1</translation>
    </message>
    <message>
        <source>About Ravlo Library Manager</source>
        <translation>Acerca de Ravlo Library Manager</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Clear %1</source>
        <translation>Borrar %1</translation>
    </message>
</context>
<context>
    <name>ChangesElsewhere</name>
    <message>
        <source>Changes Made Elsewhere...</source>
        <translation>Cambios hechos en otro lugar…</translation>
    </message>
    <message>
        <source>Took back the name %1 of the collection %2</source>
        <translation>Se recuperó el nombre %1 de la colección %2</translation>
    </message>
    <message>
        <source>Take Back Lost Value</source>
        <translation>Recuperar valor perdido</translation>
    </message>
    <message>
        <source>Took back the %1 %2 of %3</source>
        <translation>Se recuperó %1 %2 de %3</translation>
    </message>
</context>
<context>
    <name>ChangesElsewhereDialog</name>
    <message>
        <source>Changes Made Elsewhere</source>
        <translation>Cambios hechos en otro lugar</translation>
    </message>
    <message>
        <source>No change made elsewhere has come into this library on this machine yet.</source>
        <translation>Todavía no ha llegado a esta biblioteca en este equipo ningún cambio hecho en otro lugar.</translation>
    </message>
    <message>
        <source>Changes made on other machines or by other programs that came into the library, newest first. Where both sides changed the same value, the change made last was kept; the value that lost is listed below its merge and can be taken back.</source>
        <translation>Cambios hechos en otros equipos o por otros programas que llegaron a la biblioteca, los más recientes primero. Donde ambos lados cambiaron el mismo valor, se conservó el último cambio; el valor que perdió aparece debajo de su fusión y se puede recuperar.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Value kept</source>
        <translation>Valor conservado</translation>
    </message>
    <message>
        <source>Value lost</source>
        <translation>Valor perdido</translation>
    </message>
    <message>
        <source>Lost by</source>
        <translation>Perdido por</translation>
    </message>
    <message>
        <source>Changes made elsewhere</source>
        <translation>Cambios hechos en otro lugar</translation>
    </message>
    <message>
        <source>Each merge, with the values that lost below it</source>
        <translation>Cada fusión, con los valores que perdieron debajo</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>este equipo</translation>
    </message>
    <message>
        <source>elsewhere</source>
        <translation>en otro lugar</translation>
    </message>
    <message>
        <source>made %1</source>
        <translation>hecho el %1</translation>
    </message>
    <message>
        <source>Collection %1</source>
        <translation>Colección %1</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(eliminado)</translation>
    </message>
    <message>
        <source>its changes</source>
        <translation>sus cambios</translation>
    </message>
    <message>
        <source>%1: changes made %2 went with a later delete</source>
        <translation>%1: los cambios hechos en %2 se fueron con una eliminación posterior</translation>
    </message>
    <message>
        <source>%1, %2: kept &quot;%3&quot;, lost &quot;%4&quot; made %5</source>
        <translation>%1, %2: conservado «%3», perdido «%4» hecho en %5</translation>
    </message>
    <message>
        <source>and %1 more values not kept in the log</source>
        <translation>y %1 valores más que el registro no guarda</translation>
    </message>
    <message>
        <source>&amp;Take Back Lost Value</source>
        <translation>&amp;Recuperar valor perdido</translation>
    </message>
    <message>
        <source>Take back the lost value</source>
        <translation>Recuperar el valor perdido</translation>
    </message>
    <message>
        <source>This change went with a later delete; Library ▸ Restore from Backup... has the library as it was before.</source>
        <translation>Este cambio se fue con una eliminación posterior; Biblioteca ▸ Restaurar desde copia de seguridad… tiene la biblioteca como estaba antes.</translation>
    </message>
    <message>
        <source>This value cannot be taken back: the patch is no longer in the library or already holds it.</source>
        <translation>Este valor no se puede recuperar: el patch ya no está en la biblioteca o ya lo tiene.</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 añadido(s)</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 eliminado(s)</translation>
    </message>
    <message>
        <source>%1 renamed</source>
        <translation>%1 renombrado(s)</translation>
    </message>
    <message>
        <source>%1 commented</source>
        <translation>%1 comentado(s)</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 cambiado(s)</translation>
    </message>
    <message>
        <source>new default patch</source>
        <translation>nuevo patch predeterminado</translation>
    </message>
    <message>
        <source>new order</source>
        <translation>nuevo orden</translation>
    </message>
    <message>
        <source>lost values: %1</source>
        <translation>valores perdidos: %1</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Renamed apart</source>
        <translation>Renombrada para distinguirla</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Default patch</source>
        <translation>Patch predeterminado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>ravlo-prst %1: not enough memory
</source>
        <translation>ravlo-prst %1: no hay memoria suficiente
</translation>
    </message>
    <message>
        <source>ravlo-prst: unknown command &apos;%1&apos;

%2</source>
        <translation>ravlo-prst: orden desconocida «%1»

%2</translation>
    </message>
    <message>
        <source>Describe a preset file</source>
        <translation>Describir un archivo de presets</translation>
    </message>
    <message>
        <source>Check that a preset file reads and that its checksum is right</source>
        <translation>Comprobar que un archivo de presets se lee y que su suma de control es correcta</translation>
    </message>
    <message>
        <source>Write a preset file again through the writer</source>
        <translation>Volver a escribir un archivo de presets con el escritor</translation>
    </message>
    <message>
        <source>Write one patch of a preset file (INDEX from 0) as a one-patch file</source>
        <translation>Escribir un patch de un archivo de presets (INDEX desde 0) como archivo de un solo patch</translation>
    </message>
    <message>
        <source>Write one bank of the patches of several preset files, in order</source>
        <translation>Escribir un banco con los patches de varios archivos de presets, en orden</translation>
    </message>
    <message>
        <source>Usage: ravlo-prst COMMAND [ARGUMENTS]
Reads and writes the .prst preset files of a Ravlo multi-effects device.

Commands:
</source>
        <translation>Uso: ravlo-prst ORDEN [ARGUMENTOS]
Lee y escribe los archivos de presets .prst de una multiefectos Ravlo.

Órdenes:
</translation>
    </message>
    <message>
        <source>
&apos;ravlo-prst COMMAND --help&apos; describes a command&apos;s options.
Exit status: 0 success, 1 input refused or output not written, 2 usage error,
3 handed over to the program holding the library, result unknown (import, collection).
</source>
        <translation>
«ravlo-prst ORDEN --help» describe las opciones de una orden.
Estado de salida: 0 éxito, 1 entrada rechazada o salida no escrita, 2 error de uso,
3 entregado al programa que tiene la biblioteca, resultado desconocido (import, collection).
</translation>
    </message>
    <message>
        <source>List the patches of a library directory, import preset files or folders into it, find the patches that sound the same, back it up, list its backups or restore one, merge two copies of its document for git, list the merges of changes made elsewhere, list its collections, add patches to one or remove them, or write a bank of one</source>
        <translation>Listar los patches de una carpeta de biblioteca, importar en ella archivos de presets o carpetas, buscar los patches que suenan igual, hacer copia de seguridad, listar sus copias o restaurar una, fusionar dos copias de su documento para git, listar las fusiones de cambios hechos en otro lugar, listar sus colecciones, añadir patches a una o quitarlos, o escribir un banco a partir de una</translation>
    </message>
    <message>
        <source>ravlo-prst: cannot use the argument &apos;%1&apos;: it is not valid UTF-8, and read as text it would name another file or folder; rename it
</source>
        <translation>ravlo-prst: no se puede usar el argumento &apos;%1&apos;: no es UTF-8 válido y, leído como texto, nombraría otro archivo u otra carpeta; cámbiale el nombre
</translation>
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
    <message numerus="yes">
        <source>Collection %1, %n patch(es); drop patches here to add them</source>
        <translation>
            <numerusform>Colección %1, %n patch; suelta patches aquí para añadirlos</numerusform>
            <numerusform>Colección %1, %n patches; suelta patches aquí para añadirlos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionCommands</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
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
    <name>CommandArguments</name>
    <message>
        <source>missing argument</source>
        <translation>falta un argumento</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Manage the patches of a Ravlo multi-effects device: import its .prst bank files, keep a library of patches, build new banks.</source>
        <translation>Gestionar los patches de una multiefectos Ravlo: importar sus archivos de banco .prst, mantener una biblioteca de patches, crear bancos nuevos.</translation>
    </message>
    <message>
        <source>Preset files (.prst) to open, each in a window of its own.</source>
        <translation>Archivos de presets (.prst) que abrir, cada uno en su propia ventana.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>
Prueba «%1 --help» para más información.
</translation>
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
    <name>ContentStep</name>
    <message>
        <source>Drop Onto Slots</source>
        <translation>Soltar en las posiciones</translation>
    </message>
    <message>
        <source>Move Slots</source>
        <translation>Mover posiciones</translation>
    </message>
    <message>
        <source>Reset Slots</source>
        <translation>Restablecer posiciones</translation>
    </message>
    <message>
        <source>New Bank</source>
        <translation>Banco nuevo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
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
    <name>DeleteQuestion</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of them are not shown by the filter</source>
        <translation>
            <numerusform>%Ln de ellos no se muestra con el filtro</numerusform>
            <numerusform>%Ln de ellos no se muestran con el filtro</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln patch(es). Undo brings them back.</source>
        <translation>
            <numerusform>%Ln patch eliminado. Deshacer lo recupera.</numerusform>
            <numerusform>%Ln patches eliminados. Deshacer los recupera.</numerusform>
        </translation>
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
    <name>DuplicatesWindow</name>
    <message>
        <source>Identical sounds only</source>
        <translation>Solo sonidos idénticos</translation>
    </message>
    <message>
        <source>Also near-duplicates, up to</source>
        <translation>También casi duplicados, hasta un</translation>
    </message>
    <message>
        <source>Percent of the parameter bytes that may differ</source>
        <translation>Porcentaje de los bytes de parámetros que pueden diferir</translation>
    </message>
    <message>
        <source>different</source>
        <translation>distintos</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>In content</source>
        <translation>En el banco</translation>
    </message>
    <message>
        <source>Differing bytes</source>
        <translation>Bytes distintos</translation>
    </message>
    <message>
        <source>Groups of duplicates</source>
        <translation>Grupos de duplicados</translation>
    </message>
    <message>
        <source>Merge into This One</source>
        <translation>Fusionar en este</translation>
    </message>
    <message>
        <source>Keep the selected patch with its name, give it the flags and comments of its group, and delete the others</source>
        <translation>Conservar el patch seleccionado con su nombre, darle las etiquetas y comentarios de su grupo y eliminar los demás</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Fusionar todos</translation>
    </message>
    <message>
        <source>Merge every group into its chosen patch (the one last selected in the group, else its first), as one step that Undo takes back</source>
        <translation>Fusionar cada grupo en su patch elegido (el último seleccionado en el grupo, o si no el primero), en un solo paso que Deshacer revierte</translation>
    </message>
    <message>
        <source>Check Others</source>
        <translation>Marcar los demás</translation>
    </message>
    <message>
        <source>Check every member of the group but the first in the library&apos;s multi-selection</source>
        <translation>Marcar cada miembro del grupo salvo el primero en la selección múltiple de la biblioteca</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Búsqueda detenida</translation>
    </message>
    <message>
        <source>Identical sounds: %1 patches</source>
        <translation>Sonidos idénticos: %1 patches</translation>
    </message>
    <message>
        <source>Near-duplicates: %1 patches</source>
        <translation>Casi duplicados: %1 patches</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>No se encontraron duplicados</translation>
    </message>
    <message>
        <source>, %1 patches</source>
        <translation>, %1 patches</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <translation>Fusionar duplicados</translation>
    </message>
    <message>
        <source>Merged %1 into “%2”. Undo brings it back.</source>
        <translation>%1 fusionado en «%2». Deshacer lo recupera.</translation>
    </message>
    <message>
        <source>Merged %1 into “%2”. Undo brings them back.</source>
        <translation>%1 fusionados en «%2». Deshacer los recupera.</translation>
    </message>
    <message>
        <source>Merge All Duplicates</source>
        <translation>Fusionar todos los duplicados</translation>
    </message>
    <message>
        <source>Merged %1 into their chosen patches: %2 went. Undo brings them back.</source>
        <translation>%1 fusionados en sus patches elegidos: %2 menos. Deshacer los recupera.</translation>
    </message>
    <message numerus="yes">
        <source>%n patch(es)</source>
        <translation>
            <numerusform>%n patch</numerusform>
            <numerusform>%n patches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group(s)</source>
        <translation>
            <numerusform>%n grupo</numerusform>
            <numerusform>%n grupos</numerusform>
        </translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
</context>
<context>
    <name>EditEntries</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Slot %1.%2</source>
        <translation>Posición %1.%2</translation>
    </message>
    <message>
        <source>%1 Slots</source>
        <translation>%1 posiciones</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>Cortar %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <translation>Pegar en %1</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Checked Patch(es)</source>
        <translation>
            <numerusform>Copiar %n patch marcado</numerusform>
            <numerusform>Copiar %n patches marcados</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste into Library</source>
        <translation>Pegar en la biblioteca</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renombrar %1</translation>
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
    <name>ExtractCommand</name>
    <message>
        <source>INDEX must be a patch number from 0, not &apos;%1&apos;</source>
        <translation>INDEX debe ser un número de patch desde 0, no «%1»</translation>
    </message>
    <message>
        <source>the file holds no patch</source>
        <translation>el archivo no contiene ningún patch</translation>
    </message>
    <message>
        <source>INDEX %1 is out of range: the file holds patches 0 to %2</source>
        <translation>INDEX %1 fuera de rango: el archivo contiene los patches 0 a %2</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>The file it links to does not exist.</source>
        <translation>El archivo al que apunta el enlace no existe.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a preset file.</source>
        <translation>Es una carpeta, no un archivo de presets.</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a socket).</source>
        <translation>No es un archivo normal (un dispositivo, una tubería o un socket).</translation>
    </message>
    <message>
        <source>Permission denied: you may not read this file.</source>
        <translation>Permiso denegado: no puedes leer este archivo.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>No se pudo abrir el archivo: %1.</translation>
    </message>
    <message>
        <source>The file could not be read whole.</source>
        <translation>No se pudo leer el archivo completo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>It is not a Ravlo preset file.</source>
        <translation>No es un archivo de presets de Ravlo.</translation>
    </message>
    <message>
        <source>The file is damaged: it ends at byte %1, before its last patch.</source>
        <translation>El archivo está dañado: termina en el byte %1, antes de su último patch.</translation>
    </message>
    <message>
        <source>The file is damaged at byte %1.</source>
        <translation>El archivo está dañado en el byte %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Hay una carpeta con ese nombre en medio.</translation>
    </message>
    <message>
        <source>Permission denied: you may not write there.</source>
        <translation>Permiso denegado: no puedes escribir ahí.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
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
    <name>FolderImport</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>is too large to be a preset file</source>
        <translation>es demasiado grande para ser un archivo de presets</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is not a preset file</source>
        <translation>no es un archivo de presets</translation>
    </message>
    <message>
        <source>holds no patch</source>
        <translation>no contiene ningún patch</translation>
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
        <source>the library could not be saved in %1: %2; nothing changed (the application took the change back out of its window)</source>
        <translation>no se pudo guardar la biblioteca en %1: %2; no se cambió nada (la aplicación retiró el cambio de su ventana)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>ravlo-prst added %1 to %2; Undo takes it back</source>
        <translation>ravlo-prst añadió %1 a %2; Deshacer lo revierte</translation>
    </message>
    <message>
        <source>ravlo-prst removed %1 from %2; Undo takes it back</source>
        <translation>ravlo-prst quitó %1 de %2; Deshacer lo revierte</translation>
    </message>
</context>
<context>
    <name>HeldLibraryAlert</name>
    <message>
        <source>Could not access to library directory.</source>
        <translation>No se pudo acceder a la carpeta de la biblioteca.</translation>
    </message>
    <message>
        <source>No backup of the library is whole. %1 makes a record again of every patch file in the folder (names from the patches; comments and flags are not in them).</source>
        <translation>Ninguna copia de seguridad de la biblioteca está completa. «%1» vuelve a crear una ficha por cada archivo de patch de la carpeta (nombres sacados de los patches; los comentarios y etiquetas no están en ellos).</translation>
    </message>
    <message>
        <source>Restore the library from %1 (%2)?</source>
        <translation>¿Restaurar la biblioteca desde %1 (%2)?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>The library could not be restored: %1.</source>
        <translation>No se pudo restaurar la biblioteca: %1.</translation>
    </message>
    <message>
        <source>; %1 taken up again from their files</source>
        <translation>; %1 recuperados de sus archivos</translation>
    </message>
    <message>
        <source>Use the Patch Files</source>
        <translation>Usar los archivos de patch</translation>
    </message>
    <message>
        <source>The library cannot start again from its patch files: %1.</source>
        <translation>La biblioteca no puede empezar de nuevo desde sus archivos de patch: %1.</translation>
    </message>
    <message>
        <source>Library taken up again from its patch files: %1</source>
        <translation>Biblioteca recuperada desde sus archivos de patch: %1</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>ImportHandOver</name>
    <message>
        <source>ravlo-prst library: handed over, result unknown: the program that holds the library took the files but did not answer in time%1; &apos;ravlo-prst library list&apos; shows what the library holds
</source>
        <translation>ravlo-prst library: entregado, resultado desconocido: el programa que tiene la biblioteca tomó los archivos pero no respondió a tiempo%1; «ravlo-prst library list» muestra lo que contiene la biblioteca
</translation>
    </message>
    <message>
        <source> (before: </source>
        <translation> (antes: </translation>
    </message>
    <message>
        <source>ravlo-prst library: The library is in use by another program
</source>
        <translation>ravlo-prst library: La biblioteca está en uso por otro programa
</translation>
    </message>
    <message>
        <source>ravlo-prst library: %1; nothing imported
</source>
        <translation>ravlo-prst library: %1; no se importó nada
</translation>
    </message>
</context>
<context>
    <name>KeptChangesOffer</name>
    <message>
        <source>The library changes of the last session are back in the library</source>
        <translation>Los cambios de la biblioteca de la última sesión han vuelto a la biblioteca</translation>
    </message>
    <message>
        <source>The library changes of the last session could not be saved</source>
        <translation>No se pudieron guardar los cambios de la biblioteca de la última sesión</translation>
    </message>
    <message>
        <source>%1.

They are in the library while the program runs, which goes on trying to save them, and stay kept in %2 until they are saved.</source>
        <translation>%1.

Están en la biblioteca mientras el programa se ejecuta, que sigue intentando guardarlos, y se conservan en %2 hasta que se guarden.</translation>
    </message>
</context>
<context>
    <name>KeptChangesQuestion</name>
    <message>
        <source>The library changes of the last session were not saved</source>
        <translation>Los cambios de la biblioteca de la última sesión no se guardaron</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Discard...</source>
        <translation>Descartar...</translation>
    </message>
    <message>
        <source>Discard the kept library changes for good?</source>
        <translation>¿Descartar definitivamente los cambios conservados de la biblioteca?</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Conservarlos</translation>
    </message>
    <message>
        <source>When the application ended on %1, it could not save its changes to the library in %2 (%3): patches added: %4, changed: %5, removed: %6. They were kept outside the library folder.

Put them back into the library now? What was changed in it since, here or on another machine, stays.</source>
        <translation>Cuando la aplicación terminó el %1, no pudo guardar sus cambios en la biblioteca de %2 (%3): patches añadidos: %4, cambiados: %5, eliminados: %6. Se conservaron fuera de la carpeta de la biblioteca.

¿Devolverlos ahora a la biblioteca? Lo que se cambió en ella desde entonces, aquí o en otra máquina, se mantiene.</translation>
    </message>
    <message>
        <source>The changes cannot be brought back afterwards. The library stays as it is on disk.</source>
        <translation>Los cambios no podrán recuperarse después. La biblioteca se queda como está en el disco.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>LibraryBackupActions</name>
    <message>
        <source>the library in %1 is in use by another program; back it up or restore it from the application&apos;s Library menu
</source>
        <translation>la biblioteca en %1 está en uso por otro programa; haz su copia de seguridad o restáurala desde el menú Biblioteca de la aplicación
</translation>
    </message>
    <message>
        <source>cannot lock the library in %1: %2
</source>
        <translation>no se puede bloquear la biblioteca en %1: %2
</translation>
    </message>
    <message>
        <source>the library has not changed since backup %1; it is not kept twice
</source>
        <translation>la biblioteca no ha cambiado desde la copia %1; no se guarda dos veces
</translation>
    </message>
    <message>
        <source>the library in %1 is empty; no backup made
</source>
        <translation>la biblioteca en %1 está vacía; no se hizo copia de seguridad
</translation>
    </message>
    <message>
        <source>no backup made: %1
</source>
        <translation>no se hizo copia de seguridad: %1
</translation>
    </message>
    <message>
        <source>cannot list the backups: %1
</source>
        <translation>no se pueden listar las copias de seguridad: %1
</translation>
    </message>
    <message>
        <source>%1 of %2 backups damaged
</source>
        <translation>%1 de %2 copias de seguridad dañadas
</translation>
    </message>
    <message>
        <source>not restored: there is no backup in %1; the library is as it was
</source>
        <translation>no restaurada: no hay ninguna copia de seguridad en %1; la biblioteca sigue como estaba
</translation>
    </message>
    <message>
        <source>not restored: %1; the library is as it was
</source>
        <translation>no restaurada: %1; la biblioteca sigue como estaba
</translation>
    </message>
    <message>
        <source>the library could not be backed up before the import: %1; nothing imported (--no-backup imports without a backup)
</source>
        <translation>no se pudo hacer copia de seguridad de la biblioteca antes de importar: %1; no se importó nada (--no-backup importa sin copia)
</translation>
    </message>
    <message>
        <source>the library could not be saved completely in %1%2; nothing imported
</source>
        <translation>no se pudo guardar la biblioteca por completo en %1%2; no se importó nada
</translation>
    </message>
    <message>
        <source>cannot use the library directory %1; nothing imported
</source>
        <translation>no se puede usar la carpeta de biblioteca %1; no se importó nada
</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read; nothing imported
</source>
        <translation>no se puede leer el documento de la biblioteca de %1; no se importó nada
</translation>
    </message>
</context>
<context>
    <name>LibraryBackups</name>
    <message>
        <source>there is no backup named &quot;%1&quot; in %2</source>
        <translation>no hay ninguna copia de seguridad llamada «%1» en %2</translation>
    </message>
    <message>
        <source>the backup %1 is damaged: %2</source>
        <translation>la copia de seguridad %1 está dañada: %2</translation>
    </message>
    <message>
        <source>the library could not be backed up before the restore: %1</source>
        <translation>no se pudo hacer copia de seguridad de la biblioteca antes de restaurar: %1</translation>
    </message>
</context>
<context>
    <name>LibraryChangeTitle</name>
    <message>
        <source>Drop Into Library</source>
        <translation>Soltar en la biblioteca</translation>
    </message>
    <message>
        <source>Import Into Library</source>
        <translation>Importar en la biblioteca</translation>
    </message>
    <message>
        <source>Move Patch</source>
        <translation>Mover patch</translation>
    </message>
    <message>
        <source>Delete Patch</source>
        <translation>Eliminar patch</translation>
    </message>
    <message>
        <source>Delete %1 Patches</source>
        <translation>Eliminar %1 patches</translation>
    </message>
    <message>
        <source>Duplicate Patch</source>
        <translation>Duplicar patch</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Edit Comment</source>
        <translation>Editar comentario</translation>
    </message>
    <message>
        <source>Change Flag</source>
        <translation>Cambiar etiqueta</translation>
    </message>
    <message>
        <source>Set Default Patch</source>
        <translation>Fijar patch predeterminado</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Replace Blocks</source>
        <translation>Sustituir bloques</translation>
    </message>
    <message>
        <source>Change Collection</source>
        <translation>Cambiar colección</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>LibraryCollectionsCommand</name>
    <message>
        <source>handed over, result unknown: the program that holds the library took the change but did not answer in time; &apos;ravlo-prst library collections&apos; shows what the library holds
</source>
        <translation>entregado, resultado desconocido: el programa que tiene la biblioteca aceptó el cambio pero no respondió a tiempo; &apos;ravlo-prst library collections&apos; muestra lo que contiene la biblioteca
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
        <source>&apos;%1&apos; is no patch id</source>
        <translation>&apos;%1&apos; no es un identificador de patch</translation>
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
    <message>
        <source>--wait goes with collection</source>
        <translation>--wait va con collection</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait admite un número de segundos</translation>
    </message>
    <message>
        <source>too many patch ids to hand to the program that holds the library at once; give fewer at a time
</source>
        <translation>demasiados identificadores de patch para entregarlos de una vez al programa que tiene la biblioteca; indica menos a la vez
</translation>
    </message>
</context>
<context>
    <name>LibraryCommand</name>
    <message>
        <source>ravlo-prst library: the library document of %1 cannot be read
</source>
        <translation>ravlo-prst library: no se puede leer el documento de la biblioteca de %1
</translation>
    </message>
    <message>
        <source>ravlo-prst library: patch %1 &quot;%2&quot; cannot be loaded: %3 (%4)
</source>
        <translation>ravlo-prst library: no se puede cargar el patch %1 «%2»: %3 (%4)
</translation>
    </message>
    <message>
        <source>ravlo-prst library: %1 of %2 patches cannot be loaded; their records are kept
</source>
        <translation>ravlo-prst library: no se pueden cargar %1 de %2 patches; sus fichas se conservan
</translation>
    </message>
    <message>
        <source>ravlo-prst library: %1 is not a readable preset file; nothing imported
</source>
        <translation>ravlo-prst library: %1 no es un archivo de presets legible; no se importó nada
</translation>
    </message>
    <message>
        <source>ravlo-prst library: cannot use the library directory %1; nothing imported
</source>
        <translation>ravlo-prst library: no se puede usar la carpeta de biblioteca %1; no se importó nada
</translation>
    </message>
    <message>
        <source>ravlo-prst library: the library document of %1 cannot be read; nothing imported
</source>
        <translation>ravlo-prst library: no se puede leer el documento de la biblioteca de %1; no se importó nada
</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos; (list, import, backup, backups or restore)</source>
        <translation>acción desconocida «%1» (list, import, backup, backups o restore)</translation>
    </message>
    <message>
        <source>%1 takes no file</source>
        <translation>%1 no admite ningún archivo</translation>
    </message>
    <message>
        <source>restore takes the name of one backup</source>
        <translation>restore admite el nombre de una copia de seguridad</translation>
    </message>
    <message>
        <source>import needs at least one preset file</source>
        <translation>import necesita al menos un archivo de presets</translation>
    </message>
    <message>
        <source>--json goes with list or backups</source>
        <translation>--json va con list o backups</translation>
    </message>
    <message>
        <source>import takes either preset files or folders, not both</source>
        <translation>import admite archivos de presets o carpetas, no ambos</translation>
    </message>
    <message>
        <source>--collection goes with list</source>
        <translation>--collection va con list</translation>
    </message>
    <message>
        <source>--no-backup goes with import</source>
        <translation>--no-backup va con import</translation>
    </message>
    <message>
        <source>--check goes with list or backups</source>
        <translation>--check va con list o backups</translation>
    </message>
    <message>
        <source>--wait goes with import</source>
        <translation>--wait va con import</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait admite un número de segundos</translation>
    </message>
    <message>
        <source>ravlo-prst library: no library directory at %1
</source>
        <translation>ravlo-prst library: no hay carpeta de biblioteca en %1
</translation>
    </message>
</context>
<context>
    <name>LibraryDuplicatesCommand</name>
    <message>
        <source>--near takes a percent from 1 to 20</source>
        <translation>--near admite un porcentaje de 1 a 20</translation>
    </message>
    <message>
        <source>ravlo-prst library: no library directory at %1
</source>
        <translation>ravlo-prst library: no hay carpeta de biblioteca en %1
</translation>
    </message>
    <message>
        <source>ravlo-prst library: the library document of %1 cannot be read
</source>
        <translation>ravlo-prst library: no se puede leer el documento de la biblioteca de %1
</translation>
    </message>
</context>
<context>
    <name>LibraryFileImport</name>
    <message>
        <source>The file holds no patch.</source>
        <translation>El archivo no contiene ningún patch.</translation>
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
    <message numerus="yes">
        <source>Added %n patch(es) to the library</source>
        <translation>
            <numerusform>%n patch añadido a la biblioteca</numerusform>
            <numerusform>%n patches añadidos a la biblioteca</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already there</source>
        <translation>
            <numerusform>, %n ya estaba</numerusform>
            <numerusform>, %n ya estaban</numerusform>
        </translation>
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
    <name>LibraryLoadStatus</name>
    <message>
        <source>Loading library...</source>
        <translation>Cargando la biblioteca…</translation>
    </message>
    <message>
        <source>%1 of %2 patch files</source>
        <translation>%1 de %2 archivos de patch</translation>
    </message>
    <message numerus="yes">
        <source>Library loaded: %Ln patch(es)</source>
        <translation>
            <numerusform>Biblioteca cargada: %Ln patch</numerusform>
            <numerusform>Biblioteca cargada: %Ln patches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln could not be loaded</source>
        <translation>
            <numerusform>, %Ln no se pudo cargar</numerusform>
            <numerusform>, %Ln no se pudieron cargar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryMergeDriverCommand</name>
    <message>
        <source>ravlo-prst library merge-driver: the merge is not kept in the log of %1: %2
</source>
        <translation>ravlo-prst library merge-driver: la fusión no se guarda en el registro de %1: %2
</translation>
    </message>
    <message>
        <source>ravlo-prst library merge-driver: cannot read %1 %2: %3
</source>
        <translation>ravlo-prst library merge-driver: no se puede leer %1 %2: %3
</translation>
    </message>
    <message>
        <source>ravlo-prst library merge-driver: %1 %2 is not a library document: %3
</source>
        <translation>ravlo-prst library merge-driver: %1 %2 no es un documento de biblioteca: %3
</translation>
    </message>
    <message>
        <source>ravlo-prst library merge-driver: cannot write %1: %2
</source>
        <translation>ravlo-prst library merge-driver: no se puede escribir %1: %2
</translation>
    </message>
</context>
<context>
    <name>LibraryMergesCommand</name>
    <message>
        <source>ravlo-prst library: no library directory at %1
</source>
        <translation>ravlo-prst library: no hay carpeta de biblioteca en %1
</translation>
    </message>
</context>
<context>
    <name>LibraryRecovery</name>
    <message>
        <source>Adopt Patch Files</source>
        <translation>Adoptar archivos de patch</translation>
    </message>
    <message>
        <source>the damaged document could not be kept beside it: %1</source>
        <translation>no se pudo conservar el documento dañado a su lado: %1</translation>
    </message>
</context>
<context>
    <name>LibraryRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>The backups cannot be listed: %1.</source>
        <translation>No se pueden listar las copias de seguridad: %1.</translation>
    </message>
    <message>
        <source>The library already is as it was on %1; nothing to restore</source>
        <translation>La biblioteca ya está como estaba el %1; nada que restaurar</translation>
    </message>
    <message>
        <source>Restored the library from %1 (%2)</source>
        <translation>Biblioteca restaurada desde %1 (%2)</translation>
    </message>
</context>
<context>
    <name>LibraryStorageManager</name>
    <message>
        <source>No copy of it could be made: it is left exactly as it is.</source>
        <translation>No se pudo hacer ninguna copia: se deja exactamente como está.</translation>
    </message>
    <message>
        <source>A copy of its bytes is kept as %1.</source>
        <translation>Se guarda una copia de sus bytes como %1.</translation>
    </message>
    <message>
        <source>Nothing is saved over it until the library is restored from a backup or taken up again from its patch files.</source>
        <translation>No se guarda nada encima hasta que la biblioteca se restaure desde una copia de seguridad o se recupere desde sus archivos de patch.</translation>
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
    <message>
        <source>Show only the patches whose %1 holds this text. Ctrl+K comes here; Esc clears the field, then the whole filter.</source>
        <translation>Mostrar solo los patches cuyo campo «%1» contiene este texto. Ctrl+K viene aquí; Esc vacía el campo y luego todo el filtro.</translation>
    </message>
</context>
<context>
    <name>MergeCommand</name>
    <message>
        <source>ravlo-prst merge: the input files hold no patch, nothing written
</source>
        <translation>ravlo-prst merge: los archivos de entrada no contienen ningún patch, no se escribió nada
</translation>
    </message>
    <message>
        <source>ravlo-prst merge: a bank holds at most %1 patches, the input files hold %2; nothing written
</source>
        <translation>ravlo-prst merge: un banco admite como máximo %1 patches, los archivos de entrada contienen %2; no se escribió nada
</translation>
    </message>
</context>
<context>
    <name>NoMatchNotice</name>
    <message>
        <source>&amp;Clear Filter</source>
        <translation>&amp;Borrar filtro</translation>
    </message>
    <message>
        <source>Show every patch again (Esc in an empty filter field does the same)</source>
        <translation>Mostrar de nuevo todos los patches (Esc en un campo de filtro vacío hace lo mismo)</translation>
    </message>
    <message>
        <source>No patch matches the filter</source>
        <translation>Ningún patch coincide con el filtro</translation>
    </message>
</context>
<context>
    <name>OrphanCheck</name>
    <message>
        <source>%1 is named by no record; %2
</source>
        <translation>%1 no lo nombra ninguna ficha; %2
</translation>
    </message>
    <message>
        <source>%1; not adopted
</source>
        <translation>%1; no adoptado
</translation>
    </message>
    <message>
        <source>the program that holds the library adopts it</source>
        <translation>el programa que tiene la biblioteca lo adopta</translation>
    </message>
    <message>
        <source>it could not be adopted</source>
        <translation>no se pudo adoptar</translation>
    </message>
    <message>
        <source>it could not be adopted: %1</source>
        <translation>no se pudo adoptar: %1</translation>
    </message>
    <message>
        <source>adopted %1, a file no record named
</source>
        <translation>%1 adoptado, un archivo que ninguna ficha nombraba
</translation>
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
    <name>PatchFileHandler</name>
    <message>
        <source>Open patches list</source>
        <translation>Abrir lista de patches</translation>
    </message>
    <message>
        <source>The bank has no slot, or its first slot holds no patch from a file.</source>
        <translation>El banco no tiene posiciones, o su primera posición no contiene ningún patch de un archivo.</translation>
    </message>
    <message>
        <source>Save patches list</source>
        <translation>Guardar lista de patches</translation>
    </message>
    <message>
        <source>Slot %1.%2 holds no patch that can be written.</source>
        <translation>La posición %1.%2 no contiene ningún patch que se pueda escribir.</translation>
    </message>
    <message>
        <source>The patch holds no data from a preset file.</source>
        <translation>El patch no contiene datos de un archivo de presets.</translation>
    </message>
    <message>
        <source>Save patch</source>
        <translation>Guardar patch</translation>
    </message>
</context>
<context>
    <name>PatchFileProblem</name>
    <message>
        <source>its file is missing</source>
        <translation>falta su archivo</translation>
    </message>
    <message>
        <source>a folder stands where its file should be</source>
        <translation>hay una carpeta donde debería estar su archivo</translation>
    </message>
    <message>
        <source>its file cannot be read</source>
        <translation>no se puede leer su archivo</translation>
    </message>
    <message>
        <source>its file cannot be read (%1)</source>
        <translation>no se puede leer su archivo (%1)</translation>
    </message>
    <message>
        <source>its file is empty</source>
        <translation>su archivo está vacío</translation>
    </message>
    <message>
        <source>its file is damaged</source>
        <translation>su archivo está dañado</translation>
    </message>
    <message>
        <source>its file is damaged (%1)</source>
        <translation>su archivo está dañado (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>«%1» (%2): %3</translation>
    </message>
    <message numerus="yes">
        <source>%n patches could not be loaded. They stay in the library with their names, comments and flags, and load again once their files are back:</source>
        <translation>
            <numerusform>%n patch no se pudo cargar. Se queda en la biblioteca con su nombre, comentario y etiquetas, y vuelve a cargarse cuando vuelva su archivo:</numerusform>
            <numerusform>%n patches no se pudieron cargar. Se quedan en la biblioteca con sus nombres, comentarios y etiquetas, y vuelven a cargarse cuando vuelvan sus archivos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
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
        <translation>
            <numerusform>Usado en %n posición:</numerusform>
            <numerusform>Usado en %n posiciones:</numerusform>
        </translation>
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
    <name>PresetFolderWalk</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>cannot be read: its name is not valid UTF-8</source>
        <translation>no se puede leer: su nombre no es UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>PresetOutput</name>
    <message>
        <source>ravlo-prst %1: cannot write %2: %3
</source>
        <translation>ravlo-prst %1: no se puede escribir %2: %3
</translation>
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
        <source>Start a new bank of 99 slots, each holding the library&apos;s default patch</source>
        <translation>Empezar un banco nuevo de 99 posiciones, cada una con el patch predeterminado de la biblioteca</translation>
    </message>
    <message>
        <source>Read a preset file (.prst) into this window&apos;s bank (Ctrl+O)</source>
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
        <source>I don&apos;t accept</source>
        <translation>No acepto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>Selection for your Ravlo (%n element(s))</source>
        <translation>
            <numerusform>Selección para tu Ravlo (%n elemento)</numerusform>
            <numerusform>Selección para tu Ravlo (%n elementos)</numerusform>
        </translation>
    </message>
    <message>
        <source>I know that this file has not been created by a genuine Korvane product and I assume taking the risk of using it.</source>
        <translation>Sé que este archivo no ha sido creado por un producto Korvane auténtico y asumo el riesgo de usarlo.</translation>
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
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>“%1” is no longer there: it left Open Recent.</source>
        <translation>«%1» ya no está: ha salido de Abrir reciente.</translation>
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
        <translation>
            <numerusform>Mostrando: %n elemento de %1</numerusform>
            <numerusform>Mostrando: %n elementos de %1</numerusform>
        </translation>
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
    <message>
        <source>Empty library. Import a preset file (.prst) into the left section of the window, then drag patches into the library in the center of the window.</source>
        <translation>Biblioteca vacía. Importa un archivo de presets (.prst) en la parte izquierda de la ventana y luego arrastra patches a la biblioteca, en el centro de la ventana.</translation>
    </message>
    <message>
        <source>Show or hide the filter (Ctrl+K shows it)</source>
        <translation>Mostrar u ocultar el filtro (Ctrl+K lo muestra)</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Show the selected patch&apos;s details in place of the list, or the list again (F6)</source>
        <translation>Mostrar los detalles del patch seleccionado en lugar de la lista, o de nuevo la lista (F6)</translation>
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
        <source>The patch&apos;s name (F2 comes here)</source>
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
        <source>The patch&apos;s id; select it, or right-click to copy it</source>
        <translation>El identificador del patch; selecciónalo o haz clic derecho para copiarlo</translation>
    </message>
    <message>
        <source>A patch needs a name: “%1” is kept.</source>
        <translation>Un patch necesita un nombre: se conserva «%1».</translation>
    </message>
    <message>
        <source>Nothing in library. Import a preset file (.prst) into the left section of the window, then drag patches into the library in the center of the window.</source>
        <translation>Nada en la biblioteca. Importa un archivo de presets (.prst) en la parte izquierda de la ventana y luego arrastra patches a la biblioteca, en el centro de la ventana.</translation>
    </message>
</context>
<context>
    <name>RecentBanks</name>
    <message>
        <source>No recent banks</source>
        <translation>No hay bancos recientes</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vaciar menú</translation>
    </message>
</context>
<context>
    <name>RecoveredBanks</name>
    <message numerus="yes">
        <source>Recovered %n unsaved bank(s) from the last session</source>
        <translation>
            <numerusform>Se recuperó %n banco sin guardar de la última sesión</numerusform>
            <numerusform>Se recuperaron %n bancos sin guardar de la última sesión</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurar desde copia de seguridad</translation>
    </message>
    <message>
        <source>There is no backup of the library yet. A backup is made before the first change of every run, before an import, before deleting 10 or more patches and at quit when the library changed.</source>
        <translation>Aún no hay ninguna copia de seguridad de la biblioteca. Se hace una antes del primer cambio de cada sesión, antes de importar, antes de eliminar 10 patches o más y al salir si la biblioteca cambió.</translation>
    </message>
    <message>
        <source>Choose the state to bring the library back to. The library as it is now is backed up first, so a restore can be taken back.</source>
        <translation>Elige el estado al que devolver la biblioteca. Antes se hace una copia de la biblioteca tal como está ahora, así que una restauración se puede deshacer.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Patches</source>
        <translation>Patches</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source> (%1 missing)</source>
        <translation> (faltan %1)</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>no registrado</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored: %1.</source>
        <translation>Esta copia de seguridad está dañada y no se puede restaurar: %1.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Dañada</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Every file of this backup was read and is whole</source>
        <translation>Se leyó cada archivo de esta copia y está completo</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Dañada: %1</translation>
    </message>
    <message>
        <source>Restore the library as it was on %1?</source>
        <translation>¿Restaurar la biblioteca tal como estaba el %1?</translation>
    </message>
    <message numerus="yes">
        <source>Its %n patch(es) replace the library&apos;s. The library as it is now is backed up first, so you can take the restore back.</source>
        <translation>
            <numerusform>Su %n patch sustituye a los de la biblioteca. Antes se hace una copia de la biblioteca tal como está ahora, así que puedes deshacer la restauración.</numerusform>
            <numerusform>Sus %n patches sustituyen a los de la biblioteca. Antes se hace una copia de la biblioteca tal como está ahora, así que puedes deshacer la restauración.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The library could not be restored: %1. The library is as it was.</source>
        <translation>No se pudo restaurar la biblioteca: %1. La biblioteca sigue como estaba.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 files were not opened: the running application opens at most %2 windows for one start (it opened the first %2)</source>
        <translation>No se abrieron %1 archivos: la aplicación en marcha abre como máximo %2 ventanas por inicio (abrió los %2 primeros)</translation>
    </message>
    <message>
        <source>%1; nothing imported</source>
        <translation>%1; no se importó nada</translation>
    </message>
    <message>
        <source>the library could not be backed up before the import: %1; nothing imported (--no-backup imports without a backup)</source>
        <translation>no se pudo hacer copia de seguridad de la biblioteca antes de importar: %1; no se importó nada (--no-backup importa sin copia)</translation>
    </message>
    <message>
        <source>%1 could not be imported by the application</source>
        <translation>la aplicación no pudo importar %1</translation>
    </message>
    <message>
        <source>the import was stopped in the application after %1 patches</source>
        <translation>la importación se detuvo en la aplicación tras %1 patches</translation>
    </message>
    <message>
        <source>the library could not be saved in %1: %2; nothing imported (the application took the patches out of its window again)</source>
        <translation>no se pudo guardar la biblioteca en %1: %2; no se importó nada (la aplicación volvió a quitar los patches de su ventana)</translation>
    </message>
</context>
<context>
    <name>StoppableProgress</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>StorageReasonText</name>
    <message>
        <source>%1 was replaced and another program holds the new one: nothing is written to %2</source>
        <translation>%1 se sustituyó y otro programa tiene el nuevo: no se escribe nada en %2</translation>
    </message>
    <message>
        <source>the library files in %1 could not be written</source>
        <translation>no se pudieron escribir los archivos de la biblioteca en %1</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read</source>
        <translation>no se puede leer el documento de la biblioteca de %1</translation>
    </message>
    <message>
        <source>%1 already exists with other contents and is kept as it is</source>
        <translation>%1 ya existe con otro contenido y se deja como está</translation>
    </message>
    <message>
        <source>there is no backup named &quot;%1&quot; in %2</source>
        <translation>no hay ninguna copia de seguridad llamada «%1» en %2</translation>
    </message>
    <message>
        <source>%1 kept changing while it was moved into the backups</source>
        <translation>%1 siguió cambiando mientras se movía a las copias de seguridad</translation>
    </message>
    <message>
        <source>%1 is larger than expected</source>
        <translation>%1 es más grande de lo esperado</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>cannot read the folder %1: %2</source>
        <translation>no se puede leer la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>no se puede abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>cannot sync the folder %1: %2</source>
        <translation>no se puede sincronizar la carpeta %1 con el disco: %2</translation>
    </message>
    <message>
        <source>cannot examine the files of %1: %2</source>
        <translation>no se pueden examinar los archivos de %1: %2</translation>
    </message>
    <message>
        <source>cannot move into place %1: %2</source>
        <translation>no se puede poner %1 en su sitio: %2</translation>
    </message>
    <message>
        <source>cannot move into the backups %1: %2</source>
        <translation>no se puede mover %1 a las copias de seguridad: %2</translation>
    </message>
    <message>
        <source>cannot keep in the backups %1: %2</source>
        <translation>no se puede guardar en las copias de seguridad %1: %2</translation>
    </message>
    <message>
        <source>cannot move back %1: %2</source>
        <translation>no se puede devolver %1 a su sitio: %2</translation>
    </message>
    <message>
        <source>cannot examine %1: %2</source>
        <translation>no se puede examinar %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>SyncStatus</name>
    <message>
        <source>your changes to the collection &quot;%1&quot; (deleted elsewhere later)</source>
        <translation>tus cambios en la colección «%1» (eliminada en otro lugar más tarde)</translation>
    </message>
    <message>
        <source>your new collection &quot;%1&quot; is now &quot;%2&quot; (the name was taken elsewhere)</source>
        <translation>tu nueva colección «%1» ahora se llama «%2» (el nombre ya se usaba en otro lugar)</translation>
    </message>
    <message>
        <source>%1 of the collection &quot;%2&quot; was &quot;%3&quot;</source>
        <translation>%1 de la colección «%2» era «%3»</translation>
    </message>
    <message>
        <source>Library ▸ %1 lists them and takes them back</source>
        <translation>Biblioteca ▸ %1 los muestra y los recupera</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>This library folder is synced by Syncthing: %1 now keeps the lock file, Backups and temporary files on this machine</source>
        <translation>Syncthing sincroniza esta carpeta de biblioteca: %1 mantiene ahora el archivo de bloqueo, las copias de seguridad y los archivos temporales en este equipo</translation>
    </message>
    <message>
        <source>your changes to &quot;%1&quot; (deleted elsewhere later)</source>
        <translation>tus cambios en «%1» (eliminado después en otro sitio)</translation>
    </message>
    <message>
        <source>%1 of &quot;%2&quot; was &quot;%3&quot;</source>
        <translation>%1 de «%2» era «%3»</translation>
    </message>
    <message>
        <source>Lost to later changes made elsewhere: %1</source>
        <translation>Perdido por cambios posteriores hechos en otro sitio: %1</translation>
    </message>
    <message>
        <source>new default patch</source>
        <translation>nuevo patch predeterminado</translation>
    </message>
    <message>
        <source>new order</source>
        <translation>nuevo orden</translation>
    </message>
    <message>
        <source>Took in changes made elsewhere: %1</source>
        <translation>Cambios hechos en otro lugar incorporados: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n añadido</numerusform>
            <numerusform>%n añadidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n eliminado</numerusform>
            <numerusform>%n eliminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n renombrado</numerusform>
            <numerusform>%n renombrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commented</source>
        <translation>
            <numerusform>%n comentado</numerusform>
            <numerusform>%n comentados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n cambiado</numerusform>
            <numerusform>%n cambiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n undo steps dropped: they would have undone changes made elsewhere</source>
        <translation>
            <numerusform>%n paso de deshacer descartado: habría deshecho cambios hechos en otro lugar</numerusform>
            <numerusform>%n pasos de deshacer descartados: habrían deshecho cambios hechos en otro lugar</numerusform>
        </translation>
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
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Save changes to the bank before closing?</source>
        <translation>¿Guardar los cambios del banco antes de cerrar?</translation>
    </message>
</context>
<context>
    <name>UnsavedLibraryQuestion</name>
    <message>
        <source>%1.

The changes are kept in memory while the program runs and saved as soon as it can. Quit now and lose them?</source>
        <translation>%1.

Los cambios se conservan en memoria mientras el programa funciona y se guardan en cuanto se pueda. ¿Salir ahora y perderlos?</translation>
    </message>
    <message>
        <source>The library changes could not be saved</source>
        <translation>No se pudieron guardar los cambios de la biblioteca</translation>
    </message>
    <message>
        <source>Keep Trying</source>
        <translation>Seguir intentándolo</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Salir sin guardar</translation>
    </message>
</context>
<context>
    <name>UnsavedLibraryStatus</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Sin guardar: %1</translation>
    </message>
    <message>
        <source>Library not saved</source>
        <translation>Biblioteca sin guardar</translation>
    </message>
    <message>
        <source>The library changes are kept in memory and saved as soon as it works; the program tries again every few seconds.</source>
        <translation>Los cambios de la biblioteca se conservan en memoria y se guardan en cuanto funcione; el programa lo vuelve a intentar cada pocos segundos.</translation>
    </message>
</context>
<context>
    <name>WindowFeedback</name>
    <message>
        <source>Untitled bank</source>
        <translation>Banco sin título</translation>
    </message>
    <message numerus="yes">
        <source>%n patch(es)</source>
        <translation>
            <numerusform>%n patch</numerusform>
            <numerusform>%n patches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n patch(es) from %1</source>
        <translation>
            <numerusform>%n patch importado de %1</numerusform>
            <numerusform>%n patches importados de %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n patch(es) to %1</source>
        <translation>
            <numerusform>%n patch exportado a %1</numerusform>
            <numerusform>%n patches exportados a %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>handed over, result unknown: the running application took the files but did not answer in time</source>
        <translation>entregado, resultado desconocido: la aplicación en marcha tomó los archivos pero no respondió a tiempo</translation>
    </message>
    <message>
        <source>The library is in use by another program</source>
        <translation>La biblioteca está en uso por otro programa</translation>
    </message>
    <message>
        <source>The library folder %1 is held by a program that does not answer, such as an import still running. Start again once it is done.</source>
        <translation>La carpeta de biblioteca %1 la tiene un programa que no responde, como una importación aún en marcha. Vuelve a empezar cuando termine.</translation>
    </message>
    <message>
        <source>ravlo-library-manager: cannot use the argument &apos;%1&apos;: it is not valid UTF-8, and read as text it would name another file; rename it
</source>
        <translation>ravlo-library-manager: no se puede usar el argumento &apos;%1&apos;: no es UTF-8 válido y, leído como texto, nombraría otro archivo; cámbiale el nombre
</translation>
    </message>
</context>
</TS>
