// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/detail/RavloPatchDetailView.h"

#include "library/RavloLibrary.h"
#include "library/history/PatchEditStep.h"
#include "ui/detail/LibraryCallbacks.h"
#include "ui/detail/PatchSubdetailsInfoView.h"
#include "ui/history/LibraryUndoStack.h"
#include "ui/layout/FlowLayout.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/PVersionView.h"
#include "ui/platform/ProminentButton.h"
#include "ui/window/WindowFeedback.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Shows one library patch for editing, or a help text when there is none to show. What the player
// changes goes through edit(), which alters a copy of the patch, writes it to the library, records
// a step in the undo history and tells the host pane. The library's signals lead back to
// refresh(), which fills every field from the library, while m_refreshing keeps those fills from
// being taken for edits. The pane holds the patch's id and looks its row up anew each time. The
// number in m_typingSession tells which edits belong to one run.
QLabel* footnoteLabel(const QString& objectName)
{
    auto* label = new QLabel;
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* rowLabel(const QString& text)
{
    auto* label = new QLabel(text);
    // The rows line up at 70 pixels; a longer title (in another language) widens its label.
    label->setFixedWidth(std::max(70, label->sizeHint().width()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

const QList<RavloPatchDetailView::Flag>& RavloPatchDetailView::flags()
{
    // The order counts: the constructor puts the first four flags in the "Usage" row and the
    // others in the "Style" row, and refresh() pairs the buttons with this table by index. The
    // pointer to the member lets one click handler and one loop serve all the flags.
    static const QList<Flag> all = {
        {QStringLiteral(QT_TRANSLATE_NOOP("RavloPatchDetailView", "Guitar")), NamedColors::instrument,
         &RavloPatch::guitar},
        {QStringLiteral(QT_TRANSLATE_NOOP("RavloPatchDetailView", "Bass")), NamedColors::instrument,
         &RavloPatch::bass},
        {QStringLiteral(QT_TRANSLATE_NOOP("RavloPatchDetailView", "Rythm")), NamedColors::usage,
         &RavloPatch::rythm},
        {QStringLiteral(QT_TRANSLATE_NOOP("RavloPatchDetailView", "Solo")), NamedColors::usage,
         &RavloPatch::solo},
        {QStringLiteral(QT_TRANSLATE_NOOP("RavloPatchDetailView", "Clean")), NamedColors::style,
         &RavloPatch::clean},
        {QStringLiteral(QT_TRANSLATE_NOOP("RavloPatchDetailView", "Crunch")), NamedColors::style,
         &RavloPatch::crunch},
        {QStringLiteral(QT_TRANSLATE_NOOP("RavloPatchDetailView", "Drive")), NamedColors::style,
         &RavloPatch::drive},
        {QStringLiteral(QT_TRANSLATE_NOOP("RavloPatchDetailView", "Higain")), NamedColors::style,
         &RavloPatch::higain},
    };
    return all;
}

QString RavloPatchDetailView::nothingInLibraryText()
{
    return QCoreApplication::translate(
        "RavloPatchDetailView",
        "Nothing in library. Import a preset file (.prst) into the left section of the window, "
        "then drag patches into the library in the center of the window.");
}

QString RavloPatchDetailView::defaultHintText()
{
    return QCoreApplication::translate(
        "RavloPatchDetailView",
        "Set as default patch to fill your Ravlo Content when starting new presets file");
}

QString RavloPatchDetailView::versionText(const RavloPatch& patch)
{
    return QCoreApplication::translate("RavloPatchDetailView", "Version: ") + patch.version;
}

QString RavloPatchDetailView::collectionsText(const RavloLibrary& library, PatchId id)
{
    QStringList names;
    for (const PatchCollection* collection : library.collections().holding(id)) {
        names.append(collection->name);
    }
    // The empty text is what makes refresh() hide the label.
    if (names.isEmpty()) {
        return {};
    }
    // Two collections named A and B give "In collections: A, B".
    return (names.size() == 1 ? QCoreApplication::translate("RavloPatchDetailView", "In collection: %1")
                              : QCoreApplication::translate("RavloPatchDetailView", "In collections: %1"))
        .arg(names.join(QStringLiteral(", ")));
}

QString RavloPatchDetailView::sizesText(const RavloPatch& patch)
{
    // A missing block counts as 0: a patch of size 512 without a user IR reads "Patch & IR: 512 -
    // 0".
    const quint32 patchSize = patch.patchData ? patch.patchData->size : 0;
    const quint32 irSize = patch.userIRData ? patch.userIRData->size : 0;
    return QCoreApplication::translate("RavloPatchDetailView", "Patch & IR: %1 - %2")
        .arg(patchSize)
        .arg(irSize);
}

QString RavloPatchDetailView::tailBitText(const RavloPatch& patch)
{
    // A patch without header data shows 255.
    const unsigned tail = patch.headerData ? patch.headerData->tailBit : 255u;
    return QCoreApplication::translate("RavloPatchDetailView", "Tailbit: %1").arg(tail);
}

QString RavloPatchDetailView::idText(const RavloPatch& patch)
{
    return QCoreApplication::translate("RavloPatchDetailView", "Id: %1").arg(patch.id);
}

RavloPatchDetailView::RavloPatchDetailView(RavloLibrary& library, PatchId id, LibraryCallbacks& cb,
                                           QWidget* parent)
    : QWidget(parent), m_library(library), m_id(id), m_cb(cb)
{
    // Only one of the two is shown; a hidden widget takes no part in the layout, so the long
    // wrapped text costs nothing while a patch is edited.
    m_pages = new QVBoxLayout(this);
    m_pages->setContentsMargins(0, 0, 0, 0);

    m_nothing = new QLabel(nothingInLibraryText());
    m_nothing->setObjectName(QStringLiteral("nothingInLibrary"));
    m_nothing->setWordWrap(true);
    m_nothing->setAlignment(Qt::AlignCenter);
    m_pages->addWidget(m_nothing);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setAlignment(Qt::AlignTop);

    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("nameField"));
    Accessibility::describe(
        m_name, QCoreApplication::translate("RavloPatchDetailView", "Patch name"),
        QCoreApplication::translate("RavloPatchDetailView", "The patch's name (F2 comes here)"));
    QFont title = m_name->font();
    title.setPointSizeF(title.pointSizeF() * 1.6);
    title.setBold(true);
    m_name->setFont(title);
    // textEdited comes from the player's typing and not from setText(), so filling the field in
    // refresh() does not end up here.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        const std::optional<qsizetype> at = index();
        // Copied before edit() replaces the patch, as the old name is gone afterwards.
        const QString before = at ? m_library.patches().at(*at).name : QString();
        edit(LibraryChangeKind::rename, [&text](RavloPatch& p) { p.name = text; });
        // Compared after edit(), which may itself have started a new run. The first keystroke of a
        // run stores the name from before it, and later ones find the run already noted: while
        // "Lead" is deleted letter by letter, m_nameBefore stays "Lead".
        if (m_nameSession != m_typingSession) {
            m_nameSession = m_typingSession;
            m_nameBefore = before;
        }
    });
    connect(m_name, &QLineEdit::editingFinished, this, [this] {
        // Must come before the run is ended, because keepNameIfBlank() restores a name just for
        // the run that is still going on. When focus leaves the field, eventFilter() may have done
        // both already; the run numbers then differ and nothing is restored twice.
        keepNameIfBlank();
        ++m_typingSession;
    });
    // Lets eventFilter() see the field's focus and key events before the field does.
    m_name->installEventFilter(this);
    column->addWidget(m_name);

    m_info = new PatchSubdetailsInfoView;
    m_info->setObjectName(QStringLiteral("subdetails"));
    column->addWidget(m_info);

    const QList<Flag>& all = flags();
    // Each row's buttons wrap beside its label when the pane is narrow.
    const QString rowTitles[2] = {QCoreApplication::translate("RavloPatchDetailView", "Usage: "),
                                  QCoreApplication::translate("RavloPatchDetailView", "Style: ")};
    FlowLayout* rows[2] = {};
    QLabel* rowLabels[2] = {};
    for (int r = 0; r < 2; ++r) {
        auto* row = new QHBoxLayout;
        rowLabels[r] = rowLabel(rowTitles[r]);
        row->addWidget(rowLabels[r], 0, Qt::AlignTop);
        auto* buttons = new QWidget;
        rows[r] = new FlowLayout(buttons);
        rows[r]->setContentsMargins(0, 0, 0, 0);
        row->addWidget(buttons, 1);
        column->addLayout(row);
    }
    for (qsizetype i = 0; i < all.size(); ++i) {
        // The table keeps the English titles (the buttons' object names); the button shows the
        // translation.
        const QString flagTitle =
            QCoreApplication::translate("RavloPatchDetailView", all[i].title.toUtf8().constData());
        auto* button = new ProminentButton(flagTitle, QString());
        button->setObjectName(QStringLiteral("flag") + all[i].title);
        button->setToolTip(
            QCoreApplication::translate("RavloPatchDetailView", "Mark this patch %1, or clear the mark")
                .arg(flagTitle));
        // Never narrower than its title: "Crunch" must not read "runcl".
        button->setMinimumWidth(button->sizeHint().width());
        // On or off, as a screen reader must be able to tell.
        button->setCheckable(true);
        // The handler outlives this loop, so it captures its own copies of the member pointer and
        // of the text that edit() hands to the undo step.
        const auto field = all[i].field;
        const QString stepText = QCoreApplication::translate("RavloPatchDetailView", "Change ") + flagTitle;
        // clicked is not sent by setChecked(), so refresh() can set the button without flipping
        // the flag. The flip starts from the library's value and not from the button's own state.
        connect(button, &QPushButton::clicked, this, [this, field, stepText] {
            edit(
                LibraryChangeKind::flag, [field](RavloPatch& p) { p.*field = !(p.*field); }, stepText);
        });
        // Indices 0 to 3, Guitar to Solo, go to the first row; 4 to 7, Clean to Higain, go to the
        // second.
        rows[i < 4 ? 0 : 1]->addWidget(button);
        m_flagButtons << button;
    }
    // The titles stay level with the buttons' first line however the buttons wrap.
    for (QLabel* label : rowLabels) {
        label->setMinimumHeight(m_flagButtons.constFirst()->sizeHint().height());
    }
    // An empty label serves as a blank line between the flags and the comment.
    column->addWidget(new QLabel(QString()));

    auto* commentLabel = new QLabel(QCoreApplication::translate("RavloPatchDetailView", "Comment:"));
    column->addWidget(commentLabel);
    m_comment = new QPlainTextEdit;
    m_comment->setObjectName(QStringLiteral("commentEditor"));
    commentLabel->setBuddy(m_comment);
    Accessibility::describe(m_comment, QCoreApplication::translate("RavloPatchDetailView", "Comment"));
    // Tab moves on to the next control instead of being written into the comment, so the pane can
    // be walked through by keyboard.
    m_comment->setTabChangesFocus(true);
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] {
        // Unlike the name's textEdited, this signal is also sent when refresh() sets the text, so
        // that case has to be turned away here.
        if (m_refreshing) {
            return;
        }
        const QString text = m_comment->toPlainText();
        edit(LibraryChangeKind::comment, [&text](RavloPatch& p) { p.comment = text; });
    });
    m_comment->installEventFilter(this);
    // The one stretched item of the column: spare height goes to the comment.
    column->addWidget(m_comment, 1);

    auto* defaultRow = new QHBoxLayout;
    m_default = new QPushButton(QCoreApplication::translate("RavloPatchDetailView", "Default"));
    m_default->setObjectName(QStringLiteral("defaultButton"));
    m_default->setToolTip(QCoreApplication::translate(
        "RavloPatchDetailView", "Make this the default patch: New fills a bank with it (Ctrl+Return)"));
    m_default->setCursor(Qt::PointingHandCursor);
    connect(m_default, &QPushButton::clicked, this, [this] { m_cb.setDefaultPatch(m_id); });
    defaultRow->addWidget(m_default);
    auto* hint = footnoteLabel(QStringLiteral("defaultHint"));
    hint->setText(defaultHintText());
    hint->setWordWrap(true);
    defaultRow->addWidget(hint, 1);
    column->addLayout(defaultRow);

    // The facts wrap too; each is read whole.
    auto* versionRow = new FlowLayout(nullptr, 12, 2);
    m_versionBadge = new PVersionView;
    versionRow->addWidget(m_versionBadge);
    m_version = footnoteLabel(QStringLiteral("versionText"));
    m_sizes = footnoteLabel(QStringLiteral("sizesText"));
    m_tailBit = footnoteLabel(QStringLiteral("tailBitText"));
    m_idLabel = footnoteLabel(QStringLiteral("idText"));
    // The whole id, selectable and copied from the label's own menu: it names the patch's file.
    m_idLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_idLabel->setToolTip(QCoreApplication::translate(
        "RavloPatchDetailView", "The patch's id; select it, or right-click to copy it"));
    for (QLabel* label : {m_version, m_sizes, m_tailBit, m_idLabel}) {
        versionRow->addWidget(label);
    }
    column->addLayout(versionRow);
    m_collections = footnoteLabel(QStringLiteral("collectionsText"));
    m_collections->setWordWrap(true);
    column->addWidget(m_collections);
    m_pages->addWidget(page);
    m_page = page;

    connect(&m_library, &RavloLibrary::patchChanged, this, [this](qsizetype changed) {
        // The signal names a row. When this patch is no longer in the library, index() is empty,
        // equals no row, and nothing is refreshed.
        if (index() == changed) {
            refresh();
        }
    });
    // These signals name no row that could be compared with this patch's, so each of them
    // refreshes the pane.
    connect(&m_library, &RavloLibrary::patchesChanged, this, &RavloPatchDetailView::refresh);
    connect(&m_library, &RavloLibrary::libraryReset, this, &RavloPatchDetailView::refresh);
    connect(&m_library, &RavloLibrary::defaultPatchChanged, this, &RavloPatchDetailView::refresh);
    connect(&m_library, &RavloLibrary::collectionsChanged, this, &RavloPatchDetailView::refresh);
    connect(&ColorSchemes::instance(), &ColorSchemes::changed, this, [this] {
        // The button's colours are written out in its style sheet. Forgetting the last state makes
        // styleDefaultButton() write them again even though the default patch is the same.
        m_styledAsDefault.reset();
        refresh();
    });
    // Fills the pane for the first time and picks which of the two pages is shown.
    refresh();
}

