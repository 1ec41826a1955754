<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Clear %1</source>
        <translation>%1 leeren</translation>
    </message>
</context>
<context>
    <name>CollectionChooser</name>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>&amp;New Collection...</source>
        <translation>&amp;Neue Sammlung …</translation>
    </message>
    <message>
        <source>&amp;Rename Collection...</source>
        <translation>Sammlung &amp;umbenennen …</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>Sammlung &amp;löschen</translation>
    </message>
    <message>
        <source>New &amp;Bank from Collection</source>
        <translation>Neue &amp;Bank aus Sammlung</translation>
    </message>
    <message>
        <source>Show all patches or one collection; drop patches on a collection to add them</source>
        <translation>Alle Patches oder eine Sammlung zeigen; Patches auf eine Sammlung ziehen, um sie hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>CollectionChooserModel</name>
    <message>
        <source>All patches</source>
        <translation>Alle Patches</translation>
    </message>
    <message>
        <source>Show every patch of the library</source>
        <translation>Alle Patches der Bibliothek zeigen</translation>
    </message>
    <message>
        <source>Collection %1, %2 patches; drop patches here to add them</source>
        <translation>Sammlung %1, %2 Patches; Patches hierher ziehen, um sie hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>CollectionCommands</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>1 patch</source>
        <translation>1 Patch</translation>
    </message>
    <message>
        <source>%1 patches</source>
        <translation>%1 Patches</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>A collection needs a name.</source>
        <translation>Eine Sammlung braucht einen Namen.</translation>
    </message>
    <message>
        <source>There is already a collection named %1.</source>
        <translation>Es gibt schon eine Sammlung namens %1.</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>New collection %1</source>
        <translation>Neue Sammlung %1</translation>
    </message>
    <message>
        <source>New collection %1 with %2</source>
        <translation>Neue Sammlung %1 mit %2</translation>
    </message>
    <message>
        <source>Rename Collection</source>
        <translation>Sammlung umbenennen</translation>
    </message>
    <message>
        <source>Renamed collection %1 to %2</source>
        <translation>Sammlung %1 in %2 umbenannt</translation>
    </message>
    <message>
        <source>Deleted collection %1; its %2 stay in the library. Undo brings it back.</source>
        <translation>Sammlung %1 gelöscht; ihre %2 bleiben in der Bibliothek. „Rückgängig“ holt sie zurück.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>%1 zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>Removed %1 from %2; they stay in the library</source>
        <translation>%1 aus %2 entfernt; sie bleiben in der Bibliothek</translation>
    </message>
    <message>
        <source>New bank from %1: %2</source>
        <translation>Neue Bank aus %1: %2</translation>
    </message>
    <message>
        <source>; the bank holds %1 slots, so the last %2 of the collection are not in it</source>
        <translation>; die Bank hat %1 Plätze, daher fehlen die letzten %2 der Sammlung darin</translation>
    </message>
    <message>
        <source>; %1 left out because their files could not be read</source>
        <translation>; %1 ausgelassen, weil ihre Dateien nicht gelesen werden konnten</translation>
    </message>
    <message>
        <source>Save Bank as Collection</source>
        <translation>Bank als Sammlung speichern</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Saved the bank as collection %1 (%2)</source>
        <translation>Bank als Sammlung %1 gespeichert (%2)</translation>
    </message>
</context>
<context>
    <name>CollectionMembersChange</name>
    <message>
        <source>no collection named %1</source>
        <translation>keine Sammlung namens %1</translation>
    </message>
    <message>
        <source>no patch %1 in the library; nothing changed</source>
        <translation>kein Patch %1 in der Bibliothek; nichts geändert</translation>
    </message>
    <message>
        <source>%1 cannot name a collection</source>
        <translation>%1 kann keine Sammlung benennen</translation>
    </message>
    <message>
        <source>patch %1 is not in %2; nothing changed</source>
        <translation>Patch %1 ist nicht in %2; nichts geändert</translation>
    </message>
