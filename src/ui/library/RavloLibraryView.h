#pragma once

#include "ui/detail/LibraryCallbacks.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>

class LibraryStorageManager;
class LibraryViewFilter;
class RavloContent;
class RavloLibrary;
struct TransferablePatch;

// The centre of a main window: the filter bar, the count line, the library list beside the detail
// pane of the selected patch, and the action bar. It keeps nothing of its own but the filter:
// everything it shows is read from the library, and every change goes through the library and the
// storage at once.
//
// The library, content and storage must outlive the pane. A library whose contents are replaced
// (a library read from disk) is followed through its change signals. The pane shows file-drop
// summaries in the status bar of the main window it sits in, and also emits them as statusMessage.
class RavloLibraryView : public QWidget, public LibraryCallbacks
{
    Q_OBJECT

public:
    RavloLibraryView(RavloContent& content, RavloLibrary& library, LibraryStorageManager& storage,
                     QWidget* parent = nullptr);
    ~RavloLibraryView() override;

    // LibraryCallbacks, for the detail pane.
    void changed(PatchId id) override;
    QList<BankNumber> inContentPatch(PatchId pid) override;
    void setDefaultPatch(PatchId id) override;
    bool isDefaultPatch(PatchId id) override;

    void deselect();
    // Saves the library order and schedules a save.
    void changed();
    // What the confirmation's "Yes" runs: the selected patch, or the checked ones in
    // multi-selection mode.
    void deleteConfirmed();
    qint64 filteredRavloPatchesCount() const;
    // Drops dragged patches at a row of the list as it is shown (0 .. shown row count).
    void drop(const QList<TransferablePatch>& items, qint64 shownRow);
    // Appends every patch of every preset file, as a drop from the content would.
    void importFiles(const QStringList& paths);

    LibraryViewFilter& filter();

signals:
    void statusMessage(const QString& text);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