void RavloPatchDetailView::scheduleRefresh()
{
    // Several requests before the event loop runs again end in one refresh.
    if (m_refreshQueued) {
        return;
    }
    m_refreshQueued = true;
    // Tied to this pane, so the call is dropped if the pane is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so a request made during the refresh queues another one instead of being
        // lost.
        m_refreshQueued = false;
        refresh();
    });
}

void RavloPatchDetailView::setPatchId(PatchId id)
{
    // Choosing the same patch again leaves a run of typing unbroken.
    if (id == m_id) {
        return;
    }
    m_id = id;
    // Ends the run, so that edits of the next patch do not count as part of it and
    // keepNameIfBlank() cannot put the previous patch's name on this one.
    ++m_typingSession;
    // Makes refresh() fill the strip even if both patches hold the same positions.
    m_positionsShown = false;
    refresh();
}

std::optional<qsizetype> RavloPatchDetailView::index() const
{
    return m_library.indexOf(m_id);
}

void RavloPatchDetailView::refresh()
{
    const std::optional<qsizetype> at = index();
    // An id that is not in the library and an empty patch both show the help text. This return
    // comes before m_refreshing is set, so the flag is not left on.
    if (!at || m_library.patches().at(*at).empty) {
        m_page->hide();
        m_nothing->show();
        return;
    }
    const RavloPatch& patch = m_library.patches().at(*at);
    // Stays set until the fields are filled. Otherwise setPlainText() below would come back
    // through textChanged as an edit by the player.
    m_refreshing = true;
    m_nothing->hide();
    m_page->show();
    // Setting the same text again would send the cursor to the end of the field, and refresh() can
    // run in the middle of typing.
    if (m_name->text() != patch.name) {
        m_name->setText(patch.name);
    }
    m_name->setPlaceholderText(patch.name);

    const QList<BankNumber> positions = m_cb.inContentPatch(m_id);
    // The positions as plain pairs of numbers, to be compared with those of the last refresh.
    QList<std::pair<qint64, qint64>> shown;
    for (const BankNumber& position : positions) {
        shown.append({position.bank, position.number});
    }
    // The strip holds one widget per position: rebuild it only when the positions moved, not on
    // every keystroke in the name.
    m_info->setPatchValues(patch.name, patch.hasUserIR, patch.dateTime());
    // m_positionsShown covers the first fill: a patch without positions equals the list's empty
    // starting state, and the "Not used" line would never be written.
    if (!m_positionsShown || shown != m_shownPositions) {
        m_info->setPositions(positions);
    }
    m_shownPositions = shown;
    m_positionsShown = true;

    const QList<Flag>& all = flags();
    for (qsizetype i = 0; i < all.size(); ++i) {
        m_flagButtons[i]->setTintName(patch.*(all[i].field) ? all[i].setTint : NamedColors::button);
        m_flagButtons[i]->setChecked(patch.*(all[i].field));
    }
    // Compared first for the same reason as the name: setPlainText() resets the cursor and the
    // editor's own undo history.
    if (m_comment->toPlainText() != patch.comment) {
        m_comment->setPlainText(patch.comment);
    }
    styleDefaultButton(m_cb.isDefaultPatch(m_id));
    m_versionBadge->setVersion(patch.version);
    m_version->setText(versionText(patch));
    m_sizes->setText(sizesText(patch));
    m_tailBit->setText(tailBitText(patch));
    m_idLabel->setText(idText(patch));
    const QString collections = collectionsText(m_library, patch.id);
    m_collections->setText(collections);
    m_collections->setVisible(!collections.isEmpty());
    // Room for every digit: the other texts of the row give way first.
    m_idLabel->setMinimumWidth(m_idLabel->fontMetrics().horizontalAdvance(m_idLabel->text()) + 2);
    m_refreshing = false;
}

