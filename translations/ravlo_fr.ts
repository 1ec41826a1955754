<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BackupReasonText</name>
    <message>
        <source>at quit</source>
        <translation>à la fermeture</translation>
    </message>
    <message>
        <source>made by hand</source>
        <translation>faite à la main</translation>
    </message>
    <message>
        <source>before the first change of the run</source>
        <translation>avant la première modification de la session</translation>
    </message>
    <message>
        <source>before an import</source>
        <translation>avant une importation</translation>
    </message>
    <message>
        <source>before deleting 1 patch</source>
        <translation>avant la suppression de 1 patch</translation>
    </message>
    <message>
        <source>before importing %1 and %2 more</source>
        <translation>avant l’importation de %1 et de %2 autres</translation>
    </message>
    <message>
        <source>before importing %1</source>
        <translation>avant l’importation de %1</translation>
    </message>
    <message>
        <source>before deleting %1 patches</source>
        <translation>avant la suppression de %1 patchs</translation>
    </message>
    <message>
        <source>before restoring %1</source>
        <translation>avant la restauration de %1</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>A librarian for the Ravlo guitar multi-effects device: its .prst bank files, a library of the patches you keep, and new banks made from them.</source>
        <translation>Un gestionnaire de patchs pour le multi-effet guitare Ravlo : ses fichiers de banque .prst, une bibliothèque des patchs que vous gardez et de nouvelles banques créées à partir d’eux.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Ravlo Library Manager developers.</source>
        <translation>Copyright © 2026 les développeurs de Ravlo Library Manager.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with no warranty.</source>
        <translation>Logiciel libre sous la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Your library: %1</source>
        <translation>Votre bibliothèque : %1</translation>
    </message>
    <message>
        <source>About Ravlo Library Manager</source>
        <translation>À propos de Ravlo Library Manager</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Clear %1</source>
        <translation>Effacer %1</translation>
    </message>
</context>
<context>
    <name>ChangesElsewhere</name>
    <message>
        <source>Changes Made Elsewhere...</source>
        <translation>Modifications faites ailleurs…</translation>
    </message>
    <message>
        <source>Took back the name %1 of the collection %2</source>
        <translation>Nom %1 de la collection %2 repris</translation>
    </message>
    <message>
        <source>Take Back Lost Value</source>
        <translation>Reprendre la valeur perdue</translation>
    </message>
    <message>
        <source>Took back the %1 %2 of %3</source>
        <translation>%1 %2 de %3 repris</translation>
    </message>
</context>
<context>
    <name>ChangesElsewhereDialog</name>
    <message>
        <source>Changes Made Elsewhere</source>
        <translation>Modifications faites ailleurs</translation>
    </message>
    <message>
        <source>No change made elsewhere has come into this library on this machine yet.</source>
        <translation>Aucune modification faite ailleurs n’est encore arrivée dans cette bibliothèque sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Changes made on other machines or by other programs that came into the library, newest first. Where both sides changed the same value, the change made last was kept; the value that lost is listed below its merge and can be taken back.</source>
        <translation>Modifications faites sur d’autres ordinateurs ou par d’autres programmes et arrivées dans la bibliothèque, les plus récentes d’abord. Là où les deux côtés ont modifié la même valeur, la dernière modification a été gardée ; la valeur perdue figure sous sa fusion et peut être reprise.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Value kept</source>
        <translation>Valeur gardée</translation>
    </message>
    <message>
        <source>Value lost</source>
        <translation>Valeur perdue</translation>
    </message>
    <message>
        <source>Lost by</source>
        <translation>Perdue par</translation>
    </message>
    <message>
        <source>Changes made elsewhere</source>
        <translation>Modifications faites ailleurs</translation>
    </message>
    <message>
        <source>Each merge, with the values that lost below it</source>
        <translation>Chaque fusion, avec en dessous les valeurs perdues</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>cet ordinateur</translation>
    </message>
    <message>
        <source>elsewhere</source>
        <translation>ailleurs</translation>
    </message>
    <message>
        <source>made %1</source>
        <translation>faite le %1</translation>
    </message>
    <message>
        <source>Collection %1</source>
        <translation>Collection %1</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(supprimé)</translation>
    </message>
    <message>
        <source>its changes</source>
        <translation>ses modifications</translation>
    </message>
    <message>
        <source>%1: changes made %2 went with a later delete</source>
        <translation>%1 : les modifications faites par %2 sont parties avec une suppression ultérieure</translation>
    </message>
    <message>
        <source>%1, %2: kept &quot;%3&quot;, lost &quot;%4&quot; made %5</source>
        <translation>%1, %2 : gardé « %3 », perdu « %4 » fait par %5</translation>
    </message>
    <message>
        <source>and %1 more values not kept in the log</source>
        <translation>et %1 autres valeurs non gardées dans le journal</translation>
    </message>
    <message>
        <source>&amp;Take Back Lost Value</source>
        <translation>&amp;Reprendre la valeur perdue</translation>
    </message>
    <message>
        <source>Take back the lost value</source>
        <translation>Reprendre la valeur perdue</translation>
    </message>
    <message>
        <source>This change went with a later delete; Library ▸ Restore from Backup... has the library as it was before.</source>
        <translation>Cette modification est partie avec une suppression ultérieure ; Bibliothèque ▸ Restaurer depuis une sauvegarde… a la bibliothèque telle qu’elle était avant.</translation>
    </message>
    <message>
        <source>This value cannot be taken back: the patch is no longer in the library or already holds it.</source>
        <translation>Cette valeur ne peut pas être reprise : le patch n’est plus dans la bibliothèque ou l’a déjà.</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 ajouté(s)</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 supprimé(s)</translation>
    </message>
    <message>
        <source>%1 renamed</source>
        <translation>%1 renommé(s)</translation>
    </message>
    <message>
        <source>%1 commented</source>
        <translation>%1 commenté(s)</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modifié(s)</translation>
    </message>
    <message>
        <source>new default patch</source>
        <translation>nouveau patch par défaut</translation>
    </message>
    <message>
        <source>new order</source>
        <translation>nouvel ordre</translation>
    </message>
    <message>
        <source>lost values: %1</source>
        <translation>valeurs perdues : %1</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>supprimé</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Renamed apart</source>
        <translation>Renommée pour la distinguer</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Default patch</source>
        <translation>Patch par défaut</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>ravlo-prst %1: not enough memory
</source>
        <translation>ravlo-prst %1 : mémoire insuffisante
</translation>
    </message>
    <message>
        <source>ravlo-prst: unknown command &apos;%1&apos;

%2</source>
        <translation>ravlo-prst : commande inconnue « %1 »

%2</translation>
    </message>
    <message>
        <source>Describe a preset file</source>
        <translation>Décrire un fichier de presets</translation>
    </message>
    <message>
        <source>Check that a preset file reads and that its checksum is right</source>
        <translation>Vérifier qu’un fichier de presets se lit et que sa somme de contrôle est juste</translation>
    </message>
    <message>
        <source>Write a preset file again through the writer</source>
        <translation>Réécrire un fichier de presets par l’écrivain</translation>
    </message>
    <message>
        <source>Write one patch of a preset file (INDEX from 0) as a one-patch file</source>
        <translation>Écrire un patch d’un fichier de presets (INDEX à partir de 0) dans un fichier d’un seul patch</translation>
    </message>
    <message>
        <source>Write one bank of the patches of several preset files, in order</source>
        <translation>Écrire une banque des patchs de plusieurs fichiers de presets, dans l’ordre</translation>
    </message>
    <message>
        <source>Usage: ravlo-prst COMMAND [ARGUMENTS]
Reads and writes the .prst preset files of a Ravlo multi-effects device.

Commands:
</source>
        <translation>Utilisation : ravlo-prst COMMANDE [ARGUMENTS]
Lit et écrit les fichiers de presets .prst d’un multi-effet Ravlo.

Commandes :
</translation>
    </message>
    <message>
        <source>
&apos;ravlo-prst COMMAND --help&apos; describes a command&apos;s options.
Exit status: 0 success, 1 input refused or output not written, 2 usage error,
3 handed over to the program holding the library, result unknown (import, collection).
</source>
        <translation>
« ravlo-prst COMMANDE --help » décrit les options d’une commande.
Code de sortie : 0 succès, 1 entrée refusée ou sortie non écrite, 2 erreur d’utilisation,
3 transmis au programme qui détient la bibliothèque, résultat inconnu (import, collection).
</translation>
    </message>
    <message>
        <source>List the patches of a library directory, import preset files or folders into it, find the patches that sound the same, back it up, list its backups or restore one, merge two copies of its document for git, list the merges of changes made elsewhere, list its collections, add patches to one or remove them, or write a bank of one</source>
        <translation>Lister les patchs d’un dossier de bibliothèque, y importer des fichiers de presets ou des dossiers, trouver les patchs qui sonnent pareil, le sauvegarder, lister ses sauvegardes ou en restaurer une, fusionner deux copies de son document pour git, lister les fusions de modifications faites ailleurs, lister ses collections, ajouter des patchs à l’une d’elles ou les en retirer, ou écrire une banque à partir de l’une d’elles</translation>
    </message>
    <message>
        <source>ravlo-prst: cannot use the argument &apos;%1&apos;: it is not valid UTF-8, and read as text it would name another file or folder; rename it
</source>
        <translation>ravlo-prst : impossible d’utiliser l’argument &apos;%1&apos; : ce n’est pas de l’UTF-8 valide, et lu comme du texte il désignerait un autre fichier ou dossier ; renommez-le
</translation>
    </message>
