#pragma once

class Form1;

// Loads the window and, unless another copy runs, shows it and runs the
// event loop. Returns the program's exit code.
int runProgram(Form1& window);
