// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/PatchId.h"
#include "library/RavloPatch.h"
#include "library/history/LibraryChangeKind.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class LibraryCallbacks;
class PatchSubdetailsInfoView;
class ProminentButton;
class PVersionView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class RavloLibrary;

// The right-hand column of the library pane: the selected library patch, edited in place in the
// library. After every edit the host is told through its callbacks, which carry the patch into the
// content and schedule the save. Nothing is kept here: every refresh reads the library and asks the
// host again, so positions and the default marker follow changes made elsewhere.
class RavloPatchDetailView : public QWidget
{
    Q_OBJECT

public:
    RavloPatchDetailView(RavloLibrary& library, PatchId id, LibraryCallbacks& cb, QWidget* parent = nullptr);

    PatchId patchId() const { return m_id; }
    // Shows another patch of the library (the list's selection moved).
    void setPatchId(PatchId id);
    // Reads the patch and the host's answers again.
    void refresh();
    // The content changed: the positions are read again once control returns to the event loop,
    // so a burst of slot changes (an edit reaching 99 slots) costs one look-up, not one per slot.
    void scheduleRefresh();

    static QString nothingInLibraryText();
    static QString defaultHintText();
    static QString versionText(const RavloPatch& patch);
    static QString sizesText(const RavloPatch& patch);
    static QString tailBitText(const RavloPatch& patch);
    static QString idText(const RavloPatch& patch);
    // "In collections: Gig, Song"; empty when the patch is in none.
    static QString collectionsText(const RavloLibrary& library, PatchId id);

    // The flag buttons in their order on screen, with the flag each one flips.
    struct Flag
    {
        QString title;
        QString setTint;
        bool RavloPatch::*field;
    };
    static const QList<Flag>& flags();

private:
    std::optional<qsizetype> index() const;
    // Applies one change to the library's patch; a change that leaves the patch equal does nothing.
    // `kind`: rename, comment or flag, the step the edit records in the library's history.
    void edit(LibraryChangeKind kind, const std::function<void(RavloPatch&)>& change,
              const QString& text = {});
    // Lets Undo and Redo reach the window's history instead of the field's own.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void styleDefaultButton(bool isDefault);
    // On leaving the name field: a name typed blank goes back to the one it had before the typing,
    // in the same step, and the status bar says why.
    void keepNameIfBlank();

    RavloLibrary& m_library;
    PatchId m_id;
    LibraryCallbacks& m_cb;
    bool m_refreshing = false;
    // Runs of typing: a new one starts with another patch, another field or the field left.
    quint64 m_typingSession = 1;
    LibraryChangeKind m_lastEditKind = LibraryChangeKind::other;
    // The name as it was when the run of typing in the name field began.
    QString m_nameBefore;
    quint64 m_nameSession = 0;
    bool m_refreshQueued = false;
    std::optional<bool> m_styledAsDefault;
    QList<std::pair<qint64, qint64>> m_shownPositions;
    bool m_positionsShown = false;

    QVBoxLayout* m_pages = nullptr;
    QWidget* m_page = nullptr;
    QLabel* m_nothing = nullptr;
    QLineEdit* m_name = nullptr;
    PatchSubdetailsInfoView* m_info = nullptr;
    QList<ProminentButton*> m_flagButtons;
    QPlainTextEdit* m_comment = nullptr;
    QPushButton* m_default = nullptr;
    PVersionView* m_versionBadge = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_sizes = nullptr;
    QLabel* m_tailBit = nullptr;
    QLabel* m_idLabel = nullptr;
    QLabel* m_collections = nullptr;
};