</context>
<context>
    <name>CollectionChooser</name>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>&amp;New Collection...</source>
        <translation>&amp;Nouvelle collection…</translation>
    </message>
    <message>
        <source>&amp;Rename Collection...</source>
        <translation>&amp;Renommer la collection…</translation>
    </message>
    <message>
        <source>&amp;Delete Collection</source>
        <translation>&amp;Supprimer la collection</translation>
    </message>
    <message>
        <source>New &amp;Bank from Collection</source>
        <translation>Nouvelle &amp;banque depuis la collection</translation>
    </message>
    <message>
        <source>Show all patches or one collection; drop patches on a collection to add them</source>
        <translation>Afficher tous les patchs ou une collection ; déposez des patchs sur une collection pour les y ajouter</translation>
    </message>
</context>
<context>
    <name>CollectionChooserModel</name>
    <message>
        <source>All patches</source>
        <translation>Tous les patchs</translation>
    </message>
    <message>
        <source>Show every patch of the library</source>
        <translation>Afficher tous les patchs de la bibliothèque</translation>
    </message>
    <message numerus="yes">
        <source>Collection %1, %n patch(es); drop patches here to add them</source>
        <translation>
            <numerusform>Collection %1, %n patch ; déposez des patchs ici pour les ajouter</numerusform>
            <numerusform>Collection %1, %n patchs ; déposez des patchs ici pour les ajouter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CollectionCommands</name>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>A collection needs a name.</source>
        <translation>Une collection a besoin d’un nom.</translation>
    </message>
    <message>
        <source>There is already a collection named %1.</source>
        <translation>Il existe déjà une collection nommée %1.</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nouvelle collection</translation>
    </message>
    <message>
        <source>New collection %1</source>
        <translation>Nouvelle collection %1</translation>
    </message>
    <message>
        <source>New collection %1 with %2</source>
        <translation>Nouvelle collection %1 avec %2</translation>
    </message>
    <message>
        <source>Rename Collection</source>
        <translation>Renommer la collection</translation>
    </message>
    <message>
        <source>Renamed collection %1 to %2</source>
        <translation>Collection %1 renommée en %2</translation>
    </message>
    <message>
        <source>Deleted collection %1; its %2 stay in the library. Undo brings it back.</source>
        <translation>Collection %1 supprimée ; ses %2 restent dans la bibliothèque. Annuler la rétablit.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>%1 ajouté(s) à %2</translation>
    </message>
    <message>
        <source>Removed %1 from %2; they stay in the library</source>
        <translation>%1 retiré(s) de %2 ; ils restent dans la bibliothèque</translation>
    </message>
    <message>
        <source>New bank from %1: %2</source>
        <translation>Nouvelle banque depuis %1 : %2</translation>
    </message>
    <message>
        <source>; the bank holds %1 slots, so the last %2 of the collection are not in it</source>
        <translation> ; la banque a %1 emplacements, les %2 derniers de la collection n’y sont donc pas</translation>
    </message>
    <message>
        <source>; %1 left out because their files could not be read</source>
        <translation> ; %1 laissé(s) de côté car leurs fichiers n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Save Bank as Collection</source>
        <translation>Enregistrer la banque comme collection</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Saved the bank as collection %1 (%2)</source>
        <translation>Banque enregistrée comme collection %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CollectionMembersChange</name>
    <message>
        <source>no collection named %1</source>
        <translation>aucune collection nommée %1</translation>
    </message>
    <message>
        <source>no patch %1 in the library; nothing changed</source>
        <translation>aucun patch %1 dans la bibliothèque ; rien n’a changé</translation>
    </message>
    <message>
        <source>%1 cannot name a collection</source>
        <translation>%1 ne peut pas nommer une collection</translation>
    </message>
    <message>
        <source>patch %1 is not in %2; nothing changed</source>
        <translation>le patch %1 n’est pas dans %2 ; rien n’a changé</translation>
    </message>
</context>
<context>
    <name>CollectionMenuEntries</name>
    <message>
        <source>New &amp;Bank from Collection</source>
        <translation>Nouvelle &amp;banque depuis la collection</translation>
    </message>
    <message>
        <source>Save Bank as Co&amp;llection...</source>
        <translation>Enregistrer la banque comme co&amp;llection…</translation>
    </message>
    <message>
        <source>Add to &amp;Collection</source>
        <translation>Ajouter à la &amp;collection</translation>
    </message>
    <message>
        <source>Remove from Collec&amp;tion</source>
        <translation>Re&amp;tirer de la collection</translation>
    </message>
</context>
<context>
    <name>CollectionMenus</name>
    <message>
        <source>&amp;New Collection...</source>
        <translation>&amp;Nouvelle collection…</translation>
    </message>
    <message>
        <source>No collection yet</source>
        <translation>Aucune collection pour l’instant</translation>
    </message>
</context>
<context>
    <name>CollectionView</name>
    <message>
        <source>1 of them is not in the collection “%1”; Delete takes it out of the library as well.</source>
        <translation>1 d’entre eux n’est pas dans la collection « %1 » ; Supprimer le retire aussi de la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 of them are not in the collection “%2”; Delete takes them out of the library as well.</source>
        <translation>%1 d’entre eux ne sont pas dans la collection « %2 » ; Supprimer les retire aussi de la bibliothèque.</translation>
    </message>
    <message>
        <source>&amp;Add to Collection</source>
        <translation>&amp;Ajouter à la collection</translation>
    </message>
    <message>
        <source>&amp;Remove from Collection</source>
        <translation>&amp;Retirer de la collection</translation>
    </message>
</context>
<context>
    <name>CommandArguments</name>
    <message>
        <source>missing argument</source>
        <translation>argument manquant</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Manage the patches of a Ravlo multi-effects device: import its .prst bank files, keep a library of patches, build new banks.</source>
        <translation>Gérer les patchs d’un multi-effet Ravlo : importer ses fichiers de banque .prst, tenir une bibliothèque de patchs, créer de nouvelles banques.</translation>
    </message>
    <message>
        <source>Preset files (.prst) to open, each in a window of its own.</source>
        <translation>Fichiers de presets (.prst) à ouvrir, chacun dans sa propre fenêtre.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>
Essayez « %1 --help » pour en savoir plus.
</translation>
    </message>
</context>
<context>
    <name>ContentListModel</name>
    <message>
        <source>%1.%2 %3%4, firmware version %5</source>
        <translation>%1.%2 %3%4, version du firmware %5</translation>
    </message>
    <message>
        <source>, user IR</source>
        <translation>, IR utilisateur</translation>
    </message>
</context>
<context>
    <name>ContentStep</name>
    <message>
        <source>Drop Onto Slots</source>
        <translation>Déposer sur les emplacements</translation>
    </message>
    <message>
        <source>Move Slots</source>
        <translation>Déplacer les emplacements</translation>
    </message>
    <message>
        <source>Reset Slots</source>
        <translation>Réinitialiser les emplacements</translation>
    </message>
    <message>
        <source>New Bank</source>
        <translation>Nouvelle banque</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of them are not shown by the filter</source>
        <translation>
            <numerusform>%Ln d’entre eux n’est pas affiché par le filtre</numerusform>
            <numerusform>%Ln d’entre eux ne sont pas affichés par le filtre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln patch(es). Undo brings them back.</source>
        <translation>
            <numerusform>%Ln patch supprimé. Annuler le fait revenir.</numerusform>
            <numerusform>%Ln patchs supprimés. Annuler les fait revenir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DragPreview</name>
    <message>
        <source>+ %1 more</source>
        <translation>+ %1 de plus</translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message>
        <source>Identical sounds only</source>
        <translation>Sons identiques seulement</translation>
    </message>
    <message>
        <source>Also near-duplicates, up to</source>
        <translation>Aussi les quasi-doublons, jusqu’à</translation>
    </message>
    <message>
        <source>Percent of the parameter bytes that may differ</source>
        <translation>Pourcentage des octets de paramètres qui peuvent différer</translation>
    </message>
    <message>
        <source>different</source>
        <translation>différents</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importé</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>In content</source>
        <translation>Dans la banque</translation>
    </message>
    <message>
        <source>Differing bytes</source>
        <translation>Octets différents</translation>
    </message>
    <message>
        <source>Groups of duplicates</source>
        <translation>Groupes de doublons</translation>
    </message>
    <message>
        <source>Merge into This One</source>
        <translation>Fusionner dans celui-ci</translation>
    </message>
    <message>
        <source>Keep the selected patch with its name, give it the flags and comments of its group, and delete the others</source>
        <translation>Garder le patch sélectionné avec son nom, lui donner les étiquettes et commentaires de son groupe et supprimer les autres</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Tout fusionner</translation>
    </message>
    <message>
        <source>Merge every group into its chosen patch (the one last selected in the group, else its first), as one step that Undo takes back</source>
        <translation>Fusionner chaque groupe dans son patch choisi (le dernier sélectionné dans le groupe, sinon le premier), en une seule étape qu’Annuler défait</translation>
    </message>
    <message>
        <source>Check Others</source>
        <translation>Cocher les autres</translation>
    </message>
    <message>
        <source>Check every member of the group but the first in the library&apos;s multi-selection</source>
        <translation>Cocher chaque membre du groupe sauf le premier dans la sélection multiple de la bibliothèque</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Recherche arrêtée</translation>
    </message>
    <message>
        <source>Identical sounds: %1 patches</source>
        <translation>Sons identiques : %1 patchs</translation>
    </message>
    <message>
        <source>Near-duplicates: %1 patches</source>
        <translation>Quasi-doublons : %1 patchs</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Aucun doublon trouvé</translation>
    </message>
    <message>
        <source>, %1 patches</source>
        <translation>, %1 patchs</translation>
    </message>
    <message>
        <source>Merge Duplicates</source>
        <translation>Fusionner les doublons</translation>
    </message>
    <message>
        <source>Merged %1 into “%2”. Undo brings it back.</source>
        <translation>%1 fusionné dans « %2 ». Annuler le fait revenir.</translation>
    </message>
    <message>
        <source>Merged %1 into “%2”. Undo brings them back.</source>
        <translation>%1 fusionnés dans « %2 ». Annuler les fait revenir.</translation>
    </message>
    <message>
        <source>Merge All Duplicates</source>
        <translation>Fusionner tous les doublons</translation>
    </message>
    <message>
        <source>Merged %1 into their chosen patches: %2 went. Undo brings them back.</source>
        <translation>%1 fusionnés dans leurs patchs choisis : %2 en moins. Annuler les fait revenir.</translation>
    </message>
    <message numerus="yes">
        <source>%n patch(es)</source>
        <translation>
            <numerusform>%n patch</numerusform>
            <numerusform>%n patchs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n group(s)</source>
        <translation>
            <numerusform>%n groupe</numerusform>
            <numerusform>%n groupes</numerusform>
        </translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Trouver les doublons</translation>
    </message>
