// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/BankNumber.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

class ElidingLabel;
class QBoxLayout;
class QLabel;
class SymbolView;

// The row of position badges, painted in one widget however many positions there are.
class PositionStrip : public QWidget
{
    Q_OBJECT

public:
    explicit PositionStrip(QWidget* parent = nullptr);

    void setTexts(const QStringList& texts);
    const QStringList& texts() const { return m_texts; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_texts;
    QList<int> m_widths;
};

// The information block under a patch's name: stock or user IR, the name as the device shows it,
// the import date, and the content positions that hold the patch as a strip of badges.
class PatchSubdetailsInfoView : public QWidget
{
    Q_OBJECT

public:
    explicit PatchSubdetailsInfoView(QWidget* parent = nullptr);

    void setValues(const QString& name, bool userIR, const QDateTime& date,
                   const QList<BankNumber>& bankNums);
    // The same in two steps, so a caller can leave the positions alone while only the name moves.
    void setPatchValues(const QString& name, bool userIR, const QDateTime& date);
    void setPositions(const QList<BankNumber>& bankNums);

    // The texts as shown, for the pane's readers and tests.
    QString irText() const;
    QString ravloNameText() const;
    QString importedText() const;
    QString usedInText() const;
    QStringList positionBadges() const;
    bool userIRMarked() const { return m_userIR; }

    static QString usedInLine(qsizetype positions);
    static QString positionBadge(const BankNumber& position);
    static QString ravloNameLine(const QString& name);
    static QString importedLine(const QDateTime& date);

    // The least width at which the texts and the positions stand side by side.
    int sideBySideWidth() const;
    // What each column needs to show its texts whole.
    int leastColumnWidth() const;

    // As narrow as one column: given less than two need, the columns stack.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void restyle();

    QBoxLayout* m_columns = nullptr;
    bool m_userIR = false;
    SymbolView* m_irIcon = nullptr;
    QLabel* m_irText = nullptr;
    ElidingLabel* m_ravloName = nullptr;
    QLabel* m_imported = nullptr;
    QLabel* m_usedIn = nullptr;
    PositionStrip* m_strip = nullptr;
};
