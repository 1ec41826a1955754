// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstalledPrefix.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace InstalledPrefix;

namespace {

std::string shown(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).toStdString();
}

// "ravlo-library-manager 0.1.0" -> "0.1.0", from the installed program itself.
QString installedVersion()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the Qt program start where there is no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProcessResult result =
        run(bin(QStringLiteral("ravlo-library-manager")), {QStringLiteral("--version")}, env);
    if (!result.finished || result.exitCode != 0) {
        // An empty version reports the failure; the caller must check it before building on it.
        return {};
    }
    return QString::fromUtf8(result.out).trimmed().section(QLatin1Char(' '), -1);
}

// Writes nothing to disk: -c sends the unpacked text to standard output. A failure is recorded,
// but the test goes on with whatever came out.
QByteArray gunzipped(const QString& path)
{
    const ProcessResult result = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    EXPECT_TRUE(result.finished && result.exitCode == 0) << path.toStdString() << shown(result.err);
    return result.out;
}

QString sourceFile(const char* relative)
{
    // The macro must expand to a string literal, as it is joined to "/" at compile time.
    return QStringLiteral(RAVLO_SOURCE_DIR "/") + QString::fromUtf8(relative);
}

// The installed package's own copies, where the prefix under test is a Debian install.
QString packageDoc(const QString& name)
{
    return QDir(root()).filePath(QStringLiteral("share/doc/ravlo-library-manager/") + name);
}

// Lets dpkg's own parser read the file at the path; -S makes it print just the one field, without
// its name.
QString changelogField(const QString& path, const QString& field)
{
    const ProcessResult parsed =
        run(QStringLiteral("dpkg-parsechangelog"), {QStringLiteral("-l"), path, QStringLiteral("-S"), field});
    EXPECT_TRUE(parsed.finished && parsed.exitCode == 0) << shown(parsed.err);
    return QString::fromUtf8(parsed.out).trimmed();
}

TEST(DebianFiles, CopyrightFileIsMachineReadableAndCoversThePackagingToo)
{
    const QByteArray source = readAll(sourceFile("debian/copyright"));
    const QString text = QString::fromUtf8(source);
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    for (const char* paragraph : {"\nSource: ", "\nFiles: *\n", "\nFiles: debian/*\n",
                                  "\nLicense: GPL-3.0+\n", "\"/usr/share/common-licenses/GPL-3\""}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(paragraph))) << paragraph;
    }
    // Every licence a Files paragraph names has its own paragraph with the text.
    const QRegularExpression named(QStringLiteral("^Files: .*\\n(?:Copyright: .*\\n)+License: (\\S+)$"),
                                   QRegularExpression::MultilineOption);
    auto it = named.globalMatch(text);
    int paragraphs = 0;
    while (it.hasNext()) {
        const QString licence = it.next().captured(1);
        ++paragraphs;
        // The blank line before and the indented line after tell a licence paragraph of its own
        // from the License field inside a Files paragraph.
        EXPECT_TRUE(text.contains(QStringLiteral("\n\nLicense: ") + licence + QStringLiteral("\n ")))
            << licence.toStdString();
    }
    EXPECT_EQ(paragraphs, 3);
    if (!isPrivatePrefix()) {
        EXPECT_EQ(readAll(packageDoc(QStringLiteral("copyright"))), source)
            << "the package installs it unchanged";
    }
}