</context>
<context>
    <name>CollectionMenuEntries</name>
    <message>
        <source>New &amp;Bank from Collection</source>
        <translation>Neue &amp;Bank aus Sammlung</translation>
    </message>
    <message>
        <source>Save Bank as Co&amp;llection...</source>
        <translation>Bank als Samm&amp;lung speichern …</translation>
    </message>
    <message>
        <source>Add to &amp;Collection</source>
        <translation>Zu &amp;Sammlung hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Collec&amp;tion</source>
        <translation>Aus Sammlung en&amp;tfernen</translation>
    </message>
</context>
<context>
    <name>CollectionMenus</name>
    <message>
        <source>&amp;New Collection...</source>
        <translation>&amp;Neue Sammlung …</translation>
    </message>
    <message>
        <source>No collection yet</source>
        <translation>Noch keine Sammlung</translation>
    </message>
</context>
<context>
    <name>CollectionView</name>
    <message>
        <source>1 of them is not in the collection “%1”; Delete takes it out of the library as well.</source>
        <translation>1 davon ist nicht in der Sammlung „%1“; Löschen nimmt ihn auch aus der Bibliothek.</translation>
    </message>
    <message>
        <source>%1 of them are not in the collection “%2”; Delete takes them out of the library as well.</source>
        <translation>%1 davon sind nicht in der Sammlung „%2“; Löschen nimmt sie auch aus der Bibliothek.</translation>
    </message>
    <message>
        <source>&amp;Add to Collection</source>
        <translation>Zu Sammlung &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove from Collection</source>
        <translation>Aus Sammlung &amp;entfernen</translation>
    </message>
</context>
<context>
    <name>ContentListModel</name>
    <message>
        <source>%1.%2 %3%4, firmware version %5</source>
        <translation>%1.%2 %3%4, Firmware-Version %5</translation>
    </message>
    <message>
        <source>, user IR</source>
        <translation>, eigene IR</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
</context>
<context>
    <name>DragPreview</name>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 weitere</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo </source>
        <translation>Rückgängig: </translation>
    </message>
    <message>
        <source>Undone: %1. Redo makes it again.</source>
        <translation>Rückgängig gemacht: %1. „Wiederholen“ stellt es wieder her.</translation>
    </message>
    <message>
        <source>Redone: %1. Undo takes it back.</source>
        <translation>Wiederholt: %1. „Rückgängig“ nimmt es zurück.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo </source>
        <translation>Wiederholen: </translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
</context>
<context>
    <name>FlagAlert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HandedOverCollectionChange</name>
    <message>
        <source>the application could not read the collection change it was sent</source>
        <translation>die Anwendung konnte die ihr geschickte Änderung der Sammlung nicht lesen</translation>
    </message>
    <message>
        <source>; nothing changed</source>
        <translation>; nichts geändert</translation>
    </message>
    <message>
        <source>the library could not be saved in %1: %2; the application keeps the change and saves it as soon as it can</source>
        <translation>die Bibliothek konnte in %1 nicht gespeichert werden: %2; die Anwendung behält die Änderung und speichert sie, sobald sie kann</translation>
    </message>
</context>
<context>
    <name>LibraryCollectionsCommand</name>
    <message>
        <source>too many patch ids for one change; give fewer at a time
</source>
        <translation>zu viele Patch-IDs für eine Änderung; gib weniger auf einmal an
</translation>
    </message>
    <message>
        <source>handed over, result unknown: the program that holds the library took the change but did not answer in time; 'ravlo-prst library collections' shows what the library holds
</source>
        <translation>übergeben, Ergebnis unbekannt: das Programm, das die Bibliothek hält, hat die Änderung angenommen, aber nicht rechtzeitig geantwortet; 'ravlo-prst library collections' zeigt, was die Bibliothek enthält
</translation>
    </message>
    <message>
        <source>the library in %1 is in use by another program that cannot be reached; nothing changed
</source>
        <translation>die Bibliothek in %1 wird von einem anderen Programm benutzt, das nicht erreichbar ist; nichts geändert
</translation>
    </message>
    <message>
        <source>cannot lock the library in %1: %2
</source>
        <translation>die Bibliothek in %1 kann nicht gesperrt werden: %2
</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read
</source>
        <translation>das Bibliotheksdokument von %1 kann nicht gelesen werden
</translation>
    </message>
    <message>
        <source>the collections of %1 cannot be read
</source>
        <translation>die Sammlungen von %1 können nicht gelesen werden
