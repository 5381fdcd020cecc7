/*
 * Tests the reading of print server answers built in memory with the CUPS IPP calls: the state of
 * a job, the print's own job among the user's listed jobs, and a printer's description. Each
 * answer is an IppMessage made from ippNew and passed to the function under test through get().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/printing/PrintRequests.h"

namespace {

// One job as the list of the user's jobs gives it.
struct ListedJob {
    // An id of 0 or less leaves job-id out of the job's group; a null identifier leaves job-uuid
    // out.
    int id = 0;  // none where 0
    const char* identifier = nullptr;
};

// An answer that lists the jobs, each in a group of its own.
IppMessage jobList(const std::vector<ListedJob>& jobs)
{
    // The operation group with the charset comes first, before any job group.
    IppMessage answer(ippNew());
    ippAddString(answer.get(), IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr, "utf-8");
    for (const ListedJob& job : jobs) {
        // A separator before each job starts a new group, so two jobs never share a group; the
        // lookup must pair job-uuid and job-id within one group.
        ippAddSeparator(answer.get());
        // Within a group, the identifier is added before the number.
        if (job.identifier)
            ippAddString(answer.get(), IPP_TAG_JOB, IPP_TAG_URI, "job-uuid", nullptr, job.identifier);
        if (job.id > 0)
            ippAddInteger(answer.get(), IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", job.id);
    }
    return answer;
}

}  // namespace

TEST(PrintRequests, AJobMayHaveItsPageOnceItHasADocumentOrHasGoneFurther)
{
    // A pending or held job counts as having its page only once it has a document. Processing and
    // stopped jobs count as having it, a completed job reads as Printed, and canceled or aborted
    // jobs read as Ended whatever their document count.
    const struct {
        ipp_jstate_t state;
        int documents;
        JobState read;
    } cases[] = {
        {IPP_JSTATE_PENDING, 0, JobState::Waiting},    {IPP_JSTATE_HELD, 0, JobState::Waiting},
        {IPP_JSTATE_PENDING, 1, JobState::HasPage},    {IPP_JSTATE_HELD, 1, JobState::HasPage},
        {IPP_JSTATE_PROCESSING, 1, JobState::HasPage}, {IPP_JSTATE_STOPPED, 1, JobState::HasPage},
        {IPP_JSTATE_COMPLETED, 1, JobState::Printed},  {IPP_JSTATE_CANCELED, 0, JobState::Ended},
        {IPP_JSTATE_ABORTED, 1, JobState::Ended},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ippEnumString("job-state", c.state)) + " with " + std::to_string(c.documents)
                     + " documents");
        IppMessage answer(ippNew());
        ippAddInteger(answer.get(), IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", c.state);
        ippAddInteger(answer.get(), IPP_TAG_JOB, IPP_TAG_INTEGER, "number-of-documents", c.documents);

        EXPECT_EQ(jobState(answer.get()), c.read);
    }
}

TEST(PrintRequests, TheUsersJobsGiveThePrintsOwnJobByItsIdentifierAlone)
{
    // These are two distinct job identifiers: the print's own and that of another job.
    const char* const own = "urn:uuid:0b5e1b4e-4a7c-4c2e-9d0c-3f1d2a6b7c80";
    const char* const other = "urn:uuid:6f3a9c12-8e4d-4b1a-a2f7-5c9e0d1b2a34";
    const struct {
        const char* what;
        std::vector<ListedJob> jobs;
        // found is the job-id expected, or 0 where the print's job is missing or has no number.
        int found;
    } cases[] = {
        {"the print's job alone", {{7, own}}, 7},
        {"among other jobs of the user's", {{5, other}, {7, own}, {9, other}}, 7},
        {"the first listed", {{7, own}, {9, other}}, 7},
        {"with its number after the identifier and before that of a job without one", {{7, own}, {9}}, 7},
        {"not listed", {{5, other}, {9}}, 0},
        {"no jobs at all", {}, 0},
        {"listed without its number", {{0, own}, {9, other}}, 0},
        {"listed without its number, after another job", {{5, other}, {0, own}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // For a case such as {0, own} followed by {9, other}, the 9 sits in the next group and
        // must not be returned for the print's job.
        EXPECT_EQ(jobWithIdentifier(jobList(c.jobs).get(), own), c.found);
    }
}

TEST(PrintRequests, APrinterIsDescribedByItsNameAndItsAddressWithThePathForItsRequests)
{
    IppMessage answer(ippNew());
    // resource is the path of printer-uri-supported after the host and port, here
    // /printers/Office.
    ippAddString(answer.get(), IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                 "ipp://localhost:631/printers/Office");
    ippAddString(answer.get(), IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "Office");

    const std::optional<Printer> printer = describedPrinter(answer.get());

    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->name.toStdString(), "Office");
    EXPECT_EQ(printer->uri, "ipp://localhost:631/printers/Office");
    EXPECT_EQ(printer->resource, "/printers/Office");

    // Removing either attribute from a copy of the full answer must give no printer at all.
    for (const char* lacking : {"printer-uri-supported", "printer-name"}) {
        SCOPED_TRACE(lacking);
        IppMessage partial(ippNew());
        // With no filter callback, ippCopyAttributes copies every attribute.
        ippCopyAttributes(partial.get(), answer.get(), 0, nullptr, nullptr);
        // IPP_TAG_ZERO finds the attribute in any group.
        ippDeleteAttribute(partial.get(), ippFindAttribute(partial.get(), lacking, IPP_TAG_ZERO));
        EXPECT_FALSE(describedPrinter(partial.get()));
    }
}