</context>
<context>
    <name>EditEntries</name>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Slot %1.%2</source>
        <translation>Emplacement %1.%2</translation>
    </message>
    <message>
        <source>%1 Slots</source>
        <translation>%1 emplacements</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>Couper %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Paste onto %1</source>
        <translation>Coller sur %1</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Checked Patch(es)</source>
        <translation>
            <numerusform>Copier %n patch coché</numerusform>
            <numerusform>Copier %n patchs cochés</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste into Library</source>
        <translation>Coller dans la bibliothèque</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renommer %1</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo </source>
        <translation>Annuler : </translation>
    </message>
    <message>
        <source>Undone: %1. Redo makes it again.</source>
        <translation>Annulé : %1. Rétablir le refait.</translation>
    </message>
    <message>
        <source>Redone: %1. Undo takes it back.</source>
        <translation>Rétabli : %1. Annuler le défait.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo </source>
        <translation>Rétablir : </translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message>
        <source>INDEX must be a patch number from 0, not &apos;%1&apos;</source>
        <translation>INDEX doit être un numéro de patch à partir de 0, pas « %1 »</translation>
    </message>
    <message>
        <source>the file holds no patch</source>
        <translation>le fichier ne contient aucun patch</translation>
    </message>
    <message>
        <source>INDEX %1 is out of range: the file holds patches 0 to %2</source>
        <translation>INDEX %1 hors limites : le fichier contient les patchs 0 à %2</translation>
    </message>
</context>
<context>
    <name>FileOutcome</name>
    <message>
        <source>The file it links to does not exist.</source>
        <translation>Le fichier vers lequel pointe le lien n’existe pas.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>It is a folder, not a preset file.</source>
        <translation>C’est un dossier, pas un fichier de presets.</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a socket).</source>
        <translation>Ce n’est pas un fichier ordinaire (un périphérique, un tube ou une socket).</translation>
    </message>
    <message>
        <source>Permission denied: you may not read this file.</source>
        <translation>Permission refusée : vous n’avez pas le droit de lire ce fichier.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>Le fichier n’a pas pu être ouvert : %1.</translation>
    </message>
    <message>
        <source>The file could not be read whole.</source>
        <translation>Le fichier n’a pas pu être lu en entier.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>It is not a Ravlo preset file.</source>
        <translation>Ce n’est pas un fichier de presets Ravlo.</translation>
    </message>
    <message>
        <source>The file is damaged: it ends at byte %1, before its last patch.</source>
        <translation>Le fichier est endommagé : il s’arrête à l’octet %1, avant son dernier patch.</translation>
    </message>
    <message>
        <source>The file is damaged at byte %1.</source>
        <translation>Le fichier est endommagé à l’octet %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Un dossier de ce nom est déjà là.</translation>
    </message>
    <message>
        <source>Permission denied: you may not write there.</source>
        <translation>Permission refusée : vous n’avez pas le droit d’écrire là.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n’a pas pu être écrit.</translation>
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
        <translation>ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is too large to be a preset file</source>
        <translation>est trop gros pour être un fichier de presets</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>is not a preset file</source>
        <translation>n’est pas un fichier de presets</translation>
    </message>
    <message>
        <source>holds no patch</source>
        <translation>ne contient aucun patch</translation>
    </message>
</context>
<context>
    <name>HandedOverCollectionChange</name>
    <message>
        <source>the application could not read the collection change it was sent</source>
        <translation>l’application n’a pas pu lire la modification de collection qu’on lui a envoyée</translation>
    </message>
    <message>
        <source>; nothing changed</source>
        <translation> ; rien n’a changé</translation>
    </message>
    <message>
        <source>the library could not be saved in %1: %2; nothing changed (the application took the change back out of its window)</source>
        <translation>la bibliothèque n’a pas pu être enregistrée dans %1 : %2 ; rien n’a changé (l’application a retiré la modification de sa fenêtre)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>ravlo-prst added %1 to %2; Undo takes it back</source>
        <translation>ravlo-prst a ajouté %1 à %2 ; Annuler le défait</translation>
    </message>
    <message>
        <source>ravlo-prst removed %1 from %2; Undo takes it back</source>
        <translation>ravlo-prst a retiré %1 de %2 ; Annuler le défait</translation>
    </message>
</context>
<context>
    <name>HeldLibraryAlert</name>
    <message>
        <source>Could not access to library directory.</source>
        <translation>Impossible d’accéder au dossier de la bibliothèque.</translation>
    </message>
    <message>
        <source>No backup of the library is whole. %1 makes a record again of every patch file in the folder (names from the patches; comments and flags are not in them).</source>
        <translation>Aucune sauvegarde de la bibliothèque n’est intacte. « %1 » recrée une fiche pour chaque fichier de patch du dossier (noms tirés des patchs ; les commentaires et étiquettes n’y figurent pas).</translation>
    </message>
    <message>
        <source>Restore the library from %1 (%2)?</source>
        <translation>Restaurer la bibliothèque depuis %1 (%2) ?</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>The library could not be restored: %1.</source>
        <translation>La bibliothèque n’a pas pu être restaurée : %1.</translation>
    </message>
    <message>
        <source>; %1 taken up again from their files</source>
        <translation> ; %1 repris depuis leurs fichiers</translation>
    </message>
    <message>
        <source>Use the Patch Files</source>
        <translation>Utiliser les fichiers de patch</translation>
    </message>
    <message>
        <source>The library cannot start again from its patch files: %1.</source>
        <translation>La bibliothèque ne peut pas repartir de ses fichiers de patch : %1.</translation>
    </message>
    <message>
        <source>Library taken up again from its patch files: %1</source>
        <translation>Bibliothèque reprise depuis ses fichiers de patch : %1</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
</context>
<context>
    <name>ImportHandOver</name>
    <message>
        <source>ravlo-prst library: handed over, result unknown: the program that holds the library took the files but did not answer in time%1; &apos;ravlo-prst library list&apos; shows what the library holds
</source>
        <translation>ravlo-prst library : transmis, résultat inconnu : le programme qui détient la bibliothèque a pris les fichiers mais n’a pas répondu à temps%1 ; « ravlo-prst library list » montre ce que contient la bibliothèque
