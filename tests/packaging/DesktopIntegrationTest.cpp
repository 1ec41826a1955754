// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopEntry.h"
#include "InstalledPrefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using namespace InstalledPrefix;

// Checks the desktop entry, the metainfo file and the MIME package of an installed tree, both with
// the standard validators and by reading their content. The content tests compare the three with
// the names given by appId(), mimeType() and desktopFile(), and look for the programs and the icon
// they refer to. Each test runs on its own, with nothing kept between them. External tools go
// through run(), whose finished flag is asserted before the exit code is looked at.
std::string text(const QByteArray& bytes)
{
    return bytes.toStdString();
}

TEST(DesktopEntryFile, PassesDesktopFileValidate)
{
    const ProcessResult result = run(QStringLiteral("desktop-file-validate"), {desktopFile()});
    ASSERT_TRUE(result.finished) << text(result.err);
    EXPECT_EQ(result.exitCode, 0) << text(result.out);
    // Warnings and hints are printed with exit code 0: there must be none.
    EXPECT_EQ(result.out.trimmed(), QByteArray()) << text(result.out);
}

TEST(DesktopEntryFile, LaunchesTheInstalledProgramWithTheFilesOpened)
{
    const std::optional<DesktopEntry> entry = DesktopEntry::fromFile(desktopFile());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(entry->value(QStringLiteral("Exec")), QStringLiteral("ravlo-library-manager %F"));
    const std::optional<QStringList> command =
        entry->commandFor({QStringLiteral("/tmp/a bank.prst"), QStringLiteral("/tmp/b.prst")});
    ASSERT_TRUE(command);
    EXPECT_EQ(*command, (QStringList{QStringLiteral("ravlo-library-manager"),
                                     QStringLiteral("/tmp/a bank.prst"), QStringLiteral("/tmp/b.prst")}));
    EXPECT_TRUE(QFileInfo(bin(command->first())).isExecutable());
    EXPECT_EQ(entry->list(QStringLiteral("MimeType")), QStringList{mimeType()});
    // The icon is looked up by name in the hicolor theme.
    EXPECT_EQ(entry->value(QStringLiteral("Icon")), appId());
    EXPECT_TRUE(QFileInfo::exists(
        data(QStringLiteral("icons/hicolor/scalable/apps/") + appId() + QStringLiteral(".svg"))));
    EXPECT_FALSE(entry->value(QStringLiteral("Name")).isEmpty());
    // The X window class is the program's application name; the desktop id differs, so the
    // entry names the class for the task bar to match the window to the entry.
    EXPECT_EQ(entry->value(QStringLiteral("StartupWMClass")), QStringLiteral("ravlo-library-manager"));
}

TEST(Metainfo, PassesBothAppstreamValidators)
{
    // appstreamcli's pedantic level and appstream-util's relaxed one, which is what holds until
    // the project has a web address (its strict level asks for one).
    const QList<QStringList> validators = {
        {QStringLiteral("appstreamcli"), QStringLiteral("validate"), QStringLiteral("--pedantic"),
         QStringLiteral("--no-net"), metainfoFile()},
        {QStringLiteral("appstream-util"), QStringLiteral("validate-relax"), QStringLiteral("--nonet"),
         metainfoFile()},
    };
    for (QStringList command : validators) {
        const QString program = command.takeFirst();
        const ProcessResult result = run(program, command);
        ASSERT_TRUE(result.finished) << program.toStdString() << text(result.err);
        EXPECT_EQ(result.exitCode, 0) << program.toStdString() << text(result.out) << text(result.err);
        // The one pedantic remark allowed: the id has capitals, which the desktop entry's and the
        // icon's names share and installed settings rely on.
        for (const QByteArray& line : result.out.split('\n')) {
            if (line.startsWith("E:") || line.startsWith("W:") || line.startsWith("I:") ||
                (line.startsWith("P:") && !line.contains("cid-contains-uppercase-letter"))) {
                ADD_FAILURE() << program.toStdString() << ": " << text(line);
            }
        }
    }
}

