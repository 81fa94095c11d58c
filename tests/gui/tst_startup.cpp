/*
 * Tests the start-up checks: one lock per program folder, required resources, the refusal messages
 * and the first window. Each test builds a TestApp, which supplies a folder, a recording notifier,
 * a reading and a context. A SingleInstanceLock is made on the folder root and then passed to
 * checkStartup, which returns a StartupCheck and reports any refusal through the notifier. A lock
 * frees its file when it is destroyed, so the order in which scopes close decides what the next
 * lock finds. Program::start runs the same check before it builds the main window.
 */
#include "TestSupport.h"

#include "app/DesktopServices.h"
#include "app/Program.h"
#include "app/Startup.h"
#include "screens/FormSupport.h"
#include "screens/MainWindow.h"

#include <QLockFile>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using namespace quillmere;
using namespace quillmere::test;

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondInstanceOfTheSameFolderIsRefused();
    void otherFoldersRunSideBySide();
    void lockOfAnEndedProcessDoesNotBlock();
    void qtLockFilesAndOursRefuseEachOther();
    void releasedLockLeavesNoFile();
    void noLockCanBeMade_data();
    void noLockCanBeMade();
    void requiredResources_data();
    void requiredResources();
    void loneCarriageReturnIsShownAsLineBreak();
    void startShowsTheDetailsScreenInTheNoReadingState();
    void refusedStartShowsNoWindow();
};

void TestStartup::secondInstanceOfTheSameFolderIsRefused()
{
    TestApp app;
    SingleInstanceLock first(app.folder.root());
    // With the folder free, the check passes and takes the lock; first.isHeld() below confirms the
    // claim is kept, and no message is recorded.
    QCOMPARE(checkStartup(first, app.folder, app.notifier), StartupCheck::Passed);
    QVERIFY(app.notifier.messages.isEmpty());

    // An instance that has run for an hour still holds its folder.
    QFile lockFile(SingleInstanceLock::lockFilePath(app.folder.root()));
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    // Dating the file an hour back shows that age alone never frees a claim; a rule like
    // QLockFile's default stale time would have let the second instance in.
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lockFile.close();

    // The same folder named another way is still the same folder.
    SingleInstanceLock second(app.folder.root() + QStringLiteral("/cards/.."));
    QCOMPARE(checkStartup(second, app.folder, app.notifier), StartupCheck::AlreadyRunning);
    QCOMPARE(app.notifier.messages.size(), 1);
    const Message& message = app.notifier.messages.first();
    QCOMPARE(message.icon, Notifier::Icon::Critical);
    QCOMPARE(message.title, QStringLiteral("Quillmere"));
    QCOMPARE(message.text, QStringLiteral("Quillmere Is Already Running"));
    // The refused lock holds nothing, and the first instance's claim is left untouched.
    QVERIFY(first.isHeld());
    QVERIFY(!second.isHeld());
}

void TestStartup::otherFoldersRunSideBySide()
{
    TestApp one;
    TestApp two;
    SingleInstanceLock first(one.folder.root());
    SingleInstanceLock second(two.folder.root());
    QVERIFY(first.tryAcquire());
    QVERIFY(second.tryAcquire());
    // Each folder gets its own lock file, so instances in different folders never compete for the
    // same file.
    QVERIFY(SingleInstanceLock::lockFilePath(one.folder.root()) != SingleInstanceLock::lockFilePath(two.folder.root()));
}

