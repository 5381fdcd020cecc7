#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/SingleCopyGuard.h"
#include "tests/TestSupport.h"

namespace {

// Dates a file back by an hour, as if it had stood since then.
void ageFile(const QString& path)
{
    std::filesystem::last_write_time(QFile::encodeName(path).toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

}  // namespace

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
        const QStringList arguments{QString::number(runMilliseconds)};
        if (asPlainUser && ::geteuid() == 0)
            process->start("setpriv", withoutOverride() + QStringList{SINGLE_COPY_PROBE} + arguments);
        else
            process->start(SINGLE_COPY_PROBE, arguments);
        processes.push_back(std::move(process));
        return processes.back().get();
    }

    QProcess* start(int runMilliseconds) { return start(runMilliseconds, temp.path(), runtimeFolder.path()); }

    static QString finish(QProcess* process, int waitMilliseconds = 20000)
    {
        EXPECT_TRUE(process->waitForFinished(waitMilliseconds));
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

    void ageLockFile() const { ageFile(lockFile()); }

    // The options of setpriv that take root's permission to write any file
    // from the copy, which then writes as any other user would.
    static QStringList withoutOverride() { return {"--inh-caps=-dac_override", "--bounding-set=-dac_override"}; }

    // Whether a copy can be started as a user who cannot write a file
    // without the permission to: any user but root, and root when it can
    // give up its override.
    static bool plainUserPossible()
    {
        return ::geteuid() != 0 || QProcess::execute("setpriv", withoutOverride() + QStringList{"true"}) == 0;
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
    bool asPlainUser = false;  // set before starting a copy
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

TEST_F(SingleCopyProcesses, ARunningCopyKeepsOthersOutThoughItsLockFileIsWriteProtected)
{
    if (!plainUserPossible())
        GTEST_SKIP() << "root cannot give up its permission to write any file here (setpriv)";
    asPlainUser = true;
    QProcess* first = start(20000);
    ASSERT_TRUE(waitUntilShown(first));
    // As the running copy leaves its file under a umask that takes away
    // the owner's write permission.
    ASSERT_TRUE(QFile::setPermissions(lockFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QProcess* second = start(0);
    EXPECT_TRUE(finish(second).contains("refused"));
    EXPECT_EQ(first->state(), QProcess::Running);
}

namespace {

// Each entry of a folder, without following links, as it stands: kind,
// inode, size, time of change, the target of a link, the content of a
// regular file.
std::map<std::string, std::string> snapshot(const QString& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString())) {
        struct stat status;
        if (::lstat(entry.path().c_str(), &status) != 0)
            continue;
        std::string seen = std::to_string(status.st_mode) + " " + std::to_string(status.st_ino) + " " +
                           std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
                           std::to_string(status.st_mtim.tv_nsec);
        if (S_ISLNK(status.st_mode))
            seen += " -> " + std::filesystem::read_symlink(entry.path()).string();
        if (S_ISREG(status.st_mode)) {
            QFile file(QString::fromStdString(entry.path().string()));
            if (file.open(QIODevice::ReadOnly))
                seen += " " + file.readAll().toStdString();
        }
        entries[entry.path().filename().string()] = seen;
    }
    return entries;
}

void makeLink(const QString& target, const QString& link)
{
    std::filesystem::create_symlink(QFile::encodeName(target).toStdString(), QFile::encodeName(link).toStdString());
}

void makeSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(std::size_t(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    ASSERT_EQ(bound, 0);
}

// Something other than a lock file at the lock's path or at the path of
// Qt's second lock file beside it, and what the program says of it;
// elsewhere is a folder of the user's outside the runtime folder.
struct OddEntry {
    const char* name;
    void (*put)(const QString& lockPath, const QString& elsewhere);
    const char* said;
    const char* standsAt = "";  // added to the lock's path where the odd entry stands
    bool needsPlainUser = false;
};

void PrintTo(const OddEntry& entry, std::ostream* out)
{
    *out << entry.name;
}

const OddEntry oddEntries[] = {
    {"Folder", [](const QString& lock, const QString&) { ASSERT_TRUE(QDir().mkdir(lock)); }, "папка"},
    {"DanglingLink", [](const QString& lock, const QString& elsewhere) { makeLink(elsewhere + "/nothing", lock); },
     "символическая ссылка"},
    {"LinkToAFileElsewhere",
     [](const QString& lock, const QString& elsewhere) {
         // Old enough that a lock file in its place would count as left
         // behind.
         writeFile(elsewhere + "/notes", "the user's own notes\n");
         ageFile(elsewhere + "/notes");
         makeLink(elsewhere + "/notes", lock);
     },
     "символическая ссылка"},
    {"NamedPipe", [](const QString& lock, const QString&) { ASSERT_EQ(::mkfifo(QFile::encodeName(lock), 0600), 0); },
     "именованный канал"},
    {"Socket", [](const QString& lock, const QString&) { makeSocket(lock); }, "сокет"},
    {"NamedPipeBesideALockLeftBehind",
     [](const QString& lock, const QString&) {
         // Where Qt locks the taking over of a lock file left behind.
         writeFile(lock, "garbled");
         ageFile(lock);
         ASSERT_EQ(::mkfifo(QFile::encodeName(lock + ".rmlock"), 0600), 0);
     },
     "именованный канал", ".rmlock"},
    {"FileTheUserCannotWrite",
     [](const QString& lock, const QString&) {
         writeFile(lock, QByteArray("\xff\xfe\0garbled\n", 11));
         ASSERT_TRUE(QFile::setPermissions(lock, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
         ageFile(lock);
     },
     "нет права на запись", "", true},
};

// The lines that tell of a lock file not taken, each with the path it names.
std::vector<std::pair<QString, QString>> noLockLines(const QByteArray& output)
{
    static const QRegularExpression noLock(QStringLiteral("файл блокировки (.+) не занят: "));
    std::vector<std::pair<QString, QString>> lines;
    for (const QString& line : QString::fromUtf8(output).split('\n')) {
        const QRegularExpressionMatch match = noLock.match(line);
        if (match.hasMatch())
            lines.emplace_back(line, match.captured(1));
    }
    return lines;
}

}  // namespace

class SomethingElseAtTheLockPath : public SingleCopyProcesses, public ::testing::WithParamInterface<OddEntry> {};

TEST_P(SomethingElseAtTheLockPath, IsLeftAsItIsAndTheProgramStartsSayingWhyItHoldsNoLock)
{
    if (GetParam().needsPlainUser) {
        if (!plainUserPossible())
            GTEST_SKIP() << "root cannot give up its permission to write any file here (setpriv)";
        asPlainUser = true;
    }
    QTemporaryDir elsewhere;
    GetParam().put(lockFile(), elsewhere.path());
    ASSERT_FALSE(HasFatalFailure());
    const auto runtimeBefore = snapshot(runtimeFolder.path());
    const auto elsewhereBefore = snapshot(elsewhere.path());

    QProcess* copy = start(0);
    const QString output = finish(copy, 10000);  // a copy that hangs fails here
    EXPECT_TRUE(output.contains("shown"));
    EXPECT_EQ(copy->exitCode(), 0);
    EXPECT_EQ(snapshot(runtimeFolder.path()), runtimeBefore) << "the runtime folder as it was";
    EXPECT_EQ(snapshot(elsewhere.path()), elsewhereBefore) << "nothing written or created through a link";
    const QByteArray errors = copy->readAllStandardError();
    const auto told = noLockLines(errors);
    ASSERT_EQ(told.size(), 1u) << errors.toStdString();
    const auto& [line, named] = told[0];
    EXPECT_EQ(named, lockFile() + QString::fromUtf8(GetParam().standsAt)) << line.toStdString();
    EXPECT_TRUE(line.contains(QString::fromUtf8(GetParam().said))) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, SomethingElseAtTheLockPath, ::testing::ValuesIn(oddEntries),
                         [](const ::testing::TestParamInfo<OddEntry>& entry) { return entry.param.name; });