</translation>
    </message>
    <message>
        <source> (before: </source>
        <translation> (avant : </translation>
    </message>
    <message>
        <source>ravlo-prst library: The library is in use by another program
</source>
        <translation>ravlo-prst library : La bibliothèque est utilisée par un autre programme
</translation>
    </message>
    <message>
        <source>ravlo-prst library: %1; nothing imported
</source>
        <translation>ravlo-prst library : %1 ; rien n’a été importé
</translation>
    </message>
</context>
<context>
    <name>KeptChangesOffer</name>
    <message>
        <source>The library changes of the last session are back in the library</source>
        <translation>Les modifications de la bibliothèque de la dernière session sont de retour dans la bibliothèque</translation>
    </message>
    <message>
        <source>The library changes of the last session could not be saved</source>
        <translation>Les modifications de la bibliothèque de la dernière session n&apos;ont pas pu être enregistrées</translation>
    </message>
    <message>
        <source>%1.

They are in the library while the program runs, which goes on trying to save them, and stay kept in %2 until they are saved.</source>
        <translation>%1.

Elles sont dans la bibliothèque tant que le programme tourne, et il continue d&apos;essayer de les enregistrer ; elles restent conservées dans %2 jusqu&apos;à leur enregistrement.</translation>
    </message>
</context>
<context>
    <name>KeptChangesQuestion</name>
    <message>
        <source>The library changes of the last session were not saved</source>
        <translation>Les modifications de la bibliothèque de la dernière session n&apos;ont pas été enregistrées</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Discard...</source>
        <translation>Abandonner...</translation>
    </message>
    <message>
        <source>Discard the kept library changes for good?</source>
        <translation>Abandonner définitivement les modifications conservées de la bibliothèque ?</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Les conserver</translation>
    </message>
    <message>
        <source>When the application ended on %1, it could not save its changes to the library in %2 (%3): patches added: %4, changed: %5, removed: %6. They were kept outside the library folder.

Put them back into the library now? What was changed in it since, here or on another machine, stays.</source>
        <translation>Quand l&apos;application s&apos;est terminée le %1, elle n&apos;a pas pu enregistrer ses modifications de la bibliothèque dans %2 (%3) : patches ajoutés : %4, modifiés : %5, supprimés : %6. Elles ont été conservées hors du dossier de la bibliothèque.

Les remettre dans la bibliothèque maintenant ? Ce qui y a été modifié depuis, ici ou sur une autre machine, reste.</translation>
    </message>
    <message>
        <source>The changes cannot be brought back afterwards. The library stays as it is on disk.</source>
        <translation>Les modifications ne pourront plus être rétablies ensuite. La bibliothèque reste telle qu&apos;elle est sur le disque.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
</context>
<context>
    <name>LibraryBackupActions</name>
    <message>
        <source>the library in %1 is in use by another program; back it up or restore it from the application&apos;s Library menu
</source>
        <translation>la bibliothèque dans %1 est utilisée par un autre programme ; sauvegardez-la ou restaurez-la depuis le menu Bibliothèque de l’application
</translation>
    </message>
    <message>
        <source>cannot lock the library in %1: %2
</source>
        <translation>impossible de verrouiller la bibliothèque dans %1 : %2
</translation>
    </message>
    <message>
        <source>the library has not changed since backup %1; it is not kept twice
</source>
        <translation>la bibliothèque n’a pas changé depuis la sauvegarde %1 ; elle n’est pas gardée deux fois
</translation>
    </message>
    <message>
        <source>the library in %1 is empty; no backup made
</source>
        <translation>la bibliothèque dans %1 est vide ; aucune sauvegarde faite
</translation>
    </message>
    <message>
        <source>no backup made: %1
</source>
        <translation>aucune sauvegarde faite : %1
</translation>
    </message>
    <message>
        <source>cannot list the backups: %1
</source>
        <translation>impossible de lister les sauvegardes : %1
</translation>
    </message>
    <message>
        <source>%1 of %2 backups damaged
</source>
        <translation>%1 sauvegardes sur %2 endommagées
</translation>
    </message>
    <message>
        <source>not restored: there is no backup in %1; the library is as it was
</source>
        <translation>non restaurée : il n’y a aucune sauvegarde dans %1 ; la bibliothèque est inchangée
</translation>
    </message>
    <message>
        <source>not restored: %1; the library is as it was
</source>
        <translation>non restaurée : %1 ; la bibliothèque est inchangée
</translation>
    </message>
    <message>
        <source>the library could not be backed up before the import: %1; nothing imported (--no-backup imports without a backup)
</source>
        <translation>la bibliothèque n’a pas pu être sauvegardée avant l’importation : %1 ; rien n’a été importé (--no-backup importe sans sauvegarde)
</translation>
    </message>
    <message>
        <source>the library could not be saved completely in %1%2; nothing imported
</source>
        <translation>la bibliothèque n’a pas pu être entièrement enregistrée dans %1%2 ; rien n’a été importé
</translation>
    </message>
    <message>
        <source>cannot use the library directory %1; nothing imported
</source>
        <translation>impossible d’utiliser le dossier de bibliothèque %1 ; rien n’a été importé
</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read; nothing imported
</source>
        <translation>le document de la bibliothèque de %1 est illisible ; rien n’a été importé
</translation>
    </message>
</context>
<context>
    <name>LibraryBackups</name>
    <message>
        <source>there is no backup named &quot;%1&quot; in %2</source>
        <translation>il n’y a aucune sauvegarde nommée « %1 » dans %2</translation>
    </message>
    <message>
        <source>the backup %1 is damaged: %2</source>
        <translation>la sauvegarde %1 est endommagée : %2</translation>
    </message>
    <message>
        <source>the library could not be backed up before the restore: %1</source>
        <translation>la bibliothèque n’a pas pu être sauvegardée avant la restauration : %1</translation>
    </message>
</context>
<context>
    <name>LibraryChangeTitle</name>
    <message>
        <source>Drop Into Library</source>
        <translation>Déposer dans la bibliothèque</translation>
    </message>
    <message>
        <source>Import Into Library</source>
        <translation>Importer dans la bibliothèque</translation>
    </message>
    <message>
        <source>Move Patch</source>
        <translation>Déplacer le patch</translation>
    </message>
    <message>
        <source>Delete Patch</source>
        <translation>Supprimer le patch</translation>
    </message>
    <message>
        <source>Delete %1 Patches</source>
        <translation>Supprimer %1 patchs</translation>
    </message>
    <message>
        <source>Duplicate Patch</source>
        <translation>Dupliquer le patch</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Edit Comment</source>
        <translation>Modifier le commentaire</translation>
    </message>
    <message>
        <source>Change Flag</source>
        <translation>Changer une étiquette</translation>
    </message>
    <message>
        <source>Set Default Patch</source>
        <translation>Définir le patch par défaut</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Replace Blocks</source>
        <translation>Remplacer les blocs</translation>
    </message>
    <message>
        <source>Change Collection</source>
        <translation>Modifier la collection</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>LibraryCollectionsCommand</name>
    <message>
        <source>handed over, result unknown: the program that holds the library took the change but did not answer in time; &apos;ravlo-prst library collections&apos; shows what the library holds
</source>
        <translation>transmis, résultat inconnu : le programme qui tient la bibliothèque a pris la modification mais n’a pas répondu à temps ; &apos;ravlo-prst library collections&apos; montre ce que contient la bibliothèque
</translation>
    </message>
    <message>
        <source>the library in %1 is in use by another program that cannot be reached; nothing changed
</source>
        <translation>la bibliothèque de %1 est utilisée par un autre programme injoignable ; rien n’a changé
</translation>
    </message>
    <message>
        <source>cannot lock the library in %1: %2
</source>
        <translation>impossible de verrouiller la bibliothèque de %1 : %2
</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read
</source>
        <translation>le document de la bibliothèque de %1 ne peut pas être lu
</translation>
    </message>
    <message>
        <source>the collections of %1 cannot be read
</source>
        <translation>les collections de %1 ne peuvent pas être lues
</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read; nothing changed
</source>
        <translation>le document de la bibliothèque de %1 ne peut pas être lu ; rien n’a changé
</translation>
    </message>
    <message>
        <source>the library could not be saved in %1%2
</source>
        <translation>la bibliothèque n’a pas pu être enregistrée dans %1%2
</translation>
    </message>
    <message>
        <source>no collection named %1
</source>
        <translation>aucune collection nommée %1
</translation>
    </message>
    <message>
        <source>cannot write %1: %2
</source>
        <translation>impossible d’écrire %1 : %2
</translation>
    </message>
    <message>
        <source>no collection named %1</source>
        <translation>aucune collection nommée %1</translation>
    </message>
    <message>
        <source>--json goes with collections</source>
        <translation>--json va avec collections</translation>
    </message>
    <message>
        <source>--collection goes with bank or list</source>
        <translation>--collection va avec bank ou list</translation>
    </message>
    <message>
        <source>collections takes no argument</source>
        <translation>collections ne prend aucun argument</translation>
    </message>
    <message>
        <source>collection takes add or remove, a name and patch ids</source>
        <translation>collection prend add ou remove, un nom et des identifiants de patch</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no patch id</source>
        <translation>&apos;%1&apos; n’est pas un identifiant de patch</translation>
    </message>
    <message>
        <source>bank takes --collection NAME and one output file</source>
        <translation>bank prend --collection NAME et un fichier de sortie</translation>
    </message>
    <message>
        <source>no library directory at %1
</source>
        <translation>aucun dossier de bibliothèque à %1
</translation>
    </message>
    <message>
        <source>no patch %1 in the library to fill the other slots
</source>
        <translation>aucun patch %1 dans la bibliothèque pour remplir les autres emplacements
</translation>
    </message>
    <message>
        <source>patch %1 is empty and cannot fill the other slots
</source>
        <translation>le patch %1 est vide et ne peut pas remplir les autres emplacements
</translation>
    </message>
    <message>
        <source>the library has no default patch to fill the other slots; --default ID names one
</source>
        <translation>la bibliothèque n’a pas de patch par défaut pour remplir les autres emplacements ; --default ID en désigne un
</translation>
    </message>
    <message>
        <source>--default goes with bank and takes a patch id</source>
        <translation>--default va avec bank et prend un identifiant de patch</translation>
    </message>
    <message>
        <source>--wait goes with collection</source>
        <translation>--wait va avec collection</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait prend un nombre de secondes</translation>
    </message>
    <message>
        <source>too many patch ids to hand to the program that holds the library at once; give fewer at a time
</source>
        <translation>trop d’identifiants de patch pour les transmettre d’un coup au programme qui tient la bibliothèque ; donnez-en moins à la fois
</translation>
    </message>
</context>
<context>
    <name>LibraryCommand</name>
    <message>
        <source>ravlo-prst library: the library document of %1 cannot be read
</source>
        <translation>ravlo-prst library : le document de la bibliothèque de %1 est illisible
</translation>
    </message>
    <message>
        <source>ravlo-prst library: patch %1 &quot;%2&quot; cannot be loaded: %3 (%4)
</source>
        <translation>ravlo-prst library : le patch %1 « %2 » ne peut pas être chargé : %3 (%4)
</translation>
    </message>
    <message>
        <source>ravlo-prst library: %1 of %2 patches cannot be loaded; their records are kept
</source>
        <translation>ravlo-prst library : %1 patchs sur %2 ne peuvent pas être chargés ; leurs fiches sont gardées
</translation>
    </message>
    <message>
        <source>ravlo-prst library: %1 is not a readable preset file; nothing imported
</source>
        <translation>ravlo-prst library : %1 n’est pas un fichier de presets lisible ; rien n’a été importé
</translation>
    </message>
    <message>
        <source>ravlo-prst library: cannot use the library directory %1; nothing imported
</source>
        <translation>ravlo-prst library : impossible d’utiliser le dossier de bibliothèque %1 ; rien n’a été importé
</translation>
    </message>
    <message>
        <source>ravlo-prst library: the library document of %1 cannot be read; nothing imported
</source>
        <translation>ravlo-prst library : le document de la bibliothèque de %1 est illisible ; rien n’a été importé
</translation>
    </message>
    <message>
        <source>unknown action &apos;%1&apos; (list, import, backup, backups or restore)</source>
        <translation>action inconnue « %1 » (list, import, backup, backups ou restore)</translation>
    </message>
    <message>
        <source>%1 takes no file</source>
        <translation>%1 ne prend aucun fichier</translation>
    </message>
    <message>
        <source>restore takes the name of one backup</source>
        <translation>restore prend le nom d’une sauvegarde</translation>
    </message>
    <message>
        <source>import needs at least one preset file</source>
        <translation>import demande au moins un fichier de presets</translation>
    </message>
    <message>
        <source>--json goes with list or backups</source>
        <translation>--json va avec list ou backups</translation>
    </message>
    <message>
        <source>import takes either preset files or folders, not both</source>
        <translation>import prend soit des fichiers de presets soit des dossiers, pas les deux</translation>
    </message>
    <message>
        <source>--collection goes with list</source>
        <translation>--collection va avec list</translation>
    </message>
    <message>
        <source>--no-backup goes with import</source>
        <translation>--no-backup va avec import</translation>
    </message>
    <message>
        <source>--check goes with list or backups</source>
        <translation>--check va avec list ou backups</translation>
    </message>
    <message>
        <source>--wait goes with import</source>
        <translation>--wait va avec import</translation>
    </message>
    <message>
        <source>--wait takes a number of seconds</source>
        <translation>--wait prend un nombre de secondes</translation>
    </message>
    <message>
        <source>ravlo-prst library: no library directory at %1
</source>
        <translation>ravlo-prst library : aucun dossier de bibliothèque dans %1
</translation>
    </message>
</context>
<context>
    <name>LibraryDuplicatesCommand</name>
    <message>
        <source>--near takes a percent from 1 to 20</source>
        <translation>--near prend un pourcentage de 1 à 20</translation>
    </message>
    <message>
        <source>ravlo-prst library: no library directory at %1
</source>
        <translation>ravlo-prst library : aucun dossier de bibliothèque dans %1
</translation>
    </message>
    <message>
        <source>ravlo-prst library: the library document of %1 cannot be read
</source>
        <translation>ravlo-prst library : le document de la bibliothèque de %1 est illisible
</translation>
    </message>
</context>
<context>
    <name>LibraryFileImport</name>
    <message>
        <source>The file holds no patch.</source>
        <translation>Le fichier ne contient aucun patch.</translation>
    </message>
    <message>
        <source> (stopped)</source>
        <translation> (interrompu)</translation>
    </message>
    <message>
        <source>; 1 file could not be imported</source>
        <translation>; 1 fichier n’a pas pu être importé</translation>
    </message>
    <message>
        <source>; %1 files could not be imported</source>
        <translation>; %1 fichiers n’ont pas pu être importés</translation>
    </message>
    <message numerus="yes">
        <source>Added %n patch(es) to the library</source>
        <translation>
            <numerusform>%n patch ajouté à la bibliothèque</numerusform>
            <numerusform>%n patchs ajoutés à la bibliothèque</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n already there</source>
        <translation>
            <numerusform>, %n déjà présent</numerusform>
            <numerusform>, %n déjà présents</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryFolderImport</name>
    <message>
        <source>Import Folder</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importation de %1…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Reading %1 (%2 of %3)</source>
        <translation>Lecture de %1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>There is no preset file (.prst) in this folder or below it.</source>
        <translation>Ce dossier et ses sous-dossiers ne contiennent aucun fichier de presets (.prst).</translation>
    </message>
</context>
<context>
    <name>LibraryLoadStatus</name>
    <message>
        <source>Loading library...</source>
        <translation>Chargement de la bibliothèque…</translation>
    </message>
    <message>
        <source>%1 of %2 patch files</source>
        <translation>%1 fichiers de patch sur %2</translation>
    </message>
    <message numerus="yes">
        <source>Library loaded: %Ln patch(es)</source>
        <translation>
            <numerusform>Bibliothèque chargée : %Ln patch</numerusform>
            <numerusform>Bibliothèque chargée : %Ln patchs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln could not be loaded</source>
        <translation>
            <numerusform>, %Ln n’a pas pu être chargé</numerusform>
            <numerusform>, %Ln n’ont pas pu être chargés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryMergeDriverCommand</name>
    <message>
        <source>ravlo-prst library merge-driver: the merge is not kept in the log of %1: %2
</source>
        <translation>ravlo-prst library merge-driver : la fusion n’est pas gardée dans le journal de %1 : %2
</translation>
    </message>
    <message>
        <source>ravlo-prst library merge-driver: cannot read %1 %2: %3
</source>
        <translation>ravlo-prst library merge-driver : impossible de lire %1 %2 : %3
</translation>
    </message>
    <message>
        <source>ravlo-prst library merge-driver: %1 %2 is not a library document: %3
</source>
        <translation>ravlo-prst library merge-driver : %1 %2 n’est pas un document de bibliothèque : %3
</translation>
    </message>
    <message>
        <source>ravlo-prst library merge-driver: cannot write %1: %2
</source>
        <translation>ravlo-prst library merge-driver : impossible d’écrire %1 : %2
</translation>
    </message>
</context>
<context>
    <name>LibraryMergesCommand</name>
    <message>
        <source>ravlo-prst library: no library directory at %1
</source>
        <translation>ravlo-prst library : aucun dossier de bibliothèque dans %1
</translation>
    </message>
</context>
<context>
    <name>LibraryRecovery</name>
    <message>
        <source>Adopt Patch Files</source>
        <translation>Adopter les fichiers de patch</translation>
    </message>
    <message>
        <source>the damaged document could not be kept beside it: %1</source>
        <translation>le document endommagé n’a pas pu être gardé à côté : %1</translation>
    </message>
</context>
<context>
    <name>LibraryRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>The backups cannot be listed: %1.</source>
        <translation>Impossible de lister les sauvegardes : %1.</translation>
    </message>
    <message>
        <source>The library already is as it was on %1; nothing to restore</source>
        <translation>La bibliothèque est déjà telle qu’elle était le %1 ; rien à restaurer</translation>
    </message>
    <message>
        <source>Restored the library from %1 (%2)</source>
        <translation>Bibliothèque restaurée depuis %1 (%2)</translation>
    </message>
</context>
<context>
    <name>LibraryStorageManager</name>
    <message>
        <source>No copy of it could be made: it is left exactly as it is.</source>
        <translation>Aucune copie n’a pu en être faite : il est laissé exactement tel quel.</translation>
    </message>
    <message>
        <source>A copy of its bytes is kept as %1.</source>
        <translation>Une copie de ses octets est gardée sous %1.</translation>
    </message>
    <message>
        <source>Nothing is saved over it until the library is restored from a backup or taken up again from its patch files.</source>
        <translation>Rien n’est enregistré par-dessus tant que la bibliothèque n’est pas restaurée depuis une sauvegarde ou reprise depuis ses fichiers de patch.</translation>
    </message>
</context>
<context>
    <name>LibraryViewFilterView</name>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Rythm</source>
        <translation>Rythmique</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>User IR</source>
        <translation>IR utilisateur</translation>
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
        <translation>High gain</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter by %1</source>
        <translation>Filtrer par %1</translation>
    </message>
    <message>
        <source>%1 filter</source>
        <translation>filtre « %1 »</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Show only the patches marked %1; press again to show them all</source>
        <translation>Afficher seulement les patchs marqués %1 ; appuyer à nouveau pour tout afficher</translation>
    </message>
    <message>
        <source>Show only the patches whose %1 holds this text. Ctrl+K comes here; Esc clears the field, then the whole filter.</source>
        <translation>N’afficher que les patchs dont le champ « %1 » contient ce texte. Ctrl+K vient ici ; Échap vide le champ, puis tout le filtre.</translation>
    </message>
</context>
<context>
    <name>MergeCommand</name>
    <message>
        <source>ravlo-prst merge: the input files hold no patch, nothing written
</source>
        <translation>ravlo-prst merge : les fichiers d’entrée ne contiennent aucun patch, rien n’a été écrit
</translation>
    </message>
    <message>
        <source>ravlo-prst merge: a bank holds at most %1 patches, the input files hold %2; nothing written
</source>
        <translation>ravlo-prst merge : une banque contient au plus %1 patchs, les fichiers d’entrée en contiennent %2 ; rien n’a été écrit
</translation>
    </message>
</context>
<context>
    <name>NoMatchNotice</name>
    <message>
        <source>&amp;Clear Filter</source>
        <translation>&amp;Effacer le filtre</translation>
    </message>
    <message>
        <source>Show every patch again (Esc in an empty filter field does the same)</source>
        <translation>Afficher à nouveau tous les patchs (Échap dans un champ de filtre vide fait de même)</translation>
    </message>
    <message>
        <source>No patch matches the filter</source>
        <translation>Aucun patch ne correspond au filtre</translation>
    </message>
</context>
<context>
    <name>OrphanCheck</name>
    <message>
        <source>%1 is named by no record; %2
</source>
        <translation>%1 n’est nommé par aucune fiche ; %2
</translation>
    </message>
    <message>
        <source>%1; not adopted
</source>
        <translation>%1 ; non adopté
</translation>
    </message>
    <message>
        <source>the program that holds the library adopts it</source>
        <translation>le programme qui détient la bibliothèque l’adopte</translation>
    </message>
    <message>
        <source>it could not be adopted</source>
        <translation>il n’a pas pu être adopté</translation>
    </message>
    <message>
        <source>it could not be adopted: %1</source>
        <translation>il n’a pas pu être adopté : %1</translation>
    </message>
    <message>
        <source>adopted %1, a file no record named
</source>
        <translation>%1 adopté, un fichier qu’aucune fiche ne nommait
</translation>
    </message>
</context>
<context>
    <name>PVersionView</name>
    <message>
        <source>Firmware version %1</source>
        <translation>Version du firmware %1</translation>
    </message>
</context>
<context>
    <name>PatchDescriptions</name>
    <message>
        <source>no flags</source>
        <translation>aucune étiquette</translation>
    </message>
    <message>
        <source>Firmware version %1</source>
        <translation>Version du firmware %1</translation>
    </message>
    <message>
        <source>, user IR</source>
        <translation>, IR utilisateur</translation>
    </message>
    <message>
        <source>, firmware version </source>
        <translation>, version du firmware </translation>
    </message>
    <message>
        <source>, checked</source>
        <translation>, coché</translation>
    </message>
    <message>
        <source>, not checked</source>
        <translation>, non coché</translation>
    </message>
    <message>
        <source>Flags: </source>
        <translation>Étiquettes : </translation>
    </message>
    <message>
        <source>User IR</source>
        <translation>IR utilisateur</translation>
    </message>
    <message>
        <source>Stock IR</source>
        <translation>IR d’usine</translation>
    </message>
</context>
<context>
    <name>PatchFileHandler</name>
    <message>
        <source>Open patches list</source>
        <translation>Ouvrir une liste de patchs</translation>
    </message>
    <message>
        <source>The bank has no slot, or its first slot holds no patch from a file.</source>
        <translation>La banque n’a aucun emplacement, ou son premier emplacement ne contient aucun patch issu d’un fichier.</translation>
    </message>
    <message>
        <source>Save patches list</source>
        <translation>Enregistrer la liste de patchs</translation>
    </message>
    <message>
        <source>Slot %1.%2 holds no patch that can be written.</source>
        <translation>L’emplacement %1.%2 ne contient aucun patch qui puisse être écrit.</translation>
    </message>
    <message>
        <source>The patch holds no data from a preset file.</source>
        <translation>Le patch ne contient aucune donnée issue d’un fichier de presets.</translation>
    </message>
    <message>
        <source>Save patch</source>
        <translation>Enregistrer le patch</translation>
    </message>
</context>
<context>
    <name>PatchFileProblem</name>
    <message>
        <source>its file is missing</source>
        <translation>son fichier est absent</translation>
    </message>
    <message>
        <source>a folder stands where its file should be</source>
        <translation>un dossier se trouve à la place de son fichier</translation>
    </message>
    <message>
        <source>its file cannot be read</source>
        <translation>son fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>its file cannot be read (%1)</source>
        <translation>son fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>its file is empty</source>
        <translation>son fichier est vide</translation>
    </message>
    <message>
        <source>its file is damaged</source>
        <translation>son fichier est endommagé</translation>
    </message>
    <message>
        <source>its file is damaged (%1)</source>
        <translation>son fichier est endommagé (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2): %3</source>
        <translation>« %1 » (%2) : %3</translation>
    </message>
    <message numerus="yes">
        <source>%n patches could not be loaded. They stay in the library with their names, comments and flags, and load again once their files are back:</source>
        <translation>
            <numerusform>%n patch n’a pas pu être chargé. Il reste dans la bibliothèque avec son nom, son commentaire et ses étiquettes, et se charge à nouveau dès que son fichier est revenu :</numerusform>
            <numerusform>%n patchs n’ont pas pu être chargés. Ils restent dans la bibliothèque avec leurs noms, commentaires et étiquettes, et se chargent à nouveau dès que leurs fichiers sont revenus :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PatchSubdetailsInfoView</name>
    <message>
        <source>Positions in the bank</source>
        <translation>Emplacements dans la banque</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Non utilisé</translation>
    </message>
    <message numerus="yes">
        <source>Used in %n position(s):</source>
        <translation>
            <numerusform>Utilisé à %n emplacement :</numerusform>
            <numerusform>Utilisé à %n emplacements :</numerusform>
        </translation>
    </message>
    <message>
        <source>Ravlo name: </source>
        <translation>Nom dans le Ravlo : </translation>
    </message>
    <message>
        <source>Imported: </source>
        <translation>Importé : </translation>
    </message>
    <message>
        <source>User IR</source>
        <translation>IR utilisateur</translation>
    </message>
    <message>
        <source>Stock IR</source>
        <translation>IR d’usine</translation>
    </message>
</context>
<context>
    <name>PresetFolderWalk</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>cannot be read: its name is not valid UTF-8</source>
        <translation>ne peut pas être lu : son nom n’est pas de l’UTF-8 valide</translation>
    </message>
</context>
<context>
    <name>PresetOutput</name>
    <message>
        <source>ravlo-prst %1: cannot write %2: %3
</source>
        <translation>ravlo-prst %1 : impossible d’écrire %2 : %3
</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Ravlo preset files (*.prst)</source>
        <translation>Fichiers de presets Ravlo (*.prst)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save patches</source>
        <translation>Enregistrer les patchs</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>RavloContentView</name>
    <message>
        <source>Bank slots</source>
        <translation>Emplacements de la banque</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Start a new bank of 99 slots, each holding the library&apos;s default patch</source>
        <translation>Commencer une nouvelle banque de 99 emplacements, chacun avec le patch par défaut de la bibliothèque</translation>
    </message>
    <message>
        <source>Read a preset file (.prst) into this window&apos;s bank (Ctrl+O)</source>
        <translation>Charger un fichier de presets (.prst) dans la banque de cette fenêtre (Ctrl+O)</translation>
    </message>
    <message>
        <source>Write this bank as a preset file for the device</source>
        <translation>Écrire cette banque dans un fichier de presets pour l’appareil</translation>
    </message>
    <message>
        <source>Put the default patch into the selected slots</source>
        <translation>Mettre le patch par défaut dans les emplacements choisis</translation>
    </message>
    <message>
        <source>Could not import file</source>
        <translation>Impossible d’importer le fichier</translation>
    </message>
    <message>
        <source>Could not export file</source>
        <translation>Impossible d’exporter le fichier</translation>
    </message>
    <message>
        <source>You have to select a default patch in the library</source>
        <translation>Choisissez d’abord un patch par défaut dans la bibliothèque</translation>
    </message>
    <message>
        <source>You should not mix various versions of Ravlo firmware in a preset file</source>
        <translation>Évitez de mélanger plusieurs versions du firmware Ravlo dans un fichier de presets</translation>
    </message>
    <message>
        <source>I don&apos;t accept</source>
        <translation>Je refuse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Selection for your Ravlo (%n element(s))</source>
        <translation>
            <numerusform>Sélection pour votre Ravlo (%n élément)</numerusform>
            <numerusform>Sélection pour votre Ravlo (%n éléments)</numerusform>
        </translation>
    </message>
    <message>
        <source>I know that this file has not been created by a genuine Korvane product and I assume taking the risk of using it.</source>
        <translation>Je sais que ce fichier n’a pas été créé par un véritable produit Korvane et j’assume le risque de l’utiliser.</translation>
    </message>
</context>
<context>
    <name>RavloLibraryManagerMenu</name>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>New Ravlo file</source>
        <translation>Nouveau fichier Ravlo</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Normal tail bit</source>
        <translation>Bit de fin normal</translation>
    </message>
    <message>
        <source>Inverted tail bit</source>
        <translation>Bit de fin inversé</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Show Checked Only</source>
        <translation>Afficher seulement les cochés</translation>
    </message>
    <message>
        <source>Show library folder</source>
        <translation>Afficher le dossier de la bibliothèque</translation>
    </message>
    <message>
        <source>Export One Patch</source>
        <translation>Exporter un seul patch</translation>
    </message>
    <message>
        <source>Set as Default Patch</source>
        <translation>Définir comme patch par défaut</translation>
    </message>
    <message>
        <source>Duplicate Patch</source>
        <translation>Dupliquer le patch</translation>
    </message>
    <message>
        <source>Find Similar Patches</source>
        <translation>Trouver les patchs semblables</translation>
    </message>
    <message>
        <source>Find Duplicates...</source>
        <translation>Trouver les doublons…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete patch</source>
        <translation>Supprimer le patch</translation>
    </message>
    <message>
        <source>Import Folder...</source>
        <translation>Importer un dossier…</translation>
    </message>
    <message>
        <source>Restore from Backup...</source>
        <translation>Restaurer depuis une sauvegarde…</translation>
    </message>
    <message>
        <source>Send Mon€y to $upport Development</source>
        <translation>Envoyer de l’€rgent pour $outenir le développement</translation>
    </message>
    <message>
        <source>Send money to support development</source>
        <translation>Envoyer de l’argent pour soutenir le développement</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>No file manager could show the library folder.</source>
        <translation>Aucun gestionnaire de fichiers n’a pu afficher le dossier de la bibliothèque.</translation>
    </message>
    <message>
        <source>The library is in %1</source>
        <translation>La bibliothèque se trouve dans %1</translation>
    </message>
    <message>
        <source>Import Folder</source>
        <translation>Importer un dossier</translation>
    </message>
    <message>
        <source>No web browser could open the page.</source>
        <translation>Aucun navigateur n’a pu ouvrir la page.</translation>
    </message>
    <message>
        <source>Sort ascend</source>
        <translation>Trier par ordre croissant</translation>
    </message>
    <message>
        <source>Sort previous</source>
        <translation>Ordre précédent</translation>
    </message>
    <message>
        <source>Sort descend</source>
        <translation>Trier par ordre décroissant</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Tail bit (beta)</source>
        <translation>Bit de fin (bêta)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Delete patches</source>
        <translation>Supprimer les patchs</translation>
    </message>
    <message>
        <source>Exported “%1” to %2</source>
        <translation>« %1 » exporté vers %2</translation>
    </message>
    <message>
        <source>About Ravlo Library Manager</source>
        <translation>À propos de Ravlo Library Manager</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>“%1” is no longer there: it left Open Recent.</source>
        <translation>« %1 » n’existe plus : il a quitté la liste des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>RavloLibraryView</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Select (0)</source>
        <translation>Cocher (0)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Sort the library by name; press again for the other order</source>
        <translation>Trier la bibliothèque par nom ; appuyer à nouveau pour l’ordre inverse</translation>
    </message>
    <message>
        <source>Check several patches at once (or Ctrl-click rows, Shift-click for a range)</source>
        <translation>Cocher plusieurs patchs à la fois (ou Ctrl-clic sur les lignes, Maj-clic pour une plage)</translation>
    </message>
    <message>
        <source>Delete the selected patch, or the checked ones (Delete)</source>
        <translation>Supprimer le patch sélectionné, ou les patchs cochés (Suppr)</translation>
    </message>
    <message>
        <source>Add a copy of the selected patch to the library (Ctrl+D)</source>
        <translation>Ajouter une copie du patch sélectionné à la bibliothèque (Ctrl+D)</translation>
    </message>
    <message>
        <source>Could not access to library directory.</source>
        <translation>Impossible d’accéder au dossier de la bibliothèque.</translation>
    </message>
    <message>
        <source>Could not save one or more library files</source>
        <translation>Impossible d’enregistrer un ou plusieurs fichiers de la bibliothèque</translation>
    </message>
    <message>
        <source>Could not back up the library: %1</source>
        <translation>Impossible de sauvegarder la bibliothèque : %1</translation>
    </message>
    <message>
        <source>Library folder: %1</source>
        <translation>Dossier de la bibliothèque : %1</translation>
    </message>
    <message>
        <source>Copied “%1”</source>
        <translation>« %1 » copié</translation>
    </message>
    <message>
        <source>Copied %1 patches</source>
        <translation>%1 patchs copiés</translation>
    </message>
    <message>
        <source>Deleting patches</source>
        <translation>Suppression des patchs</translation>
    </message>
    <message>
        <source>Deleting %1 patches...</source>
        <translation>Suppression de %1 patchs…</translation>
    </message>
    <message>
        <source>Duplicated “%1” as “%2”</source>
        <translation>« %1 » dupliqué en « %2 »</translation>
    </message>
    <message>
        <source>Adding patches</source>
        <translation>Ajout de patchs</translation>
    </message>
    <message>
        <source>Adding patches to the library...</source>
        <translation>Ajout des patchs à la bibliothèque…</translation>
    </message>
    <message>
        <source>Select item in library to see details</source>
        <translation>Sélectionnez un patch dans la bibliothèque pour voir ses détails</translation>
    </message>
    <message numerus="yes">
        <source>Showing: %n element(s) out of %1</source>
        <translation>
            <numerusform>Affiché : %n élément sur %1</numerusform>
            <numerusform>Affichés : %n éléments sur %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you really want to delete 1 patch?</source>
        <translation>Voulez-vous vraiment supprimer 1 patch ?</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 patches?</source>
        <translation>Voulez-vous vraiment supprimer %1 patchs ?</translation>
    </message>
    <message>
        <source>Select (%1)</source>
        <translation>Cocher (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Empty library. Import a preset file (.prst) into the left section of the window, then drag patches into the library in the center of the window.</source>
        <translation>Bibliothèque vide. Importez un fichier de presets (.prst) dans la partie gauche de la fenêtre, puis faites glisser des patchs dans la bibliothèque au centre de la fenêtre.</translation>
    </message>
    <message>
        <source>Show or hide the filter (Ctrl+K shows it)</source>
        <translation>Afficher ou masquer le filtre (Ctrl+K l’affiche)</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Show the selected patch&apos;s details in place of the list, or the list again (F6)</source>
        <translation>Afficher les détails du patch sélectionné à la place de la liste, ou de nouveau la liste (F6)</translation>
    </message>
</context>
<context>
    <name>RavloPatchDetailView</name>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Rythm</source>
        <translation>Rythmique</translation>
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
        <translation>High gain</translation>
    </message>
    <message>
        <source>Set as default patch to fill your Ravlo Content when starting new presets file</source>
        <translation>Définir comme patch par défaut pour remplir le contenu de votre Ravlo dans un nouveau fichier de presets</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>In collection: %1</source>
        <translation>Dans la collection : %1</translation>
    </message>
    <message>
        <source>In collections: %1</source>
        <translation>Dans les collections : %1</translation>
    </message>
    <message>
        <source>Patch &amp; IR: %1 - %2</source>
        <translation>Patch &amp; IR : %1 - %2</translation>
    </message>
    <message>
        <source>Tailbit: %1</source>
        <translation>Bit de fin : %1</translation>
    </message>
    <message>
        <source>Id: %1</source>
        <translation>ID : %1</translation>
    </message>
    <message>
        <source>Patch name</source>
        <translation>Nom du patch</translation>
    </message>
    <message>
        <source>The patch&apos;s name (F2 comes here)</source>
        <translation>Le nom du patch (F2 vient ici)</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Usage : </translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Style : </translation>
    </message>
    <message>
        <source>Mark this patch %1, or clear the mark</source>
        <translation>Marquer ce patch %1, ou retirer la marque</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Modifier : </translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Make this the default patch: New fills a bank with it (Ctrl+Return)</source>
        <translation>Faire de ce patch le patch par défaut : Nouveau en remplit une banque (Ctrl+Entrée)</translation>
    </message>
    <message>
        <source>The patch&apos;s id; select it, or right-click to copy it</source>
        <translation>L’identifiant du patch ; sélectionnez-le ou faites un clic droit pour le copier</translation>
    </message>
    <message>
        <source>A patch needs a name: “%1” is kept.</source>
        <translation>Un patch doit avoir un nom : « %1 » est conservé.</translation>
    </message>
    <message>
        <source>Nothing in library. Import a preset file (.prst) into the left section of the window, then drag patches into the library in the center of the window.</source>
        <translation>Rien dans la bibliothèque. Importez un fichier de presets (.prst) dans la partie gauche de la fenêtre, puis faites glisser des patchs dans la bibliothèque au centre de la fenêtre.</translation>
    </message>
</context>
<context>
    <name>RecentBanks</name>
    <message>
        <source>No recent banks</source>
        <translation>Aucune banque récente</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vider le menu</translation>
    </message>
</context>
<context>
    <name>RecoveredBanks</name>
    <message numerus="yes">
        <source>Recovered %n unsaved bank(s) from the last session</source>
        <translation>
            <numerusform>%n banque non enregistrée récupérée de la dernière session</numerusform>
            <numerusform>%n banques non enregistrées récupérées de la dernière session</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>There is no backup of the library yet. A backup is made before the first change of every run, before an import, before deleting 10 or more patches and at quit when the library changed.</source>
        <translation>Il n’y a pas encore de sauvegarde de la bibliothèque. Une sauvegarde est faite avant la première modification de chaque session, avant une importation, avant la suppression de 10 patchs ou plus et à la fermeture quand la bibliothèque a changé.</translation>
    </message>
    <message>
        <source>Choose the state to bring the library back to. The library as it is now is backed up first, so a restore can be taken back.</source>
        <translation>Choisissez l’état auquel ramener la bibliothèque. La bibliothèque telle qu’elle est maintenant est d’abord sauvegardée, ce qui permet d’annuler une restauration.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Patches</source>
        <translation>Patchs</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source> (%1 missing)</source>
        <translation> (%1 manquants)</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non noté</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored: %1.</source>
        <translation>Cette sauvegarde est endommagée et ne peut pas être restaurée : %1.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Endommagée</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>Intacte</translation>
    </message>
    <message>
        <source>Every file of this backup was read and is whole</source>
        <translation>Chaque fichier de cette sauvegarde a été lu et est intact</translation>
    </message>
    <message>
        <source>Damaged: %1</source>
        <translation>Endommagée : %1</translation>
    </message>
    <message>
        <source>Restore the library as it was on %1?</source>
        <translation>Restaurer la bibliothèque telle qu’elle était le %1 ?</translation>
    </message>
    <message numerus="yes">
        <source>Its %n patch(es) replace the library&apos;s. The library as it is now is backed up first, so you can take the restore back.</source>
        <translation>
            <numerusform>Son %n patch remplace ceux de la bibliothèque. La bibliothèque telle qu’elle est maintenant est d’abord sauvegardée : vous pourrez annuler la restauration.</numerusform>
            <numerusform>Ses %n patchs remplacent ceux de la bibliothèque. La bibliothèque telle qu’elle est maintenant est d’abord sauvegardée : vous pourrez annuler la restauration.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The library could not be restored: %1. The library is as it was.</source>
        <translation>La bibliothèque n’a pas pu être restaurée : %1. La bibliothèque est inchangée.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 files were not opened: the running application opens at most %2 windows for one start (it opened the first %2)</source>
        <translation>%1 fichiers n’ont pas été ouverts : l’application en cours ouvre au plus %2 fenêtres par démarrage (elle a ouvert les %2 premiers)</translation>
    </message>
    <message>
        <source>%1; nothing imported</source>
        <translation>%1 ; rien n’a été importé</translation>
    </message>
    <message>
        <source>the library could not be backed up before the import: %1; nothing imported (--no-backup imports without a backup)</source>
        <translation>la bibliothèque n’a pas pu être sauvegardée avant l’importation : %1 ; rien n’a été importé (--no-backup importe sans sauvegarde)</translation>
    </message>
    <message>
        <source>%1 could not be imported by the application</source>
        <translation>%1 n’a pas pu être importé par l’application</translation>
    </message>
    <message>
        <source>the import was stopped in the application after %1 patches</source>
        <translation>l’importation a été arrêtée dans l’application après %1 patchs</translation>
    </message>
    <message>
        <source>the library could not be saved in %1: %2; nothing imported (the application took the patches out of its window again)</source>
        <translation>la bibliothèque n&apos;a pas pu être enregistrée dans %1 : %2 ; rien n&apos;a été importé (l&apos;application a retiré les patches de sa fenêtre)</translation>
    </message>
</context>
<context>
    <name>StoppableProgress</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>StorageReasonText</name>
    <message>
        <source>%1 was replaced and another program holds the new one: nothing is written to %2</source>
        <translation>%1 a été remplacé et un autre programme tient le nouveau : rien n’est écrit dans %2</translation>
    </message>
    <message>
        <source>the library files in %1 could not be written</source>
        <translation>les fichiers de la bibliothèque dans %1 n’ont pas pu être écrits</translation>
    </message>
    <message>
        <source>the library document of %1 cannot be read</source>
        <translation>le document de la bibliothèque de %1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 already exists with other contents and is kept as it is</source>
        <translation>%1 existe déjà avec un autre contenu et reste tel quel</translation>
    </message>
    <message>
        <source>there is no backup named &quot;%1&quot; in %2</source>
        <translation>il n’y a pas de sauvegarde nommée « %1 » dans %2</translation>
    </message>
    <message>
        <source>%1 kept changing while it was moved into the backups</source>
        <translation>%1 n’a cessé de changer pendant son déplacement dans les sauvegardes</translation>
    </message>
    <message>
        <source>%1 is larger than expected</source>
        <translation>%1 est plus grand que prévu</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>cannot read the folder %1: %2</source>
        <translation>impossible de lire le dossier %1 : %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>impossible d’ouvrir le dossier %1 : %2</translation>
    </message>
    <message>
        <source>cannot sync the folder %1: %2</source>
        <translation>impossible de synchroniser le dossier %1 sur le disque : %2</translation>
    </message>
    <message>
        <source>cannot examine the files of %1: %2</source>
        <translation>impossible d’examiner les fichiers de %1 : %2</translation>
    </message>
    <message>
        <source>cannot move into place %1: %2</source>
        <translation>impossible de mettre %1 à sa place : %2</translation>
    </message>
    <message>
        <source>cannot move into the backups %1: %2</source>
        <translation>impossible de déplacer %1 dans les sauvegardes : %2</translation>
    </message>
    <message>
        <source>cannot keep in the backups %1: %2</source>
        <translation>impossible de conserver dans les sauvegardes %1 : %2</translation>
    </message>
    <message>
        <source>cannot move back %1: %2</source>
        <translation>impossible de remettre %1 en place : %2</translation>
    </message>
    <message>
        <source>cannot examine %1: %2</source>
        <translation>impossible d’examiner %1 : %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>SyncStatus</name>
    <message>
        <source>your changes to the collection &quot;%1&quot; (deleted elsewhere later)</source>
        <translation>vos modifications de la collection « %1 » (supprimée ailleurs plus tard)</translation>
    </message>
    <message>
        <source>your new collection &quot;%1&quot; is now &quot;%2&quot; (the name was taken elsewhere)</source>
        <translation>votre nouvelle collection « %1 » s’appelle maintenant « %2 » (le nom était pris ailleurs)</translation>
    </message>
    <message>
        <source>%1 of the collection &quot;%2&quot; was &quot;%3&quot;</source>
        <translation>%1 de la collection « %2 » était « %3 »</translation>
    </message>
    <message>
        <source>Library ▸ %1 lists them and takes them back</source>
        <translation>Bibliothèque ▸ %1 les liste et les reprend</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>This library folder is synced by Syncthing: %1 now keeps the lock file, Backups and temporary files on this machine</source>
        <translation>Ce dossier de bibliothèque est synchronisé par Syncthing : %1 garde désormais le fichier de verrou, les sauvegardes et les fichiers temporaires sur cette machine</translation>
    </message>
    <message>
        <source>your changes to &quot;%1&quot; (deleted elsewhere later)</source>
        <translation>vos modifications de « %1 » (supprimé ailleurs ensuite)</translation>
    </message>
    <message>
        <source>%1 of &quot;%2&quot; was &quot;%3&quot;</source>
        <translation>%1 de « %2 » était « %3 »</translation>
    </message>
    <message>
        <source>Lost to later changes made elsewhere: %1</source>
        <translation>Perdu au profit de modifications faites ailleurs ensuite : %1</translation>
    </message>
    <message>
        <source>new default patch</source>
        <translation>nouveau patch par défaut</translation>
    </message>
    <message>
        <source>new order</source>
        <translation>nouvel ordre</translation>
    </message>
    <message>
        <source>Took in changes made elsewhere: %1</source>
        <translation>Modifications faites ailleurs reprises : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n ajouté</numerusform>
            <numerusform>%n ajoutés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted</source>
        <translation>
            <numerusform>%n supprimé</numerusform>
            <numerusform>%n supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n renamed</source>
        <translation>
            <numerusform>%n renommé</numerusform>
            <numerusform>%n renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commented</source>
        <translation>
            <numerusform>%n commenté</numerusform>
            <numerusform>%n commentés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n modifié</numerusform>
            <numerusform>%n modifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n undo steps dropped: they would have undone changes made elsewhere</source>
        <translation>
            <numerusform>%n étape d'annulation abandonnée : elle aurait annulé des modifications faites ailleurs</numerusform>
            <numerusform>%n étapes d'annulation abandonnées : elles auraient annulé des modifications faites ailleurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedBanks</name>
    <message>
        <source>%1 has changes that were not exported.</source>
        <translation>%1 contient des modifications non exportées.</translation>
    </message>
    <message>
        <source>%1 banks have changes that were not exported: %2.</source>
        <translation>%1 banques contiennent des modifications non exportées : %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Save changes to the bank before closing?</source>
        <translation>Enregistrer les modifications de la banque avant de fermer ?</translation>
    </message>
</context>
<context>
    <name>UnsavedLibraryQuestion</name>
    <message>
        <source>%1.

The changes are kept in memory while the program runs and saved as soon as it can. Quit now and lose them?</source>
        <translation>%1.

Les modifications sont gardées en mémoire tant que le programme tourne et enregistrées dès que possible. Quitter maintenant et les perdre ?</translation>
    </message>
    <message>
        <source>The library changes could not be saved</source>
        <translation>Les modifications de la bibliothèque n’ont pas pu être enregistrées</translation>
    </message>
    <message>
        <source>Keep Trying</source>
        <translation>Continuer d’essayer</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
</context>
<context>
    <name>UnsavedLibraryStatus</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>Library not saved</source>
        <translation>Bibliothèque non enregistrée</translation>
    </message>
    <message>
        <source>The library changes are kept in memory and saved as soon as it works; the program tries again every few seconds.</source>
        <translation>Les modifications de la bibliothèque sont gardées en mémoire et enregistrées dès que cela fonctionne ; le programme réessaie toutes les quelques secondes.</translation>
    </message>
</context>
<context>
    <name>WindowFeedback</name>
    <message>
        <source>Untitled bank</source>
        <translation>Banque sans titre</translation>
    </message>
    <message numerus="yes">
        <source>%n patch(es)</source>
        <translation>
            <numerusform>%n patch</numerusform>
            <numerusform>%n patchs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n patch(es) from %1</source>
        <translation>
            <numerusform>%n patch importé depuis %1</numerusform>
            <numerusform>%n patchs importés depuis %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n patch(es) to %1</source>
        <translation>
            <numerusform>%n patch exporté vers %1</numerusform>
            <numerusform>%n patchs exportés vers %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>handed over, result unknown: the running application took the files but did not answer in time</source>
        <translation>transmis, résultat inconnu : l’application en cours a pris les fichiers mais n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>The library is in use by another program</source>
        <translation>La bibliothèque est utilisée par un autre programme</translation>
    </message>
    <message>
        <source>The library folder %1 is held by a program that does not answer, such as an import still running. Start again once it is done.</source>
        <translation>Le dossier de bibliothèque %1 est détenu par un programme qui ne répond pas, comme une importation encore en cours. Relancez une fois qu’elle est terminée.</translation>
    </message>
    <message>
        <source>ravlo-library-manager: cannot use the argument &apos;%1&apos;: it is not valid UTF-8, and read as text it would name another file; rename it
</source>
        <translation>ravlo-library-manager : impossible d’utiliser l’argument &apos;%1&apos; : ce n’est pas de l’UTF-8 valide, et lu comme du texte il désignerait un autre fichier ; renommez-le
</translation>
    </message>
</context>
</TS>
