// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What stands at a path.
enum class FileExistence
{
    none,
    file,
    directory,
};
