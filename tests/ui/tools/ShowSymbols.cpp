// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window showing every system symbol the panes use, as the application draws them: tinted in
// each named colour and in white on the button colour, at two sizes, in the light and the dark
// appearance. The screenshot script grabs it to check that each symbol renders in a real window.
#include "ui/platform/ColorSchemes.h"
#include "ui/platform/NamedColors.h"
#include "ui/platform/SystemIcons.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool dark = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("dark");
    ColorSchemes::apply(dark ? Appearance::dark : Appearance::light);
    SystemIcons::setUp();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Symbols"));
    auto* grid = new QGridLayout(&window);
    const QStringList symbols = SystemIcons::symbolNames();
    for (int row = 0; row < symbols.size(); ++row) {
        const QString& symbol = symbols[row];
        grid->addWidget(new QLabel(symbol), row, 0);
        grid->addWidget(new QLabel(SystemIcons::themeName(symbol).isEmpty() ? QStringLiteral("bundled")
                                                                            : SystemIcons::themeName(symbol)),
                        row, 1);
        int column = 2;
        for (const QString& colour : NamedColors::names()) {
            auto* label = new QLabel;
            label->setPixmap(SystemIcons::pixmap(symbol, NamedColors::color(colour, dark), 16));
            grid->addWidget(label, row, column++);
        }
        auto* onButton = new QLabel;
        onButton->setAutoFillBackground(true);
        QPalette p = onButton->palette();
        p.setColor(QPalette::Window, NamedColors::color(NamedColors::button, dark));
        onButton->setPalette(p);
        onButton->setPixmap(SystemIcons::pixmap(symbol, Qt::white, 16));
        grid->addWidget(onButton, row, column++);
        auto* large = new QLabel;
        large->setPixmap(SystemIcons::pixmap(symbol, window.palette().color(QPalette::WindowText), 32));
        grid->addWidget(large, row, column++);
    }
    window.show();
    return QApplication::exec();
}
