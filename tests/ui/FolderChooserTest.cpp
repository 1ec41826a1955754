// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the chooser once it is shown: picks `folder` (or cancels when empty) and says what it saw.
struct ChooserAnswer
{
    QString folder;
    bool shown = false;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    int looks = 0;

    void arm()
    {
        QTimer::singleShot(0, [this] { answer(); });
    }
    void answer()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // Not for ever: a chooser that never comes is the fault this looks for.
            if (++looks < 200) {
                QTimer::singleShot(10, [this] { answer(); });
            }
            return;
        }
        shown = true;
        mode = dialog->fileMode();
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QFileInfo(folder).path());
        dialog->selectFile(QFileInfo(folder).fileName());
        static_cast<QDialog*>(dialog)->accept(); // the file dialog checks what was picked
    }
};

} // namespace

// Library ▸ Import Folder... asks the window's file dialogs for a folder: without a chooser of
// their own the menu entry did nothing at all.
TEST(FolderChooser, ShowsADirectoryChooserAndGivesTheFolderPickedOrNothingWhenCancelled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("banks/live")));
    const QString live = QDir(dir.filePath(QStringLiteral("banks/live"))).canonicalPath();
    QWidget window;
    window.show();
    QtFileDialogs dialogs(&window);
    const QString title = QStringLiteral("Import Folder");

    struct Case
    {
        const char* what;
        QString pick;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"a folder picked", live, live},
        {"cancelled", QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChooserAnswer answer{c.pick};
        answer.arm();
        const std::optional<QString> chosen = dialogs.chooseFolder(title);
        EXPECT_TRUE(answer.shown) << "a chooser was shown";
        EXPECT_EQ(answer.mode, QFileDialog::Directory);
        ASSERT_EQ(chosen.has_value(), c.expected.has_value());
        if (chosen) {
            EXPECT_EQ(QDir(*chosen).canonicalPath(), *c.expected);
        }
    }
}
