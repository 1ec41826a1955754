// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ApplicationMain.h"

#include "app/CommandLine.h"
#include "app/Ravlo_Library_ManagerApp.h"
#include "app/SingleInstance.h"
#include "app/TerminationSignals.h"
#include "format/paths/NativeName.h"
#include "storage/LibraryStorageManager.h"
#include "storage/install/Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>

int runApplication(int argc, char* argv[], const std::function<void(Ravlo_Library_ManagerApp&)>& started)
{
    QCoreApplication::setApplicationName(QStringLiteral("ravlo-library-manager"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RAVLO_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("ravlo"));
    for (int i = 1; i < argc; ++i) {
        // A file name that is not valid UTF-8 would open another file: refused before it is text.
        if (!NativeName::survivesDecoding(QByteArray(argv[i]))) {
            // A core application needs no display: the translations load for this message alone.
            QCoreApplication core(argc, argv);
            Translations::install();
            std::fputs(QCoreApplication::translate("main", "ravlo-library-manager: cannot use the argument "
                                                           "'%1': it is not valid UTF-8, and read as text it "
                                                           "would name another file; rename it\n")
                           .arg(NativeName::shown(QByteArray(argv[i])))
                           .toUtf8()
                           .constData(),
                       stderr);
            return 2;
        }
    }
    {
        // --help and --version answer before the display is opened: they work in any terminal.
        QStringList raw;
        for (int i = 0; i < argc; ++i) {
            raw << QString::fromLocal8Bit(argv[i]);
        }
        const CommandLine early = CommandLine::parse(raw, false);
        if (early.action == CommandLine::Action::help || early.action == CommandLine::Action::version) {
            std::fputs(early.text.toLocal8Bit().constData(), stdout);
            return 0;
        }
    }
    QApplication application(argc, argv);
    Translations::install();
    QApplication::setApplicationDisplayName(QStringLiteral("Ravlo Library Manager"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.ravlo.LibraryManager"));
    // The installed theme icon when there is one; the bundled drawing when run from the build tree.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("io.github.ravlo.LibraryManager"),
                         QIcon(QStringLiteral(":/app/io.github.ravlo.LibraryManager.svg"))));

    // The toolkit has taken its own options out by now: anything else unknown is a mistake.
    const CommandLine command = CommandLine::parse(QApplication::arguments(), true);
    if (command.action == CommandLine::Action::error) {
        std::fputs(command.text.toLocal8Bit().constData(), stderr);
        return 2;
    }
    QStringList files = command.files;

    // The running application opens the files, which it finds by absolute path.
    for (QString& file : files) {
        file = QFileInfo(file).absoluteFilePath();
    }

    Ravlo_Library_ManagerApp app;
    // Before any window reads the library: one application per library, the others hand over.
    SingleInstance instance(app);
    switch (instance.claim(files, std::chrono::seconds(5))) {
    case SingleInstance::Start::HandedOver:
        if (instance.handOverReply().exitCode != 0) {
            std::fputs(QStringLiteral("ravlo-library-manager: %1\n")
                           .arg(instance.handOverReply().error)
                           .toUtf8()
                           .constData(),
                       stderr);
        }
        return instance.handOverReply().exitCode;
    case SingleInstance::Start::HandedOverUnknown:
        std::fputs(QStringLiteral("ravlo-library-manager: %1\n")
                       .arg(QCoreApplication::translate("main", "handed over, result unknown: the running "
                                                                "application took the files but did not "
                                                                "answer in time"))
                       .toUtf8()
                       .constData(),
                   stderr);
        return 3;
    case SingleInstance::Start::InUse: {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                        QCoreApplication::translate("main", "The library is in use by another program"),
                        QMessageBox::Ok);
        box.setInformativeText(
            QCoreApplication::translate("main", "The library folder %1 is held by a program that does not "
                                                "answer, such as an import still running. Start again once "
                                                "it is done.")
                .arg(QDir::toNativeSeparators(app.storage().libDirectory())));
        box.exec();
        return 1;
    }
    case SingleInstance::Start::Owner:
    case SingleInstance::Start::Unlocked:
        break;
    }
    // From here a logout, Ctrl+C or `kill` quits in order: what is still waiting to be saved is
    // written and the lock let go.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app,
                     &Ravlo_Library_ManagerApp::quitWithoutQuestions);
    app.start(files);
    if (started) {
        started(app);
    }
    return QApplication::exec();
}
