// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/detail/PatchSubdetailsInfoView.h"

#include "ui/platform/ColorSchemes.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/SymbolView.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {

QFont footnote(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

} // namespace

PatchSubdetailsInfoView::PatchSubdetailsInfoView(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);

    auto* left = new QVBoxLayout;
    auto* irLine = new QHBoxLayout;
    m_irIcon = new SymbolView(QStringLiteral("speaker.circle"), 12);
    m_irText = new QLabel;
    m_irText->setObjectName(QStringLiteral("irText"));
    irLine->addWidget(m_irIcon);
    irLine->addWidget(m_irText, 1);
    left->addLayout(irLine);
    m_ravloName = new QLabel;
    m_ravloName->setObjectName(QStringLiteral("ravloName"));
    left->addWidget(m_ravloName);
    m_imported = new QLabel;
    m_imported->setObjectName(QStringLiteral("imported"));
    m_imported->setFont(footnote(m_imported->font()));
    m_imported->setForegroundRole(QPalette::PlaceholderText);
    left->addWidget(m_imported);
    row->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    m_usedIn = new QLabel;
    m_usedIn->setObjectName(QStringLiteral("usedIn"));
    right->addWidget(m_usedIn);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("positionStrip"));
    scroll->setAccessibleName(QStringLiteral("Positions in the bank"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    m_strip = new PositionStrip;
    scroll->setWidget(m_strip);
    scroll->setFixedHeight(m_strip->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    right->addWidget(scroll);
    row->addLayout(right, 1);

    // Texts that change with every keystroke in the name must not move the columns around: their
    // width never feeds back into the layout.
    for (QLabel* label : {m_irText, m_ravloName, m_imported, m_usedIn}) {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    connect(&ColorSchemes::instance(), &ColorSchemes::changed, this, &PatchSubdetailsInfoView::restyle);
}

QString PatchSubdetailsInfoView::usedInLine(qsizetype positions)
{
    if (positions == 0) {
        return QStringLiteral("Not used");
    }
    return QStringLiteral("Used in %1 position%2:")
        .arg(positions)
        .arg(positions >= 2 ? QStringLiteral("s") : QString());
}

QString PatchSubdetailsInfoView::positionBadge(const BankNumber& position)
{
    return QStringLiteral(" %1.%2 ").arg(position.bank).arg(position.number);
}

QString PatchSubdetailsInfoView::ravloNameLine(const QString& name)
{
    // Characters as the user sees them, not UTF-16 units: an accent or an emoji is not cut apart.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = name.size();
    int characters = 0;
    while (graphemes.toNextBoundary() != -1) {
        if (++characters == 16) {
            end = graphemes.position();
            break;
        }
    }
    const QString first = name.left(end);
    return QStringLiteral("Ravlo name: ") + first;
}

QString PatchSubdetailsInfoView::importedLine(const QDateTime& date)
{
    const QLocale locale;
    // The C locale's short format spells the month out and shows seconds: numeric, to the minute.
    if (locale.language() == QLocale::C) {
        return QStringLiteral("Imported: ") + date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    return QStringLiteral("Imported: ") + locale.toString(date.toLocalTime(), QLocale::ShortFormat);
}

void PatchSubdetailsInfoView::setValues(const QString& name, bool userIR, const QDateTime& date,
                                        const QList<BankNumber>& bankNums)
{
    setPatchValues(name, userIR, date);
    setPositions(bankNums);
}

void PatchSubdetailsInfoView::setPatchValues(const QString& name, bool userIR, const QDateTime& date)
{
    const bool restyleNeeded = userIR != m_userIR || m_irText->text().isEmpty();
    m_userIR = userIR;
    m_irText->setText(userIR ? QStringLiteral("User IR") : QStringLiteral("Stock IR"));
    m_ravloName->setText(ravloNameLine(name));
    m_imported->setText(importedLine(date));
    if (restyleNeeded) {
        restyle();
    }
}

void PatchSubdetailsInfoView::setPositions(const QList<BankNumber>& bankNums)
{
    m_usedIn->setText(usedInLine(bankNums.size()));

    QStringList texts;
    for (const BankNumber& position : bankNums) {
        texts << positionBadge(position);
    }
    m_strip->setTexts(texts);
}

void PatchSubdetailsInfoView::restyle()
{
    const bool dark = ColorSchemes::isDark();
    const QColor accent = NamedColors::color(NamedColors::accent, dark);
    m_irIcon->setColor(m_userIR ? accent : NamedColors::grey(dark));
    // Only the text colour is set; every other role still comes from the window.
    QPalette palette;
    if (m_userIR) {
        palette.setColor(QPalette::WindowText, accent);
    }
    m_irText->setPalette(palette);
    m_strip->update();
}

QString PatchSubdetailsInfoView::irText() const
{
    return m_irText->text();
}

QString PatchSubdetailsInfoView::ravloNameText() const
{
    return m_ravloName->text();
}

QString PatchSubdetailsInfoView::importedText() const
{
    return m_imported->text();
}

QString PatchSubdetailsInfoView::usedInText() const
{
    return m_usedIn->text();
}

QStringList PatchSubdetailsInfoView::positionBadges() const
{
    return m_strip->texts();
}

namespace {
constexpr int kBadgeGap = 4;
constexpr int kBadgePadBelow = 5;
} // namespace

PositionStrip::PositionStrip(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PositionStrip::setTexts(const QStringList& texts)
{
    if (texts == m_texts) {
        return;
    }
    m_texts = texts;
    m_widths.clear();
    const QFontMetrics metrics(font());
    for (const QString& text : m_texts) {
        m_widths << metrics.horizontalAdvance(text) + 4;
    }
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize PositionStrip::sizeHint() const
{
    int width = 0;
    for (int w : m_widths) {
        width += w + kBadgeGap;
    }
    // The badges, the padding under them, then an empty line.
    const int line = QFontMetrics(font()).height();
    return {qMax(1, width), line + 2 + kBadgePadBelow + line};
}

void PositionStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor accent = NamedColors::color(NamedColors::accent, ColorSchemes::isDark());
    const int height = QFontMetrics(font()).height() + 2;
    int x = 0;
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        const QRect box(x, 0, m_widths[i], height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(box, 3, 3);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, m_texts[i]);
        x += m_widths[i] + kBadgeGap;
    }
}
