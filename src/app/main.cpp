// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ApplicationMain.h"

int main(int argc, char* argv[])
{
    return runApplication(argc, argv);
}