void TestStartup::lockOfAnEndedProcessDoesNotBlock()
{
    TestApp app;
    const QString path = SingleInstanceLock::lockFilePath(app.folder.root());

    // A process that has ended, as a crashed instance has.
    QProcess ended;
    // `true` exits at once, so once it has been waited for, its pid names a process that is no
    // longer running.
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());

    // Its lock file, as it would have left it: our own lock's contents with its process id.
    QByteArray contents;
    {
        // The lock file is made through QLockFile so that its layout matches what our lock writes.
        // Only the first line, the process id, is then replaced.
        QLockFile mine(path);
        QVERIFY(mine.tryLock(0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
        mine.unlock();
    }
    QList<QByteArray> lines = contents.split('\n');
    // At least one line must follow the pid, so the rewritten file keeps the remaining fields in
    // place.
    QVERIFY(lines.size() > 1);
    lines[0] = QByteArray::number(endedPid);
    writeFile(path, lines.join('\n'));
    QVERIFY(QFile::exists(path));

    SingleInstanceLock lock(app.folder.root());
    // The recorded process has ended, so its leftover file is taken over without any message.
    QCOMPARE(checkStartup(lock, app.folder, app.notifier), StartupCheck::Passed);
    QVERIFY(app.notifier.messages.isEmpty());
}

// A build that still takes the folder with Qt's lock files, and this one, each see the other's claim.
void TestStartup::qtLockFilesAndOursRefuseEachOther()
{
    TestApp app;
    const QString path = SingleInstanceLock::lockFilePath(app.folder.root());
    {
        QLockFile older(path);
        // A stale time of 0 turns off age-based staleness, so only the holder's pid decides
        // whether the claim is live.
        older.setStaleLockTime(0);
        QVERIFY(older.tryLock(0));
        SingleInstanceLock ours(app.folder.root());
        QVERIFY(!ours.tryAcquire());
        QVERIFY(!ours.isHeld());
    }
    SingleInstanceLock ours(app.folder.root());
    QVERIFY(ours.tryAcquire());
    // It reads who holds the file and finds this process running, however old the file.
    QFile lockFile(path);
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lockFile.close();
    QLockFile older(path);
    older.setStaleLockTime(0);
    QVERIFY(!older.tryLock(0));
    // LockFailedError, rather than a permission or unknown error, means QLockFile read our file as
    // a live claim held by another process.
    QCOMPARE(older.error(), QLockFile::LockFailedError);
    qint64 pid = 0;
    QString host;
    QString program;
    // getLockInfo parses our file in QLockFile's own format and finds this test process's pid
    // there.
    QVERIFY(older.getLockInfo(&pid, &host, &program));
    QCOMPARE(pid, QCoreApplication::applicationPid());
}

void TestStartup::releasedLockLeavesNoFile()
{
    TestApp app;
    const QString path = SingleInstanceLock::lockFilePath(app.folder.root());
    {
        SingleInstanceLock first(app.folder.root());
        QVERIFY(first.tryAcquire());
        QVERIFY(first.isHeld());
        QVERIFY(QFile::exists(path));
    }
    // Destroying the held lock deleted its file, so a later start in the same folder is not
    // blocked.
    QVERIFY(!QFile::exists(path));
    SingleInstanceLock next(app.folder.root());
    QVERIFY(next.tryAcquire());
    QVERIFY(next.isHeld());
}

void TestStartup::noLockCanBeMade_data()
{
    QTest::addColumn<QString>("inPlace");
    QTest::newRow("a folder where the lock file goes") << QStringLiteral("folder");
    QTest::newRow("a link where the lock file goes") << QStringLiteral("link");
}

// Where no lock file can be made the program starts unguarded, as on a read-only folder; a link in the lock's
// place is never followed, so the file it points to is left as it was.
void TestStartup::noLockCanBeMade()
{
    QFETCH(QString, inPlace);
    TestApp app;
    const QString path = SingleInstanceLock::lockFilePath(app.folder.root());
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("notes.txt"));
    writeFile(target, "the user's own notes");
    // Either a directory or a symlink to the user's file is placed at the lock path before the
    // lock is tried.
    if (inPlace == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(QFile::link(target, path));

    SingleInstanceLock lock(app.folder.root());
    // The start passes, unlocked and silent: failing to make the lock file does not count as
    // another instance.
    QCOMPARE(checkStartup(lock, app.folder, app.notifier), StartupCheck::Passed);
    QVERIFY(!lock.isHeld());
    QVERIFY(app.notifier.messages.isEmpty());
    QFile notes(target);
    QVERIFY(notes.open(QIODevice::ReadOnly));
    // The link target keeps its contents, so the lock never opened the file through the link.
    QCOMPARE(notes.readAll(), QByteArray("the user's own notes"));
    // The test removes whatever it placed at the lock path.
    if (inPlace == QLatin1String("folder"))
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void TestStartup::requiredResources_data()
{
    // Names in "missing" are deleted first; names in "asFiles" and "asFolders" are then recreated
    // as the other kind. The rows that pass show the check asks only that each name exists, not
    // whether it is a file or a folder.
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("asFiles");
    QTest::addColumn<QStringList>("asFolders");
    QTest::addColumn<bool>("passes");

    QTest::newRow("all present") << QStringList{} << QStringList{} << QStringList{} << true;
    QTest::newRow("profile store missing")
        << QStringList{QStringLiteral("vt.dll")} << QStringList{} << QStringList{} << false;
    QTest::newRow("cards missing") << QStringList{QStringLiteral("cards")} << QStringList{} << QStringList{} << false;
    QTest::newRow("pic missing") << QStringList{QStringLiteral("pic")} << QStringList{} << QStringList{} << false;
    QTest::newRow("all missing") << QStringList{QStringLiteral("vt.dll"), QStringLiteral("cards"),
                                                QStringLiteral("pic")}
                                 << QStringList{} << QStringList{} << false;
    QTest::newRow("cards as a file") << QStringList{QStringLiteral("cards")} << QStringList{QStringLiteral("cards")}
                                     << QStringList{} << true;
    QTest::newRow("pic as a file") << QStringList{QStringLiteral("pic")} << QStringList{QStringLiteral("pic")}
                                   << QStringList{} << true;
    QTest::newRow("store as a folder") << QStringList{QStringLiteral("vt.dll")} << QStringList{}
                                       << QStringList{QStringLiteral("vt.dll")} << true;
}

void TestStartup::requiredResources()
{
    QFETCH(QStringList, missing);
    QFETCH(QStringList, asFiles);
    QFETCH(QStringList, asFolders);
    QFETCH(bool, passes);

    TestApp app;
    QDir root(app.folder.root());
    for (const QString& name : missing) {
        // Both removals are tried because a name may be a file or a folder; the call that does not
        // fit changes nothing.
        QFile::remove(root.filePath(name));
        root.rmdir(name);
    }
    for (const QString& name : asFiles)
        writeFile(root.filePath(name), "x");
    for (const QString& name : asFolders)
        root.mkdir(name);

    SingleInstanceLock lock(app.folder.root());
    const StartupCheck check = checkStartup(lock, app.folder, app.notifier);
    if (passes) {
        QCOMPARE(check, StartupCheck::Passed);
        QVERIFY(app.notifier.messages.isEmpty());
    } else {
        QCOMPARE(check, StartupCheck::ResourcesMissing);
        QCOMPARE(app.notifier.messages.size(), 1);
        QCOMPARE(app.notifier.messages.first().icon, Notifier::Icon::Critical);
        QCOMPARE(app.notifier.messages.first().title, QStringLiteral("Quillmere"));
        // QChar(13) is a lone carriage return; it separates the two lines of the message, and
        // displayText below turns it into a line break.
        QCOMPARE(app.notifier.messages.first().text,
                 QStringLiteral("Required File(s) Missing.") + QChar(13)
                     + QStringLiteral("Please Reinstall software."));
    }
    // Start-up writes nothing into the folder.
    QVERIFY(!QFile::exists(app.folder.tempRecord()));
    QVERIFY(!QFile::exists(app.folder.miscFolder()));
}

void TestStartup::loneCarriageReturnIsShownAsLineBreak()
{
    // A lone CR becomes "\n", and a CR LF pair becomes a single "\n", not two breaks.
    QCOMPARE(MessageBoxNotifier::displayText(kMissingResourcesMessage),
             QStringLiteral("Required File(s) Missing.\nPlease Reinstall software."));
    QCOMPARE(MessageBoxNotifier::displayText(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
}

void TestStartup::startShowsTheDetailsScreenInTheNoReadingState()
{
    TestApp app;
    Program program(app.context);
    QVERIFY(program.start());
    MainWindow* window = program.mainWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quillmere v1.0"));
    // openForm looks for the form named frmFront among the workspace's windows.
    QVERIFY(openForm(window->workspace(), QStringLiteral("frmFront")));
    QCOMPARE(window->readingState(), MainWindow::ReadingState::None);
    QVERIFY(!window->rightPanel()->isVisible());
    QCOMPARE(window->workspace()->background().color(), QColor(Qt::black));
    // Saving is disabled while no reading has been made.
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
    QVERIFY(app.notifier.messages.isEmpty());

    // The reading holds its initial values.
    QVERIFY(app.reading.querentName.isEmpty());
    QVERIFY(!app.reading.spread);
    QCOMPARE(app.reading.mode, CastMode::NotChosen);
    QVERIFY(app.reading.cards.isEmpty());

    // While it runs, a second start of the folder is refused.
    RecordingNotifier second;
    SingleInstanceLock lock(app.folder.root());
    // The running Program still holds the folder's lock, so a second check is refused.
    QCOMPARE(checkStartup(lock, app.folder, second), StartupCheck::AlreadyRunning);
    window->close();
}

void TestStartup::refusedStartShowsNoWindow()
{
    TestApp app;
    // Without the profile store the resource check fails, and start returns before any window is
    // built.
    QFile::remove(app.folder.profileStore());
    Program program(app.context);
    QVERIFY(!program.start());
    QCOMPARE(program.startupCheck(), StartupCheck::ResourcesMissing);
    QVERIFY(!program.mainWindow());
    QCOMPARE(app.notifier.messages.size(), 1);
    // No top-level widget exists at all, not even a hidden one.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
