#pragma once

#include <QString>

// The printer that the user's settings choose in place of the print
// server's default, as the printing system's own commands take them: the
// environment variable LPDEST, else PRINTER (but for its placeholder "lp"),
// else the Default line of the user's lpoptions file, else of the system's.
// Empty where they choose none.
QString chosenDefaultPrinter();