void RavloPatchDetailView::edit(LibraryChangeKind kind, const std::function<void(RavloPatch&)>& change,
                                const QString& text)
{
    // A change that comes from refresh() filling a field is not an edit.
    if (m_refreshing) {
        return;
    }
    const std::optional<qsizetype> at = index();
    if (!at) {
        return;
    }
    const RavloPatch& before = m_library.patches().at(*at);
    if (before.empty) {
        return;
    }
    // The change is made on a copy, so the library's patch stays as it was until setPatch(), and
    // the two can be compared.
    RavloPatch after = before;
    change(after);
    // An edit that changes nothing leaves no undo step and does not reach the host pane.
    if (after == before) {
        return;
    }
    // The block travels into exported files: its name follows the name the player gave.
    if (after.patchData && after.patchData->name != after.name) {
        after.patchData->name = after.name;
    }
    // Another kind of edit ends the run. With the number at 5 while a name is typed, a flag click
    // makes it 6, and typing in the name again makes it 7. Edits of the same kind keep the number.
    if (kind != m_lastEditKind) {
        ++m_typingSession;
        m_lastEditKind = kind;
    }
    // There may be no history for this library; the edit is then made without a step.
    LibraryUndoStack* history = LibraryUndoStack::find(m_library);
    // Copied before setPatch(), because "before" refers to the library's own patch, which is about
    // to be overwritten. Without a history nobody needs the copy.
    const RavloPatch kept = history ? before : RavloPatch();
    m_library.setPatch(*at, after);
    if (history) {
        // The step gets both states, the row and the run's number, and is pushed once the library
        // already holds the new state.
        history->push(std::make_unique<PatchEditStep>(kind, *at, kept, after, m_typingSession, text));
    }
    // Told last, so that the host finds the new patch when it looks in the library.
    m_cb.changed(m_id);
}

