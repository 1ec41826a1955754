# SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The names under which the desktop knows the application. Included by the packaging rules and by
# the tests of the installed tree, so both always agree.
set(RAVLO_APP_ID "io.github.ravlo.LibraryManager")
set(RAVLO_PACKAGE_NAME "ravlo-library-manager")
set(RAVLO_MIME_TYPE "application/x-ravlo-preset")
# The type's icon, by the name the desktop derives from the type.
set(RAVLO_MIME_ICON "application-x-ravlo-preset")
set(RAVLO_ICON_SIZES 16 22 24 32 48 64 128 256)
# The date of the release of PROJECT_VERSION, for the AppStream release entry; debian/changelog's
# newest entry carries the same version and date (a test compares them). Move all on together.
set(RAVLO_RELEASE_DATE "2026-12-18")
