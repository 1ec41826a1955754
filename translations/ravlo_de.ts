<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BackupReasonText</name>
    <message>
        <source>at quit</source>
        <translation>beim Beenden</translation>
    </message>
    <message>
        <source>made by hand</source>
        <translation>von Hand angelegt</translation>
    </message>
    <message>
        <source>before the first change of the run</source>
        <translation>vor der ersten Änderung dieser Sitzung</translation>
    </message>
    <message>
        <source>before an import</source>
        <translation>vor einem Import</translation>
    </message>
    <message>
        <source>before deleting 1 patch</source>
        <translation>vor dem Löschen von 1 Patch</translation>
    </message>
    <message>
        <source>before importing %1 and %2 more</source>
        <translation>vor dem Import von %1 und %2 weiteren</translation>
    </message>
    <message>
        <source>before importing %1</source>
        <translation>vor dem Import von %1</translation>
    </message>
    <message>
        <source>before deleting %1 patches</source>
        <translation>vor dem Löschen von %1 Patches</translation>
    </message>
    <message>
        <source>before restoring %1</source>
        <translation>vor dem Wiederherstellen von %1</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>A librarian for the Ravlo guitar multi-effects device: its .prst bank files, a library of the patches you keep, and new banks made from them.</source>
        <translation>Eine Patch-Verwaltung für das Gitarren-Multieffektgerät Ravlo: seine .prst-Bankdateien, eine Bibliothek der Patches, die du behältst, und neue Bänke daraus.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Ravlo Library Manager developers.</source>
        <translation>Copyright © 2026 die Entwickler von Ravlo Library Manager.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with no warranty.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder (nach deiner Wahl) jeder späteren Version. Ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Your library: %1</source>
        <translation>Deine Bibliothek: %1</translation>
    </message>
    <message>
        <source>About Ravlo Library Manager</source>
        <translation>Über Ravlo Library Manager</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Clear %1</source>
        <translation>%1 leeren</translation>
    </message>
</context>
<context>
    <name>ChangesElsewhere</name>
    <message>
        <source>Changes Made Elsewhere...</source>
        <translation>Anderswo gemachte Änderungen …</translation>
    </message>
    <message>
        <source>Took back the name %1 of the collection %2</source>
        <translation>Den Namen %1 der Sammlung %2 zurückgeholt</translation>
    </message>
    <message>
        <source>Take Back Lost Value</source>
        <translation>Verlorenen Wert zurückholen</translation>
    </message>
    <message>
        <source>Took back the %1 %2 of %3</source>
        <translation>%1 %2 von %3 zurückgeholt</translation>
    </message>
</context>
<context>
    <name>ChangesElsewhereDialog</name>
    <message>
        <source>Changes Made Elsewhere</source>
        <translation>Anderswo gemachte Änderungen</translation>
    </message>
    <message>
        <source>No change made elsewhere has come into this library on this machine yet.</source>
        <translation>Auf diesem Rechner ist noch keine anderswo gemachte Änderung in diese Bibliothek gekommen.</translation>
    </message>
    <message>
        <source>Changes made on other machines or by other programs that came into the library, newest first. Where both sides changed the same value, the change made last was kept; the value that lost is listed below its merge and can be taken back.</source>
        <translation>Auf anderen Rechnern oder von anderen Programmen gemachte Änderungen, die in die Bibliothek gekommen sind, die neuesten zuerst. Wo beide Seiten denselben Wert geändert haben, blieb die zuletzt gemachte Änderung; der unterlegene Wert steht unter seiner Zusammenführung und kann zurückgeholt werden.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Value kept</source>
        <translation>Behaltener Wert</translation>
    </message>
    <message>
        <source>Value lost</source>
        <translation>Verlorener Wert</translation>
    </message>
    <message>
        <source>Lost by</source>
        <translation>Verloren von</translation>
    </message>
    <message>
        <source>Changes made elsewhere</source>
        <translation>Anderswo gemachte Änderungen</translation>
    </message>
    <message>
        <source>Each merge, with the values that lost below it</source>
        <translation>Jede Zusammenführung, darunter die unterlegenen Werte</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>dieser Rechner</translation>
    </message>
    <message>
        <source>elsewhere</source>
        <translation>anderswo</translation>
    </message>
    <message>
        <source>made %1</source>
        <translation>gemacht %1</translation>
    </message>
    <message>
        <source>Collection %1</source>
        <translation>Sammlung %1</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(gelöscht)</translation>
    </message>
    <message>
        <source>its changes</source>
        <translation>seine Änderungen</translation>
    </message>
    <message>
        <source>%1: changes made %2 went with a later delete</source>
        <translation>%1: %2 gemachte Änderungen gingen mit einem späteren Löschen verloren</translation>
    </message>
    <message>
        <source>%1, %2: kept &quot;%3&quot;, lost &quot;%4&quot; made %5</source>
        <translation>%1, %2: behalten „%3“, verloren „%4“ von %5</translation>
    </message>
    <message>
        <source>and %1 more values not kept in the log</source>
        <translation>und %1 weitere Werte, die das Protokoll nicht aufbewahrt</translation>
    </message>
    <message>
        <source>&amp;Take Back Lost Value</source>
        <translation>Verlorenen Wert &amp;zurückholen</translation>
    </message>
    <message>
        <source>Take back the lost value</source>
        <translation>Den verlorenen Wert zurückholen</translation>
    </message>
    <message>
        <source>This change went with a later delete; Library ▸ Restore from Backup... has the library as it was before.</source>
        <translation>Diese Änderung ging mit einem späteren Löschen verloren; Bibliothek ▸ Aus Sicherung wiederherstellen … hat die Bibliothek, wie sie vorher war.</translation>
    </message>
    <message>
        <source>This value cannot be taken back: the patch is no longer in the library or already holds it.</source>
        <translation>Dieser Wert kann nicht zurückgeholt werden: Der Patch ist nicht mehr in der Bibliothek oder hat ihn schon.</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>%1 renamed</source>
        <translation>%1 umbenannt</translation>
    </message>
    <message>
        <source>%1 commented</source>
        <translation>%1 kommentiert</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>new default patch</source>
        <translation>neuer Standard-Patch</translation>
    </message>
    <message>
        <source>new order</source>
        <translation>neue Reihenfolge</translation>
    </message>
    <message>
        <source>lost values: %1</source>
        <translation>verlorene Werte: %1</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Renamed apart</source>
        <translation>Zur Unterscheidung umbenannt</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Default patch</source>
        <translation>Standard-Patch</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>ravlo-prst %1: not enough memory
</source>
        <translation>ravlo-prst %1: nicht genug Arbeitsspeicher
</translation>
    </message>
    <message>
        <source>ravlo-prst: unknown command &apos;%1&apos;

%2</source>
        <translation>ravlo-prst: unbekannter Befehl „%1“