TEST(Metainfo, NamesLicenceDeveloperReleaseNotesAndContentRating)
{
    QFile file(metainfoFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString licence;
    QString developer;
    bool rated = false;
    bool releaseNotes = false;
    bool inRelease = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"release") {
            inRelease = false;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"project_license") {
            licence = xml.readElementText();
        } else if (xml.name() == u"developer_name") {
            developer = xml.readElementText();
        } else if (xml.name() == u"content_rating") {
            rated = xml.attributes().value(QStringLiteral("type")) == u"oars-1.1";
        } else if (xml.name() == u"release") {
            inRelease = true;
        } else if (inRelease && xml.name() == u"li") {
            releaseNotes = true;
        } else if (xml.name() == u"url" || xml.name() == u"screenshot") {
            ADD_FAILURE() << "no web address before the project publishes one";
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(licence, QStringLiteral("GPL-3.0-or-later"));
    EXPECT_FALSE(developer.isEmpty());
    EXPECT_TRUE(rated);
    EXPECT_TRUE(releaseNotes);
}

TEST(Metainfo, NamesTheDesktopEntryProgramsAndFileTypeThatAreInstalled)
{
    QFile file(metainfoFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString id;
    QStringList launchables;
    QStringList binaries;
    QStringList mediatypes;
    // Elements are picked by name at whatever depth they occur. The lists keep every occurrence,
    // so a surplus or repeated entry fails the comparisons below just as a missing one does.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // The view points into the reader's data and is not valid once reading goes on, so each
        // branch compares the name first and calls readElementText() last.
        const QStringView name = xml.name();
        if (name == u"id") {
            id = xml.readElementText();
        } else if (name == u"launchable") {
            launchables.append(xml.readElementText());
        } else if (name == u"binary") {
            binaries.append(xml.readElementText());
        } else if (name == u"mediatype") {
            mediatypes.append(xml.readElementText());
        }
    }
    // A parse error also ends the loop, because atEnd() is then true. Without this check broken
    // XML would show up only as missing names.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(id, appId());
    // A launchable holds the desktop file's name without its folder.
    EXPECT_EQ(launchables, QStringList{QFileInfo(desktopFile()).fileName()});
    EXPECT_EQ(mediatypes, QStringList{mimeType()});
    EXPECT_EQ(binaries, (QStringList{QStringLiteral("ravlo-library-manager"), QStringLiteral("ravlo-prst")}));
    for (const QString& binary : binaries) {
        EXPECT_TRUE(QFileInfo(bin(binary)).isExecutable()) << binary.toStdString();
    }
}

TEST(FileType, SharedMimeInfoMapsPrstFilesToTheType)
{
    // Build a MIME database from the installed package file alone, as the desktop's trigger does.
    // The database sits in a data directory of its own that is on the search path, so any line on
    // standard error is a complaint about the package file (a parse error still exits with 0).
    QTemporaryDir dataHome;
    ASSERT_TRUE(dataHome.isValid());
    const QDir dir(dataHome.filePath(QStringLiteral("mime")));
    // QFile::copy() does not create folders, so packages must exist before the copy.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("packages")));
    ASSERT_TRUE(QFile::copy(mimePackageFile(), dir.filePath(QStringLiteral("packages/") +
                                                            QFileInfo(mimePackageFile()).fileName())));
    // Starting from the system environment keeps PATH, which is needed to find the tool.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variable names the parent folder, since the database is looked for in the mime folder
    // inside a data directory.
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    const ProcessResult result = run(QStringLiteral("update-mime-database"), {dir.path()}, env);
    ASSERT_TRUE(result.finished) << text(result.err);
    ASSERT_EQ(result.exitCode, 0) << text(result.err);
    EXPECT_EQ(result.err.trimmed(), QByteArray()) << text(result.err);

    // A globs2 line reads weight:type:pattern, for example 50:type:*.prst, and may carry flags
    // after that. The empty piece after the last newline has a single field, so the size test
    // drops it before at(1) is reached.
    const QList<QByteArray> globs = readAll(dir.filePath(QStringLiteral("globs2"))).split('\n');
    bool found = false;
    for (const QByteArray& line : globs) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() >= 3 && fields.at(1) == mimeType().toUtf8() && fields.at(2) == "*.prst") {
            found = true;
        }
    }
    EXPECT_TRUE(found) << text(readAll(dir.filePath(QStringLiteral("globs2"))));

    // The database keeps one XML file per type. The slash in the type name selects the subfolder,
    // so a/b is described in a/b.xml.
    const QByteArray type = readAll(dir.filePath(mimeType() + QStringLiteral(".xml")));
    EXPECT_TRUE(type.contains("<comment>Ravlo preset bank</comment>")) << text(type);
}

} // namespace

namespace {

// The desktop entry, the file type and the software-centre entry speak the languages the
// program is translated into, with texts of their own (not the English copied).
TEST(DesktopTexts, AreTranslatedIntoEveryLanguageOfTheProgram)
{
    const std::optional<DesktopEntry> entry = DesktopEntry::fromFile(InstalledPrefix::desktopFile());
    ASSERT_TRUE(entry);
    const QByteArray mime = InstalledPrefix::readAll(InstalledPrefix::mimePackageFile());
    const QByteArray metainfo = InstalledPrefix::readAll(InstalledPrefix::metainfoFile());
    for (const char* language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        const QString tag = QString::fromUtf8(language);
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            const QString english = entry->value(QString::fromUtf8(key));
            const QString translated =
                entry->value(QStringLiteral("%1[%2]").arg(QString::fromUtf8(key), tag));
            EXPECT_FALSE(translated.isEmpty()) << key;
            EXPECT_NE(translated, english) << key;
        }
        EXPECT_TRUE(mime.contains(QStringLiteral("<comment xml:lang=\"%1\">").arg(tag).toUtf8()));
        EXPECT_TRUE(metainfo.contains(QStringLiteral("<summary xml:lang=\"%1\">").arg(tag).toUtf8()));
        EXPECT_TRUE(metainfo.contains(QStringLiteral("<p xml:lang=\"%1\">").arg(tag).toUtf8()));
    }
}

} // namespace
