#pragma once

// What stands at a path.
enum class FileExistence
{
    none,
    file,
    directory,
};