%2</translation>
    </message>
    <message>
        <source>Describe a preset file</source>
        <translation>Eine Preset-Datei beschreiben</translation>
    </message>
    <message>
        <source>Check that a preset file reads and that its checksum is right</source>
        <translation>Prüfen, dass eine Preset-Datei lesbar und ihre Prüfsumme richtig ist</translation>
    </message>
    <message>
        <source>Write a preset file again through the writer</source>
        <translation>Eine Preset-Datei neu über den Schreiber schreiben</translation>
    </message>
    <message>
        <source>Write one patch of a preset file (INDEX from 0) as a one-patch file</source>
        <translation>Einen Patch einer Preset-Datei (INDEX ab 0) als Datei mit einem Patch schreiben</translation>
    </message>
    <message>
        <source>Write one bank of the patches of several preset files, in order</source>
        <translation>Eine Bank aus den Patches mehrerer Preset-Dateien schreiben, der Reihe nach</translation>
    </message>
    <message>
        <source>Usage: ravlo-prst COMMAND [ARGUMENTS]
Reads and writes the .prst preset files of a Ravlo multi-effects device.

Commands:
</source>
        <translation>Aufruf: ravlo-prst BEFEHL [ARGUMENTE]
Liest und schreibt die .prst-Preset-Dateien eines Ravlo-Multieffektgeräts.

Befehle:
</translation>
    </message>
    <message>
        <source>
&apos;ravlo-prst COMMAND --help&apos; describes a command&apos;s options.
Exit status: 0 success, 1 input refused or output not written, 2 usage error,
3 handed over to the program holding the library, result unknown (import, collection).
</source>
        <translation>
„ravlo-prst BEFEHL --help“ beschreibt die Optionen eines Befehls.
Rückgabewert: 0 Erfolg, 1 Eingabe abgelehnt oder Ausgabe nicht geschrieben, 2 Aufruffehler,
3 an das Programm übergeben, das die Bibliothek hält, Ergebnis unbekannt (import, collection).
</translation>
    </message>
    <message>
        <source>List the patches of a library directory, import preset files or folders into it, find the patches that sound the same, back it up, list its backups or restore one, merge two copies of its document for git, list the merges of changes made elsewhere, list its collections, add patches to one or remove them, or write a bank of one</source>
        <translation>Die Patches eines Bibliotheksordners auflisten, Preset-Dateien oder Ordner hinein importieren, gleich klingende Patches finden, ihn sichern, seine Sicherungen auflisten oder eine wiederherstellen, zwei Kopien seines Dokuments für git zusammenführen, die Zusammenführungen anderswo gemachter Änderungen auflisten, seine Sammlungen auflisten, Patches zu einer hinzufügen oder daraus entfernen oder eine Bank aus einer schreiben</translation>
    </message>
    <message>
        <source>ravlo-prst: cannot use the argument &apos;%1&apos;: it is not valid UTF-8, and read as text it would name another file or folder; rename it
</source>
        <translation>ravlo-prst: Das Argument &apos;%1&apos; ist nicht verwendbar: Es ist kein gültiges UTF-8 und würde als Text eine andere Datei oder einen anderen Ordner bezeichnen; benenne es um
</translation>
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
    <message numerus="yes">
        <source>Collection %1, %n patch(es); drop patches here to add them</source>
        <translation>
            <numerusform>Sammlung %1, %n Patch; Patches hierher ziehen, um sie hinzuzufügen</numerusform>
            <numerusform>Sammlung %1, %n Patches; Patches hierher ziehen, um sie hinzuzufügen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionCommands</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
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
    <name>CommandArguments</name>
    <message>
        <source>missing argument</source>
        <translation>Argument fehlt</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Manage the patches of a Ravlo multi-effects device: import its .prst bank files, keep a library of patches, build new banks.</source>
        <translation>Die Patches eines Ravlo-Multieffektgeräts verwalten: seine .prst-Bankdateien importieren, eine Bibliothek von Patches führen, neue Bänke bauen.</translation>
    </message>
    <message>
        <source>Preset files (.prst) to open, each in a window of its own.</source>
        <translation>Zu öffnende Preset-Dateien (.prst), jede in einem eigenen Fenster.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>
„%1 --help“ zeigt mehr dazu.
</translation>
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
    <name>ContentStep</name>
    <message>
        <source>Drop Onto Slots</source>
        <translation>Auf Plätze ablegen</translation>
    </message>
    <message>
        <source>Move Slots</source>
        <translation>Plätze verschieben</translation>
    </message>
    <message>
        <source>Reset Slots</source>
        <translation>Plätze zurücksetzen</translation>
    </message>
    <message>
        <source>New Bank</source>
        <translation>Neue Bank</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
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
    <name>DeleteQuestion</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of them are not shown by the filter</source>
        <translation>
            <numerusform>%Ln davon wird vom Filter nicht gezeigt</numerusform>
            <numerusform>%Ln davon werden vom Filter nicht gezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln patch(es). Undo brings them back.</source>
        <translation>
            <numerusform>%Ln Patch gelöscht. „Rückgängig“ holt ihn zurück.</numerusform>
            <numerusform>%Ln Patches gelöscht. „Rückgängig“ holt sie zurück.</numerusform>
        </translation>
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
    <name>DuplicatesWindow</name>
    <message>
        <source>Identical sounds only</source>
        <translation>Nur identische Sounds</translation>
    </message>
    <message>
        <source>Also near-duplicates, up to</source>
        <translation>Auch Beinahe-Duplikate, bis zu</translation>
    </message>
    <message>
        <source>Percent of the parameter bytes that may differ</source>
        <translation>Anteil der Parameter-Bytes in Prozent, die abweichen dürfen</translation>
    </message>
    <message>
        <source>different</source>
        <translation>verschieden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>In content</source>
        <translation>In der Bank</translation>
    </message>
    <message>
        <source>Differing bytes</source>
        <translation>Abweichende Bytes</translation>
    </message>
    <message>
        <source>Groups of duplicates</source>
        <translation>Gruppen von Duplikaten</translation>
    </message>
    <message>
        <source>Merge into This One</source>
        <translation>In diesen zusammenführen</translation>
    </message>
    <message>
        <source>Keep the selected patch with its name, give it the flags and comments of its group, and delete the others</source>
        <translation>Den gewählten Patch mit seinem Namen behalten, ihm die Merkmale und Kommentare seiner Gruppe geben und die anderen löschen</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Alle zusammenführen</translation>
    </message>
    <message>
        <source>Merge every group into its chosen patch (the one last selected in the group, else its first), as one step that Undo takes back</source>
        <translation>Jede Gruppe in ihren gewählten Patch zusammenführen (den zuletzt in der Gruppe gewählten, sonst ihren ersten), als ein Schritt, den „Rückgängig“ zurücknimmt</translation>
    </message>
    <message>
        <source>Check Others</source>
        <translation>Andere abhaken</translation>
    </message>
    <message>
        <source>Check every member of the group but the first in the library&apos;s multi-selection</source>
        <translation>Jedes Mitglied der Gruppe außer dem ersten in der Mehrfachauswahl der Bibliothek abhaken</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Suche abgebrochen</translation>
    </message>
    <message>
        <source>Identical sounds: %1 patches</source>
        <translation>Identische Sounds: %1 Patches</translation>
    </message>
    <message>
        <source>Near-duplicates: %1 patches</source>
        <translation>Beinahe-Duplikate: %1 Patches</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Keine Duplikate gefunden</translation>
    </message>
    <message>
        <source>, %1 patches</source>
        <translation>, %1 Patches</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <translation>Duplikate zusammenführen</translation>
    </message>
    <message>
        <source>Merged %1 into “%2”. Undo brings it back.</source>
        <translation>%1 in „%2“ zusammengeführt. „Rückgängig“ holt ihn zurück.</translation>
    </message>
    <message>
        <source>Merged %1 into “%2”. Undo brings them back.</source>
        <translation>%1 in „%2“ zusammengeführt. „Rückgängig“ holt sie zurück.</translation>
    </message>
    <message>
        <source>Merge All Duplicates</source>
        <translation>Alle Duplikate zusammenführen</translation>
    </message>
    <message>
        <source>Merged %1 into their chosen patches: %2 went. Undo brings them back.</source>
        <translation>%1 in ihre gewählten Patches zusammengeführt: %2 entfernt. „Rückgängig“ holt sie zurück.</translation>
    </message>
    <message numerus="yes">
        <source>%n patch(es)</source>
        <translation>
            <numerusform>%n Patch</numerusform>
            <numerusform>%n Patches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group(s)</source>
        <translation>
            <numerusform>%n Gruppe</numerusform>
            <numerusform>%n Gruppen</numerusform>
        </translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Duplikate finden</translation>
    </message>
