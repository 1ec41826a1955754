#pragma once

class CommandArguments;

// ravlo-prst verify FILE: exit 0 when the file parses and its checksum is right, else 1.
int runVerifyCommand(CommandArguments& arguments);
