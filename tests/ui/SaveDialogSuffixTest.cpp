// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/QtFileDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Types a name into the save dialog once it shows and accepts it as the Save button would; if a
// question about an existing file follows, records its text and answers it.
struct SaveAnswer
{
    QString folder;
    QString typed;
    QMessageBox::StandardButton replace = QMessageBox::No;
    QString question;
    int looks = 0;

    void arm()
    {
        QTimer::singleShot(0, [this] { type(); });
    }
    void type()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++looks < 200) {
                QTimer::singleShot(10, [this] { type(); });
            }
            return;
        }
        dialog->setDirectory(folder);
        dialog->selectFile(typed);
        QTimer::singleShot(0, [this] { answerQuestion(); });
        static_cast<QDialog*>(dialog)->accept();
    }
    void answerQuestion()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (++looks < 200 && qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                QTimer::singleShot(10, [this] { answerQuestion(); });
            }
            return;
        }
        question = box->text();
        if (QAbstractButton* b = box->button(replace)) {
            b->click();
        }
        // Not replacing leaves the save dialog open, where the user would cancel it.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
    }
};

} // namespace

// Export typed as "out1" wrote a file named "out1", which the device and file managers do not
// take: a name without any suffix gets ".prst", and the question about an existing file names
// the file that will be written.
TEST(SaveDialogSuffix, ABareNameGetsThePresetSuffixAndTheReplaceQuestionNamesTheFinalFile)
{
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    QWidget window;
    window.show();
    QtFileDialogs dialogs(&window);
    const QString title = QStringLiteral("Save patches list");

    struct Case
    {
        const char* what;
        QString typed;
        QString written;
    };
    const Case cases[] = {
        {"a bare name", QStringLiteral("out1"), QStringLiteral("out1.prst")},
        {"a name with the suffix", QStringLiteral("live.prst"), QStringLiteral("live.prst")},
        {"another suffix is the user's choice", QStringLiteral("bank.bin"), QStringLiteral("bank.bin")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveAnswer answer{folder, c.typed, QMessageBox::No, {}, 0};
        answer.arm();
        const std::optional<QString> chosen = dialogs.saveFile(title, QStringLiteral("patches.prst"));
        // The answer's last timers run while it still exists: left for later, they reached into the
        // next test's dialog (and into an answer gone out of scope).
        QCoreApplication::processEvents();
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(QFileInfo(*chosen).fileName(), c.written);
        EXPECT_TRUE(answer.question.isEmpty()) << "nothing to replace";
        // The answer's last look runs while it still exists.
        QCoreApplication::processEvents();
    }

    // "out1" again, with out1.prst already there: asked about out1.prst, and No keeps it.
    QFile existing(folder + QStringLiteral("/out1.prst"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    for (const QMessageBox::StandardButton button : {QMessageBox::No, QMessageBox::Yes}) {
        SaveAnswer answer{folder, QStringLiteral("out1"), button, {}, 0};
        answer.arm();
        const std::optional<QString> chosen = dialogs.saveFile(title, QStringLiteral("patches.prst"));
        // The answer's last timers run while it still exists: left for later, they reached into the
        // next test's dialog (and into an answer gone out of scope).
        QCoreApplication::processEvents();
        EXPECT_TRUE(answer.question.contains(QStringLiteral("out1.prst"))) << answer.question.toStdString();
        QCoreApplication::processEvents();
        ASSERT_EQ(chosen.has_value(), button == QMessageBox::Yes);
        if (chosen) {
            EXPECT_EQ(*chosen, folder + QStringLiteral("/out1.prst"));
        }
    }
}

TEST(SaveDialogSuffix, OnlyANameWithoutAnySuffixIsCompleted)
{
    EXPECT_EQ(QtFileDialogs::withSuffix(QStringLiteral("/tmp/out1")), QStringLiteral("/tmp/out1.prst"));
    EXPECT_EQ(QtFileDialogs::withSuffix(QStringLiteral("/tmp/out1.PRST")), QStringLiteral("/tmp/out1.PRST"));
    EXPECT_EQ(QtFileDialogs::withSuffix(QStringLiteral("/tmp/a.b/out1")),
              QStringLiteral("/tmp/a.b/out1.prst"))
        << "a dot in a folder name is no suffix";
    EXPECT_EQ(QtFileDialogs::withSuffix(QString()), QString());
}
