#include "ui/detail/PatchSubdetailsInfoView.h"

#include "ui/platform/ColorSchemes.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/SystemIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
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
    m_irIcon = new QLabel;
    m_irIcon->setFixedWidth(12);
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
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    m_strip = new QWidget;
    auto* stripColumn = new QVBoxLayout(m_strip);
    stripColumn->setContentsMargins(0, 0, 0, 0);
    m_stripLayout = new QHBoxLayout;
    m_stripLayout->setContentsMargins(0, 0, 0, 0);
    m_stripLayout->setSpacing(4);
    m_stripLayout->addStretch(1);
    stripColumn->addLayout(m_stripLayout);
    // The empty line under the badges keeps the scroll bar off them.
    stripColumn->addWidget(new QLabel(QString()));
    scroll->setWidget(m_strip);
    scroll->setFixedHeight(52);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    m_strip->setAutoFillBackground(false);
    right->addWidget(scroll);
    row->addLayout(right, 1);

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
    return QStringLiteral("Imported: ") + QLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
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

    for (QLabel* badge : std::as_const(m_badges)) {
        delete badge;
    }
    m_badges.clear();
    for (const BankNumber& position : bankNums) {
        auto* badge = new QLabel(positionBadge(position));
        badge->setObjectName(QStringLiteral("positionBadge"));
        m_stripLayout->insertWidget(m_stripLayout->count() - 1, badge);
        m_badges << badge;
    }
    restyle();
}

void PatchSubdetailsInfoView::restyle()
{
    const bool dark = ColorSchemes::isDark();
    const QColor accent = NamedColors::color(NamedColors::accent, dark);
    m_irIcon->setPixmap(SystemIcons::pixmap(QStringLiteral("speaker.circle"),
                                            m_userIR ? accent : NamedColors::grey(dark), 12,
                                            devicePixelRatioF()));
    m_irText->setStyleSheet(m_userIR ? QStringLiteral("color: %1;").arg(accent.name()) : QString());
    const QString badgeStyle =
        QStringLiteral("color: white; background-color: %1; margin-bottom: 5px; border-radius: 3px;")
            .arg(accent.name());
    for (QLabel* badge : std::as_const(m_badges)) {
        badge->setStyleSheet(badgeStyle);
    }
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
    QStringList texts;
    for (const QLabel* badge : m_badges) {
        texts << badge->text();
    }
    return texts;
}
