// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/filter/LibraryViewFilterView.h"

#include "library/LibraryViewFilter.h"
#include "ui/layout/FlowLayout.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/FieldFrame.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/ProminentButton.h"
#include "ui/platform/SymbolView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Builds the filter bar and keeps its widgets in step with the filter it edits in place. Typing in
// a text field or pressing a flag button writes the new criterion into filterPatch first and then
// emits filterChanged(), so listeners already find the new state. The other way, refresh() copies
// the filter into the fields and buttons without announcing a change. The table from flags() ties
// the two sides together: the buttons are created in its order, and refresh() pairs them with its
// rows by index.
QFrame* divider(int maxHeight)
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    line->setMaximumHeight(maxHeight);
    return line;
}

QLabel* boxedLabel(const QString& text)
{
    auto* label = new QLabel(text);
    // The rows line up at 60 pixels; a longer title (in another language) widens its label.
    label->setFixedWidth(std::max(60, label->sizeHint().width()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

// The order matters beyond the screen: the constructor cuts this table into groups by index, and
// refresh() matches row i with button i. QT_TRANSLATE_NOOP only marks the titles for the
// translation tools, so the stored text stays English until the constructor translates it.
const QList<LibraryViewFilterView::Flag>& LibraryViewFilterView::flags()
{
    static const QList<Flag> all = {
        {QStringLiteral(QT_TRANSLATE_NOOP("LibraryViewFilterView", "Guitar")), &RavloPatch::guitar},
        {QStringLiteral(QT_TRANSLATE_NOOP("LibraryViewFilterView", "Bass")), &RavloPatch::bass},
        {QStringLiteral(QT_TRANSLATE_NOOP("LibraryViewFilterView", "Rythm")), &RavloPatch::rythm},
        {QStringLiteral(QT_TRANSLATE_NOOP("LibraryViewFilterView", "Solo")), &RavloPatch::solo},
        {QStringLiteral(QT_TRANSLATE_NOOP("LibraryViewFilterView", "User IR")), &RavloPatch::hasUserIR},
        {QStringLiteral(QT_TRANSLATE_NOOP("LibraryViewFilterView", "Clean")), &RavloPatch::clean},
        {QStringLiteral(QT_TRANSLATE_NOOP("LibraryViewFilterView", "Crunch")), &RavloPatch::crunch},
        {QStringLiteral(QT_TRANSLATE_NOOP("LibraryViewFilterView", "Drive")), &RavloPatch::drive},
        {QStringLiteral(QT_TRANSLATE_NOOP("LibraryViewFilterView", "Higain")), &RavloPatch::higain},
    };
    return all;
}

LibraryViewFilterView::LibraryViewFilterView(int dividerh1, int dividerh2, LibraryViewFilter& filter,
                                             QWidget* parent)
    : QWidget(parent), m_filter(filter)
{
    // The title, the two texts and the flags flow: side by side in a wide pane, each block under
    // the one before when the pane is narrow.
    auto* bar = new FlowLayout(this, -1, 4);
    bar->setContentsMargins(4, 4, 4, 4);

    auto* titleBlock = new QWidget;
    auto* title = new QHBoxLayout(titleBlock);
    title->setContentsMargins(0, 0, 0, 0);
    title->setSpacing(4);
    auto* icon = new SymbolView(QStringLiteral("line.3.horizontal.decrease.circle"), 16);
    const auto tintIcon = [icon] { icon->setColor(icon->palette().color(QPalette::WindowText)); };
    // The signal reports later changes only, so the first tint is set by hand. With the icon as
    // the connection's context, the connection ends when the icon is destroyed.
    tintIcon();
    connect(&ColorSchemes::instance(), &ColorSchemes::changed, icon, tintIcon);
    title->addWidget(icon);
    title->addWidget(new QLabel(QCoreApplication::translate("LibraryViewFilterView", "Filter")));
    bar->addWidget(titleBlock);
    bar->addSeparator(divider(dividerh1));

    auto* textBlock = new QWidget;
    auto* texts = new QVBoxLayout(textBlock);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    const auto textRow = [texts](const QString& label, const QString& objectName) {
        auto* row = new QHBoxLayout;
        QLabel* title = boxedLabel(label);
        row->addWidget(title);
        auto* field = new QLineEdit;
        field->setObjectName(objectName);
        field->setFixedWidth(180);
        field->setClearButtonEnabled(true);
        title->setBuddy(field);
        // The label in lower case fits the middle of a sentence: "Name" gives "Filter by name".
        const QString what = label.toLower();
        Accessibility::describe(
            field, QCoreApplication::translate("LibraryViewFilterView", "Filter by %1").arg(what),
            QCoreApplication::translate("LibraryViewFilterView",
                                        "Show only the patches whose %1 holds this text. Ctrl+K comes "
                                        "here; Esc clears the field, then the whole filter.")
                .arg(what));
        Accessibility::nameClearButton(
            field, QCoreApplication::translate("LibraryViewFilterView", "%1 filter").arg(what));
        FieldFrame::apply(field);
        row->addWidget(field);
        row->addStretch(1);
        texts->addLayout(row);
        return field;
    };
    m_name =
        textRow(QCoreApplication::translate("LibraryViewFilterView", "Name"), QStringLiteral("filterName"));
    m_comment = textRow(QCoreApplication::translate("LibraryViewFilterView", "Comment"),
                        QStringLiteral("filterComment"));
    // textChanged also fires for setText(), so this handler runs when refresh() fills the field.
    // The text then already equals the criterion, and the early return keeps a programmatic update
    // from being announced as a user's change.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_filter.filterPatch.name == text) {
            return;
        }
        m_filter.filterPatch.name = text;
        m_name->setPlaceholderText(text);
        emit filterChanged();
    });
    connect(m_comment, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_filter.filterPatch.comment == text) {
            return;
        }
        m_filter.filterPatch.comment = text;
        m_comment->setPlaceholderText(text);
        emit filterChanged();
    });
    // Both fields pass their events through eventFilter() first, which is how Esc is caught before
    // the line edit handles it.
    m_name->installEventFilter(this);
    m_comment->installEventFilter(this);
    bar->addWidget(textBlock);
    bar->addSeparator(divider(dividerh1));

    // The flags wrap in turn, a group at a time: instruments, usages, the user IR, then the styles
    // on a line of their own, as they always stood (a group wraps inside only in a pane narrower
    // than the group).
    auto* flagBlock = new QWidget;
    flagBlock->setObjectName(QStringLiteral("filterFlags"));
    auto* flagFlow = new FlowLayout(flagBlock, -1, 4);
    flagFlow->setContentsMargins(0, 0, 0, 0);
    const QList<Flag>& all = flags();
    // The row of "User IR" in flags(), counted from 0. It must move with that row, or the groups
    // are cut in the wrong places.
    constexpr qsizetype kUserIR = 4;
    // Each number is the index just past a group's last flag. With nine flags the ends are 2, 4, 5
    // and 9, which gives Guitar and Bass, then Rythm and Solo, then User IR alone, then Clean to
    // Higain.
    const qsizetype groupEnds[] = {2, kUserIR, kUserIR + 1, qsizetype(all.size())};
    qsizetype next = 0;
    for (qsizetype end : groupEnds) {
        // Here next is still the index of the group's first flag: 0 puts nothing in front, 2 and 4
        // put a divider, and 5 starts the new line for the styles.
        if (next == kUserIR + 1) {
            flagFlow->addLineBreak();
        } else if (next > 0) {
            flagFlow->addSeparator(divider(dividerh2));
        }
        auto* group = new QWidget;
        auto* groupFlow = new FlowLayout(group, -1, 4);
        groupFlow->setContentsMargins(0, 0, 0, 0);
        for (; next < end; ++next) {
            // The table keeps the English titles (the buttons' object names); the button shows the
            // translation.
            const QString flagTitle =
                QCoreApplication::translate("LibraryViewFilterView", all[next].title.toUtf8().constData());
            auto* button = new ProminentButton(flagTitle, QString());
            // Spaces are dropped from the object name, so "User IR" becomes filterFlagUserIR
            // whatever the language.
            button->setObjectName(QStringLiteral("filterFlag") +
                                  QString(all[next].title).remove(QLatin1Char(' ')));
            button->setToolTip(
                QCoreApplication::translate("LibraryViewFilterView",
                                            "Show only the patches marked %1; press again to show them all")
                    .arg(flagTitle));
            // On or off, as a screen reader must be able to tell.
            button->setCheckable(true);
            // The member pointer is copied for the lambda because next has moved on by the time
            // the button is pressed.
            const auto field = all[next].field;
            // clicked comes from a press, not from setChecked(), so refresh() can set the buttons
            // without flipping the criteria again.
            connect(button, &QPushButton::clicked, this, [this, field] { flip(field); });
            m_buttons << button;
            groupFlow->addWidget(button);
        }
        flagFlow->addWidget(group);
    }
    bar->addWidget(flagBlock);

    // Must come last: it uses both fields and expects one button for each row of flags(). It also
    // shows criteria the filter already held.
    refresh();
}

