#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "app/Startup.h"
#include "tests/RealMessageBox.h"
#include "tests/TestSupport.h"
#include "window/Label.h"
#include "window/TextBox.h"

TEST(Startup, ANormalStartShowsPage15Complete)
{
    // The users' own locale: computed numbers with a decimal comma.
    ScopedLocale locale(russian());
    FakePlatform fakes;
    Form1 window(fakes.services());
    window.Form_Load();

    EXPECT_FALSE(window.loadRefused());
    EXPECT_TRUE(fakes.messages->shown.empty());
    EXPECT_EQ(window.CurrentPage, 15);
    EXPECT_EQ(window.TableSize, 0);
    EXPECT_EQ(window.Label29->caption(), "d=50мм");
    EXPECT_EQ(window.Label28->caption(), "Таблица 1.");
    EXPECT_EQ(window.Label26->caption(), "15");
    EXPECT_EQ(window.Text9->text(), "50");
    EXPECT_EQ(window.Label10[6]->caption(), "150");
    EXPECT_EQ(window.Label11[0]->caption(), "0.05");
    EXPECT_EQ(window.QCells[0][0]->caption(), "0.004");
    EXPECT_EQ(window.VCells[0][0]->caption(), "0.10");
    EXPECT_EQ(window.Label41->caption(), "Наполнение в долях d");
    EXPECT_EQ(window.Label10[0]->toolTip(), "уклон i=0,01");
    EXPECT_FALSE(window.Label26->toolTip().isEmpty());

    // The calculator as designed, the grid in its design colour.
    EXPECT_TRUE(window.Option1->isChecked());
    EXPECT_FALSE(window.Option2->isChecked());
    EXPECT_EQ(window.Text8->text(), "3");
    for (TextBox* field : {window.Text1, window.Text2, window.Text7, window.Text10, window.Text11})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(window.Text10->toolTip(), "результат расчета наполнение в долях d");
    EXPECT_EQ(window.QCells[0][0]->foreColor(), window.palette().color(QPalette::ButtonText));
}

TEST(Startup, ASecondCopyIsRefusedWithoutItsWindow)
{
    FakePlatform fakes;
    Form1 window(fakes.services(true));
    window.Form_Load();

    EXPECT_TRUE(window.loadRefused());
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    const MessageRequest& box = fakes.messages->shown[0];
    EXPECT_EQ(box.title, "Ошибка");
    EXPECT_EQ(box.text, "Программа уже загружена. Не надо вызывать ее еще раз.");
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.CurrentPage, 0);
    EXPECT_EQ(window.Label29->caption(), "Label29");
}

TEST(SingleCopyLock, ALockFileJustCreatedKeepsACopyOutThoughItIsEmpty)
{
    // A starting copy creates its lock file a moment before it locks and
    // writes it: a file so young is never taken for one a crash left.
    QTemporaryDir runtime;
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QFile justCreated(QDir(runtime.path()).filePath(QStringLiteral("Durav_Uzodirav.lock")));
    ASSERT_TRUE(justCreated.open(QIODevice::WriteOnly));

    const bool refused = LockFileGuard().anotherCopyRunning();
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(refused);
}

// The application as the test program starts it, without the program's own
// set-up; what a test sets up is undone after it.
class ApplicationSetUp : public ::testing::Test {
protected:
    void SetUp() override { removeTranslations(); }

    void TearDown() override
    {
        removeTranslations();
        QApplication::setApplicationName(name_);
        QApplication::setApplicationVersion(version_);
        QApplication::setDesktopFileName(desktopFile_);
    }

    static void removeTranslations()
    {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly));
    }

private:
    const QString name_ = QApplication::applicationName();
    const QString version_ = QApplication::applicationVersion();
    const QString desktopFile_ = QApplication::desktopFileName();
};

