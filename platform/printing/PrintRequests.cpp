/*
 * Builds the IPP requests a print makes through libcups and reads the few attributes the program
 * uses from their answers. Every job request names the printer by its printer-uri and the user by
 * cupsUser(). Attributes are looked up by name and value tag, so an attribute with another tag
 * counts as missing.
 */
#include "platform/printing/PrintRequests.h"

#include <cstring>

namespace {

IppMessage jobRequest(ipp_op_t operation, const Printer& printer, int job = 0)
{
    IppMessage request(ippNewRequest(operation));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.uri.c_str());
    // Only a positive job gets a job-id, so 0 makes a request about the printer alone.
    if (job > 0)
        ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

void askFor(ipp_t* request, std::initializer_list<const char*> attributes)
{
    // One requested-attributes attribute holding every name as a value, so the answer carries only
    // those.
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(attributes.size()), nullptr, attributes.begin());
}

int integer(ipp_t* answer, const char* name)
{
    // The first value of the named integer attribute; openedJob's 0 for none rests on this giving
    // 0 where the attribute is absent.
    return ippGetInteger(ippFindAttribute(answer, name, IPP_TAG_INTEGER), 0);
}

}  // namespace

IppMessage printerRequest(const QString& name)
{
    // An empty name asks CUPS-Get-Default, which needs no printer-uri; a name gets
    // Get-Printer-Attributes on a localhost URI at the IPP port.
    IppMessage request(ippNewRequest(name.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES));
    if (!name.isEmpty()) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                         "/printers/%s", name.toUtf8().constData());
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    }
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    askFor(request.get(), {"printer-name", "printer-uri-supported", "media-default", "media-col-default"});
    return request;
}

std::optional<Printer> describedPrinter(ipp_t* answer)
{
    const char* uri = ippGetString(ippFindAttribute(answer, "printer-uri-supported", IPP_TAG_URI), 0, nullptr);
    const char* name = ippGetString(ippFindAttribute(answer, "printer-name", IPP_TAG_NAME), 0, nullptr);
    // Only resource is kept; the other buffers are what httpSeparateURI needs to fill.
    char scheme[32], user[256], host[256], resource[HTTP_MAX_URI];
    int port = 0;
    // Statuses below HTTP_URI_STATUS_OK are errors; warnings, above it, still give a printer.
    if (!uri || !name
        || httpSeparateURI(HTTP_URI_CODING_ALL, uri, scheme, sizeof scheme, user, sizeof user, host, sizeof host,
                           &port, resource, sizeof resource)
               < HTTP_URI_STATUS_OK)
        return std::nullopt;
    return Printer{QString::fromUtf8(name), uri, resource};
}

IppMessage createJobRequest(const Printer& printer, const QString& title, const std::string& paper,
                            const std::string& identifier)
{
    IppMessage request = jobRequest(IPP_OP_CREATE_JOB, printer);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.toUtf8().constData());
    // media and job-uuid go in the job group, as attributes of the job; job-name is an operation
    // attribute.
    ippAddString(request.get(), IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr, paper.c_str());
    ippAddString(request.get(), IPP_TAG_JOB, IPP_TAG_URI, "job-uuid", nullptr, identifier.c_str());
    return request;
}

int openedJob(ipp_t* answer)
{
    return integer(answer, "job-id");
}

IppMessage myJobsRequest(const Printer& printer)
{
    IppMessage request = jobRequest(IPP_OP_GET_JOBS, printer);
    ippAddBoolean(request.get(), IPP_TAG_OPERATION, "my-jobs", 1);
    // not-completed keeps jobs that are pending, held, processing or stopped; my-jobs keeps the
    // requesting user's.
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
    askFor(request.get(), {"job-id", "job-uuid"});
    return request;
}

int jobWithIdentifier(ipp_t* answer, const std::string& identifier)
{
    // Each job's attributes follow one another in a group of their own.
    int job = 0;
    bool identified = false;
    for (ipp_attribute_t* attribute = ippFirstAttribute(answer); attribute; attribute = ippNextAttribute(answer)) {
        const char* name = ippGetName(attribute);
        // A separator or an attribute outside a job group closes the current job: a job with an id
        // and a matching uuid is the answer, otherwise both are reset for the next group.
        if (!name || ippGetGroupTag(attribute) != IPP_TAG_JOB) {
            if (identified && job > 0)
                return job;
            job = 0;
            identified = false;
        } else if (!std::strcmp(name, "job-id") && ippGetValueTag(attribute) == IPP_TAG_INTEGER) {
            job = ippGetInteger(attribute, 0);
        } else if (!std::strcmp(name, "job-uuid") && ippGetValueTag(attribute) == IPP_TAG_URI) {
            identified = identifier == ippGetString(attribute, 0, nullptr);
        }
    }
    // The last job group has no separator after it, so it is checked here. Searching for uuid B in
    // groups {id 7, uuid A}, {id 9, uuid B} leaves job 9 identified, returning 9; a match without
    // a job-id still gives 0.
    return identified ? job : 0;
}

IppMessage sendDocumentRequest(const Printer& printer, int job)
{
    IppMessage request = jobRequest(IPP_OP_SEND_DOCUMENT, printer, job);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    // A PDF marked as the last document: the job holds exactly one document.
    ippAddBoolean(request.get(), IPP_TAG_OPERATION, "last-document", 1);
    return request;
}

IppMessage jobStateRequest(const Printer& printer, int job)
{
    IppMessage request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, printer, job);
    // number-of-documents tells a pending or held job that already has its document from one still
    // waiting for it.
    askFor(request.get(), {"job-state", "number-of-documents"});
    return request;
}

JobState jobState(ipp_t* answer)
{
    // Pending and held fall to the default, as does a missing job-state, which gives none of the
    // listed states.
    switch (ippGetInteger(ippFindAttribute(answer, "job-state", IPP_TAG_ENUM), 0)) {
    case IPP_JSTATE_COMPLETED:
        return JobState::Printed;
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        return JobState::Ended;
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED:
        return JobState::HasPage;
    default:
        return integer(answer, "number-of-documents") > 0 ? JobState::HasPage : JobState::Waiting;
    }
}

IppMessage cancelJobRequest(const Printer& printer, int job)
{
    return jobRequest(IPP_OP_CANCEL_JOB, printer, job);
}
