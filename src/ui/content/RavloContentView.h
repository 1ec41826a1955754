// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"

#include <QSet>
#include <QStringList>
#include <QUuid>
#include <QWidget>
#include <optional>

class ContentListModel;
class FileDialogs;
class FlagAlert;
class ProminentButton;
class QLabel;
class QListView;
class RavloContent;
class RavloLibrary;
struct RavloPatch;
struct TransferablePatch;

// The left column of a main window: the slots of the window's content, the New / Import /
// Export / Reset buttons, and the content's alerts. It keeps only its list selection and whether
// the export disclaimer is showing; everything else is read from the content and the library.
class RavloContentView : public QWidget
{
    Q_OBJECT
public:
    enum class Alert
    {
        openError,
        saveError,
        selectDefault,
        mixVersions,
        confirmExport,
    };

    // The content, library and dialogs must outlive the pane.
    RavloContentView(RavloContent& content, RavloLibrary& library, FileDialogs& dialogs,
                     QWidget* parent = nullptr);
    ~RavloContentView() override;

    static QString headerText(qsizetype slotCount);

    const QSet<QUuid>& selections() const { return m_selections; }
    bool confirmExport() const { return m_confirmExport; }
    void setConfirmExport(bool value);

    // The four buttons' actions.
    void newContent();
    void importFile();
    void toggleExport();
    void reset();
    // What the disclaimer's "OK" runs.
    void exportConfirmed();
    // A drop of library patches: the first dropped item's id and the row before which it fell.
    void dropDest(PatchId id, qint64 location);
    // Files dropped from a file manager: the first preset file among them is imported.
    void importFiles(const QStringList& paths);

    RavloContent& content() const { return m_content; }

    // Ctrl+C and Ctrl+X on the selected slots; Ctrl+V on the current slot does what a drop onto
    // it does (slots cut from this content move there).
    void copySlots(bool cut);
    void pasteOnCurrentSlot();

    QListView* listView() const { return m_list; }
    ContentListModel* model() const { return m_model; }
    QLabel* header() const { return m_header; }
    ProminentButton* newButton() const { return m_new; }
    ProminentButton* importButton() const { return m_import; }
    ProminentButton* exportButton() const { return m_export; }
    ProminentButton* resetButton() const { return m_reset; }
    FlagAlert* alert(Alert which) const;

signals:
    void confirmExportChanged();

private:
    std::optional<RavloPatch> defaultPatch() const;
    // The row to drop cut slots before so the first of them lands on the chosen row.
    int moveTarget(const QList<TransferablePatch>& items, int chosen) const;
    void listSelectionChanged();
    void refresh();

    RavloContent& m_content;
    RavloLibrary& m_library;
    FileDialogs& m_dialogs;
    QSet<QUuid> m_selections;
    bool m_confirmExport = false;

    QLabel* m_header = nullptr;
    QListView* m_list = nullptr;
    ContentListModel* m_model = nullptr;
    ProminentButton* m_new = nullptr;
    ProminentButton* m_import = nullptr;
    ProminentButton* m_export = nullptr;
    ProminentButton* m_reset = nullptr;
    FlagAlert* m_alerts[5] = {};
};
