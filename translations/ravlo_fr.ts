<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Clear %1</source>
        <translation>Effacer %1</translation>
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
    <message>
        <source>Collection %1, %2 patches; drop patches here to add them</source>
        <translation>Collection %1, %2 patchs ; déposez des patchs ici pour les ajouter</translation>
    </message>
</context>
<context>
    <name>CollectionCommands</name>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>1 patch</source>
        <translation>1 patch</translation>
    </message>
    <message>
        <source>%1 patches</source>
        <translation>%1 patchs</translation>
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
    <name>ContentView</name>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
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
        <translation>l’application n’a pas pu lire la modification de collection qu’on lui a envoyée</translation>
    </message>
    <message>
        <source>; nothing changed</source>
        <translation> ; rien n’a changé</translation>
    </message>
    <message>
        <source>the library could not be saved in %1: %2; the application keeps the change and saves it as soon as it can</source>
        <translation>la bibliothèque n’a pas pu être enregistrée dans %1 : %2 ; l’application garde la modification et l’enregistre dès qu’elle le peut</translation>
    </message>
</context>
<context>
    <name>LibraryCollectionsCommand</name>
    <message>
        <source>too many patch ids for one change; give fewer at a time
</source>
        <translation>trop d’identifiants de patch pour une seule modification ; donnez-en moins à la fois
</translation>
    </message>
    <message>
        <source>handed over, result unknown: the program that holds the library took the change but did not answer in time; 'ravlo-prst library collections' shows what the library holds
</source>
        <translation>transmis, résultat inconnu : le programme qui tient la bibliothèque a pris la modification mais n’a pas répondu à temps ; 'ravlo-prst library collections' montre ce que contient la bibliothèque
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
        <source>'%1' is no patch id</source>
        <translation>'%1' n’est pas un identifiant de patch</translation>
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
</context>
<context>
    <name>LibraryFileImport</name>
    <message>
        <source>The file holds no patch.</source>
        <translation>Le fichier ne contient aucun patch.</translation>
    </message>
    <message>
        <source>1 patch</source>
        <translation>1 patch</translation>
    </message>
    <message>
        <source>%1 patches</source>
        <translation>%1 patchs</translation>
    </message>
    <message>
        <source>Added %1 to the library, %2 already there</source>
        <translation>%1 ajouté(s) à la bibliothèque, %2 déjà présent(s)</translation>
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
        <translation><numerusform>Utilisé à %n emplacement :</numerusform><numerusform>Utilisé à %n emplacements :</numerusform></translation>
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
        <source>Start a new bank of 99 slots, each holding the library's default patch</source>
        <translation>Commencer une nouvelle banque de 99 emplacements, chacun avec le patch par défaut de la bibliothèque</translation>
    </message>
    <message>
        <source>Read a preset file (.prst) into this window's bank (Ctrl+O)</source>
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
        <source>I don't accept</source>
        <translation>Je refuse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Selection for your Ravlo (%n element(s))</source>
        <translation><numerusform>Sélection pour votre Ravlo (%n élément)</numerusform><numerusform>Sélection pour votre Ravlo (%n éléments)</numerusform></translation>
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
        <translation><numerusform>Affichés : %n élément sur %1</numerusform><numerusform>Affichés : %n éléments sur %1</numerusform></translation>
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
        <source>The patch's name (F2 comes here)</source>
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
        <source>The patch's id; select it, or right-click to copy it</source>
        <translation>L’identifiant du patch ; sélectionnez-le ou faites un clic droit pour le copier</translation>
    </message>
    <message>
        <source>A patch needs a name: “%1” is kept.</source>
        <translation>Un patch doit avoir un nom : « %1 » est conservé.</translation>
    </message>
</context>
<context>
    <name>SyncStatus</name>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>This library folder is synced by Syncthing: %1 now keeps the lock file, Backups and temporary files on this machine</source>
        <translation>Ce dossier de bibliothèque est synchronisé par Syncthing : %1 garde désormais le fichier de verrou, les sauvegardes et les fichiers temporaires sur cette machine</translation>
    </message>
    <message>
        <source>your changes to "%1" (deleted elsewhere later)</source>
        <translation>vos modifications de « %1 » (supprimé ailleurs ensuite)</translation>
    </message>
    <message>
        <source>%1 of "%2" was "%3"</source>
        <translation>%1 de « %2 » était « %3 »</translation>
    </message>
    <message>
        <source>Lost to later changes made elsewhere: %1</source>
        <translation>Perdu au profit de modifications faites ailleurs ensuite : %1</translation>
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
</context>
<context>
    <name>WindowFeedback</name>
    <message>
        <source>Untitled bank</source>
        <translation>Banque sans titre</translation>
    </message>
    <message>
        <source>1 patch</source>
        <translation>1 patch</translation>
    </message>
    <message>
        <source>%1 patches</source>
        <translation>%1 patchs</translation>
    </message>
    <message>
        <source>Imported %1 from %2</source>
        <translation>%1 importé(s) depuis %2</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 exporté(s) vers %2</translation>
    </message>
</context>
</TS>