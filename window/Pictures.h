#pragma once

#include <QIcon>

// The pictures of the window's design, built into the program.
QIcon bookPicture();          // the window's icon
QIcon pageTurningPicture();   // "<<" and ">>"
QIcon questionMarkPicture();  // help
QIcon informationPicture();   // About
QIcon printerPicture();       // print
