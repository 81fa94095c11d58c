/*
 * Runs the quillmere-cli program and the storage functions against real write failures and checks
 * that each command either succeeds completely or exits with 1 and a message, leaving the folder
 * byte for byte as it was. init() gives each test a fresh temporary application folder, and every
 * command receives it through --app-folder. The helpers addProfile, cast and save build the
 * command lines, and snapshot records every file and folder with its bytes before and after a
 * command. Failures come from a file-size limit or a change of user applied in the child before
 * the program starts, read-only permissions, a small tmpfs, links, FIFOs and processes running at
 * the same time. The full-disk case needs root and skips without it.
 */
#include "ChildProcess.h"
#include "FileHelpers.h"
#include "storage/FileAccess.h"
#include "storage/Leftovers.h"
#include "storage/ProfileStore.h"
#include "storage/ReadingArchive.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillmere;

namespace {

// A fixed moment for the reading clock in saveFilesOnlyTheReadingOnScreen, so the record's stamp
// does not depend on when the test runs.
const QDateTime kMoment(QDate(2025, 12, 8), QTime(15, 34, 5));

// The outcome of one program run: exit code, standard output decoded as UTF-8, and standard error
// as runProgram returns it.
struct Run
{
    int exitCode = -1; // -1: did not end normally or in time
    QString out;
    QString err;
};

// Runs quillmere-cli with a change made in the child before it starts (a file-size limit, another user).
Run runCliAs(const QStringList& args, const std::function<void()>& inChild = {}, int timeoutMs = 15000)
{
    // inChild runs in the child before the program starts, so a limit or user change applies to
    // the program and not to the test process. A run that is cut off by timeoutMs reports -1.
    const testing::ProgramRun run = testing::runProgram(QStringLiteral(QUILLMERE_CLI_PATH), args, inChild, timeoutMs);
    return {run.exitCode, QString::fromUtf8(run.out), run.err};
}

using testing::fileSizeLimit;

// The unprivileged user, for whom a folder of root's is read-only.
std::function<void()> asNobody()
{
    // The group is changed before the user, because setgid is refused once the process is no
    // longer root. A failed switch exits with 99, which a test expecting exit code 1 then rejects.
    return [] {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(99);
    };
}

// Every file and folder under root with its bytes, to show that nothing changed.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    // Keys are paths relative to root. A folder gets its own key ending in '/' with empty bytes,
    // so adding an empty folder also changes the map.
    QMap<QString, QByteArray> files;
    QDir dir(root);
    for (const QString& name : entriesOf(root)) {
        const QString path = dir.filePath(name);
        // A link to a folder is recorded like a file and not descended into, so files outside root
        // never enter the snapshot.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) {
            const QMap<QString, QByteArray> inner = snapshot(path);
            files.insert(name + QLatin1Char('/'), QByteArray());
            for (auto it = inner.begin(); it != inner.end(); ++it)
                files.insert(name + QLatin1Char('/') + it.key(), it.value());
        } else {
            files.insert(name, fileBytes(path));
        }
    }
    return files;
}

// A profile's details with the date lists' defaults.
ProfileDetails person(const QString& name)
{
    return ProfileDetails{name, QStringLiteral("January"), QStringLiteral("1"), QStringLiteral("1980")};
}

} // namespace

// Every writing command meets real failures (a file-size limit, a read-only folder, a full disk, links, FIFOs,
// other processes writing at the same time) and either succeeds whole or fails in words, changing nothing.
class TestWriteFailures : public QObject
{
    Q_OBJECT

private:
    // Each test gets a new folder here, and its path is what every helper builds on.
    std::optional<QTemporaryDir> m_dir;
    QString root() const { return m_dir->path(); }
    QString path(const QString& relative) const { return root() + QLatin1Char('/') + relative; }
    // Every command is pointed at the test folder rather than the user's own.
    QStringList withFolder(QStringList args) const { return args << QStringLiteral("--app-folder") << root(); }

