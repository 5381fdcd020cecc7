#pragma once

#include <QString>

#include <optional>
#include <string>

#include "platform/printing/PrintServer.h"

// A printer of the print server, as the program's requests name it.
struct Printer {
    QString name;
    std::string uri;       // its printer-uri
    std::string resource;  // the path that requests about it go to
};

// The requests a print makes, and what the program reads from their
// answers.

// Asks for the named printer's description, or for the server's default
// printer's where no name is given: its name, its address and its default
// paper.
IppMessage printerRequest(const QString& name);
// The printer that an answer to printerRequest describes, if any.
std::optional<Printer> describedPrinter(ipp_t* answer);

// Opens a job of one document on the paper named as the print server names
// paper ("iso_a4_210x297mm"). The job carries an identifier of the print's
// own ("urn:uuid:..."), by which it can be found where the answer is lost.
IppMessage createJobRequest(const Printer& printer, const QString& title, const std::string& paper,
                            const std::string& identifier);
// The job that an answer to createJobRequest opened; 0 for none.
int openedJob(ipp_t* answer);

// Asks for the user's jobs on the printer that are not done.
IppMessage myJobsRequest(const Printer& printer);
// The job that an answer to myJobsRequest lists with the identifier; 0 for
// none.
int jobWithIdentifier(ipp_t* answer, const std::string& identifier);

// Sends the job's one document, a PDF that follows the request.
IppMessage sendDocumentRequest(const Printer& printer, int job);

// How far a job has come.
enum class JobState {
    Waiting,  // held or pending without its document
    HasPage,  // it has its document, is printing it or is stopped with it
    Printed,  // done with its page
    Ended,    // cancelled or aborted
};

// Asks how far the job has come.
IppMessage jobStateRequest(const Printer& printer, int job);
// How far the job that an answer to jobStateRequest describes has come.
JobState jobState(ipp_t* answer);

IppMessage cancelJobRequest(const Printer& printer, int job);
