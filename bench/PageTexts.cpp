/*
 * Lists the controls a page display writes and captures their texts for every page, by setting
 * CurrentPage and calling ShowPage on each page in turn. The order of pageControls fixes the order
 * of every page's texts, and the outline's page-write slots index into that same order.
 */
#include "bench/PageTexts.h"

#include <QLineEdit>

#include "window/Form1.h"
#include "window/Label.h"
#include "window/TextBox.h"

std::vector<QWidget*> pageControls(const Form1& window)
{
    std::vector<QWidget*> controls{window.Label29, window.Label28, window.Label26, window.Text9};
    controls.insert(controls.end(), window.Label10.begin(), window.Label10.end());
    controls.insert(controls.end(), window.Label11.begin(), window.Label11.end());
    // Each slope column adds its q cells and then its v cells.
    for (int k = 0; k < kSlopeColumns; ++k) {
        controls.insert(controls.end(), window.QCells[k].begin(), window.QCells[k].end());
        controls.insert(controls.end(), window.VCells[k].begin(), window.VCells[k].end());
    }
    return controls;
}

std::vector<QStringList> everyPageText(Form1& window)
{
    const std::vector<QWidget*> controls = pageControls(window);
    std::vector<QStringList> pages;
    for (std::int32_t page = Form1::FirstPage; page <= Form1::LastPage; ++page) {
        // After the loop the window is left on LastPage.
        window.CurrentPage = page;
        window.ShowPage();
        QStringList texts;
        for (const QWidget* control : controls) {
            const auto* label = qobject_cast<const Label*>(control);
            // A Label gives its caption; every other control in the list is read as a QLineEdit.
            texts.append(label ? label->caption() : qobject_cast<const QLineEdit*>(control)->text());
        }
        pages.push_back(texts);
    }
    return pages;
}
