/*
 * Drives the main window's export and print commands against a saved Celtic Cross reading, with
 * the user's data in a temporary folder and the staged decks as the program folder. Each test
 * builds an App and a MainWindow, opens the record with showSavedReadingFile, triggers actions
 * found by object name, and checks the files, the clipboard or the notifier's messages.
 * AnsweringChooser stands in for the save dialog, so paths and filters are set before each
 * trigger. A print handler stands in for the printer.
 */
#include "ChildProcess.h"
#include "TestSupport.h"

#include "content/SpreadCatalogue.h"
#include "screens/MainWindow.h"
#include "screens/ReadingExport.h"
#include "screens/ReadingPane.h"
#include "storage/RecordFormat.h"
#include "table/CardTable.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMdiArea>
#include <QMimeData>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

using namespace quillmere;
using namespace quillmere::test;

namespace {

// These are the object names of the main window's actions; command() looks each one up with
// findChild.
const char* const kCommands[] = {"mnuPrint",          "mnuSavePdf",  "mnuExportReading", "mnuSaveTableImage",
                                 "mnuCopyTableImage", "mnuCopyText", "mnuCopyRichText"};

// Answers every save dialog with the next path of a list (the empty text: cancelled) and the filter given.
class AnsweringChooser final : public FileChooser
{
public:
    // Every call records the dialog's title, so a test can count how many dialogs were shown even
    // when they were cancelled.
    QString saveFileName(QWidget*, const QString& title, const QString&, const QStringList& filters,
                         QString* chosenFilter) override
    {
        titles.append(title);
        // With no filter set, the first filter offered is chosen, as a dialog left at its default
        // would do.
        if (chosenFilter)
            *chosenFilter = filter.isEmpty() ? filters.value(0) : filter;
        // Paths are used in the order the dialogs open, and once the list runs out every later
        // dialog counts as cancelled.
        return paths.isEmpty() ? QString() : paths.takeFirst();
    }
    QStringList paths;
    QString filter;
    QStringList titles;
};

// The program's folder with the staged decks, the user's data in a temporary folder.
struct App : doubles::TemporaryAppFolder, doubles::TestServices
{
    // The temporary folder holds the user's data and settings, while the staged build folder is
    // given as the program folder.
    App()
        : TemporaryAppFolder(
            [](const QTemporaryDir& dir) { return AppFolder(dir.path(), QStringLiteral(QUILLMERE_STAGE_DIR)); })
        , TestServices(folder, dir.path() + QStringLiteral("/.settings/Quillmere.conf"), 5)
    {
        // An empty file is written at the profile store path before any window is built.
        writeFile(folder.profileStore(), QByteArray());
    }
};

QString celticRecord()
{
    return QStringLiteral(QUILLMERE_FIXTURES_DIR "/reopen/celtic-cross-reversed");
}

QAction* command(MainWindow& window, const char* name)
{
    // The result is null when no action has that name; enabledWithReadingOnScreen checks for this
    // before using it.
    return window.findChild<QAction*>(QLatin1String(name));
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pdfText(const QString& path)
{
    QProcess process;
    // The PDF's text is read by running an external program that prints the text to standard
    // output.
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // The wait is at most 30 seconds; if the program fails or is missing, the text is empty and
    // the content checks fail.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestExportMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The commands wait for a reading on screen and go with it.
    void enabledWithReadingOnScreen()
    {
        // All commands must start disabled, be enabled once the reading opens, and be disabled
        // again by startAgain.
        App app;
        MainWindow window(app.context);
        for (const char* name : kCommands) {
            QVERIFY2(command(window, name), name);
            QVERIFY2(!command(window, name)->isEnabled(), name);
        }
        // An empty result from showSavedReadingFile means the record opened without error.
        QCOMPARE(window.showSavedReadingFile(celticRecord()), QString());
        for (const char* name : kCommands)
            QVERIFY2(command(window, name)->isEnabled(), name);
        window.startAgain();
        for (const char* name : kCommands)
            QVERIFY2(!command(window, name)->isEnabled(), name);
    }

    // A reopened Celtic Cross goes out as PDF, HTML, Markdown, picture and copies, all from what is on screen.
    void reopenedReadingGoesOut()
    {
        App app;
        MainWindow window(app.context);
        AnsweringChooser chooser;
        window.readingExport()->setFileChooser(chooser);
        QCOMPARE(window.showSavedReadingFile(celticRecord()), QString());
        // The record is read again straight from the file, so the handout can be checked card by
        // card against it.
        const ReadingRecord record = *readRecordFile(celticRecord());

        const ReadingHandout handout = window.readingExport()->currentHandout();
        QCOMPARE(handout.spreadKey, SpreadCatalogue::celticCrossKey());
        QCOMPARE(handout.cards.size(), 10);
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(handout.cards[k].cardIndex, record.cards[k].index);
            // A card counts as reversed only if the record says so and it is not in the crossing
            // position, which is never shown reversed.
            QCOMPARE(handout.cards[k].reversed, record.cards[k].reversed && k != kCrossingCardPosition);
        }
        QCOMPARE(handout.date, record.date);

        const QString out = app.dir.filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        // The suffix is added when the name has none.
        chooser.paths
            = {out + QStringLiteral("/reading"), out + QStringLiteral("/page"), out + QStringLiteral("/table.png")};
        // The three triggers use the queued paths in order: the PDF takes "reading", the export
        // takes "page", and the table picture takes "table.png".
        command(window, "mnuSavePdf")->trigger();
        command(window, "mnuExportReading")->trigger();
        command(window, "mnuSaveTableImage")->trigger();
        // The second export picks Markdown, so "notes" gets the .md suffix instead of the default
        // first filter's.
        chooser.filter = QStringLiteral("Markdown text (*.md)");
        chooser.paths = {out + QStringLiteral("/notes")};
        command(window, "mnuExportReading")->trigger();
        // No message at all means none of the four writes failed.
        QVERIFY(app.notifier.messages.isEmpty());

        const QString text = pdfText(out + QStringLiteral("/reading.pdf"));
        QVERIFY(text.contains(QStringLiteral("Tarot Reading for Anne Marie")));
        QVERIFY(text.contains(QStringLiteral("Will it rain, then?")));
        const QString html = QString::fromUtf8(bytesOf(out + QStringLiteral("/page.html")));
        // The HTML page embeds each of the ten cards as a data URI.
        QCOMPARE(html.count(QStringLiteral("<img src=\"data:image/")), 10);
        const QImage table(out + QStringLiteral("/table.png"));
        auto* cardTable = window.workspace()->findChild<CardTable*>(QStringLiteral("frmReading"));
        QVERIFY(cardTable);
        // The saved table picture is twice the on-screen table's size.
        QCOMPARE(table.size(), cardTable->size() * 2);
        const QString markdown = QString::fromUtf8(bytesOf(out + QStringLiteral("/notes.md")));
        QVERIFY(markdown.contains(QStringLiteral("| 2 | The Crossing |")));

        command(window, "mnuCopyText")->trigger();
        const QString plain = window.readingPane()->displayedText().plainText();
        QCOMPARE(QGuiApplication::clipboard()->text(), plain);
        command(window, "mnuCopyRichText")->trigger();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied->hasHtml());
        // A saved reading's text has no separators; its headings are bold and coloured.
        QVERIFY(
            copied->html().contains(QStringLiteral("<span style=\"color:#008080;font-weight:bold\">Card 2</span>")));
        QCOMPARE(copied->text(), plain);
        command(window, "mnuCopyTableImage")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), cardTable->size() * 2);
    }

    // A cancelled dialog does nothing; a write that fails tells why and leaves no file.
    void failedAndCancelledWrites()
    {
        // The first trigger below runs with no queued path, so its dialog counts as cancelled: one
        // title is recorded and no message is shown.
        App app;
        MainWindow window(app.context);
        AnsweringChooser chooser;
        window.readingExport()->setFileChooser(chooser);
        QCOMPARE(window.showSavedReadingFile(celticRecord()), QString());
        const QString out = app.dir.filePath(QStringLiteral("out"));
        QDir().mkpath(out);

        command(window, "mnuSavePdf")->trigger();
        QCOMPARE(chooser.titles.size(), 1);
        QVERIFY(app.notifier.messages.isEmpty());

        // A file-size limit makes the disk full for this process, as a full disk does.
        {
            // The limit holds only inside the braces, so both writes there run under it.
            const testing::FileSizeLimit limit(20000);
            chooser.paths = {out + QStringLiteral("/reading.pdf"), out + QStringLiteral("/page.html")};
            command(window, "mnuSavePdf")->trigger();
            command(window, "mnuExportReading")->trigger();
        }

        // Each failed write must raise its own error message, and the PDF's message must name the
        // path it could not write.
        QCOMPARE(app.notifier.messages.size(), 2);
        QVERIFY(app.notifier.messages[0].text.startsWith(QStringLiteral("The PDF was not saved.")));
        QVERIFY(app.notifier.messages[0].text.contains(out + QStringLiteral("/reading.pdf")));
        QVERIFY(app.notifier.messages[1].text.startsWith(QStringLiteral("The reading was not exported.")));
        QCOMPARE(app.notifier.messages[0].icon, Notifier::Icon::Error);
        // The output folder must be empty, hidden files included, so no partial file is left
        // behind by either failed write.
        QVERIFY(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    // Print hands the reading on screen to the printer; with no printer installed it says so.
    void print()
    {
        App app;
        MainWindow window(app.context);
        QCOMPARE(window.showSavedReadingFile(celticRecord()), QString());
        // The no-printer message is checked only on machines without printers; elsewhere the real
        // dialog path is never triggered.
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            command(window, "mnuPrint")->trigger();
            QCOMPARE(app.notifier.messages.size(), 1);
            QVERIFY(app.notifier.messages[0].text.startsWith(QStringLiteral("No printer is installed.")));
        }
        QList<ReadingHandout> printed;
        // The handler replaces printing, so the test sees the exact handout that would be printed.
        window.readingExport()->setPrintHandler(
            [&](const ReadingHandout& handout, const DeckFolder&) { printed.append(handout); });
        command(window, "mnuPrint")->trigger();
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed[0].querentName, QStringLiteral("Anne Marie"));
        QCOMPARE(printed[0].cards.size(), 10);
    }
};

QTEST_MAIN(TestExportMenus)
#include "tst_export_menus.moc"
