#pragma once

// Russian texts on the buttons of the standard message boxes ("Отмена"),
// where the system has Qt's Russian translations. The translation belongs to
// the application: it is installed once and goes when the application goes
// or the translator, a child of the application, is deleted.
void useRussianDialogTexts();
