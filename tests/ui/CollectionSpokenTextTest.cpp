// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of a collection in the chooser: its name whole and its count with the
// language's own plural ("1 patch", never "1 patches").
#include "InstalledLanguage.h"
#include "ui/collections/CollectionChooserModel.h"

#include <gtest/gtest.h>

TEST(CollectionSpokenText, NamesTheCollectionAndCountsItsPatchesInEachLanguage)
{
    const struct
    {
        const char* language; // "" for the English the code writes
        const char* name;
        qsizetype count;
        const char* spoken;
    } cases[] = {
        {"", "Gig", 1, "Collection Gig, 1 patch; drop patches here to add them"},
        {"", "Gig", 0, "Collection Gig, 0 patches; drop patches here to add them"},
        {"", "Gig", 12, "Collection Gig, 12 patches; drop patches here to add them"},
        // A name that looks like a placeholder is kept as typed.
        {"", "50%2 off", 3, "Collection 50%2 off, 3 patches; drop patches here to add them"},
        {"de", "Gig", 1, "Sammlung Gig, 1 Patch; Patches hierher ziehen, um sie hinzuzufügen"},
        {"de", "Gig", 2, "Sammlung Gig, 2 Patches; Patches hierher ziehen, um sie hinzuzufügen"},
        {"de", "50%2 off", 2, "Sammlung 50%2 off, 2 Patches; Patches hierher ziehen, um sie hinzuzufügen"},
        {"fr", "Gig", 1, "Collection Gig, 1 patch ; déposez des patchs ici pour les ajouter"},
        {"fr", "Gig", 5, "Collection Gig, 5 patchs ; déposez des patchs ici pour les ajouter"},
        {"es", "Gig", 1, "Colección Gig, 1 patch; suelta patches aquí para añadirlos"},
        {"es", "Gig", 4, "Colección Gig, 4 patches; suelta patches aquí para añadirlos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.name + " " + std::to_string(c.count));
        std::optional<InstalledLanguage> language;
        if (*c.language) {
            language.emplace(QString::fromLatin1(c.language));
            ASSERT_TRUE(language->loaded());
        }
        EXPECT_EQ(CollectionChooserModel::spokenText(QString::fromUtf8(c.name), c.count),
                  QString::fromUtf8(c.spoken));
    }
}
