// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

// Binds a model flag to a window-modal message box: the box shows while the flag is true, and
// closing it by any button lowers the flag, then runs that button's action. The alert's text is
// fixed; what it concerns (a file and why it failed) goes beside it as the informative text. The
// box's title bar names the application, as every dialog of the desktop does.
class FlagAlert : public QObject
{
    Q_OBJECT
public:
    struct Button
    {
        QString text;
        QMessageBox::ButtonRole role = QMessageBox::RejectRole;
        std::function<void()> action; // may be empty: the button only closes the alert
    };

    // One "OK" button in the cancel role, with no action.
    static QList<Button> okButton();

    FlagAlert(QWidget* owner, const QString& text, std::function<bool()> isRaised,
              std::function<void()> lower, QList<Button> buttons = okButton());
    ~FlagAlert() override;

    static inline const QString kWindowTitle = QStringLiteral("Ravlo Library Manager");

    // Read each time the box opens; an empty answer shows no informative text.
    void setDetails(std::function<QString()> details) { m_details = std::move(details); }

    // Re-checks the flag whenever the model's signal fires.
    template <typename Model, typename Signal> void follow(const Model* model, Signal signal)
    {
        connect(model, signal, this, &FlagAlert::sync);
    }

    // Shows the box when the flag is raised and no box is showing; closes it when the flag fell.
    void sync();

    QString text() const { return m_text; }
    // The box while it shows, else nullptr.
    QMessageBox* box() const { return m_box.data(); }
    // Presses the button of that text as the user would; false when no box or no such button shows.
    bool press(const QString& buttonText);

signals:
    void shown();
    void closed();

private:
    void finished();

    QPointer<QWidget> m_owner;
    QString m_text;
    std::function<bool()> m_isRaised;
    std::function<void()> m_lower;
    std::function<QString()> m_details;
    QList<Button> m_buttons;
    QPointer<QMessageBox> m_box;
    QList<QAbstractButton*> m_boxButtons; // in the order of m_buttons
};
