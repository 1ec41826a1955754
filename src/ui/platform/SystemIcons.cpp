// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/SystemIcons.h"

#include "ui/platform/TintedIconEngine.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <array>

static void initPlatformResources()
{
    Q_INIT_RESOURCE(platform_icons);
}

namespace {

struct Symbol
{
    const char* name;
    // Empty: no theme icon fits (Breeze has no circled symbols, and its arrows are hairlines that
    // vanish at button size), so the bundled drawing is the icon.
    const char* theme;
};

constexpr std::array<Symbol, 15> kSymbols{{
    {"speaker.circle", ""},
    {"questionmark.circle", ""},
    {"trash", "edit-delete"},
    {"doc.on.doc", "edit-copy"},
    {"arrow.up", ""},
    {"arrow.right", ""},
    {"arrow.down", ""},
    {"circle", ""},
    {"circle.badge.checkmark", ""},
    {"checkmark.circle.fill", ""},
    {"doc", "document-new"},
    {"arrow.up.square", ""},
    {"arrow.down.square", ""},
    {"delete.left", "edit-clear-locationbar-rtl"},
    {"line.3.horizontal.decrease.circle", "view-filter"},
}};

const Symbol* find(const QString& name)
{
    for (const Symbol& s : kSymbols) {
        if (name == QLatin1String(s.name)) {
            return &s;
        }
    }
    return nullptr;
}

QString bundledPath(const QString& symbol)
{
    return QStringLiteral(":/ravlo/icons/%1.svg").arg(symbol);
}

} // namespace

void SystemIcons::setUp()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    initPlatformResources();
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& dir :
         {QStringLiteral("/usr/share/icons"), QStringLiteral("/usr/local/share/icons")}) {
        if (!paths.contains(dir) && QDir(dir).exists()) {
            paths << dir;
        }
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
    // "hicolor" is what Qt reports when the desktop names no theme; it holds no action icons.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("breeze"));
    }
}

QStringList SystemIcons::symbolNames()
{
    QStringList out;
    for (const Symbol& s : kSymbols) {
        out << QString::fromLatin1(s.name);
    }
    return out;
}

QString SystemIcons::themeName(const QString& symbol)
{
    const Symbol* s = find(symbol);
    return s ? QString::fromLatin1(s->theme) : QString();
}

QIcon SystemIcons::icon(const QString& symbol)
{
    setUp();
    const Symbol* s = find(symbol);
    if (!s) {
        return {};
    }
    const QString theme = QString::fromLatin1(s->theme);
    if (!theme.isEmpty() && QIcon::hasThemeIcon(theme)) {
        QIcon fromTheme = QIcon::fromTheme(theme);
        if (!fromTheme.isNull() && !fromTheme.availableSizes().isEmpty()) {
            return fromTheme;
        }
    }
    return QIcon(bundledPath(symbol));
}

QPixmap SystemIcons::devicePixmap(const QString& symbol, const QColor& color, int devicePixels)
{
    static QHash<QString, QPixmap> cache;
    const int device = qMax(1, devicePixels);
    const QString key = QStringLiteral("%1|%2|%3").arg(symbol).arg(color.rgba(), 0, 16).arg(device);
    if (auto it = cache.constFind(key); it != cache.constEnd()) {
        return *it;
    }
    const QIcon base = icon(symbol);
    if (base.isNull()) {
        return {};
    }
    // Asked for in device pixels at a ratio of 1: QIcon::pixmap(QSize) alone would scale by the
    // application's ratio and hand back a pixmap that paints at half its size into this one.
    QPixmap shape = base.pixmap(QSize(device, device), 1.0);
    shape.setDevicePixelRatio(1.0);
    if (shape.width() > device || shape.height() > device ||
        (shape.width() < device && shape.height() < device)) {
        shape = shape.scaled(device, device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap out(device, device);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        p.drawPixmap((device - shape.width()) / 2, (device - shape.height()) / 2, shape);
        // Keeps the symbol's shape (its alpha) and replaces its colours by ours.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(out.rect(), color);
    }
    if (cache.size() > 512) {
        cache.clear();
    }
    cache.insert(key, out);
    return out;
}

QPixmap SystemIcons::pixmap(const QString& symbol, const QColor& color, int size, qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap out = devicePixmap(symbol, color, qRound(size * dpr));
    if (!out.isNull()) {
        out.setDevicePixelRatio(dpr);
    }
    return out;
}

QIcon SystemIcons::tinted(const QString& symbol, const QColor& color)
{
    if (!find(symbol)) {
        return {};
    }
    // Drawn on demand at the size and ratio of each place it appears in.
    return QIcon(new TintedIconEngine(symbol, color));
}