</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read; nothing changed
</source>
        <translation>das Bibliotheksdokument von %1 kann nicht gelesen werden; nichts geändert
</translation>
    </message>
    <message>
        <source>the library could not be saved in %1%2
</source>
        <translation>die Bibliothek konnte in %1 nicht gespeichert werden%2
</translation>
    </message>
    <message>
        <source>no collection named %1
</source>
        <translation>keine Sammlung namens %1
</translation>
    </message>
    <message>
        <source>cannot write %1: %2
</source>
        <translation>%1 kann nicht geschrieben werden: %2
</translation>
    </message>
    <message>
        <source>no collection named %1</source>
        <translation>keine Sammlung namens %1</translation>
    </message>
    <message>
        <source>--json goes with collections</source>
        <translation>--json gehört zu collections</translation>
    </message>
    <message>
        <source>--collection goes with bank or list</source>
        <translation>--collection gehört zu bank oder list</translation>
    </message>
    <message>
        <source>collections takes no argument</source>
        <translation>collections nimmt kein Argument</translation>
    </message>
    <message>
        <source>collection takes add or remove, a name and patch ids</source>
        <translation>collection nimmt add oder remove, einen Namen und Patch-IDs</translation>
    </message>
    <message>
        <source>'%1' is no patch id</source>
        <translation>'%1' ist keine Patch-ID</translation>
    </message>
    <message>
        <source>bank takes --collection NAME and one output file</source>
        <translation>bank nimmt --collection NAME und eine Ausgabedatei</translation>
    </message>
    <message>
        <source>no library directory at %1
</source>
        <translation>kein Bibliotheksordner in %1
</translation>
    </message>
    <message>
        <source>no patch %1 in the library to fill the other slots
</source>
        <translation>kein Patch %1 in der Bibliothek, um die übrigen Plätze zu füllen
</translation>
    </message>
    <message>
        <source>patch %1 is empty and cannot fill the other slots
</source>
        <translation>Patch %1 ist leer und kann die übrigen Plätze nicht füllen
</translation>
    </message>
    <message>
        <source>the library has no default patch to fill the other slots; --default ID names one
</source>
        <translation>die Bibliothek hat keinen Standard-Patch, um die übrigen Plätze zu füllen; --default ID nennt einen
</translation>
    </message>
    <message>
        <source>--default goes with bank and takes a patch id</source>
        <translation>--default gehört zu bank und nimmt eine Patch-ID</translation>
    </message>
</context>
<context>
    <name>LibraryFileImport</name>
    <message>
        <source>The file holds no patch.</source>
        <translation>Die Datei enthält keinen Patch.</translation>
    </message>
    <message>
        <source>1 patch</source>
        <translation>1 Patch</translation>
    </message>
    <message>
        <source>%1 patches</source>
        <translation>%1 Patches</translation>
    </message>
    <message>
        <source>Added %1 to the library, %2 already there</source>
        <translation>%1 zur Bibliothek hinzugefügt, %2 schon vorhanden</translation>
    </message>
    <message>
        <source> (stopped)</source>
        <translation> (abgebrochen)</translation>
    </message>
    <message>
        <source>; 1 file could not be imported</source>
        <translation>; 1 Datei konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>; %1 files could not be imported</source>
        <translation>; %1 Dateien konnten nicht importiert werden</translation>
    </message>
</context>
<context>
    <name>LibraryFolderImport</name>
    <message>
        <source>Import Folder</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 wird importiert …</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)</source>
        <translation>%1 wird gelesen (%2 von %3)</translation>
    </message>
    <message>
        <source>There is no preset file (.prst) in this folder or below it.</source>
        <translation>In diesem Ordner und darunter gibt es keine Preset-Datei (.prst).</translation>
    </message>
</context>
<context>
    <name>LibraryViewFilterView</name>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Rythm</source>
        <translation>Rhythmus</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>User IR</source>
        <translation>Eigene IR</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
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
        <translation>High-Gain</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter by %1</source>
        <translation>Nach %1 filtern</translation>
    </message>
    <message>
        <source>%1 filter</source>
        <translation>Filter „%1“</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Show only the patches marked %1; press again to show them all</source>
        <translation>Nur Patches mit „%1“ zeigen; nochmals drücken, um alle zu zeigen</translation>
    </message>
