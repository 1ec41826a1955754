// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

struct RavloPatch;

// What a screen reader says for a library row ("Name, Guitar, Rythm, firmware version 1.2.3[,
// checked | , not checked]"), built in one string from words translated once. A reader walking a
// list of 100,000 rows asks for every row's text: looking the words up and joining pieces again
// for each row cost more than the rest of the read. The words follow the application's language:
// they are looked up again when a translator comes or goes.
class SpokenRowText : public QObject
{
public:
    explicit SpokenRowText(QObject* parent = nullptr);

    QString of(const RavloPatch& patch, bool multiSelection, bool checked) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void translate();

    QString m_noFlags;
    QString m_userIR;
    QString m_version;
    QString m_checked;
    QString m_notChecked;
};
