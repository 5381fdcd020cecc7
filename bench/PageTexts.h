#pragma once

#include <QStringList>

#include <vector>

class Form1;
class QWidget;

// The 311 controls that a page display writes, in its order: size caption,
// table caption, page number, bare size, slopes, fillings, then slope column
// by slope column its q cells and its v cells.
std::vector<QWidget*> pageControls(const Form1& window);

// The texts of those controls for every page of the book, as the window
// shows them; item 0 is the first page.
std::vector<QStringList> everyPageText(Form1& window);