</context>
<context>
    <name>EditEntries</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Slot %1.%2</source>
        <translation>Platz %1.%2</translation>
    </message>
    <message>
        <source>%1 Slots</source>
        <translation>%1 Plätze</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>%1 ausschneiden</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <translation>Auf %1 einfügen</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Checked Patch(es)</source>
        <translation>
            <numerusform>%n abgehakten Patch kopieren</numerusform>
            <numerusform>%n abgehakte Patches kopieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste into Library</source>
        <translation>In die Bibliothek einfügen</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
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
    <name>ExtractCommand</name>
    <message>
        <source>INDEX must be a patch number from 0, not &apos;%1&apos;</source>
        <translation>INDEX muss eine Patch-Nummer ab 0 sein, nicht „%1“</translation>
    </message>
    <message>
        <source>the file holds no patch</source>
        <translation>die Datei enthält keinen Patch</translation>
    </message>
    <message>
        <source>INDEX %1 is out of range: the file holds patches 0 to %2</source>
        <translation>INDEX %1 liegt außerhalb: die Datei enthält die Patches 0 bis %2</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>The file it links to does not exist.</source>
        <translation>Die Datei, auf die der Link zeigt, gibt es nicht.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is a folder, not a preset file.</source>
        <translation>Das ist ein Ordner, keine Preset-Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a socket).</source>
        <translation>Das ist keine normale Datei (ein Gerät, eine Pipe oder ein Socket).</translation>
    </message>
    <message>
        <source>Permission denied: you may not read this file.</source>
        <translation>Zugriff verweigert: du darfst diese Datei nicht lesen.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>The file could not be read whole.</source>
        <translation>Die Datei konnte nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>It is not a Ravlo preset file.</source>
        <translation>Das ist keine Ravlo-Preset-Datei.</translation>
    </message>
    <message>
        <source>The file is damaged: it ends at byte %1, before its last patch.</source>
        <translation>Die Datei ist beschädigt: sie endet bei Byte %1, vor ihrem letzten Patch.</translation>
    </message>
    <message>
        <source>The file is damaged at byte %1.</source>
        <translation>Die Datei ist bei Byte %1 beschädigt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Ein Ordner mit diesem Namen ist im Weg.</translation>
    </message>
    <message>
        <source>Permission denied: you may not write there.</source>
        <translation>Zugriff verweigert: du darfst dort nicht schreiben.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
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
    <name>FolderImport</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine normale Datei</translation>
    </message>
    <message>
        <source>is too large to be a preset file</source>
        <translation>ist zu groß für eine Preset-Datei</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is not a preset file</source>
        <translation>ist keine Preset-Datei</translation>
    </message>
    <message>
        <source>holds no patch</source>
        <translation>enthält keinen Patch</translation>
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
        <source>the library could not be saved in %1: %2; nothing changed (the application took the change back out of its window)</source>
        <translation>die Bibliothek konnte in %1 nicht gespeichert werden: %2; nichts geändert (die Anwendung hat die Änderung in ihrem Fenster wieder zurückgenommen)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>ravlo-prst added %1 to %2; Undo takes it back</source>
        <translation>ravlo-prst hat %1 zu %2 hinzugefügt; „Rückgängig“ nimmt es zurück</translation>
    </message>
    <message>
        <source>ravlo-prst removed %1 from %2; Undo takes it back</source>
        <translation>ravlo-prst hat %1 aus %2 entfernt; „Rückgängig“ nimmt es zurück</translation>
    </message>
</context>
<context>
    <name>HeldLibraryAlert</name>
    <message>
        <source>Could not access to library directory.</source>
        <translation>Auf den Bibliotheksordner konnte nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>No backup of the library is whole. %1 makes a record again of every patch file in the folder (names from the patches; comments and flags are not in them).</source>
        <translation>Keine Sicherung der Bibliothek ist vollständig. „%1“ legt für jede Patch-Datei im Ordner wieder einen Eintrag an (Namen aus den Patches; Kommentare und Merkmale stehen nicht darin).</translation>
    </message>
    <message>
        <source>Restore the library from %1 (%2)?</source>
        <translation>Bibliothek aus der Sicherung vom %1 (%2) wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>The library could not be restored: %1.</source>
        <translation>Die Bibliothek konnte nicht wiederhergestellt werden: %1.</translation>
    </message>
    <message>
        <source>; %1 taken up again from their files</source>
        <translation>; %1 aus ihren Dateien wieder aufgenommen</translation>
    </message>
    <message>
        <source>Use the Patch Files</source>
        <translation>Patch-Dateien verwenden</translation>
    </message>
    <message>
        <source>The library cannot start again from its patch files: %1.</source>
        <translation>Die Bibliothek kann nicht aus ihren Patch-Dateien neu beginnen: %1.</translation>
    </message>
    <message>
        <source>Library taken up again from its patch files: %1</source>
        <translation>Bibliothek aus ihren Patch-Dateien wieder aufgenommen: %1</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>ImportHandOver</name>
    <message>
        <source>ravlo-prst library: handed over, result unknown: the program that holds the library took the files but did not answer in time%1; &apos;ravlo-prst library list&apos; shows what the library holds
</source>
        <translation>ravlo-prst library: übergeben, Ergebnis unbekannt: das Programm, das die Bibliothek hält, hat die Dateien angenommen, aber nicht rechtzeitig geantwortet%1; „ravlo-prst library list“ zeigt, was die Bibliothek enthält
