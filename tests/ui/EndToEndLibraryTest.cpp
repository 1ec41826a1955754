// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibraryTestSupport.h"
#include "content/FileDialogs.h"
#include "content/TransferablePatch.h"
#include "ui/detail/RavloPatchDetailView.h"
#include "ui/library/LibraryListModel.h"
#include "ui/platform/MimeTypes.h"

#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

// Walks one bank through a user's full round trip: import, drop into the library, rename, set as
// default, export, and reload by a second set of models. Each stage works on what the one before
// it left behind, so the order is fixed, and the ASSERT checks stop the test where a later stage
// would have nothing to work on. The id taken after the drop ties the stages together, since it
// must still name the same patch after the rename and the reload. The file dialogs are replaced by
// an object that answers with one fixed path, so the export runs without a user.
class ChosenPathDialogs : public FileDialogs
{
public:
    explicit ChosenPathDialogs(QString path) : m_path(std::move(path)) {}
    std::optional<QString> openFile(const QString&) override { return m_path; }
    std::optional<QString> saveFile(const QString&, const QString&) override { return m_path; }

private:
    QString m_path;
};

// Reads the names through the model's display data rather than from the library, so a comparison
// covers what the list shows and in which order.
QStringList rowNames(const LibraryListModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        names << model.index(row).data().toString();
    }
    return names;
}

class EndToEndLibraryTest : public LibraryPaneFixture
{};

TEST_F(EndToEndLibraryTest, FromAnImportedBankToAnExportedFileAndBackAfterARestart)
{
    // A bank of six patches, as the device would hand it over.
    PresetFileBuilder bank;
    bank.addSynthetic(6, 48, 64);
    const QString bankPath = dir.filePath(QStringLiteral("bank.prst"));
    {
        // The block ends the file's life before the import, which closes it and flushes the bytes
        // that openPresetFile reads.
        QFile file(bankPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bank.build());
    }
    open();
    content.openPresetFile(bankPath);
    ASSERT_FALSE(content.openError());
    ASSERT_EQ(content.ravloContentPatchList().size(), 6);

    // Drag three slots into the library.
    QList<TransferablePatch> items;
    // Slots count from 0 and the names from 1, so slots 1, 2 and 4 arrive as Patch 2, Patch 3 and
    // Patch 5. Skipping slot 3 makes the selection a broken range.
    for (int slot : {1, 2, 4}) {
        items << TransferablePatch::fromContentSlot(content.ravloContentPatchList().at(slot));
    }
    QMimeData drag;
    drag.setData(MimeTypes::transferablePatch, TransferablePatch::listToJsonBytes(items));
    view->listModel()->dropMimeData(&drag, Qt::CopyAction, 0, 0, QModelIndex());
    ASSERT_EQ(rowNames(*view->listModel()), (QStringList{"Patch 2", "Patch 3", "Patch 5"}));
    // Index 1 is Patch 3. The id is kept instead of the index because it can be compared again
    // after the reload.
    const PatchId renamedId = library.patches().at(1).id;

    // Rename the second, then make it the default.
    library.setSelection(renamedId);
    ASSERT_NE(view->detailView(), nullptr);
    auto* name = view->detailView()->findChild<QLineEdit*>(QStringLiteral("nameField"));
    // Without selecting the old text first, the keystrokes would be added to "Patch 3" instead of
    // replacing it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Crunchy Lead"));
    view->detailView()->findChild<QPushButton*>(QStringLiteral("defaultButton"))->click();
    ASSERT_EQ(library.defaultPatch(), renamedId);

    // A new content from the default patch, exported.
    content.createNew(library.getPatchFromId(library.defaultPatch()).patch.value());
    const QString exported = dir.filePath(QStringLiteral("new.prst"));
    ChosenPathDialogs dialogs(exported);
    content.savePresetFile(dialogs);
    ASSERT_FALSE(content.saveError());
    QFile written(exported);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::optional<SPresetFile> file = SPresetFile::fromData(written.readAll());
    ASSERT_TRUE(file.has_value());
    // The imported bank held six patches, but a new content exports 99, each carrying the default
    // patch's new name.
    ASSERT_EQ(file->patches.size(), 99);
    for (const SPatch& patch : file->patches) {
        ASSERT_EQ(patch.name, QStringLiteral("Crunchy Lead"));
    }

    // Restart: new models over the same library directory.
    storage->waitForPendingSaves();
    const QList<RavloPatch> before = library.patches();
    view.reset();
    // The same preference store is passed on, which is how the second storage manager finds the
    // same directory and default patch.
    LibraryManagerPreferences prefsAgain(store);
    LibraryStorageManager storageAgain(prefsAgain, LocalFileSystem::shared());
    RavloLibrary libraryAgain;
    RavloContent contentAgain;
    std::unique_ptr<RavloLibrary> loaded = storageAgain.decodeLibrary();
    ASSERT_NE(loaded, nullptr);
    libraryAgain.replaceWith(std::move(*loaded));
    RavloLibraryView restarted(contentAgain, libraryAgain, storageAgain);
    EXPECT_EQ(rowNames(*restarted.listModel()), (QStringList{"Patch 2", "Crunchy Lead", "Patch 5"}));
    EXPECT_EQ(restarted.countLine(), QStringLiteral("Showing: 3 elements out of 3"));
    EXPECT_EQ(libraryAgain.defaultPatch(), renamedId);
    EXPECT_TRUE(restarted.isDefaultPatch(renamedId));
    ASSERT_EQ(libraryAgain.patches().size(), before.size());
    // Ids and patch data names are checked besides equality, so the result does not hang on which
    // fields operator== compares. For index 1 the inner name must be "Crunchy Lead" too, not just
    // the entry's.
    for (qsizetype i = 0; i < before.size(); ++i) {
        EXPECT_EQ(libraryAgain.patches().at(i), before.at(i)) << i;
        EXPECT_EQ(libraryAgain.patches().at(i).id, before.at(i).id) << i;
        ASSERT_TRUE(libraryAgain.patches().at(i).patchData.has_value()) << i;
        EXPECT_EQ(libraryAgain.patches().at(i).patchData->name, before.at(i).name) << i;
    }
    EXPECT_FALSE(storageAgain.readError());
    EXPECT_FALSE(storageAgain.writeError());
}

} // namespace
