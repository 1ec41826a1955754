// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/detail/PatchSubdetailsInfoView.h"

#include "storage/install/CountText.h"
#include "ui/layout/ElidingLabel.h"
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/SymbolView.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {

// Fills the block of facts under a patch's name and paints the badges of its positions. Values
// come in through setPatchValues() and setPositions(), static functions turn each one into its
// line of text, and the labels and the strip then hold those texts, from which the reader methods
// answer. The width of a column is measured by running the same static functions on sample values,
// so a change of wording reaches the layout too. When the block is resized, that width decides
// whether the columns stand side by side or stack.
QFont footnote(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

} // namespace

PatchSubdetailsInfoView::PatchSubdetailsInfoView(QWidget* parent) : QWidget(parent)
{
    // Kept in m_columns because resizeEvent() turns this layout's direction over while the block
    // is in use.
    auto* row = new QBoxLayout(QBoxLayout::LeftToRight, this);
    row->setContentsMargins(0, 0, 0, 0);
    m_columns = row;

    // Two columns side by side when both have the room their texts take, else one above the other;
    // that room is measured on the longest texts these lines hold, never the current patch's.
    const int columnWidth = leastColumnWidth();
    auto* textColumn = new QWidget;
    textColumn->setMinimumWidth(columnWidth);
    auto* left = new QVBoxLayout(textColumn);
    left->setContentsMargins(0, 0, 0, 0);
    auto* irLine = new QHBoxLayout;
    m_irIcon = new SymbolView(QStringLiteral("speaker.circle"), 12);
    m_irText = new QLabel;
    m_irText->setObjectName(QStringLiteral("irText"));
    irLine->addWidget(m_irIcon);
    irLine->addWidget(m_irText, 1);
    left->addLayout(irLine);
    m_ravloName = new ElidingLabel;
    m_ravloName->setObjectName(QStringLiteral("ravloName"));
    left->addWidget(m_ravloName);
    m_imported = new QLabel;
    m_imported->setObjectName(QStringLiteral("imported"));
    m_imported->setFont(footnote(m_imported->font()));
    m_imported->setForegroundRole(QPalette::PlaceholderText);
    left->addWidget(m_imported);
    row->addWidget(textColumn, 1);

    auto* positionColumn = new QWidget;
    positionColumn->setMinimumWidth(columnWidth);
    auto* right = new QVBoxLayout(positionColumn);
    right->setContentsMargins(0, 0, 0, 0);
    m_usedIn = new QLabel;
    m_usedIn->setObjectName(QStringLiteral("usedIn"));
    right->addWidget(m_usedIn);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("positionStrip"));
    scroll->setAccessibleName(
        QCoreApplication::translate("PatchSubdetailsInfoView", "Positions in the bank"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // The strip keeps the size it gives itself in PositionStrip::setTexts(); when that is wider
    // than the column, the area scrolls instead of squeezing the badges.
    scroll->setWidgetResizable(false);
    m_strip = new PositionStrip;
    scroll->setWidget(m_strip);
    // The strip's height depends on the font and not on its texts, so it can be fixed here while
    // the strip is still empty. The scroll bar's height is added so that the bar, when it appears,
    // takes no room from the badges.
    scroll->setFixedHeight(m_strip->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    right->addWidget(scroll);
    row->addWidget(positionColumn, 1);

    // Texts that change with every keystroke in the name must not move the columns around: their
    // width never feeds back into the layout.
    for (QLabel* label : {m_irText, static_cast<QLabel*>(m_ravloName), m_imported, m_usedIn}) {
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    // The icon and the IR text get their colours by hand, so they must be coloured again when the
    // scheme changes.
    connect(&ColorSchemes::instance(), &ColorSchemes::changed, this, &PatchSubdetailsInfoView::restyle);
}

int PatchSubdetailsInfoView::leastColumnWidth() const
{
    // The import date and time in full (the footnote's font), or a name of 16 average characters
    // (longer ones are cut with an ellipsis).
    const QDateTime sample(QDate(2000, 12, 28), QTime(23, 58));
    // Day, month, hour and minute of the sample all have two digits, so a date with one-digit
    // fields does not need more digits than this.
    const int date = QFontMetrics(footnote(font())).horizontalAdvance(importedLine(sample));
    const QFontMetrics metrics(font());
    // An empty name leaves just the title of the line. The 16 must stay equal to the number of
    // characters at which ravloNameLine() cuts.
    const int name = metrics.horizontalAdvance(ravloNameLine(QString())) + 16 * metrics.averageCharWidth();
    // Measured for a count of two digits, which also brings in the plural.
    const int used = metrics.horizontalAdvance(usedInLine(99));
    return qMax(qMax(date, name), used) + 4;
}

int PatchSubdetailsInfoView::sideBySideWidth() const
{
    // Both columns have the same least width, so two of them and the gap are needed. With columns
    // of 150 and a gap of 6, a block 306 wide shows them side by side and one 305 wide stacks
    // them.
    return 2 * leastColumnWidth() + (m_columns ? m_columns->spacing() : 0);
}

QSize PatchSubdetailsInfoView::minimumSizeHint() const
{
    // Without this, the layout would ask for both columns while they stand side by side, and a
    // parent layout would not make the block narrow enough for resizeEvent() to stack them. The
    // height still comes from the layout.
    return {leastColumnWidth(), QWidget::minimumSizeHint().height()};
}

void PatchSubdetailsInfoView::resizeEvent(QResizeEvent* event)
{
    // The positions go under the texts when two columns would cut them.
    m_columns->setDirection(width() >= sideBySideWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    QWidget::resizeEvent(event);
}

QString PatchSubdetailsInfoView::usedInLine(qsizetype positions)
{
    if (positions == 0) {
        return QCoreApplication::translate("PatchSubdetailsInfoView", "Not used");
    }
    // The English line is put together here and passed along with the translatable one: 1 gives
    // "Used in 1 position:", 3 gives "Used in 3 positions:".
    const QString english = QStringLiteral("Used in %1 position%2:")
                                .arg(positions)
                                .arg(positions >= 2 ? QStringLiteral("s") : QString());
    return CountText::translated("PatchSubdetailsInfoView",
                                 QT_TRANSLATE_N_NOOP("PatchSubdetailsInfoView", "Used in %n position(s):"),
                                 positions, english);
}

QString PatchSubdetailsInfoView::positionBadge(const BankNumber& position)
{
    // The spaces are part of the badge's text and keep it off the edges: bank 3, number 12 gives "
    // 3.12 ".
    return QStringLiteral(" %1.%2 ").arg(position.bank).arg(position.number);
}

QString PatchSubdetailsInfoView::ravloNameLine(const QString& name)
{
    // Characters as the user sees them, not UTF-16 units: an accent or an emoji is not cut apart.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = name.size();
    int characters = 0;
    // Each call moves to the end of one more visible character. With 20 plain letters the 16th
    // call stops at 16 and the name is cut there; with 5 letters the count never gets to 16 and
    // the end stays at the full length. An empty name gives the title alone.
    while (graphemes.toNextBoundary() != -1) {
        if (++characters == 16) {
            end = graphemes.position();
            break;
        }
    }
    const QString first = name.left(end);
    return QCoreApplication::translate("PatchSubdetailsInfoView", "Ravlo name: ") + first;
}

QString PatchSubdetailsInfoView::importedLine(const QDateTime& date)
{
    const QLocale locale;
    // The C locale's short format spells the month out and shows seconds: numeric, to the minute.
    if (locale.language() == QLocale::C) {
        return QCoreApplication::translate("PatchSubdetailsInfoView", "Imported: ") +
               date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    return QCoreApplication::translate("PatchSubdetailsInfoView", "Imported: ") +
           locale.toString(date.toLocalTime(), QLocale::ShortFormat);
}

void PatchSubdetailsInfoView::setValues(const QString& name, bool userIR, const QDateTime& date,
                                        const QList<BankNumber>& bankNums)
{
    setPatchValues(name, userIR, date);
    setPositions(bankNums);
}

void PatchSubdetailsInfoView::setPatchValues(const QString& name, bool userIR, const QDateTime& date)
{
    // Worked out before the lines below overwrite both things it looks at. m_userIR starts as
    // false, so a first patch with a stock IR would look unchanged; the still empty text shows
    // that no colour has been set yet.
    const bool restyleNeeded = userIR != m_userIR || m_irText->text().isEmpty();
    m_userIR = userIR;
    m_irText->setText(userIR ? QCoreApplication::translate("PatchSubdetailsInfoView", "User IR")
                             : QCoreApplication::translate("PatchSubdetailsInfoView", "Stock IR"));
    m_ravloName->setFullText(ravloNameLine(name));
    m_imported->setText(importedLine(date));
    if (restyleNeeded) {
        restyle();
    }
}

void PatchSubdetailsInfoView::setPositions(const QList<BankNumber>& bankNums)
{
    // The count and the badges come from the same list, so the line and the strip agree.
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
    // The strip looks up its colour while painting, so a repaint is enough.
    m_strip->update();
}

QString PatchSubdetailsInfoView::irText() const
{
    return m_irText->text();
}

QString PatchSubdetailsInfoView::ravloNameText() const
{
    // The label may be showing a shortened text; the reader gets the whole line.
    return m_ravloName->fullText();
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
    // An unchanged list is not measured or laid out again.
    if (texts == m_texts) {
        return;
    }
    m_texts = texts;
    // m_widths runs parallel to m_texts, and paintEvent() reads both with one index, so they must
    // be rebuilt together.
    m_widths.clear();
    const QFontMetrics metrics(font());
    for (const QString& text : m_texts) {
        m_widths << metrics.horizontalAdvance(text) + 4;
    }
    // The scroll area does not stretch the strip, so it takes on its new size itself.
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize PositionStrip::sizeHint() const
{
    int width = 0;
    for (int w : m_widths) {
        // The gap is counted after the last badge too: widths 30 and 40 give 34 + 44 = 78.
        width += w + kBadgeGap;
    }
    // The badges, the padding under them, then an empty line.
    const int line = QFontMetrics(font()).height();
    // An empty strip is still one pixel wide and has its full height. With a line height of 16
    // that height is 16 + 2 + 5 + 16 = 39.
    return {qMax(1, width), line + 2 + kBadgePadBelow + line};
}

void PositionStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor accent = NamedColors::color(NamedColors::accent, ColorSchemes::isDark());
    // Must match the badge height that sizeHint() reckons with, the line height plus 2.
    const int height = QFontMetrics(font()).height() + 2;
    int x = 0;
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        const QRect box(x, 0, m_widths[i], height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(box, 3, 3);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, m_texts[i]);
        // The same step as in sizeHint(), so the last badge ends inside the strip.
        x += m_widths[i] + kBadgeGap;
    }
}
