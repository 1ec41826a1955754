// Writes the seed corpora of the fuzz targets: small synthetic inputs of our own.
#include "support/PresetFileBuilder.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {
void write(const QString& dir, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write seed %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-seeds DIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString reader = root + QStringLiteral("/reader");
    write(reader, QStringLiteral("one.prst"), PresetFileBuilder().addSynthetic(1, 21, 0).build());
    write(reader, QStringLiteral("three.prst"), PresetFileBuilder().addSynthetic(3, 40, 16).build());
    write(reader, QStringLiteral("empty.prst"), PresetFileBuilder().build());
    write(reader, QStringLiteral("short-ir.prst"),
          PresetFileBuilder().add(PatchSpec::make(QStringLiteral("Lead"), 8, 1)).build());
    return 0;
}
