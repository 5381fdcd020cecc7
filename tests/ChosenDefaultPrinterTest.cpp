/*
 * Checks which printer chosenDefaultPrinter names for each mix of the LPDEST and PRINTER variables
 * and the user's and system's lpoptions files. Each case writes those files into fresh temporary
 * folders and points HOME and CUPS_SERVERROOT at them, so the machine's own settings never take
 * part.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/printing/ChosenDefaultPrinter.h"
#include "tests/PrivatePrintServer.h"
#include "tests/TestSupport.h"

TEST(ChosenDefaultPrinter, TheUsersSettingsChooseAsThePrintingSystemsCommandsTakeThem)
{
    // Read together, the rows say that LPDEST beats PRINTER, which beats the user's file, which
    // beats the system's; an instance after a slash is dropped, "default" matches in any case and
    // with extra spaces, and a commented line is skipped.
    const struct {
        const char* what;
        std::optional<QString> lpdest;
        std::optional<QString> printer;
        QByteArray usersLpoptions;
        QByteArray systemsLpoptions;
        QString chosen;
    } cases[] = {
        {"nothing chosen", {}, {}, "", "", ""},
        {"LPDEST", "Office", "Hall", "Default Home\n", "", "Office"},
        {"PRINTER", {}, "Hall", "Default Home\n", "", "Hall"},
        {"PRINTER's placeholder", {}, "lp", "", "", ""},
        {"the user's lpoptions, without its instance", {}, {}, "Dest Hall sides=two-sided\ndefault Home/draft x=1\n",
         "Default Office\n", "Home"},
        {"the system's lpoptions", {}, {}, "# Default Home\n", "Dest Hall\n  Default  Office\n", "Office"},
        {"an instance in the environment", "Office/draft", {}, "", "", "Office"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        QTemporaryDir system;
        // An empty text means no file is written, so the first case also covers missing files.
        if (!c.usersLpoptions.isEmpty())
            writeFile(home.filePath(".cups/lpoptions"), c.usersLpoptions);
        if (!c.systemsLpoptions.isEmpty())
            writeFile(system.filePath("lpoptions"), c.systemsLpoptions);
        const ScopedEnvironment environment({{"LPDEST", c.lpdest},
                                             {"PRINTER", c.printer},
                                             {"HOME", home.path()},
                                             {"CUPS_SERVERROOT", system.path()}});

        EXPECT_EQ(chosenDefaultPrinter(), c.chosen);
    }
}
