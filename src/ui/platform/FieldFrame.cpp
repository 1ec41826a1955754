// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/FieldFrame.h"

#include "ui/platform/ColorSchemes.h"
#include "ui/platform/NamedColors.h"

#include <QApplication>
#include <QLineEdit>
#include <cmath>

namespace {

// Turns a gamma-encoded component from 0 to 1 into linear light, which luminance() needs before it
// can weight and add the three.
double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

bool isDarkColour(const QColor& c)
{
    // Near this limit both directions leave room: against luminance 0.18, white reaches 1.05 /
    // 0.23 and black 0.23 / 0.05, each about 4.6 and above the required 3.
    return luminance(c) < 0.18;
}

// The colour with its lightness moved away from the window's until it meets the least contrast.
QColor standOut(QColor colour, const QColor& window, const QColor& base)
{
    const bool dark = isDarkColour(window);
    // Each step scales the brightness by about 8 percent and keeps the hue, so an accent stays
    // recognisable. The step limit ends the search if no colour meets both contrasts.
    for (int step = 0; step < 64; ++step) {
        if (FieldFrame::contrast(colour, window) >= FieldFrame::kLeastContrast &&
            FieldFrame::contrast(colour, base) >= FieldFrame::kLeastContrast) {
            return colour;
        }
        colour = dark ? colour.lighter(108) : colour.darker(108);
    }
    return colour;
}

void restyle(QLineEdit* field)
{
    // The application's colours: the field's own palette is the one its style sheet already changed.
    const QPalette p = QApplication::palette();
    const QColor border = FieldFrame::borderFor(p.color(QPalette::Window), p.color(QPalette::Base));
    // The focused field's accent border must stand out as well.
    const QColor focus = standOut(NamedColors::color(NamedColors::accent, ColorSchemes::isDark()),
                                  p.color(QPalette::Window), p.color(QPalette::Base));
    field->setProperty("borderColor", border);
    // Focus thickens the border by one pixel and takes one from the padding (1 + 4 = 2 + 3 at the
    // sides), so the text does not shift.
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 3px;"
                                        " padding: 2px 4px; background: %2; color: %3; }"
                                        " QLineEdit:focus { border: 2px solid %4; padding: 1px 3px; }")
                             .arg(border.name(), p.color(QPalette::Base).name(),
                                  p.color(QPalette::Text).name(), focus.name()));
}

} // namespace

namespace FieldFrame {

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The larger luminance goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero; white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor borderFor(const QColor& window, const QColor& base)
{
    const bool dark = isDarkColour(window);
    // Starts at the window's HSV value, its brightest component, so a tinted window still gets a
    // neutral grey.
    int grey = window.toHsv().value();
    for (int step = 0; step < 256; ++step) {
        const QColor candidate(grey, grey, grey);
        if (contrast(candidate, window) >= kLeastContrast && contrast(candidate, base) >= kLeastContrast) {
            return candidate;
        }
        // A dark window of value 40 tries 40, 44, 48 and so on. The clamp holds the grey in range,
        // and 64 steps cross it entirely, so the loop reaches the end from any start.
        grey = std::clamp(grey + (dark ? 4 : -4), 0, 255);
    }
    // Reached only when no grey tried meets both contrasts.
    return dark ? QColor(Qt::white) : QColor(Qt::black);
}

void apply(QLineEdit* field)
{
    if (!field) {
        return;
    }
    restyle(field);
    // The field is the connection's context, so Qt drops the connection when the field is
    // destroyed and the captured pointer is not used afterwards.
    QObject::connect(&ColorSchemes::instance(), &ColorSchemes::changed, field, [field] { restyle(field); });
}

} // namespace FieldFrame
