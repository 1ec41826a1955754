// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/library/SpokenRowText.h"

#include "library/RavloPatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLatin1StringView>
#include <array>

namespace {

// Builds the sentence spoken for a patch by joining its name, the names of its set flags, a user
// IR mark if it has one, the version and, in a multiple selection, the checked state. The
// translated fragments are members filled by translate(), which the constructor calls once and the
// event filter calls again on a language change; of() only reads them. The flag names come from a
// constant table and stay untranslated.
struct FlagName
{
    QLatin1StringView name;
    bool RavloPatch::*field;
};

// In the order of the badges: first row G B R S, second row C C D H.
constexpr std::array kFlags{
    FlagName{QLatin1StringView("Guitar"), &RavloPatch::guitar},
    FlagName{QLatin1StringView("Bass"), &RavloPatch::bass},
    FlagName{QLatin1StringView("Rythm"), &RavloPatch::rythm},
    FlagName{QLatin1StringView("Solo"), &RavloPatch::solo},
    FlagName{QLatin1StringView("Clean"), &RavloPatch::clean},
    FlagName{QLatin1StringView("Crunch"), &RavloPatch::crunch},
    FlagName{QLatin1StringView("Drive"), &RavloPatch::drive},
    FlagName{QLatin1StringView("Higain"), &RavloPatch::higain},
};

constexpr QLatin1StringView kSeparator(", ");

} // namespace

SpokenRowText::SpokenRowText(QObject* parent) : QObject(parent)
{
    translate();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

void SpokenRowText::translate()
{
    m_noFlags = QCoreApplication::translate("PatchDescriptions", "no flags");
    m_userIR = QCoreApplication::translate("PatchDescriptions", ", user IR");
    m_version = QCoreApplication::translate("PatchDescriptions", ", firmware version ");
    m_checked = QCoreApplication::translate("PatchDescriptions", ", checked");
    m_notChecked = QCoreApplication::translate("PatchDescriptions", ", not checked");
}

// Installed on the application object, this filter sees the events of other objects too, hence the
// test on watched: only the application's own LanguageChange leads to a new lookup. The base
// class's result is returned, so the event still reaches its receiver.
bool SpokenRowText::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        translate();
    }
    return QObject::eventFilter(watched, event);
}

QString SpokenRowText::of(const RavloPatch& patch, bool multiSelection, bool checked) const
{
    // An empty patch is read as its name alone, even when it is checked.
    if (patch.empty) {
        return patch.name;
    }
    // An upper bound, so that the appends need no second allocation: it counts all eight flags,
    // the words for no flags and both checked states, though one text never holds them all.
    qsizetype length = patch.name.size() + kSeparator.size() + m_noFlags.size() + m_userIR.size() +
                       m_version.size() + patch.version.size() + m_notChecked.size() + m_checked.size();
    for (const FlagName& flag : kFlags) {
        length += kSeparator.size() + flag.name.size();
    }
    QString text;
    text.reserve(length);
    text += patch.name;
    bool anyFlag = false;
    for (const FlagName& flag : kFlags) {
        if (patch.*(flag.field)) {
            text += kSeparator;
            text += flag.name;
            anyFlag = true;
        }
    }
    if (!anyFlag) {
        text += kSeparator;
        text += m_noFlags;
    }
    if (patch.hasUserIR) {
        text += m_userIR;
    }
    text += m_version;
    text += patch.version;
    if (multiSelection) {
        text += checked ? m_checked : m_notChecked;
    }
    return text;
}
