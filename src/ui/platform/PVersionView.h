// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QPainter;

// The firmware version badge: the version's number of the run, white in the system font at size 8
// on the version's colour, the colour covering the label's own box, centred in an 11 x 11 frame.
// A widget for forms, and a paint function for item delegates (no widget per list row).
class PVersionView : public QWidget
{
    Q_OBJECT
public:
    explicit PVersionView(const QString& version = QString(), QWidget* parent = nullptr);

    QString version() const { return m_version; }
    void setVersion(const QString& version);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static QFont badgeFont();
    // The label shown for a version string (numbering it on first use).
    static QString label(const QString& version);
    static QColor color(const QString& version, bool dark);
    // The room the badge needs: the 11 x 11 frame, widened when the label's box is larger.
    static QSize badgeSize(const QString& version);
    // Paints the badge centred in `frame`.
    static void paint(QPainter* painter, const QRect& frame, const QString& version, bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The tooltip and the spoken name: the version the badge only hints at by its colour.
    void describe();
    QString m_version;
};