bool LibraryViewFilterView::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    // Both event types carry a QKeyEvent, which makes the cast below valid.
    if (field && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            const RavloPatch& criteria = m_filter.filterPatch;
            const bool anyFlag = std::any_of(flags().cbegin(), flags().cend(),
                                             [&criteria](const Flag& f) { return criteria.*(f.field); });
            // The other field and the flags count too, so Esc in an empty name field still acts
            // while a comment or a flag is set.
            const bool somethingToClear = !field->text().isEmpty() || !criteria.name.isEmpty() ||
                                          !criteria.comment.isEmpty() || anyFlag;
            if (!somethingToClear) {
                return QWidget::eventFilter(watched, event); // nothing here: Esc does what it does elsewhere
            }
            // Qt sends ShortcutOverride before the key press. Accepting it claims Esc for the
            // field, so a shortcut on the same key does not take it. Nothing is cleared yet:
            // otherwise one press could empty the field here and the whole filter at the KeyPress
            // that follows.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            if (!field->text().isEmpty()) {
                // The textChanged handler carries this into the filter and announces it.
                field->clear();
            } else {
                clear();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LibraryViewFilterView::clear()
{
    // The changes are made on a copy, so the comparison below can tell whether anything was set;
    // an already empty filter causes no signal. Members of filterPatch that are not criteria here
    // keep their values.
    RavloPatch criteria = m_filter.filterPatch;
    criteria.name.clear();
    criteria.comment.clear();
    for (const Flag& f : flags()) {
        criteria.*(f.field) = false;
    }
    if (criteria == m_filter.filterPatch) {
        return;
    }
    // Stored before refresh(), so the text handlers find their criteria already empty and stay
    // silent. Two texts and three flags cleared together give a single filterChanged().
    m_filter.filterPatch = criteria;
    refresh();
    emit filterChanged();
}

void LibraryViewFilterView::flip(bool RavloPatch::*field)
{
    RavloPatch criteria = m_filter.filterPatch;
    criteria.*field = !(criteria.*field);
    m_filter.filterPatch = criteria;
    // A checkable button has already toggled itself on the click; this sets its checked state and
    // tint from the filter, which has the last word.
    refresh();
    emit filterChanged();
}

void LibraryViewFilterView::refresh()
{
    const RavloPatch& criteria = m_filter.filterPatch;
    // setText() moves the cursor to the end and drops the undo history, so a field that already
    // shows the right text is left alone.
    if (m_name->text() != criteria.name) {
        m_name->setText(criteria.name);
    }
    if (m_comment->text() != criteria.comment) {
        m_comment->setText(criteria.comment);
    }
    m_name->setPlaceholderText(criteria.name);
    m_comment->setPlaceholderText(criteria.comment);
    const QList<Flag>& all = flags();
    for (qsizetype i = 0; i < all.size(); ++i) {
        m_buttons[i]->setTintName(criteria.*(all[i].field) ? NamedColors::accent : NamedColors::button);
        m_buttons[i]->setChecked(criteria.*(all[i].field));
    }
}