</translation>
    </message>
    <message>
        <source> (before: </source>
        <translation> (davor: </translation>
    </message>
    <message>
        <source>ravlo-prst library: The library is in use by another program
</source>
        <translation>ravlo-prst library: Die Bibliothek wird von einem anderen Programm benutzt
</translation>
    </message>
    <message>
        <source>ravlo-prst library: %1; nothing imported
</source>
        <translation>ravlo-prst library: %1; nichts importiert
</translation>
    </message>
</context>
<context>
    <name>KeptChangesOffer</name>
    <message>
        <source>The library changes of the last session are back in the library</source>
        <translation>Die Bibliotheksänderungen der letzten Sitzung sind wieder in der Bibliothek</translation>
    </message>
    <message>
        <source>The library changes of the last session could not be saved</source>
        <translation>Die Bibliotheksänderungen der letzten Sitzung konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1.

They are in the library while the program runs, which goes on trying to save them, and stay kept in %2 until they are saved.</source>
        <translation>%1.

Sie sind in der Bibliothek, solange das Programm läuft, das weiter versucht, sie zu speichern, und bleiben in %2 aufbewahrt, bis sie gespeichert sind.</translation>
    </message>
</context>
<context>
    <name>KeptChangesQuestion</name>
    <message>
        <source>The library changes of the last session were not saved</source>
        <translation>Die Bibliotheksänderungen der letzten Sitzung wurden nicht gespeichert</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Zurückholen</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Discard...</source>
        <translation>Verwerfen...</translation>
    </message>
    <message>
        <source>Discard the kept library changes for good?</source>
        <translation>Die aufbewahrten Bibliotheksänderungen endgültig verwerfen?</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>When the application ended on %1, it could not save its changes to the library in %2 (%3): patches added: %4, changed: %5, removed: %6. They were kept outside the library folder.

Put them back into the library now? What was changed in it since, here or on another machine, stays.</source>
        <translation>Als die Anwendung am %1 beendet wurde, konnte sie ihre Änderungen an der Bibliothek in %2 nicht speichern (%3): Patches hinzugefügt: %4, geändert: %5, entfernt: %6. Sie wurden außerhalb des Bibliotheksordners aufbewahrt.

Jetzt wieder in die Bibliothek übernehmen? Was seitdem darin geändert wurde, hier oder auf einem anderen Rechner, bleibt erhalten.</translation>
    </message>
    <message>
        <source>The changes cannot be brought back afterwards. The library stays as it is on disk.</source>
        <translation>Die Änderungen lassen sich danach nicht zurückholen. Die Bibliothek bleibt, wie sie auf der Festplatte ist.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>LibraryBackupActions</name>
    <message>
        <source>the library in %1 is in use by another program; back it up or restore it from the application&apos;s Library menu
</source>
        <translation>die Bibliothek in %1 wird von einem anderen Programm benutzt; sichere oder stelle sie über das Menü „Bibliothek“ der Anwendung wieder her
</translation>
    </message>
    <message>
        <source>cannot lock the library in %1: %2
</source>
        <translation>die Bibliothek in %1 kann nicht gesperrt werden: %2
</translation>
    </message>
    <message>
        <source>the library has not changed since backup %1; it is not kept twice
</source>
        <translation>die Bibliothek hat sich seit der Sicherung %1 nicht geändert; sie wird nicht doppelt aufbewahrt
</translation>
    </message>
    <message>
        <source>the library in %1 is empty; no backup made
</source>
        <translation>die Bibliothek in %1 ist leer; keine Sicherung angelegt
</translation>
    </message>
    <message>
        <source>no backup made: %1
</source>
        <translation>keine Sicherung angelegt: %1
</translation>
    </message>
    <message>
        <source>cannot list the backups: %1
</source>
        <translation>die Sicherungen können nicht aufgelistet werden: %1
</translation>
    </message>
    <message>
        <source>%1 of %2 backups damaged
</source>
        <translation>%1 von %2 Sicherungen beschädigt
</translation>
    </message>
    <message>
        <source>not restored: there is no backup in %1; the library is as it was
</source>
        <translation>nicht wiederhergestellt: in %1 gibt es keine Sicherung; die Bibliothek ist unverändert
</translation>
    </message>
    <message>
        <source>not restored: %1; the library is as it was
</source>
        <translation>nicht wiederhergestellt: %1; die Bibliothek ist unverändert
</translation>
    </message>
    <message>
        <source>the library could not be backed up before the import: %1; nothing imported (--no-backup imports without a backup)
</source>
        <translation>die Bibliothek konnte vor dem Import nicht gesichert werden: %1; nichts importiert (--no-backup importiert ohne Sicherung)
</translation>
    </message>
    <message>
        <source>the library could not be saved completely in %1%2; nothing imported
</source>
        <translation>die Bibliothek konnte in %1 nicht vollständig gespeichert werden%2; nichts importiert
</translation>
    </message>
    <message>
        <source>cannot use the library directory %1; nothing imported
</source>
        <translation>der Bibliotheksordner %1 kann nicht benutzt werden; nichts importiert
</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read; nothing imported
</source>
        <translation>das Bibliotheksdokument von %1 kann nicht gelesen werden; nichts importiert
</translation>
    </message>
</context>
<context>
    <name>LibraryBackups</name>
    <message>
        <source>there is no backup named &quot;%1&quot; in %2</source>
        <translation>in %2 gibt es keine Sicherung namens „%1“</translation>
    </message>
    <message>
        <source>the backup %1 is damaged: %2</source>
        <translation>die Sicherung %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>the library could not be backed up before the restore: %1</source>
        <translation>die Bibliothek konnte vor der Wiederherstellung nicht gesichert werden: %1</translation>
    </message>
</context>
<context>
    <name>LibraryChangeTitle</name>
    <message>
        <source>Drop Into Library</source>
        <translation>In die Bibliothek ablegen</translation>
    </message>
    <message>
        <source>Import Into Library</source>
        <translation>In die Bibliothek importieren</translation>
    </message>
    <message>
        <source>Move Patch</source>
        <translation>Patch verschieben</translation>
    </message>
    <message>
        <source>Delete Patch</source>
        <translation>Patch löschen</translation>
    </message>
    <message>
        <source>Delete %1 Patches</source>
        <translation>%1 Patches löschen</translation>
    </message>
    <message>
        <source>Duplicate Patch</source>
        <translation>Patch duplizieren</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Edit Comment</source>
        <translation>Kommentar bearbeiten</translation>
    </message>
    <message>
        <source>Change Flag</source>
        <translation>Merkmal ändern</translation>
    </message>
    <message>
        <source>Set Default Patch</source>
        <translation>Standard-Patch festlegen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Replace Blocks</source>
        <translation>Blöcke ersetzen</translation>
    </message>
    <message>
        <source>Change Collection</source>
        <translation>Sammlung ändern</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>LibraryCollectionsCommand</name>
    <message>
        <source>handed over, result unknown: the program that holds the library took the change but did not answer in time; &apos;ravlo-prst library collections&apos; shows what the library holds
</source>
        <translation>übergeben, Ergebnis unbekannt: das Programm, das die Bibliothek hält, hat die Änderung angenommen, aber nicht rechtzeitig geantwortet; &apos;ravlo-prst library collections&apos; zeigt, was die Bibliothek enthält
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
        <source>&apos;%1&apos; is no patch id</source>
        <translation>&apos;%1&apos; ist keine Patch-ID</translation>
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
    <message>
        <source>--wait goes with collection</source>
        <translation>--wait gehört zu collection</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait nimmt eine Anzahl Sekunden</translation>
    </message>
    <message>
        <source>too many patch ids to hand to the program that holds the library at once; give fewer at a time
</source>
        <translation>zu viele Patch-IDs, um sie auf einmal dem Programm zu übergeben, das die Bibliothek hält; gib weniger auf einmal an
</translation>
    </message>
</context>
<context>
    <name>LibraryCommand</name>
    <message>
        <source>ravlo-prst library: the library document of %1 cannot be read
</source>
        <translation>ravlo-prst library: das Bibliotheksdokument von %1 kann nicht gelesen werden
</translation>
    </message>
    <message>
        <source>ravlo-prst library: patch %1 &quot;%2&quot; cannot be loaded: %3 (%4)
</source>
        <translation>ravlo-prst library: Patch %1 „%2“ kann nicht geladen werden: %3 (%4)
</translation>
    </message>
    <message>
        <source>ravlo-prst library: %1 of %2 patches cannot be loaded; their records are kept
</source>
        <translation>ravlo-prst library: %1 von %2 Patches können nicht geladen werden; ihre Einträge bleiben erhalten
</translation>
    </message>
    <message>
        <source>ravlo-prst library: %1 is not a readable preset file; nothing imported
</source>
        <translation>ravlo-prst library: %1 ist keine lesbare Preset-Datei; nichts importiert
</translation>
    </message>
    <message>
        <source>ravlo-prst library: cannot use the library directory %1; nothing imported
</source>
        <translation>ravlo-prst library: der Bibliotheksordner %1 kann nicht benutzt werden; nichts importiert
</translation>
    </message>
    <message>
        <source>ravlo-prst library: the library document of %1 cannot be read; nothing imported
</source>
        <translation>ravlo-prst library: das Bibliotheksdokument von %1 kann nicht gelesen werden; nichts importiert
</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos; (list, import, backup, backups or restore)</source>
        <translation>unbekannte Aktion „%1“ (list, import, backup, backups oder restore)</translation>
    </message>
    <message>
        <source>%1 takes no file</source>
        <translation>%1 nimmt keine Datei</translation>
    </message>
    <message>
        <source>restore takes the name of one backup</source>
        <translation>restore nimmt den Namen einer Sicherung</translation>
    </message>
    <message>
        <source>import needs at least one preset file</source>
        <translation>import braucht mindestens eine Preset-Datei</translation>
    </message>
    <message>
        <source>--json goes with list or backups</source>
        <translation>--json gehört zu list oder backups</translation>
    </message>
    <message>
        <source>import takes either preset files or folders, not both</source>
        <translation>import nimmt entweder Preset-Dateien oder Ordner, nicht beides</translation>
    </message>
    <message>
        <source>--collection goes with list</source>
        <translation>--collection gehört zu list</translation>
    </message>
    <message>
        <source>--no-backup goes with import</source>
        <translation>--no-backup gehört zu import</translation>
    </message>
    <message>
        <source>--check goes with list or backups</source>
        <translation>--check gehört zu list oder backups</translation>
    </message>
    <message>
        <source>--wait goes with import</source>
        <translation>--wait gehört zu import</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait nimmt eine Anzahl Sekunden</translation>
    </message>
    <message>
        <source>ravlo-prst library: no library directory at %1
</source>
        <translation>ravlo-prst library: kein Bibliotheksordner in %1
</translation>
    </message>
</context>
<context>
    <name>LibraryDuplicatesCommand</name>
    <message>
        <source>--near takes a percent from 1 to 20</source>
        <translation>--near nimmt einen Prozentwert von 1 bis 20</translation>
    </message>
    <message>
        <source>ravlo-prst library: no library directory at %1
</source>
        <translation>ravlo-prst library: kein Bibliotheksordner in %1
</translation>
    </message>
    <message>
        <source>ravlo-prst library: the library document of %1 cannot be read
</source>
        <translation>ravlo-prst library: das Bibliotheksdokument von %1 kann nicht gelesen werden
</translation>
    </message>
</context>
<context>
    <name>LibraryFileImport</name>
    <message>
        <source>The file holds no patch.</source>
        <translation>Die Datei enthält keinen Patch.</translation>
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
    <message numerus="yes">
        <source>Added %n patch(es) to the library</source>
        <translation>
            <numerusform>%n Patch zur Bibliothek hinzugefügt</numerusform>
            <numerusform>%n Patches zur Bibliothek hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already there</source>
        <translation>
            <numerusform>, %n schon vorhanden</numerusform>
            <numerusform>, %n schon vorhanden</numerusform>
        </translation>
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
    <name>LibraryLoadStatus</name>
    <message>
        <source>Loading library...</source>
        <translation>Bibliothek wird geladen …</translation>
    </message>
    <message>
        <source>%1 of %2 patch files</source>
        <translation>%1 von %2 Patch-Dateien</translation>
    </message>
    <message numerus="yes">
        <source>Library loaded: %Ln patch(es)</source>
        <translation>
            <numerusform>Bibliothek geladen: %Ln Patch</numerusform>
            <numerusform>Bibliothek geladen: %Ln Patches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln could not be loaded</source>
        <translation>
            <numerusform>, %Ln konnte nicht geladen werden</numerusform>
            <numerusform>, %Ln konnten nicht geladen werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryMergeDriverCommand</name>
    <message>
        <source>ravlo-prst library merge-driver: the merge is not kept in the log of %1: %2
</source>
        <translation>ravlo-prst library merge-driver: die Zusammenführung ist nicht im Protokoll von %1 aufbewahrt: %2
</translation>
    </message>
    <message>
        <source>ravlo-prst library merge-driver: cannot read %1 %2: %3
</source>
        <translation>ravlo-prst library merge-driver: %1 %2 kann nicht gelesen werden: %3
</translation>
    </message>
    <message>
        <source>ravlo-prst library merge-driver: %1 %2 is not a library document: %3
</source>
        <translation>ravlo-prst library merge-driver: %1 %2 ist kein Bibliotheksdokument: %3
</translation>
    </message>
    <message>
        <source>ravlo-prst library merge-driver: cannot write %1: %2
</source>
        <translation>ravlo-prst library merge-driver: %1 kann nicht geschrieben werden: %2
</translation>
    </message>
</context>
<context>
    <name>LibraryMergesCommand</name>
    <message>
        <source>ravlo-prst library: no library directory at %1
</source>
        <translation>ravlo-prst library: kein Bibliotheksordner in %1
</translation>
    </message>
</context>
<context>
    <name>LibraryRecovery</name>
    <message>
        <source>Adopt Patch Files</source>
        <translation>Patch-Dateien aufnehmen</translation>
    </message>
    <message>
        <source>the damaged document could not be kept beside it: %1</source>
        <translation>das beschädigte Dokument konnte nicht daneben aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>LibraryRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>The backups cannot be listed: %1.</source>
        <translation>Die Sicherungen können nicht aufgelistet werden: %1.</translation>
    </message>
    <message>
        <source>The library already is as it was on %1; nothing to restore</source>
        <translation>Die Bibliothek ist schon so wie am %1; nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>Restored the library from %1 (%2)</source>
        <translation>Bibliothek aus der Sicherung vom %1 wiederhergestellt (%2)</translation>
    </message>
</context>
<context>
    <name>LibraryStorageManager</name>
    <message>
        <source>No copy of it could be made: it is left exactly as it is.</source>
        <translation>Es konnte keine Kopie davon angelegt werden: es bleibt genau so, wie es ist.</translation>
    </message>
    <message>
        <source>A copy of its bytes is kept as %1.</source>
        <translation>Eine Kopie seiner Bytes liegt als %1 bereit.</translation>
    </message>
    <message>
        <source>Nothing is saved over it until the library is restored from a backup or taken up again from its patch files.</source>
        <translation>Nichts wird darüber gespeichert, bis die Bibliothek aus einer Sicherung wiederhergestellt oder aus ihren Patch-Dateien wieder aufgenommen wird.</translation>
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
    <message>
        <source>Show only the patches whose %1 holds this text. Ctrl+K comes here; Esc clears the field, then the whole filter.</source>
        <translation>Nur die Patches zeigen, deren Feld „%1“ diesen Text enthält. Strg+K springt hierher; Esc leert das Feld, danach den ganzen Filter.</translation>
    </message>
</context>
<context>
    <name>MergeCommand</name>
    <message>
        <source>ravlo-prst merge: the input files hold no patch, nothing written
</source>
        <translation>ravlo-prst merge: die Eingabedateien enthalten keinen Patch, nichts geschrieben
</translation>
    </message>
    <message>
        <source>ravlo-prst merge: a bank holds at most %1 patches, the input files hold %2; nothing written
</source>
        <translation>ravlo-prst merge: eine Bank fasst höchstens %1 Patches, die Eingabedateien enthalten %2; nichts geschrieben
</translation>
    </message>
</context>
<context>
    <name>NoMatchNotice</name>
    <message>
        <source>&amp;Clear Filter</source>
        <translation>Filter &amp;leeren</translation>
    </message>
    <message>
        <source>Show every patch again (Esc in an empty filter field does the same)</source>
        <translation>Wieder alle Patches zeigen (Esc in einem leeren Filterfeld tut dasselbe)</translation>
    </message>
    <message>
        <source>No patch matches the filter</source>
        <translation>Kein Patch passt zum Filter</translation>
    </message>
</context>
<context>
    <name>OrphanCheck</name>
    <message>
        <source>%1 is named by no record; %2
</source>
        <translation>%1 wird von keinem Eintrag genannt; %2
</translation>
    </message>
    <message>
        <source>%1; not adopted
</source>
        <translation>%1; nicht aufgenommen
</translation>
    </message>
    <message>
        <source>the program that holds the library adopts it</source>
        <translation>das Programm, das die Bibliothek hält, nimmt sie auf</translation>
    </message>
    <message>
        <source>it could not be adopted</source>
        <translation>sie konnte nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>it could not be adopted: %1</source>
        <translation>sie konnte nicht aufgenommen werden: %1</translation>
    </message>
    <message>
        <source>adopted %1, a file no record named
</source>
        <translation>%1 aufgenommen, eine Datei, die kein Eintrag nannte
</translation>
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
    <name>PatchFileHandler</name>
    <message>
        <source>Open patches list</source>
        <translation>Patch-Liste öffnen</translation>
    </message>
    <message>
        <source>The bank has no slot, or its first slot holds no patch from a file.</source>
        <translation>Die Bank hat keinen Platz, oder ihr erster Platz enthält keinen Patch aus einer Datei.</translation>
    </message>
    <message>
        <source>Save patches list</source>
        <translation>Patch-Liste speichern</translation>
    </message>
    <message>
        <source>Slot %1.%2 holds no patch that can be written.</source>
        <translation>Platz %1.%2 enthält keinen Patch, der sich schreiben lässt.</translation>
    </message>
    <message>
        <source>The patch holds no data from a preset file.</source>
        <translation>Der Patch enthält keine Daten aus einer Preset-Datei.</translation>
    </message>
    <message>
        <source>Save patch</source>
        <translation>Patch speichern</translation>
    </message>
</context>
<context>
    <name>PatchFileProblem</name>
    <message>
        <source>its file is missing</source>
        <translation>seine Datei fehlt</translation>
    </message>
    <message>
        <source>a folder stands where its file should be</source>
        <translation>an der Stelle seiner Datei steht ein Ordner</translation>
    </message>
    <message>
        <source>its file cannot be read</source>
        <translation>seine Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its file cannot be read (%1)</source>
        <translation>seine Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>its file is empty</source>
        <translation>seine Datei ist leer</translation>
    </message>
    <message>
        <source>its file is damaged</source>
        <translation>seine Datei ist beschädigt</translation>
    </message>
    <message>
        <source>its file is damaged (%1)</source>
        <translation>seine Datei ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>„%1“ (%2): %3</translation>
    </message>
    <message numerus="yes">
        <source>%n patches could not be loaded. They stay in the library with their names, comments and flags, and load again once their files are back:</source>
        <translation>
            <numerusform>%n Patch konnte nicht geladen werden. Er bleibt mit Name, Kommentar und Merkmalen in der Bibliothek und wird wieder geladen, sobald seine Datei zurück ist:</numerusform>
            <numerusform>%n Patches konnten nicht geladen werden. Sie bleiben mit Namen, Kommentaren und Merkmalen in der Bibliothek und werden wieder geladen, sobald ihre Dateien zurück sind:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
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
        <translation>
            <numerusform>Verwendet an %n Platz:</numerusform>
            <numerusform>Verwendet an %n Plätzen:</numerusform>
        </translation>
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
    <name>PresetFolderWalk</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot be read: its name is not valid UTF-8</source>
        <translation>kann nicht gelesen werden: sein Name ist kein gültiges UTF-8</translation>
    </message>
</context>
<context>
    <name>PresetOutput</name>
    <message>
        <source>ravlo-prst %1: cannot write %2: %3
</source>
        <translation>ravlo-prst %1: %2 kann nicht geschrieben werden: %3
</translation>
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
        <source>Start a new bank of 99 slots, each holding the library&apos;s default patch</source>
        <translation>Eine neue Bank mit 99 Plätzen beginnen, jeder mit dem Standard-Patch der Bibliothek</translation>
    </message>
    <message>
        <source>Read a preset file (.prst) into this window&apos;s bank (Ctrl+O)</source>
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
        <source>I don&apos;t accept</source>
        <translation>Ich lehne ab</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Selection for your Ravlo (%n element(s))</source>
        <translation>
            <numerusform>Auswahl für dein Ravlo (%n Element)</numerusform>
            <numerusform>Auswahl für dein Ravlo (%n Elemente)</numerusform>
        </translation>
    </message>
    <message>
        <source>I know that this file has not been created by a genuine Korvane product and I assume taking the risk of using it.</source>
        <translation>Mir ist bewusst, dass diese Datei nicht von einem echten Korvane-Produkt erstellt wurde, und ich nehme das Risiko ihrer Verwendung auf mich.</translation>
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
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>“%1” is no longer there: it left Open Recent.</source>
        <translation>„%1“ ist nicht mehr da und wurde aus „Zuletzt geöffnet“ entfernt.</translation>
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
        <translation>
            <numerusform>Angezeigt: %n Element von %1</numerusform>
            <numerusform>Angezeigt: %n Elemente von %1</numerusform>
        </translation>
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
    <message>
        <source>Empty library. Import a preset file (.prst) into the left section of the window, then drag patches into the library in the center of the window.</source>
        <translation>Leere Bibliothek. Importiere eine Preset-Datei (.prst) in den linken Bereich des Fensters und ziehe dann Patches in die Bibliothek in der Mitte des Fensters.</translation>
    </message>
    <message>
        <source>Show or hide the filter (Ctrl+K shows it)</source>
        <translation>Filter zeigen oder ausblenden (Strg+K zeigt ihn)</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Show the selected patch&apos;s details in place of the list, or the list again (F6)</source>
        <translation>Die Details des gewählten Patches an Stelle der Liste zeigen, oder wieder die Liste (F6)</translation>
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
        <source>The patch&apos;s name (F2 comes here)</source>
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
        <source>The patch&apos;s id; select it, or right-click to copy it</source>
        <translation>Die ID des Patches; zum Kopieren markieren oder rechts klicken</translation>
    </message>
    <message>
        <source>A patch needs a name: “%1” is kept.</source>
        <translation>Ein Patch braucht einen Namen: „%1“ bleibt.</translation>
    </message>
    <message>
        <source>Nothing in library. Import a preset file (.prst) into the left section of the window, then drag patches into the library in the center of the window.</source>
        <translation>Nichts in der Bibliothek. Importiere eine Preset-Datei (.prst) in den linken Bereich des Fensters und ziehe dann Patches in die Bibliothek in der Mitte des Fensters.</translation>
    </message>
</context>
<context>
    <name>RecentBanks</name>
    <message>
        <source>No recent banks</source>
        <translation>Keine zuletzt geöffneten Bänke</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Menü &amp;leeren</translation>
    </message>
</context>
<context>
    <name>RecoveredBanks</name>
    <message numerus="yes">
        <source>Recovered %n unsaved bank(s) from the last session</source>
        <translation>
            <numerusform>%n ungesicherte Bank aus der letzten Sitzung wiederhergestellt</numerusform>
            <numerusform>%n ungesicherte Bänke aus der letzten Sitzung wiederhergestellt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>There is no backup of the library yet. A backup is made before the first change of every run, before an import, before deleting 10 or more patches and at quit when the library changed.</source>
        <translation>Es gibt noch keine Sicherung der Bibliothek. Eine Sicherung entsteht vor der ersten Änderung jedes Programmlaufs, vor einem Import, vor dem Löschen von 10 oder mehr Patches und beim Beenden, wenn sich die Bibliothek geändert hat.</translation>
    </message>
    <message>
        <source>Choose the state to bring the library back to. The library as it is now is backed up first, so a restore can be taken back.</source>
        <translation>Wähle den Stand, auf den die Bibliothek zurückgesetzt wird. Die Bibliothek, wie sie jetzt ist, wird vorher gesichert, sodass sich eine Wiederherstellung zurücknehmen lässt.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Anlass</translation>
    </message>
    <message>
        <source>Patches</source>
        <translation>Patches</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source> (%1 missing)</source>
        <translation> (%1 fehlen)</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht festgehalten</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Wiederherstellen …</translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored: %1.</source>
        <translation>Diese Sicherung ist beschädigt und kann nicht wiederhergestellt werden: %1.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>Every file of this backup was read and is whole</source>
        <translation>Jede Datei dieser Sicherung wurde gelesen und ist vollständig</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Beschädigt: %1</translation>
    </message>
    <message>
        <source>Restore the library as it was on %1?</source>
        <translation>Bibliothek so wiederherstellen, wie sie am %1 war?</translation>
    </message>
    <message numerus="yes">
        <source>Its %n patch(es) replace the library&apos;s. The library as it is now is backed up first, so you can take the restore back.</source>
        <translation>
            <numerusform>Ihr %n Patch ersetzt die der Bibliothek. Die Bibliothek, wie sie jetzt ist, wird vorher gesichert, sodass du die Wiederherstellung zurücknehmen kannst.</numerusform>
            <numerusform>Ihre %n Patches ersetzen die der Bibliothek. Die Bibliothek, wie sie jetzt ist, wird vorher gesichert, sodass du die Wiederherstellung zurücknehmen kannst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The library could not be restored: %1. The library is as it was.</source>
        <translation>Die Bibliothek konnte nicht wiederhergestellt werden: %1. Die Bibliothek ist unverändert.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 files were not opened: the running application opens at most %2 windows for one start (it opened the first %2)</source>
        <translation>%1 Dateien wurden nicht geöffnet: die laufende Anwendung öffnet höchstens %2 Fenster pro Start (sie hat die ersten %2 geöffnet)</translation>
    </message>
    <message>
        <source>%1; nothing imported</source>
        <translation>%1; nichts importiert</translation>
    </message>
    <message>
        <source>the library could not be backed up before the import: %1; nothing imported (--no-backup imports without a backup)</source>
        <translation>die Bibliothek konnte vor dem Import nicht gesichert werden: %1; nichts importiert (--no-backup importiert ohne Sicherung)</translation>
    </message>
    <message>
        <source>%1 could not be imported by the application</source>
        <translation>%1 konnte von der Anwendung nicht importiert werden</translation>
    </message>
    <message>
        <source>the import was stopped in the application after %1 patches</source>
        <translation>der Import wurde in der Anwendung nach %1 Patches abgebrochen</translation>
    </message>
    <message>
        <source>the library could not be saved in %1: %2; nothing imported (the application took the patches out of its window again)</source>
        <translation>die Bibliothek konnte in %1 nicht gespeichert werden: %2; nichts importiert (die Anwendung hat die Patches wieder aus ihrem Fenster genommen)</translation>
    </message>
</context>
<context>
    <name>StoppableProgress</name>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StorageReasonText</name>
    <message>
        <source>%1 was replaced and another program holds the new one: nothing is written to %2</source>
        <translation>%1 wurde ersetzt und ein anderes Programm hält die neue Datei: Nach %2 wird nichts geschrieben</translation>
    </message>
    <message>
        <source>the library files in %1 could not be written</source>
        <translation>die Bibliotheksdateien in %1 konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read</source>
        <translation>das Bibliotheksdokument von %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 already exists with other contents and is kept as it is</source>
        <translation>%1 existiert bereits mit anderem Inhalt und bleibt, wie es ist</translation>
    </message>
    <message>
        <source>there is no backup named &quot;%1&quot; in %2</source>
        <translation>in %2 gibt es keine Sicherung namens „%1“</translation>
    </message>
    <message>
        <source>%1 kept changing while it was moved into the backups</source>
        <translation>%1 hat sich beim Verschieben in die Sicherungen ständig geändert</translation>
    </message>
    <message>
        <source>%1 is larger than expected</source>
        <translation>%1 ist größer als erwartet</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>cannot read the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot sync the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht auf die Platte gebracht werden: %2</translation>
    </message>
    <message>
        <source>cannot examine the files of %1: %2</source>
        <translation>die Dateien von %1 können nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>cannot move into place %1: %2</source>
        <translation>%1 kann nicht an seinen Platz verschoben werden: %2</translation>
    </message>
    <message>
        <source>cannot move into the backups %1: %2</source>
        <translation>%1 kann nicht in die Sicherungen verschoben werden: %2</translation>
    </message>
    <message>
        <source>cannot keep in the backups %1: %2</source>
        <translation>im Sicherungsordner %1 kann nichts aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>cannot move back %1: %2</source>
        <translation>%1 kann nicht zurückverschoben werden: %2</translation>
    </message>
    <message>
        <source>cannot examine %1: %2</source>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>SyncStatus</name>
    <message>
        <source>your changes to the collection &quot;%1&quot; (deleted elsewhere later)</source>
        <translation>deine Änderungen an der Sammlung „%1“ (später anderswo gelöscht)</translation>
    </message>
    <message>
        <source>your new collection &quot;%1&quot; is now &quot;%2&quot; (the name was taken elsewhere)</source>
        <translation>deine neue Sammlung „%1“ heißt jetzt „%2“ (der Name war anderswo vergeben)</translation>
    </message>
    <message>
        <source>%1 of the collection &quot;%2&quot; was &quot;%3&quot;</source>
        <translation>%1 der Sammlung „%2“ war „%3“</translation>
    </message>
    <message>
        <source>Library ▸ %1 lists them and takes them back</source>
        <translation>Bibliothek ▸ %1 listet sie auf und holt sie zurück</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>This library folder is synced by Syncthing: %1 now keeps the lock file, Backups and temporary files on this machine</source>
        <translation>Dieser Bibliotheksordner wird von Syncthing synchronisiert: %1 hält Sperrdatei, Sicherungen und temporäre Dateien jetzt nur auf diesem Rechner</translation>
    </message>
    <message>
        <source>your changes to &quot;%1&quot; (deleted elsewhere later)</source>
        <translation>deine Änderungen an „%1“ (später anderswo gelöscht)</translation>
    </message>
    <message>
        <source>%1 of &quot;%2&quot; was &quot;%3&quot;</source>
        <translation>%1 von „%2“ war „%3“</translation>
    </message>
    <message>
        <source>Lost to later changes made elsewhere: %1</source>
        <translation>Durch spätere Änderungen anderswo verloren: %1</translation>
    </message>
    <message>
        <source>new default patch</source>
        <translation>neuer Standard-Patch</translation>
    </message>
    <message>
        <source>new order</source>
        <translation>neue Reihenfolge</translation>
    </message>
    <message>
        <source>Took in changes made elsewhere: %1</source>
        <translation>Anderswo gemachte Änderungen übernommen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n hinzugefügt</numerusform>
            <numerusform>%n hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n gelöscht</numerusform>
            <numerusform>%n gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n umbenannt</numerusform>
            <numerusform>%n umbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commented</source>
        <translation>
            <numerusform>%n kommentiert</numerusform>
            <numerusform>%n kommentiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n geändert</numerusform>
            <numerusform>%n geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n undo steps dropped: they would have undone changes made elsewhere</source>
        <translation>
            <numerusform>%n Rückgängig-Schritt verworfen: er hätte anderswo gemachte Änderungen rückgängig gemacht</numerusform>
            <numerusform>%n Rückgängig-Schritte verworfen: sie hätten anderswo gemachte Änderungen rückgängig gemacht</numerusform>
        </translation>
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
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Save changes to the bank before closing?</source>
        <translation>Änderungen an der Bank vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>UnsavedLibraryQuestion</name>
    <message>
        <source>%1.

The changes are kept in memory while the program runs and saved as soon as it can. Quit now and lose them?</source>
        <translation>%1.

Die Änderungen bleiben im Speicher, solange das Programm läuft, und werden gespeichert, sobald es geht. Jetzt beenden und sie verlieren?</translation>
    </message>
    <message>
        <source>The library changes could not be saved</source>
        <translation>Die Änderungen an der Bibliothek konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Keep Trying</source>
        <translation>Weiter versuchen</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
</context>
<context>
    <name>UnsavedLibraryStatus</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Library not saved</source>
        <translation>Bibliothek nicht gespeichert</translation>
    </message>
    <message>
        <source>The library changes are kept in memory and saved as soon as it works; the program tries again every few seconds.</source>
        <translation>Die Änderungen an der Bibliothek bleiben im Speicher und werden gespeichert, sobald es klappt; das Programm versucht es alle paar Sekunden erneut.</translation>
    </message>
</context>
<context>
    <name>WindowFeedback</name>
    <message>
        <source>Untitled bank</source>
        <translation>Unbenannte Bank</translation>
    </message>
    <message numerus="yes">
        <source>%n patch(es)</source>
        <translation>
            <numerusform>%n Patch</numerusform>
            <numerusform>%n Patches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n patch(es) from %1</source>
        <translation>
            <numerusform>%n Patch aus %1 importiert</numerusform>
            <numerusform>%n Patches aus %1 importiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n patch(es) to %1</source>
        <translation>
            <numerusform>%n Patch nach %1 exportiert</numerusform>
            <numerusform>%n Patches nach %1 exportiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>handed over, result unknown: the running application took the files but did not answer in time</source>
        <translation>übergeben, Ergebnis unbekannt: die laufende Anwendung hat die Dateien angenommen, aber nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>The library is in use by another program</source>
        <translation>Die Bibliothek wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>The library folder %1 is held by a program that does not answer, such as an import still running. Start again once it is done.</source>
        <translation>Der Bibliotheksordner %1 wird von einem Programm gehalten, das nicht antwortet, etwa einem noch laufenden Import. Starte erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>ravlo-library-manager: cannot use the argument &apos;%1&apos;: it is not valid UTF-8, and read as text it would name another file; rename it
</source>
        <translation>ravlo-library-manager: Das Argument &apos;%1&apos; ist nicht verwendbar: Es ist kein gültiges UTF-8 und würde als Text eine andere Datei bezeichnen; benenne es um
</translation>
    </message>
</context>
</TS>
