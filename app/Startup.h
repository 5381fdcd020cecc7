#pragma once

class Form1;

// Sets up the application before its window exists: the program's name and
// version, the desktop entry it belongs to, and the Russian texts of the
// standard dialog buttons ("Отмена").
void setUpApplication();

// Loads the window and, unless another copy runs, shows it and runs the
// event loop. Returns the program's exit code.
int runProgram(Form1& window);