</context>
<context>
    <name>PVersionView</name>
    <message>
        <source>Firmware version %1</source>
        <translation>Firmware-Version %1</translation>
    </message>
</context>
<context>
    <name>PatchDescriptions</name>
    <message>
        <source>no flags</source>
        <translation>keine Merkmale</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>Firmware-Version %1</translation>
    </message>
    <message>
        <source>, user IR</source>
        <translation>, eigene IR</translation>
    </message>
    <message>
        <source>, firmware version </source>
        <translation>, Firmware-Version </translation>
    </message>
    <message>
        <source>, checked</source>
        <translation>, markiert</translation>
    </message>
    <message>
        <source>, not checked</source>
        <translation>, nicht markiert</translation>
    </message>
    <message>
        <source>Flags: </source>
        <translation>Merkmale: </translation>
    </message>
    <message>
        <source>User IR</source>
        <translation>Eigene IR</translation>
    </message>
    <message>
        <source>Stock IR</source>
        <translation>Werks-IR</translation>
    </message>
</context>
<context>
    <name>PatchSubdetailsInfoView</name>
    <message>
        <source>Positions in the bank</source>
        <translation>Plätze in der Bank</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message numerus="yes">
        <source>Used in %n position(s):</source>
        <translation><numerusform>Verwendet an %n Platz:</numerusform><numerusform>Verwendet an %n Plätzen:</numerusform></translation>
    </message>
    <message>
        <source>Ravlo name: </source>
        <translation>Name im Ravlo: </translation>
    </message>
    <message>
        <source>Imported: </source>
        <translation>Importiert: </translation>
    </message>
    <message>
        <source>User IR</source>
        <translation>Eigene IR</translation>
    </message>
    <message>
        <source>Stock IR</source>
        <translation>Werks-IR</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Ravlo preset files (*.prst)</source>
        <translation>Ravlo-Preset-Dateien (*.prst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save patches</source>
        <translation>Patches speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>RavloContentView</name>
    <message>
        <source>Bank slots</source>
        <translation>Bankplätze</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Start a new bank of 99 slots, each holding the library's default patch</source>
        <translation>Eine neue Bank mit 99 Plätzen beginnen, jeder mit dem Standard-Patch der Bibliothek</translation>
    </message>
    <message>
        <source>Read a preset file (.prst) into this window's bank (Ctrl+O)</source>
        <translation>Eine Preset-Datei (.prst) in die Bank dieses Fensters laden (Strg+O)</translation>
    </message>
    <message>
        <source>Write this bank as a preset file for the device</source>
        <translation>Diese Bank als Preset-Datei für das Gerät schreiben</translation>
    </message>
    <message>
        <source>Put the default patch into the selected slots</source>
        <translation>Den Standard-Patch in die gewählten Plätze setzen</translation>
    </message>
    <message>
        <source>Could not import file</source>
        <translation>Datei konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Could not export file</source>
        <translation>Datei konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>You have to select a default patch in the library</source>
        <translation>Wähle zuerst in der Bibliothek einen Standard-Patch</translation>
    </message>
    <message>
        <source>You should not mix various versions of Ravlo firmware in a preset file</source>
        <translation>Patches verschiedener Ravlo-Firmware-Versionen sollten nicht in einer Preset-Datei gemischt werden</translation>
    </message>
    <message>
        <source>I don't accept</source>
        <translation>Ich lehne ab</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Selection for your Ravlo (%n element(s))</source>
        <translation><numerusform>Auswahl für dein Ravlo (%n Element)</numerusform><numerusform>Auswahl für dein Ravlo (%n Elemente)</numerusform></translation>
    </message>
</context>
<context>
    <name>RavloLibraryManagerMenu</name>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>New Ravlo file</source>
        <translation>Neue Ravlo-Datei</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Normal tail bit</source>
        <translation>Normales Tail-Bit</translation>
    </message>
    <message>
        <source>Inverted tail bit</source>
        <translation>Invertiertes Tail-Bit</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Show Checked Only</source>
        <translation>Nur markierte zeigen</translation>
    </message>
    <message>
        <source>Show library folder</source>
        <translation>Bibliotheksordner zeigen</translation>
    </message>
    <message>
        <source>Export One Patch</source>
        <translation>Einzelnen Patch exportieren</translation>
    </message>
    <message>
        <source>Set as Default Patch</source>
        <translation>Als Standard-Patch festlegen</translation>
    </message>
    <message>
        <source>Duplicate Patch</source>
        <translation>Patch duplizieren</translation>
    </message>
    <message>
        <source>Find Similar Patches</source>
        <translation>Ähnliche Patches finden</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Duplikate finden …</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Delete patch</source>
        <translation>Patch löschen</translation>
    </message>
    <message>
        <source>Import Folder...</source>
        <translation>Ordner importieren …</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Aus Sicherung wiederherstellen …</translation>
    </message>
    <message>
        <source>Send Mon€y to $upport Development</source>
        <translation>G€ld $penden für die Entwicklung</translation>
    </message>
    <message>
        <source>Send money to support development</source>
        <translation>Geld spenden, um die Entwicklung zu unterstützen</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>No file manager could show the library folder.</source>
        <translation>Kein Dateimanager konnte den Bibliotheksordner zeigen.</translation>
    </message>
    <message>
        <source>The library is in %1</source>
        <translation>Die Bibliothek liegt in %1</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Ordner importieren</translation>
    </message>
    <message>
        <source>No web browser could open the page.</source>
        <translation>Kein Webbrowser konnte die Seite öffnen.</translation>
    </message>
    <message>
        <source>Sort ascend</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort previous</source>
        <translation>Vorherige Reihenfolge</translation>
    </message>
    <message>
        <source>Sort descend</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Tail bit (beta)</source>
        <translation>Tail-Bit (Beta)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>Bi&amp;bliothek</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Delete patches</source>
        <translation>Patches löschen</translation>
    </message>
    <message>
        <source>Exported “%1” to %2</source>
        <translation>„%1“ nach %2 exportiert</translation>
    </message>
    <message>
        <source>About Ravlo Library Manager</source>
        <translation>Über Ravlo Library Manager</translation>
    </message>
</context>
<context>
    <name>RavloLibraryView</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Select (0)</source>
        <translation>Auswahl (0)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Sort the library by name; press again for the other order</source>
        <translation>Bibliothek nach Namen sortieren; nochmals drücken für die andere Richtung</translation>
    </message>
    <message>
        <source>Check several patches at once (or Ctrl-click rows, Shift-click for a range)</source>
        <translation>Mehrere Patches auf einmal markieren (oder Zeilen mit Strg-Klick, einen Bereich mit Umschalt-Klick)</translation>
    </message>
    <message>
        <source>Delete the selected patch, or the checked ones (Delete)</source>
        <translation>Den gewählten Patch oder die markierten löschen (Entf)</translation>
    </message>
    <message>
        <source>Add a copy of the selected patch to the library (Ctrl+D)</source>
        <translation>Eine Kopie des gewählten Patches zur Bibliothek hinzufügen (Strg+D)</translation>
    </message>
    <message>
        <source>Could not access to library directory.</source>
        <translation>Auf den Bibliotheksordner konnte nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Could not save one or more library files</source>
        <translation>Eine oder mehrere Bibliotheksdateien konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Could not back up the library: %1</source>
        <translation>Die Bibliothek konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>Library folder: %1</source>
        <translation>Bibliotheksordner: %1</translation>
    </message>
    <message>
        <source>Copied “%1”</source>
        <translation>„%1“ kopiert</translation>
    </message>
    <message>
        <source>Copied %1 patches</source>
        <translation>%1 Patches kopiert</translation>
    </message>
    <message>
        <source>Deleting patches</source>
        <translation>Patches werden gelöscht</translation>
    </message>
    <message>
        <source>Deleting %1 patches...</source>
        <translation>%1 Patches werden gelöscht …</translation>
    </message>
    <message>
        <source>Duplicated “%1” as “%2”</source>
        <translation>„%1“ als „%2“ dupliziert</translation>
    </message>
    <message>
        <source>Adding patches</source>
        <translation>Patches werden hinzugefügt</translation>
    </message>
    <message>
        <source>Adding patches to the library...</source>
        <translation>Patches werden zur Bibliothek hinzugefügt …</translation>
    </message>
    <message>
        <source>Select item in library to see details</source>
        <translation>Wähle einen Patch in der Bibliothek, um Details zu sehen</translation>
    </message>
    <message numerus="yes">
        <source>Showing: %n element(s) out of %1</source>
        <translation><numerusform>Angezeigt: %n Element von %1</numerusform><numerusform>Angezeigt: %n Elemente von %1</numerusform></translation>
    </message>
    <message>
        <source>Do you really want to delete 1 patch?</source>
        <translation>Soll 1 Patch wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 patches?</source>
        <translation>Sollen %1 Patches wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Select (%1)</source>
        <translation>Auswahl (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>RavloPatchDetailView</name>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Rythm</source>
        <translation>Rhythmus</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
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
        <translation>High-Gain</translation>
    </message>
    <message>
        <source>Set as default patch to fill your Ravlo Content when starting new presets file</source>
        <translation>Als Standard-Patch festlegen, mit dem eine neue Preset-Datei für dein Ravlo gefüllt wird</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>In collection: %1</source>
        <translation>In Sammlung: %1</translation>
    </message>
    <message>
        <source>In collections: %1</source>
        <translation>In Sammlungen: %1</translation>
    </message>
    <message>
        <source>Patch &amp; IR: %1 - %2</source>
        <translation>Patch &amp; IR: %1 - %2</translation>
    </message>
    <message>
        <source>Tailbit: %1</source>
        <translation>Tail-Bit: %1</translation>
    </message>
    <message>
        <source>Id: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Patch name</source>
        <translation>Patch-Name</translation>
    </message>
    <message>
        <source>The patch's name (F2 comes here)</source>
        <translation>Der Name des Patches (F2 springt hierher)</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Einsatz: </translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Stil: </translation>
    </message>
    <message>
        <source>Mark this patch %1, or clear the mark</source>
        <translation>Diesen Patch als %1 kennzeichnen oder die Kennzeichnung entfernen</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Ändern: </translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Make this the default patch: New fills a bank with it (Ctrl+Return)</source>
        <translation>Diesen Patch zum Standard machen: „Neu“ füllt eine Bank damit (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>The patch's id; select it, or right-click to copy it</source>
        <translation>Die ID des Patches; zum Kopieren markieren oder rechts klicken</translation>
    </message>
    <message>
        <source>A patch needs a name: “%1” is kept.</source>
        <translation>Ein Patch braucht einen Namen: „%1“ bleibt.</translation>
    </message>
</context>
<context>
    <name>SyncStatus</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>This library folder is synced by Syncthing: %1 now keeps the lock file, Backups and temporary files on this machine</source>
        <translation>Dieser Bibliotheksordner wird von Syncthing synchronisiert: %1 hält Sperrdatei, Sicherungen und temporäre Dateien jetzt nur auf diesem Rechner</translation>
    </message>
    <message>
        <source>your changes to "%1" (deleted elsewhere later)</source>
        <translation>deine Änderungen an „%1“ (später anderswo gelöscht)</translation>
    </message>
    <message>
        <source>%1 of "%2" was "%3"</source>
        <translation>%1 von „%2“ war „%3“</translation>
    </message>
    <message>
        <source>Lost to later changes made elsewhere: %1</source>
        <translation>Durch spätere Änderungen anderswo verloren: %1</translation>
    </message>
</context>
<context>
    <name>UnsavedBanks</name>
    <message>
        <source>%1 has changes that were not exported.</source>
        <translation>%1 hat Änderungen, die nicht exportiert wurden.</translation>
    </message>
    <message>
        <source>%1 banks have changes that were not exported: %2.</source>
        <translation>%1 Bänke haben Änderungen, die nicht exportiert wurden: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WindowFeedback</name>
    <message>
        <source>Untitled bank</source>
        <translation>Unbenannte Bank</translation>
    </message>
    <message>
        <source>1 patch</source>
        <translation>1 Patch</translation>
    </message>
    <message>
        <source>%1 patches</source>
        <translation>%1 Patches</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>%1 aus %2 importiert</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
</context>
</TS>