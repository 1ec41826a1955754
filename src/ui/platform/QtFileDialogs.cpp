// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/QtFileDialogs.h"

#include "storage/PreferencesStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// Runs Qt file dialogs and turns each into a path, or nullopt when it is cancelled. Opening,
// saving and choosing a folder take the same course: the dialog starts in startFolder, and a
// confirmed pick goes through rememberFolder, so cancelling leaves the remembered folder as it
// was. The store behind both is a single pointer shared by all instances and not owned here; it
// must stay alive until it is replaced or set to null.
PreferencesStore*& folderStore()
{
    static PreferencesStore* store = nullptr;
    return store;
}

QWidget* owner(QWidget* parent)
{
    // Without a window of its own the dialog belongs to the active one (the menus' dialogs).
    return parent ? parent->window() : QApplication::activeWindow();
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt answers with an empty string when it cannot determine the location.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// One key per dialog: the import, the bank export and the one-patch export each keep their own.
QString keyFor(const QString& title)
{
    // The title is what identifies a dialog: "Export Bank" becomes "dialogFolder/Export_Bank".
    // Rewording a title therefore loses its remembered folder, and two dialogs with the same title
    // share one.
    QString key = title;
    key.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QtFileDialogs::kFolderKey + key;
}

} // namespace

QStringList QtFileDialogs::nameFilters()
{
    return {QCoreApplication::translate("QtFileDialogs", "Ravlo preset files (*.prst)"),
            QCoreApplication::translate("QtFileDialogs", "All files (*)")};
}

void QtFileDialogs::setFolderStore(PreferencesStore* store)
{
    folderStore() = store;
}

QString QtFileDialogs::startFolder(const QString& title)
{
    if (PreferencesStore* store = folderStore()) {
        const QString folder = store->value(keyFor(title)).toString();
        // A folder deleted or unmounted since then fails isDir, and the documents folder stands in
        // for it; the stored value is left alone.
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return documentsFolder();
}

void QtFileDialogs::rememberFolder(const QString& title, const QString& chosenFile)
{
    if (PreferencesStore* store = folderStore(); store && !chosenFile.isEmpty()) {
        // Stores the folder that holds the pick, not the pick itself: "/music/a.prst" gives
        // "/music", and a chosen directory "/music/banks" gives "/music" too.
        store->setValue(keyFor(title), QFileInfo(chosenFile).absolutePath());
    }
}

std::optional<QString> QtFileDialogs::openFile(const QString& title)
{
    // m_parent is a QPointer, so a parent destroyed in the meantime reads as null and the active
    // window takes its place.
    QFileDialog dialog(owner(m_parent), title, startFolder(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    rememberFolder(title, chosen);
    return chosen;
}

std::optional<QString> QtFileDialogs::saveFile(const QString& title, const QString& suggestedName)
{
    QFileDialog dialog(owner(m_parent), title, startFolder(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters());
    // A bare "out1" becomes "out1.prst", which the device and file managers take; the dialog then
    // asks about an existing file under that final name.
    dialog.setDefaultSuffix(kSuffix);
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString typed = dialog.selectedFiles().constFirst();
    const QString chosen = withSuffix(typed);
    // A desktop's own dialog may give the bare name back: the question is then ours.
    if (chosen != typed && QFileInfo::exists(chosen) && !confirmReplace(owner(m_parent), chosen)) {
        return std::nullopt;
    }
    rememberFolder(title, chosen);
    return chosen;
}

QString QtFileDialogs::withSuffix(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir() || info.fileName().contains(QLatin1Char('.'))) {
        return path;
    }
    return path + QLatin1Char('.') + kSuffix;
}

bool QtFileDialogs::confirmReplace(QWidget* parent, const QString& path)
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        parent, QCoreApplication::translate("QtFileDialogs", "Save patches"),
        QCoreApplication::translate("QtFileDialogs", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(path).fileName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

std::optional<QString> QtFileDialogs::chooseFolder(const QString& title)
{
    QFileDialog dialog(owner(m_parent), title, startFolder(title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    // The next chooser opens beside it, where its neighbours are.
    rememberFolder(title, chosen);
    return chosen;
}