TEST_F(ApplicationSetUp, GivesTheProgramItsNameAndVersionAndTheDialogsRussianButtons)
{
    const MessageRequest printQuestion{"Вывод на принтер", "Вам действительно необходимо рапечатать текущую страницу?",
                                       MessageIcon::Question, MessageButtons::OkCancel};
    const struct {
        bool setUp;
        const char* ok;
        const char* cancel;
    } cases[] = {
        {false, "OK", "Cancel"},  // Qt's own texts: what the user would see without the set-up
        {true, "OK", "Отмена"},
        {true, "OK", "Отмена"},  // a second set-up changes nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setUp ? "set up" : "not set up");
        if (c.setUp)
            setUpApplication();
        SeenBox seen;
        answerWhenUp(QMessageBox::Cancel, seen);
        EXPECT_EQ(QtMessageBoxes().show(nullptr, printQuestion), MessageAnswer::Cancel);
        EXPECT_EQ(seen.okText, QString::fromUtf8(c.ok));
        EXPECT_EQ(seen.cancelText, QString::fromUtf8(c.cancel));
    }
    EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().size(), 1);
    EXPECT_EQ(QApplication::applicationName(), "Таблицы Трубомер");
    EXPECT_EQ(QApplication::applicationVersion(), "2.0.0.1");
    EXPECT_EQ(QApplication::desktopFileName(), "Durav_Uzodirav");
}

