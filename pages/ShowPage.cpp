/*
 * Puts one stored book page on the form. ShowStoredPages picks the page of a span whose number is
 * CurrentPage, and writePage copies that page's texts into the form's captions and text box. The
 * page number shown is written from CurrentPage.
 */
#include "platform/NumberText.h"
#include "window/Form1.h"
#include "window/Label.h"
#include "window/TextBox.h"

void Form1::ShowPage()
{
    ShowPages15To20();
}

void Form1::ShowStoredPages(std::span<const TablePage> pages)
{
    // Every matching page is written, so with duplicate numbers the last one in the span shows.
    // With no match the form keeps whatever it showed before.
    for (const TablePage& page : pages)
        if (CurrentPage == page.number)
            writePage(page);
}

// The page's 311 writes: head, slopes, fillings, then slope column by slope
// column its q cells and its v cells, rows 0 to 19.
void Form1::writePage(const TablePage& page)
{
    Label29->setCaption(QString::fromUtf8(page.sizeCaption));
    Label28->setCaption(QString::fromUtf8(page.tableCaption));
    // The number shown comes from CurrentPage, not page.number; ShowStoredPages calls writePage
    // only when the two are equal.
    writePageNumber();
    Text9->setText(QString::fromUtf8(page.bareSize));
    for (int k = 0; k < kSlopeColumns; ++k)
        Label10[k]->setCaption(QString::fromUtf8(page.slopes[k]));
    for (int r = 0; r < kFillingRows; ++r)
        Label11[r]->setCaption(QString::fromUtf8(page.rows[r].filling));
    for (int k = 0; k < kSlopeColumns; ++k) {
        for (int r = 0; r < kFillingRows; ++r)
            QCells[k][r]->setCaption(QString::fromUtf8(page.rows[r].cells[k].q));
        for (int r = 0; r < kFillingRows; ++r)
            VCells[k][r]->setCaption(QString::fromUtf8(page.rows[r].cells[k].v));
    }
}

void Form1::writePageNumber()
{
    Label26->setCaption(pageNumberText(CurrentPage));
}
