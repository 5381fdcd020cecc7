#pragma once

// Russian texts on the buttons of the standard message boxes ("Отмена"),
// where the system has Qt's Russian translations.
void useRussianDialogTexts();
