#pragma once

class CommandArguments;

// ravlo-prst info [--json] FILE: a readable summary of a preset file, or one JSON object.
int runInfoCommand(CommandArguments& arguments);