TEST(DebianFiles, ChangelogAndMetainfoReleaseNameTheInstalledVersionAndDate)
{
    const QString version = installedVersion();
    ASSERT_FALSE(version.isEmpty());

    // dpkg reads the changelog as Debian's tools do: the first Debian revision of this version.
    const QString changelog = sourceFile("debian/changelog");
    EXPECT_EQ(changelogField(changelog, QStringLiteral("Source")), QStringLiteral("ravlo-library-manager"));
    // For program version 0.1.0 the changelog must say 0.1.0-1, so a second Debian revision fails
    // here until the test is changed.
    EXPECT_EQ(changelogField(changelog, QStringLiteral("Version")), version + QStringLiteral("-1"));
    const QDateTime released =
        QDateTime::fromString(changelogField(changelog, QStringLiteral("Date")), Qt::RFC2822Date);
    ASSERT_TRUE(released.isValid());
    // The day is taken in UTC: an entry stamped 00:30 +0200 counts as the day before.
    EXPECT_EQ(released.toUTC().date().toString(Qt::ISODate), QStringLiteral(RAVLO_RELEASE_DATE));
    if (!isPrivatePrefix()) {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("changelog"));
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The installed changelog is compressed, so it is unpacked into a temporary file for the
        // parser.
        const QByteArray text = gunzipped(packageDoc(QStringLiteral("changelog.Debian.gz")));
        ASSERT_EQ(file.write(text), text.size());
        // Closing flushes the text to disk before another process reads it.
        file.close();
        EXPECT_EQ(changelogField(plain, QStringLiteral("Version")), version + QStringLiteral("-1"));
    }

    QFile metainfo(metainfoFile());
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    QList<std::pair<QString, QString>> releases;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"release") {
            releases.append({xml.attributes().value(QStringLiteral("version")).toString(),
                             xml.attributes().value(QStringLiteral("date")).toString()});
        }
    }
    // The loop also ends on a parse error, so the releases gathered can be trusted as complete
    // only after this check.
    ASSERT_FALSE(xml.hasError());
    ASSERT_FALSE(releases.isEmpty());
    // Entries are kept in document order, so a new release has to be added at the top of the list.
    EXPECT_EQ(releases.constFirst().first, version) << "the newest release entry comes first";
    EXPECT_EQ(releases.constFirst().second, QStringLiteral(RAVLO_RELEASE_DATE));
}

TEST(DebianFiles, ApplicationManualPageFormatsCleanlyAndDocumentsEveryOption)
{
    QTemporaryDir dir;
    const QByteArray source = gunzipped(man(QStringLiteral("man1/ravlo-library-manager.1.gz")));
    const QString page = dir.filePath(QStringLiteral("ravlo-library-manager.1"));
    {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(source), source.size());
    }
    // -ww turns on all warnings and -z suppresses the formatted page, leaving the complaints on
    // standard error as the result.
    const ProcessResult groff =
        run(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"),
                                      QStringLiteral("-Tutf8"), page});
    ASSERT_TRUE(groff.finished);
    EXPECT_EQ(groff.exitCode, 0);
    EXPECT_EQ(groff.err, QByteArray()) << shown(groff.err);
    // Any @ at all fails, so the page can't contain a mail address either.
    EXPECT_FALSE(source.contains('@')) << "a placeholder was left unreplaced";
    // The guide's place as the build was configured, which the package installs under /usr.
    const QByteArray configuredGuide =
        QByteArray(RAVLO_CONFIGURED_PREFIX "/" RAVLO_INSTALL_GUIDEDIR "/index.html");
    EXPECT_TRUE(source.contains(configuredGuide)) << "the page names where the guide is";

    // Every option the installed program lists in its --help.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProcessResult help =
        run(bin(QStringLiteral("ravlo-library-manager")), {QStringLiteral("--help")}, env);
    ASSERT_TRUE(help.finished);
    ASSERT_EQ(help.exitCode, 0);
    const QRegularExpression option(QStringLiteral("--([a-z][a-z-]*)"));
    QStringList options;
    for (const QString& line : QString::fromUtf8(help.out).split(QLatin1Char('\n'))) {
        // Only lines that begin with a dash are option lines; wrapped description text is passed
        // over. From "-h, --help" the pattern takes "help", as the short form lacks the second
        // dash.
        if (line.trimmed().startsWith(QLatin1Char('-'))) {
            for (auto it = option.globalMatch(line); it.hasNext();) {
                options << it.next().captured(1);
            }
        }
    }
    // An empty list would make the loop below pass without comparing anything.
    ASSERT_FALSE(options.isEmpty()) << shown(help.out);
    // In roff a minus is written "\-".
    const QString roff = QString::fromUtf8(source);
    for (const QString& name : options) {
        // The name is copied because replace() changes the string in place: "help-all" is searched
        // for as "\-\-help\-all".
        EXPECT_TRUE(roff.contains(QStringLiteral("\\-\\-") +
                                  QString(name).replace(QLatin1Char('-'), QStringLiteral("\\-"))))
            << name.toStdString();
    }
}

} // namespace
