#pragma once

#include <QPageLayout>

#include <string>

#include <cups/cups.h>

// The paper a printer takes by default: its size and the margins that the
// printer cannot print on, and its name as the print server names paper.
struct PrinterPaper {
    QPageLayout layout;
    std::string name;
};

// The default paper of the printer that the description names. Where it
// names none, or a size that no paper has, the paper is A4, and where it
// names margins that no paper has, the margins are those that office
// printers print within.
PrinterPaper defaultPaper(ipp_t* printerDescription);