    Run addProfile(const QString& name, const QString& person = QStringLiteral("Jane Roe"),
                   const std::function<void()>& inChild = {}) const
    {
        return runCliAs(
            withFolder({QStringLiteral("profile"), QStringLiteral("add"), name, QStringLiteral("--name"), person}),
            inChild);
    }
    // Always the same spread and seed. Only the question changes, and a long question is what lets
    // a test make the record large.
    Run cast(const QString& question = QString(), const std::function<void()>& inChild = {}) const
    {
        return runCliAs(
            withFolder({QStringLiteral("cast"), QStringLiteral("--spread"), QStringLiteral("Celtic Cross"),
                        QStringLiteral("--seed"), QStringLiteral("3"), QStringLiteral("--question"), question}),
            inChild);
    }
    Run save(const QString& profile, const std::function<void()>& inChild = {},
             const QString& description = QStringLiteral("weekly")) const
    {
        QStringList args{QStringLiteral("save"), QStringLiteral("--description"), description};
        // An empty profile name files the reading under --misc instead of a profile.
        if (profile.isEmpty())
            args << QStringLiteral("--misc");
        else
            args << QStringLiteral("--profile") << profile;
        return runCliAs(withFolder(args), inChild);
    }

    // Jane with a saved reading, and the temporary record of another reading.
    void prepareFolder()
    {
        // Every preparation step must succeed, so a later failure comes from the case under test
        // and not from a broken folder.
        QCOMPARE(addProfile(QStringLiteral("Jane")).exitCode, 0);
        QCOMPARE(cast(QStringLiteral("first")).exitCode, 0);
        QCOMPARE(save(QStringLiteral("Jane")).exitCode, 0);
        // The second cast is left unsaved, so the folder holds both a saved reading and a pending
        // temporary record.
        QCOMPARE(cast(QStringLiteral("second")).exitCode, 0);
    }

