// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class PreferencesStore;
class QMainWindow;

// Remembers where the user left the main window: its size and position and the positions of its
// splitters, in the per-user preferences store, written when the window closes or a splitter is
// let go. The first start, with nothing remembered, sizes the window to about 80% of its screen.
class WindowMemory : public QObject
{
    Q_OBJECT
public:
    static inline const QString kGeometryKey = QStringLiteral("windowGeometry");
    // Followed by the splitter's object name.
    static inline const QString kSplitterKey = QStringLiteral("splitter/");
    // After the splitter's key: where a splitter that rearranges its panes keeps the divider's place
    // in the arrangement it was not left in.
    static inline const QString kOtherArrangementSuffix = QStringLiteral("-other");

    explicit WindowMemory(PreferencesStore& store, QObject* parent = nullptr);

    // Restores the window (or sizes it for a first start) and follows it until it closes.
    void attach(QMainWindow& window);
    void remember(QMainWindow& window);

    // What a first start gives the window at least, where the screen holds it.
    static constexpr QSize kComfortableSize{960, 600};
    // Left around the window for its title bar and borders when it takes most of a small screen.
    static constexpr QSize kFrameAllowance{16, 40};

    // About 80% of the screen's free area (at least kComfortableSize, where the area holds it with
    // the window's frame), centred in it; never larger than the area.
    static QRect firstStartGeometry(const QRect& available, const QSize& minimum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore(QMainWindow& window);
    void restoreSplitters(QMainWindow& window);

    PreferencesStore& m_store;
};
