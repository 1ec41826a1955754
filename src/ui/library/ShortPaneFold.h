// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QAbstractButton;
class QWidget;

// Keeps the library list tall in a pane too short for everything (a laptop screen at double scale):
// there the filter folds away behind a toggle, so the pane does not scroll as a whole with the list
// scrolling inside it, and the list gets the height the filter took. The toggle shows only while
// the pane is that short; pressed, it unfolds the filter (and the pane may scroll again, as the user
// asked). A pane tall enough shows the filter and no toggle. A folded filter still filters: the
// count line says how many patches it shows.
class ShortPaneFold : public QObject
{
    Q_OBJECT
public:
    // `body` is the pane's scrolled contents, `flags` the part that folds, `toggle` a checkable
    // button that unfolds it; all belong to `pane`, whose height decides.
    // `shortChanged` hears when the pane turns short or tall again, to share out the room freed.
    // While short, the pane is judged by what it needed when it was last tall, so that what is
    // folded or shared out does not flip the decision back and forth.
    ShortPaneFold(QWidget& pane, QWidget& body, QWidget& flags, QAbstractButton& toggle,
                  std::function<void(bool)> shortChanged = {});

    bool isShort() const { return m_short; }
    // Shows what folded away before the keyboard goes into it, until the focus leaves it again;
    // nothing to do in a tall pane or where the toggle has unfolded it.
    void unfold();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    QWidget& m_pane;
    QWidget& m_body;
    QWidget& m_flags;
    QAbstractButton& m_toggle;
    std::function<void(bool)> m_shortChanged;
    int m_tallNeed = 0;
    bool m_short = false;
    bool m_updating = false;
    bool m_unfoldedForTheKeyboard = false;
};
