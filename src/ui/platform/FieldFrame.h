// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QLineEdit;

// A text field's border that can be seen: Fusion draws it a shade darker than the window, which on
// the dark scheme is nearly black on nearly black. The border keeps a contrast of at least 3:1
// against both the window around the field and the field's own background, in either scheme, and
// follows a change of scheme.
namespace FieldFrame {

inline constexpr double kLeastContrast = 3.0;

void apply(QLineEdit* field);
// The border drawn on these colours: the window's grey moved towards white on a dark window and
// towards black on a light one until it stands out from both.
QColor borderFor(const QColor& window, const QColor& base);
// The contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b);

} // namespace FieldFrame