    // What a user sees of the folder still works: every profile listed, every reading opens.
    void verifyFolderReads(const QStringList& profiles)
    {
        const Run listed = runCliAs(withFolder({QStringLiteral("profile"), QStringLiteral("list")}));
        QCOMPARE(listed.exitCode, 0);
        // The list prints the profiles one per line, in the given order, with a final newline.
        QCOMPARE(listed.out, profiles.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        for (const QString& profile : profiles) {
            for (const QString& name : QDir(path(profile)).entryList(QDir::Files)) {
                // The file named after the profile is skipped; every other file in the profile
                // folder must open with show.
                if (name == profile)
                    continue;
                const Run shown = runCliAs(withFolder({QStringLiteral("show"), profile + QLatin1Char('/') + name}));
                QVERIFY2(shown.exitCode == 0, qPrintable(shown.err));
            }
        }
    }

private Q_SLOTS:
    void init()
    {
        // Emplacing destroys the previous QTemporaryDir, which removes the last test's folder.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        // Readable by the unprivileged user the read-only cases run as.
        QVERIFY(QFile::setPermissions(root(),
                                      QFile::permissions(root()) | QFileDevice::ReadOther | QFileDevice::ExeOther
                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    }

    // writeWholeFile, given 5000 bytes under a 100-byte limit, must fail with NoSpace and the
    // words Could not write, and it must leave the old bytes and no other file, such as a partial
    // copy, beside them.
    void theWriterKeepsTheOldFileWhenAWriteFails()
    {
        const QString file = path(QStringLiteral("file"));
        writeFile(file, "old content");
        // In a child, so the limit binds only there.
        const pid_t child = fork();
        // The child reports through its exit status: 0 when the failure came back as expected, 1
        // otherwise. _exit keeps the forked copy of the test from running the framework's cleanup.
        if (child == 0) {
            fileSizeLimit(100)();
            const StorageResult written = writeWholeFile(file, QByteArray(5000, 'n'));
            _exit(!written.ok() && written.cause() == StorageCause::NoSpace
                          && written.error().contains(QLatin1String("Could not write"))
                      ? 0
                      : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(fileBytes(file), QByteArray("old content"));
        // Only the one file remains, so the writer left no working copy behind.
        QCOMPARE(entriesOf(root()), QStringList{QStringLiteral("file")});
    }

    // Each writing command with a file-size limit that its write passes: exit 1, a message, nothing changed.
    void everyWritingCommandFailsWholeUnderAFileSizeLimit_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("words");
        QTest::newRow("profile add: the details file fails")
            << QStringLiteral("add-details") << QStringLiteral("Could not write");
        QTest::newRow("profile add: the store fails")
            << QStringLiteral("add-store") << QStringLiteral("Could not write");
        QTest::newRow("cast: the temporary record fails")
            << QStringLiteral("cast") << QStringLiteral("The reading could not be kept on disk");
        QTest::newRow("save: the saved copy fails") << QStringLiteral("save") << QStringLiteral("could not be saved");
    }
    void everyWritingCommandFailsWholeUnderAFileSizeLimit()
    {
        QFETCH(QString, command);
        QFETCH(QString, words);
        prepareFolder();
        // 3000 characters take the details file, the record or the saved copy past the 2000-byte
        // limit.
        const QString longText(3000, QLatin1Char('x'));
        // For the store case the store is first grown with 200 extra lines, so rewriting it with
        // one more name crosses the limit.
        if (command == QLatin1String("add-store")) {
            QByteArray store = fileBytes(path(QStringLiteral("vt.dll")));
            for (int i = 0; i < 200; ++i)
                store += "Profile number " + QByteArray::number(i) + "\r\n";
            writeFile(path(QStringLiteral("vt.dll")), store);
        }
        // For save the long record is made first without a limit, so the only write over the limit
        // is the saved copy.
        if (command == QLatin1String("save"))
            QCOMPARE(cast(longText).exitCode, 0);
        // Taken after all preparation, so only the failing command's effects can make a
        // difference.
        const QMap<QString, QByteArray> before = snapshot(root());

        const std::function<void()> limit = fileSizeLimit(2000);
        Run run;
        if (command == QLatin1String("add-details"))
            run = addProfile(QStringLiteral("Ann"), longText, limit);
        else if (command == QLatin1String("add-store"))
            run = addProfile(QStringLiteral("Ann"), QStringLiteral("Ann"), limit);
        else if (command == QLatin1String("cast"))
            run = cast(longText, limit);
        else
            run = save(QStringLiteral("Jane"), limit);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(words), qPrintable(run.err));
        if (command == QLatin1String("cast")) {
            // The older reading's record is gone rather than saved in this one's place.
            QVERIFY(!QFileInfo::exists(path(QStringLiteral("temp"))));
            // Apart from the temporary record, every file and folder is as it was.
            QMap<QString, QByteArray> withoutTemp = before;
            withoutTemp.remove(QStringLiteral("temp"));
            QCOMPARE(snapshot(root()), withoutTemp);
            // With no temporary record left, a save exits with 1 and files nothing.
            QCOMPARE(save(QStringLiteral("Jane")).exitCode, 1);
        } else {
            QCOMPARE(snapshot(root()), before);
        }
    }

    // The second step of a filing (the temporary record) failing takes the first (the copy) back.
    void aFilingWhoseTemporaryRecordCannotBeWrittenLeavesNoCopy()
    {
        // The temporary record is replaced by a link to its own moved contents. The rewrite of the
        // record that ends a filing then meets a link, which the program will not write through,
        // and the message names the link.
        prepareFolder();
        const QString outside = path(QStringLiteral("outside-record"));
        QVERIFY(QFile::rename(path(QStringLiteral("temp")), outside));
        QVERIFY(QFile::link(outside, path(QStringLiteral("temp"))));
        const QMap<QString, QByteArray> before = snapshot(root());
        const Run run = save(QStringLiteral("Jane"));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QLatin1String("link")), qPrintable(run.err));
        QCOMPARE(snapshot(root()), before);
    }

    void aReadOnlyFolderChangesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("profile add") << QStringLiteral("add");
        QTest::newRow("cast") << QStringLiteral("cast");
        QTest::newRow("save") << QStringLiteral("save");
        QTest::newRow("save under misc") << QStringLiteral("misc");
    }
    void aReadOnlyFolderChangesNothing()
    {
        QFETCH(QString, command);
        prepareFolder();
        std::function<void()> user;
        // As root, permissions do not stop writes, so the program runs as the unprivileged user
        // instead. Otherwise the root and profile folders are made read-and-enter only for their
        // owner.
        if (geteuid() == 0) {
            user = asNobody();
        } else {
            for (const QString& folder : {root(), path(QStringLiteral("Jane"))})
                QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        const QMap<QString, QByteArray> before = snapshot(root());
        Run run;
        if (command == QLatin1String("add"))
            run = addProfile(QStringLiteral("Ann"), QStringLiteral("Ann"), user);
        else if (command == QLatin1String("cast"))
            run = cast(QStringLiteral("third"), user);
        else
            run = save(command == QLatin1String("misc") ? QString() : QStringLiteral("Jane"), user);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(!run.err.isEmpty(), "a failure says why");
        // Write permission is given back before the comparison, so QTemporaryDir can still remove
        // the folder if the comparison fails.
        if (geteuid() != 0) {
            for (const QString& folder : {root(), path(QStringLiteral("Jane"))})
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        QCOMPARE(snapshot(root()), before);
    }

    // As root: a real full disk. The store keeps every profile and every saved reading still opens.
    void aFullDiskLosesNothing()
    {
        // Mounting needs root. A 64k tmpfs over the test folder gives a disk that really fills.
        if (geteuid() != 0)
            QSKIP("a small tmpfs needs root");
        if (::mount("tmpfs", QFile::encodeName(root()).constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            QSKIP("tmpfs could not be mounted here");
        // The guard unmounts however the test ends, uncovering the folder's own directory before
        // it is removed.
        const auto unmount = qScopeGuard([this] { ::umount(QFile::encodeName(root()).constData()); });
        prepareFolder();
        QCOMPARE(addProfile(QStringLiteral("Bob")).exitCode, 0);
        // Fill the disk page by page.
        for (int i = 0;; ++i) {
            // Each pad file gets one unbuffered write of 4096 bytes. The first pad that writes
            // short is deleted, so the snapshot holds only whole pads.
            QFile pad(path(QStringLiteral("pad%1").arg(i)));
            QVERIFY(pad.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            if (pad.write(QByteArray(4096, 'p')) != 4096) {
                pad.close();
                pad.remove();
                break;
            }
        }
        const QMap<QString, QByteArray> before = snapshot(root());
        // Adding a profile, saving to a profile and saving under misc must all fail and leave the
        // snapshot unchanged. The cast comes after the snapshot comparison, because a failed cast
        // removes the temporary record.
        QCOMPARE(addProfile(QStringLiteral("Doe, Jane")).exitCode, 1);
        QCOMPARE(save(QStringLiteral("Jane")).exitCode, 1);
        QCOMPARE(save(QString()).exitCode, 1);
        QCOMPARE(snapshot(root()), before);
        const Run castRun = cast(QStringLiteral("fourth"));
        QCOMPARE(castRun.exitCode, 1);
        QVERIFY2(castRun.err.contains(QLatin1String("free some space")), qPrintable(castRun.err));
        // Both profiles are still listed in order, and every saved reading still opens.
        verifyFolderReads({QStringLiteral("Jane"), QStringLiteral("Bob")});
    }

    // Four saves to one profile run at once, then four profile adds. Each must exit 0 and print a
    // different line, so no two processes took the same result. Afterwards the profile holds four
    // readings, the temporary record carries four descriptions, and the store lists five profiles:
    // the first one plus the four added.
    void concurrentWritersKeepEveryChange()
    {
        QCOMPARE(addProfile(QStringLiteral("Jane")).exitCode, 0);
        QCOMPARE(cast().exitCode, 0);
        for (const QString& command : {QStringLiteral("save"), QStringLiteral("add")}) {
            std::vector<std::unique_ptr<QProcess>> processes;
            for (int i = 0; i < 4; ++i) {
                auto process = std::make_unique<QProcess>();
                const QString name = QStringLiteral("P%1").arg(i);
                process->start(QStringLiteral(QUILLMERE_CLI_PATH),
                               command == QLatin1String("save")
                                   ? withFolder({QStringLiteral("save"), QStringLiteral("--profile"),
                                                 QStringLiteral("Jane"), QStringLiteral("--description"), name})
                                   : withFolder({QStringLiteral("profile"), QStringLiteral("add"), name,
                                                 QStringLiteral("--name"), name}));
                processes.push_back(std::move(process));
            }
            QStringList printed;
            for (const auto& process : processes) {
                QVERIFY(process->waitForFinished(30000));
                QCOMPARE(process->exitCode(), 0);
                printed << QString::fromUtf8(process->readAllStandardOutput()).trimmed();
            }
            // Only four distinct lines remain when every process printed its own result.
            printed.removeDuplicates();
            QCOMPARE(printed.size(), 4);
        }
        QStringList readings = QDir(path(QStringLiteral("Jane"))).entryList(QDir::Files);
        readings.removeAll(QStringLiteral("Jane"));
        QCOMPARE(readings.size(), 4);
        const StorageValue<ReadingRecord> temp = readRecordFile(path(QStringLiteral("temp")));
        QVERIFY(temp.ok());
        QCOMPARE(temp->descriptions.size(), 4);
        const StorageValue<QStringList> profiles = ProfileStore(AppFolder(root())).list();
        QVERIFY(profiles.ok());
        QCOMPARE(profiles->size(), 5);
    }

    // FIFOs never make a command wait; they are "not a file".
    void specialFilesAreRefusedWithoutWaiting_data()
    {
        // Each row links the named entry to one FIFO in the folder. fifo is the path of that link,
        // and args is the command that must meet it.
        QTest::addColumn<QString>("fifo");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("temp: save") << QStringLiteral("temp")
                                    << QStringList{QStringLiteral("save"), QStringLiteral("--misc"),
                                                   QStringLiteral("--description"), QStringLiteral("d")};
        QTest::newRow("store: list") << QStringLiteral("vt.dll")
                                     << QStringList{QStringLiteral("profile"), QStringLiteral("list")};
        QTest::newRow("store: add") << QStringLiteral("vt.dll")
                                    << QStringList{QStringLiteral("profile"), QStringLiteral("add"),
                                                   QStringLiteral("Ann"), QStringLiteral("--name"),
                                                   QStringLiteral("Ann")};
        QTest::newRow("reading: show") << QStringLiteral("Jane/12082025153405")
                                       << QStringList{QStringLiteral("show"), QStringLiteral("Jane/12082025153405")};
    }
    void specialFilesAreRefusedWithoutWaiting()
    {
        QFETCH(QString, fifo);
        QFETCH(QStringList, args);
        // The profile folder must exist so that the reading row can make its link inside it.
        QVERIFY(QDir(root()).mkdir(QStringLiteral("Jane")));
        const QString fifoPath = path(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifoPath).constData(), 0644), 0);
        QVERIFY(QFile::link(fifoPath, path(fifo)));
        // Opening a FIFO for reading with no writer would block. A hang therefore ends at the
        // 10-second timeout with -1 rather than 1.
        const Run run = runCliAs(withFolder(args), {}, 10000);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QLatin1String("not a file")), qPrintable(run.err));
        // The FIFO itself is neither replaced nor removed.
        QCOMPARE(resolvedKindAt(fifoPath), EntryKind::Special);
        // The listing skips what is no file, without waiting either.
        const Run listed = runCliAs(withFolder({QStringLiteral("readings"), QStringLiteral("Jane")}), {}, 10000);
        // In every row the listing of the profile succeeds and prints nothing.
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.out, QString());
    }

