// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QString>

// A pane's action button: a filled button in a named tint colour with a white title and a white
// system symbol as its icon. Follows the appearance (light/dark variant of the tint) by itself.
class ProminentButton : public QPushButton
{
    Q_OBJECT
public:
    ProminentButton(const QString& title, const QString& symbol, QWidget* parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    // One of the names of NamedColors; "buttonColor" unless set.
    QString tintName() const { return m_tintName; }
    void setTintName(const QString& name);
    QColor tintColor() const;

private:
    void restyle();

    QString m_symbol;
    QString m_tintName;
};