bool RavloPatchDetailView::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_name || watched == m_comment) && event->type() == QEvent::FocusOut) {
        // The blank name is dealt with before the run ends, since the name to restore belongs to
        // that run. The event is not consumed, so the field still handles losing focus itself.
        if (watched == m_name) {
            keepNameIfBlank();
        }
        ++m_typingSession;
    }
    // The fields would take Undo and Redo for their own text; left alone, the keys reach the Edit
    // menu, whose history holds every edit of the patch.
    if ((watched == m_name || watched == m_comment) && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Y is tested separately because Qt's standard Redo keys do not include it on every
        // platform.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            // Ignoring the event leaves the key to the shortcuts, and returning true keeps the
            // field from seeing the event and claiming the key. Both are needed.
            key->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RavloPatchDetailView::styleDefaultButton(bool isDefault)
{
    // m_styledAsDefault is empty at first and after a change of colour scheme, and then equals
    // neither true nor false, so the style is written. Otherwise an unchanged state returns here,
    // which spares a new style sheet on every keystroke.
    if (m_styledAsDefault == isDefault) {
        return;
    }
    m_styledAsDefault = isDefault;
    // White when this is not the default patch: the title then needs a dark colour to be read.
    const QColor tint = isDefault ? NamedColors::color(NamedColors::accent) : QColor(Qt::white);
    const QColor text = isDefault ? QColor(Qt::white) : QColor(0x1d, 0x1d, 0x1f);
    m_default->setProperty("tintName", isDefault ? NamedColors::accent : QStringLiteral("white"));
    // The border and the pressed state are derived from the tint: white, at 255, gives about 222
    // for the border and about 232 while pressed.
    m_default->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 6px; padding: 5px 12px; }"
                       " QPushButton:pressed { background-color: %4; }")
            .arg(tint.name(), text.name(), tint.darker(115).name(), tint.darker(110).name()));
}

void RavloPatchDetailView::keepNameIfBlank()
{
    const std::optional<qsizetype> at = index();
    // A name is restored only if the patch is still there, its name is now blank or just spaces,
    // it was typed in the current run, and the name before that run was not blank itself. If
    // "Lead" is deleted in run 4, leaving the field brings "Lead" back; once run 5 has begun,
    // nothing happens.
    if (!at || !m_library.patches().at(*at).name.trimmed().isEmpty() || m_nameSession != m_typingSession ||
        m_nameBefore.trimmed().isEmpty()) {
        return;
    }
    const QString kept = m_nameBefore;
    // Same kind, same run of typing: the step of the typing takes this in.
    m_lastEditKind = LibraryChangeKind::rename;
    // Goes through edit() like typing does, so the patch's data block, the undo history and the
    // host pane all get the restored name.
    edit(LibraryChangeKind::rename, [&kept](RavloPatch& p) { p.name = kept; });
    // Tells the player why the emptied name has come back.
    WindowFeedback::showStatus(
        qobject_cast<QMainWindow*>(window()),
        QCoreApplication::translate("RavloPatchDetailView", "A patch needs a name: \u201c%1\u201d is kept.")
            .arg(kept));
}