    // Three cases: a temporary record that is a link, a store that is a link, and dangling links
    // at the names a new saved reading would take.
    void linksNeverRedirectAWrite()
    {
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("precious"));
        writeFile(target, "precious\r\n");
        QVERIFY(QFile::link(target, path(QStringLiteral("temp"))));
        Run run = cast();
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QLatin1String("link")), qPrintable(run.err));
        QVERIFY(QFile::remove(path(QStringLiteral("temp"))));

        QVERIFY(QFile::link(target, path(QStringLiteral("vt.dll"))));
        run = addProfile(QStringLiteral("Ann"));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QLatin1String("link")), qPrintable(run.err));
        // Neither refused write reached the link's target, and the store link still points where
        // it did.
        QCOMPARE(fileBytes(target), QByteArray("precious\r\n"));
        QCOMPARE(QFileInfo(path(QStringLiteral("vt.dll"))).symLinkTarget(), target);
        QVERIFY(QFile::remove(path(QStringLiteral("vt.dll"))));

        // A dangling link at the next stamp is a taken name, never a file to create.
        QCOMPARE(addProfile(QStringLiteral("Jane")).exitCode, 0);
        QCOMPARE(cast().exitCode, 0);
        const QString created = elsewhere.filePath(QStringLiteral("created"));
        const QDateTime now = QDateTime::currentDateTime();
        // Dangling links sit at the stamps for this second and the next four. The save must still
        // succeed, and it must never create the file the links lead to.
        for (int s = 0; s < 5; ++s)
            QVERIFY(QFile::link(created, path(QStringLiteral("Jane/") + readingStamp(now.addSecs(s)))));
        run = save(QStringLiteral("Jane"));
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!QFileInfo::exists(created));
        // The printed path is a readable record and a real file, not one of the links.
        QVERIFY(readRecordFile(run.out.trimmed()).ok());
        QVERIFY(!QFileInfo(run.out.trimmed()).isSymLink());
    }

    // A profile folder or misc that is itself a link to a folder is the user's redirect and stays one.
    void aLinkedFolderIsTheUsersRedirect()
    {
        // misc is a link to a folder elsewhere. The saved reading must land in that folder, and
        // the link must stay a link.
        QTemporaryDir elsewhere;
        QVERIFY(QFile::link(elsewhere.path(), path(QStringLiteral("misc"))));
        QCOMPARE(cast().exitCode, 0);
        const Run run = save(QString());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files).size(), 1);
        QVERIFY(QFileInfo(path(QStringLiteral("misc"))).isSymLink());
    }

    void anUnreadableProfileFolderIsAFailure()
    {
        QCOMPARE(addProfile(QStringLiteral("Jane")).exitCode, 0);
        QCOMPARE(cast().exitCode, 0);
        QCOMPARE(save(QStringLiteral("Jane")).exitCode, 0);
        std::function<void()> user;
        if (geteuid() == 0)
            user = asNobody();
        // The profile folder keeps write and enter permission but loses read, so its entries
        // cannot be listed. As root, the listing runs as the unprivileged user so that the missing
        // permission applies.
        QVERIFY(QFile::setPermissions(path(QStringLiteral("Jane")), QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const Run run = runCliAs(withFolder({QStringLiteral("readings"), QStringLiteral("Jane")}), user);
        // Read permission is restored before the checks, so the folder can be removed even if a
        // check fails.
        QFile::setPermissions(path(QStringLiteral("Jane")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QLatin1String("cannot be read")), qPrintable(run.err));
    }

    void outputThatCannotBeWrittenIsAFailure()
    {
        QProcess process;
        // Every write to /dev/full fails for lack of space, so the command must notice and exit
        // with 1 instead of reporting success.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(QUILLMERE_CLI_PATH),
                      {QStringLiteral("cast"), QStringLiteral("--spread"), QStringLiteral("Celtic Cross"),
                       QStringLiteral("--format"), QStringLiteral("html")});
        QVERIFY(process.waitForFinished(15000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains(QLatin1String("could not be written")));
    }

    void leftoversOfKilledWritesAreNeverListedAndRemovedWhenOld()
    {
        QCOMPARE(addProfile(QStringLiteral("Jane")).exitCode, 0);
        QCOMPARE(cast().exitCode, 0);
        QCOMPARE(save(QStringLiteral("Jane")).exitCode, 0);
        // Four leftovers, each dated two days back: one beside the temporary record, one beside
        // the store, one beside a saved reading and one beside the file named after the profile.
        const QStringList old{QStringLiteral("temp.a1B2c3"), QStringLiteral("vt.dll.x9Y8z7"),
                              QStringLiteral("Jane/12082025153405.Qw3rT5"), QStringLiteral("Jane/Jane.abcdef")};
        for (const QString& name : old) {
            writeFile(path(name), "\"yourdateleft over\"\r\n");
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        }
        // A leftover written just now is too young to remove, and the user's own file is not named
        // after any file of the program's.
        writeFile(path(QStringLiteral("Jane/12082025153406.young1")), "\"yourdatestill being written\"\r\n");
        writeFile(path(QStringLiteral("Jane/notes.backup")), "the user's own file");
        // Named like leftovers but no files of the folder's own: a link (and what it leads to) and a folder stay.
        const QString outside = path(QStringLiteral("outside.txt"));
        writeFile(outside, "not the program's");
        QVERIFY(QFile::link(outside, path(QStringLiteral("Jane/Jane.link01"))));
        QVERIFY(QDir(root()).mkpath(QStringLiteral("Jane/Jane.fold01")));
        // AT_SYMLINK_NOFOLLOW dates the link itself and not its target. Only the kind of entry,
        // not its age, can then spare the link and the folder.
        const timespec twoDaysAgo{::time(nullptr) - 2 * 86400, 0};
        const timespec times[2] = {twoDaysAgo, twoDaysAgo};
        for (const QString& name :
             {outside, path(QStringLiteral("Jane/Jane.link01")), path(QStringLiteral("Jane/Jane.fold01"))})
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, AT_SYMLINK_NOFOLLOW) == 0);

        const Run listed = runCliAs(withFolder({QStringLiteral("readings"), QStringLiteral("Jane")}));
        QCOMPARE(listed.exitCode, 0);
        // The listing hides every leftover, old or young; the words written into them would show
        // up otherwise.
        QVERIFY(!listed.out.contains(QLatin1String("left over")));
        QVERIFY(!listed.out.contains(QLatin1String("still being")));
        QCOMPARE(listed.out.count(QLatin1Char('\n')), 2); // the reading and the user's own file

        // The return value counts the entries removed and must equal the four old leftovers. The
        // young one, the user's file, the record, the link, its target and the folder all stay.
        QCOMPARE(removeStaleLeftovers(AppFolder(root()), QDateTime::currentDateTime()), old.size());
        for (const QString& name : old)
            QVERIFY2(!QFileInfo::exists(path(name)), qPrintable(name));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("Jane/12082025153406.young1"))));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("Jane/notes.backup"))));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("temp"))));
        QVERIFY(QFileInfo(path(QStringLiteral("Jane/Jane.link01"))).isSymLink());
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(QFileInfo(path(QStringLiteral("Jane/Jane.fold01"))).isDir());
    }

    void storeLinesEndWithCrLfOrCr()
    {
        // Lines ending in CR alone, in CRLF and in LF are all split apart.
        writeFile(path(QStringLiteral("vt.dll")), "Ann\rBob\rCarl\r\nDora\n");
        const ProfileStore store{AppFolder(root())};
        QCOMPARE(*store.list(),
                 (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Carl"),
                              QStringLiteral("Dora")}));
        // A name that differs from a stored one only by case is refused as already existing.
        const ProfileCreation again = store.create({QStringLiteral("bob"), person(QStringLiteral("Bob"))});
        QCOMPARE(again.refusal, std::optional(ProfileRefusal::AlreadyExists));
    }

    // The stored name ends in e with a combining diaeresis. The precomposed form, in either case,
    // counts as that same name and is refused as existing. Invisible characters, controls,
    // separators, direction overrides and a byte-order mark make a name unsafe.
    void namesThatLookTheSameAreOneName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("refusal");
        const int exists = int(ProfileRefusal::AlreadyExists);
        const int unsafe = int(ProfileRefusal::UnsafeName);
        QTest::newRow("precomposed after combining") << QStringLiteral("Zo\u00EB") << exists;
        QTest::newRow("other case, precomposed") << QStringLiteral("ZO\u00CB") << exists;
        QTest::newRow("zero-width joiner") << QStringLiteral("Ja\u200Dne") << unsafe;
        QTest::newRow("zero-width space") << QStringLiteral("Ja\u200Bne") << unsafe;
        QTest::newRow("C1 control") << QStringLiteral("Ja\u0085ne") << unsafe;
        QTest::newRow("line separator") << QStringLiteral("Ja\u2028ne") << unsafe;
        QTest::newRow("paragraph separator") << QStringLiteral("Ja\u2029ne") << unsafe;
        QTest::newRow("direction override") << QStringLiteral("Ja\u202Ene") << unsafe;
        QTest::newRow("byte-order mark") << QStringLiteral("\uFEFFJane") << unsafe;
    }
    void namesThatLookTheSameAreOneName()
    {
        QFETCH(QString, name);
        QFETCH(int, refusal);
        const ProfileStore store{AppFolder(root())};
        QVERIFY(store.create({QStringLiteral("Zoe\u0308"), person(QStringLiteral("Zoe"))}).ok());
        const QMap<QString, QByteArray> before = snapshot(root());
        const ProfileCreation created = store.create({name, person(QStringLiteral("Zoe"))});
        // A success has no refusal, and value_or turns that into WriteFailed, which no row
        // expects, so an accepted name fails the comparison.
        QCOMPARE(int(created.refusal.value_or(ProfileRefusal::WriteFailed)), refusal);
        QCOMPARE(snapshot(root()), before);
    }

    void theStoreNeverOutgrowsWhatItsReaderReads()
    {
        QByteArray store;
        // Each line's number is the store's length so far, which keeps every name distinct, until
        // the store is within 40 bytes of kMaxStoreBytes.
        while (store.size() < kMaxStoreBytes - 40)
            store += "Profile " + QByteArray::number(store.size()) + "\r\n";
        writeFile(path(QStringLiteral("vt.dll")), store);
        const ProfileStore profiles{AppFolder(root())};
        QVERIFY(profiles.list().ok());
        const ProfileCreation created = profiles.create(
            {QStringLiteral("A name long enough to pass the limit of the store"), person(QStringLiteral("A"))});
        // Adding the long name would take the store past what its reader accepts, so the add is
        // refused as full and the store's bytes stay as they were.
        QCOMPARE(created.refusal, std::optional(ProfileRefusal::WriteFailed));
        QVERIFY2(created.error.contains(QLatin1String("full")), qPrintable(created.error));
        QCOMPARE(fileBytes(path(QStringLiteral("vt.dll"))), store);
        QVERIFY(profiles.list().ok());
        QCOMPARE(entriesOf(root()), QStringList{QStringLiteral("vt.dll")});
    }

    // The program's Save never files a reading other than the one on screen.
    void saveFilesOnlyTheReadingOnScreen()
    {
        const AppFolder folder(root());
        QVERIFY(QDir(root()).mkdir(QStringLiteral("misc")));
        const FixedReadingClock clock(kMoment);
        CurrentReading onScreen;
        onScreen.spread = SpreadCatalogue::instance().byKey(u"One Card");
        onScreen.cards = {{12, false}};
        CurrentReading earlier = onScreen;
        earlier.cards = {{40, false}};
        // The temporary record holds card 40 while the screen shows card 12, so filing must
        // compare the record with the reading on screen and refuse.
        QVERIFY(writeTempReading(folder, earlier, clock).ok());
        const QMap<QString, QByteArray> before = snapshot(root());
        const StorageValue<QString> refused
            = fileTempReading(folder, FilingTarget::miscellaneous(), QStringLiteral("d"), clock, &onScreen);
        QVERIFY(!refused.ok());
        QVERIFY2(refused.error().contains(QLatin1String("another reading")), qPrintable(refused.error()));
        QCOMPARE(snapshot(root()), before);

        // Once the record matches the screen, filing succeeds and the saved file holds card 12.
        QVERIFY(writeTempReading(folder, onScreen, clock).ok());
        const StorageValue<QString> saved
            = fileTempReading(folder, FilingTarget::miscellaneous(), QStringLiteral("d"), clock, &onScreen);
        QVERIFY2(saved.ok(), qPrintable(saved.error()));
        QCOMPARE(readRecordFile(*saved)->cards.first().index, 12);
    }
};

QTEST_GUILESS_MAIN(TestWriteFailures)
#include "tst_write_failures.moc"