// Copies of the program started as real processes, each with the real
// single-copy guard, with a runtime folder and a temporary folder of the
// test's own.
class SingleCopyProcesses : public ::testing::Test {
protected:
    // Without a runtime folder the copy has no XDG_RUNTIME_DIR.
    QProcess* start(int runMilliseconds, const QString& tempFolder, const QString& runtime)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", tempFolder);
        if (runtime.isEmpty())
            environment.remove("XDG_RUNTIME_DIR");
        else
            environment.insert("XDG_RUNTIME_DIR", runtime);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(workingFolder.path());
        process->start(SINGLE_COPY_PROBE, {QString::number(runMilliseconds)});
        processes.push_back(std::move(process));
        return processes.back().get();
    }

    QProcess* start(int runMilliseconds) { return start(runMilliseconds, temp.path(), runtimeFolder.path()); }

    static QString finish(QProcess* process)
    {
        EXPECT_TRUE(process->waitForFinished(20000));
        return QString::fromUtf8(process->readAllStandardOutput());
    }

    static bool waitUntilShown(QProcess* process)
    {
        QString output;
        while (!output.contains("shown") && process->waitForReadyRead(20000))
            output += QString::fromUtf8(process->readAllStandardOutput());
        return output.contains("shown");
    }

    QString lockFile() const { return QDir(runtimeFolder.path()).filePath(QStringLiteral("Durav_Uzodirav.lock")); }

    // Dates the lock file back by an hour, as if it had stood since then.
    void ageLockFile() const
    {
        std::filesystem::last_write_time(QFile::encodeName(lockFile()).toStdString(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }

    void TearDown() override
    {
        for (const auto& process : processes) {
            process->kill();
            process->waitForFinished();
        }
    }

    QTemporaryDir runtimeFolder;  // created with mode 0700, as a runtime folder must be
    QTemporaryDir temp;
    QTemporaryDir workingFolder;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(SingleCopyProcesses, ASecondCopyEndsWithTheMessageAndNoWindow)
{
    QProcess* first = start(20000);
    ASSERT_TRUE(waitUntilShown(first));

    QProcess* second = start(0);
    const QString output = finish(second);
    EXPECT_NE(second->exitCode(), 0);
    EXPECT_TRUE(output.contains("Программа уже загружена. Не надо вызывать ее еще раз."));
    EXPECT_TRUE(output.contains("refused"));
    EXPECT_FALSE(output.contains("shown"));
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(SingleCopyProcesses, TheLockOfAKilledCopyIsTakenOver)
{
    QProcess* first = start(20000);
    ASSERT_TRUE(waitUntilShown(first));
    first->kill();
    first->waitForFinished();

    QProcess* next = start(0);
    EXPECT_TRUE(finish(next).contains("shown"));
    EXPECT_EQ(next->exitCode(), 0);
}

TEST_F(SingleCopyProcesses, ALockFileLeftEmptyOrGarbledByADeadCopyIsTakenOver)
{
    // What a crash between creating the lock file and writing it leaves.
    for (const QByteArray& content : {QByteArray(), QByteArray("\xff\xfe\0garbled\n", 11)}) {
        SCOPED_TRACE(content.toHex().toStdString());
        QFile file(lockFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        ageLockFile();

        QProcess* copy = start(0);
        EXPECT_TRUE(finish(copy).contains("shown"));
        EXPECT_EQ(copy->exitCode(), 0);
    }
}

TEST_F(SingleCopyProcesses, ARunningCopyKeepsOthersOutHoweverLongItsLockHasStood)
{
    QProcess* first = start(20000);
    ASSERT_TRUE(waitUntilShown(first));
    ageLockFile();

    QProcess* second = start(0);
    EXPECT_TRUE(finish(second).contains("refused"));
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(QFileInfo::exists(lockFile()));
}

TEST_F(SingleCopyProcesses, OfCopiesStartedTogetherExactlyOneRuns)
{
    std::vector<QProcess*> copies;
    for (int i = 0; i < 6; ++i)
        copies.push_back(start(3000));
    int shown = 0;
    int refused = 0;
    for (QProcess* copy : copies) {
        const QString output = finish(copy);
        shown += output.contains("shown");
        refused += output.contains("refused");
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(refused, 5);
}

TEST_F(SingleCopyProcesses, CopiesWithOtherTemporaryFoldersShareTheUsersLock)
{
    QTemporaryDir otherTemp;
    QProcess* first = start(20000, temp.path(), runtimeFolder.path());
    ASSERT_TRUE(waitUntilShown(first));

    QProcess* second = start(0, otherTemp.path(), runtimeFolder.path());
    EXPECT_TRUE(finish(second).contains("refused"));
}

TEST_F(SingleCopyProcesses, ALockFileOfSomeoneElseInTheTemporaryFolderBlocksNothing)
{
    // A live lock under the name the temporary folder once held, as another
    // user could leave it there.
    QLockFile planted(QDir(temp.path()).filePath(QStringLiteral("Durav_Uzodirav-%1.lock").arg(::getuid())));
    ASSERT_TRUE(planted.tryLock(0));
    QLockFile plantedPlain(QDir(temp.path()).filePath(QStringLiteral("Durav_Uzodirav.lock")));
    ASSERT_TRUE(plantedPlain.tryLock(0));

    QProcess* copy = start(0);
    EXPECT_TRUE(finish(copy).contains("shown"));
    EXPECT_EQ(copy->exitCode(), 0);
}

TEST_F(SingleCopyProcesses, WithoutARuntimeFolderTheLockFallsBackToAPrivateOne)
{
    QProcess* first = start(20000, temp.path(), QString());
    ASSERT_TRUE(waitUntilShown(first));

    QProcess* second = start(0, temp.path(), QString());
    EXPECT_TRUE(finish(second).contains("refused"));
    const QFileInfo fallback(QDir(temp.path()).filePath(QStringLiteral("runtime-") + QFileInfo(temp.path()).owner()));
    EXPECT_TRUE(fallback.isDir());
    EXPECT_EQ(fallback.permissions() & 0x0077, 0);  // nobody but the user
}

TEST_F(SingleCopyProcesses, WithNoPrivateFolderAtAllTheProgramStillStarts)
{
    // The fallback runtime folder's name is taken by a file: there is no
    // folder of this user's alone to lock in.
    QFile blocker(QDir(temp.path()).filePath(QStringLiteral("runtime-") + QFileInfo(temp.path()).owner()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QProcess* copy = start(20000, temp.path(), QString());
    ASSERT_TRUE(waitUntilShown(copy));
    EXPECT_TRUE(QDir(workingFolder.path()).isEmpty()) << "no lock in the folder the program was started from";
}
