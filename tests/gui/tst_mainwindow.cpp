#include "TestSupport.h"

#include "screens/AboutBox.h"
#include "screens/DetailsScreen.h"
#include "screens/FormSupport.h"
#include "screens/MainWindow.h"
#include "screens/ReadingPane.h"
#include "screens/SpreadScreen.h"
#include "table/ProgramIcon.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace quillmere;
using namespace quillmere::test;

namespace {

// Site handed to TestApp in the rows that have one; every expected URL is built by appending a
// path to it.
const QString kSite = QStringLiteral("https://quillmere.example.org");

// Searches all descendants of window; returns null when no push button has that object name.
QPushButton* button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Menu entries are QActions rather than widgets, so they are looked up separately by object name.
QAction* action(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// A stand-in for a card table or board: the main window only needs its name to close it.
void openStandIn(MainWindow& window, const QString& name)
{
    // A bare widget is enough for the window to find and close; the fixed size only keeps the
    // subwindow small.
    auto* form = new QWidget;
    form->setObjectName(name);
    form->setFixedSize(100, 100);
    // Opened through openFormInWorkspace so it appears in the workspace's subwindow list, which
    // the shutdown and restart tests expect to be emptied.
    openFormInWorkspace(window.workspace(), form)->show();
}

// Two lines with CRLF endings, a bold navy heading and a plain line; tests compare the pane's
// displayed text with a freshly built copy of this.
StyledText sampleText()
{
    StyledText text;
    StyledTextWriter out(text);
    out.setColour(colours::kNavy);
    out.setBold(true);
    out.write(QStringLiteral("A reading\r\n"));
    out.setBold(false);
    out.write(QStringLiteral("for you\r\n"));
    return text;
}

} // namespace

// Each _data slot supplies rows for the slot of the same name, which QtTest runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowAndMenus();
    void shutdownByEveryRoute_data();
    void shutdownByEveryRoute();
    void shutdownWithoutReading();
    void rightPanelLayout();
    void readingPaneIsMadeForTheFirstReading();
    void startAgainReturnsToNoReading();
    void readingStatesAndSave();
    void helpPages_data();
    void helpPages();
    void aboutBox();
    void windowIconComesAtTheSizeAsked_data();
    void windowIconComesAtTheSizeAsked();
};

void TestMainWindow::windowAndMenus()
{
    TestApp app;
    MainWindow window(app.context);
    QCOMPARE(window.objectName(), QStringLiteral("frmMDI"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillmere v1.0"));
    // Each pair is an action's object name and its caption; the ampersand marks the mnemonic
    // letter.
    const QList<QPair<const char*, QString>> captions = {
        {"mnuExit", QStringLiteral("E&xit")},
        {"mnuOnline", QStringLiteral("&Online Help")},
        {"mnuVisit", QStringLiteral("&Visit Us Online")},
        {"mnuAbout", QStringLiteral("&About Software")},
    };
    for (const auto& [name, caption] : captions) {
        // Checked before the compare so a missing action fails with its name rather than through a
        // null pointer on the next line.
        QVERIFY2(action(&window, name), name);
        QCOMPARE(action(&window, name)->text(), caption);
    }
    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));
    QCOMPARE(window.findChild<QMenu*>(QStringLiteral("mnuHelp"))->title(), QStringLiteral("&Help"));
    QCOMPARE(button(&window, "cmdRestart")->text(), QStringLiteral("Start Again"));
    QCOMPARE(button(&window, "cmdSave")->text(), QStringLiteral("Save This Reading"));
    QCOMPARE(button(&window, "cmdExit")->text(), QStringLiteral("Exit"));
    const QPalette savePalette = button(&window, "cmdSave")->palette();
    // Save's live button colour is the gold 255, 199, 6.
    QCOMPARE(savePalette.color(QPalette::Active, QPalette::Button), QColor(255, 199, 6));
    // Disabled, Save must look disabled rather than like the live gold buttons.
    QVERIFY(savePalette.color(QPalette::Disabled, QPalette::ButtonText)
            != savePalette.color(QPalette::Active, QPalette::ButtonText));
    QVERIFY(button(&window, "cmdSave")->font().bold());
    QCOMPARE(window.rightPanel()->objectName(), QStringLiteral("picRight"));
    // Widths are given in twips and divided by 15, the twips per pixel at 96 dpi: 3735 / 15 gives
    // 249, the width of the panel's buttons in rightPanelLayout.
    QCOMPARE(window.rightPanel()->width(), 3735 / 15);
}

void TestMainWindow::shutdownByEveryRoute_data()
{
    // Each of the four routes gets a row with no site and a row with kSite, eight rows in all; the
    // site decides whether a farewell page is opened.
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("site");
    for (const QString& route : {QStringLiteral("Exit button"), QStringLiteral("File Exit"),
                                 QStringLiteral("close box"), QStringLiteral("spread screen Exit")}) {
        QTest::newRow(qPrintable(route + QStringLiteral(", no site"))) << route << QString();
        QTest::newRow(qPrintable(route + QStringLiteral(", site"))) << route << kSite;
    }
}

void TestMainWindow::shutdownByEveryRoute()
{
    QFETCH(QString, route);
    QFETCH(QString, site);

    TestApp app(site);
    // Profile store, temp record and a saved reading under misc are written first, so the checks
    // can show that shutdown deletes only the temp record.
    writeFile(app.folder.profileStore(), "Jane\r\n");
    writeFile(app.folder.tempRecord(), "\"name\",\"Jane\"\r\n");
    QDir(app.folder.root()).mkpath(QStringLiteral("misc"));
    const QString saved = app.folder.path(QStringLiteral("misc/12092026213005"));
    writeFile(saved, "\"name\",\"Jane\"\r\n");

    MainWindow window(app.context);
    window.show();
    window.showDetailsScreen();
    SpreadScreen* spread = window.showSpreadScreen();
    openStandIn(window, QStringLiteral("frmAuto"));
    app.reading.cards = {{3, false}, {8, true}, {12, false}};
    window.setReadingText(sampleText());
    window.enterFreshReadingState();

    if (route == QLatin1String("Exit button")) {
        QTest::mouseClick(button(&window, "cmdExit"), Qt::LeftButton);
    } else if (route == QLatin1String("File Exit")) {
        action(&window, "mnuExit")->trigger();
    } else if (route == QLatin1String("close box")) {
        window.close();
    } else {
        // The spread-screen route presses the options page's Cancel button with Space while it has
        // focus, and must end in the same shutdown as the other three.
        spread->showOptionsPage();
        QPushButton* cancel = spread->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Space);
    }
    settle();

    // After every route: window hidden, temp record gone, saved reading and profile store kept,
    // reversals forgotten, no subwindows left and no reading state.
    QVERIFY(!window.isVisible());
    QVERIFY(!QFile::exists(app.folder.tempRecord()));
    QVERIFY(QFile::exists(saved));
    QVERIFY(QFile::exists(app.folder.profileStore()));
    QVERIFY(app.reading.reversedCardIndices().isEmpty());
    QVERIFY(window.workspace()->subWindowList().isEmpty());
    QCOMPARE(window.readingState(), MainWindow::ReadingState::None);
    // With no site nothing is opened; with one, exactly the thank-you page under it.
    if (site.isEmpty())
        QVERIFY(app.urlOpener.urls.isEmpty());
    else
        QCOMPARE(app.urlOpener.urls, QList<QUrl>{QUrl(kSite + QStringLiteral("/thankyou-for-using-quillmere.php"))});
    QVERIFY(app.notifier.messages.isEmpty());
}

void TestMainWindow::shutdownWithoutReading()
{
    // The site ends in a slash, yet the expected page has a single slash before its name, so the
    // window must not simply join site and path.
    TestApp app(kSite + QStringLiteral("/"));
    MainWindow window(app.context);
    window.show();
    window.showDetailsScreen();
    window.close();
    settle();
    QVERIFY(!QFile::exists(app.folder.tempRecord()));
    QCOMPARE(app.urlOpener.urls, QList<QUrl>{QUrl(kSite + QStringLiteral("/thankyou-for-using-quillmere.php"))});
}

void TestMainWindow::rightPanelLayout()
{
    TestApp app;
    MainWindow window(app.context);
    window.resize(1000, 700);
    window.show();
    window.enterFreshReadingState();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget* panel = window.rightPanel();
    QWidget* pane = window.readingPane();
    QPushButton* exit = button(&window, "cmdExit");
    // Start Again at y 0 and Save at y 33, each 249 by 33, so the pane starts at 66.
    QCOMPARE(button(&window, "cmdRestart")->geometry(), QRect(0, 0, 249, 33));
    QCOMPARE(button(&window, "cmdSave")->geometry(), QRect(0, 33, 249, 33));
    QCOMPARE(pane->x(), 0);
    QCOMPARE(pane->y(), 66);
    // 3645 / 15 gives 243 pixels, narrower than the 249-pixel buttons.
    QCOMPARE(pane->width(), 3645 / 15);
    // Exit sits directly under the pane and ends on the panel's last row, so together they fill
    // the panel's height.
    QCOMPARE(exit->y(), pane->geometry().bottom() + 1);
    QCOMPARE(exit->geometry().bottom(), panel->height() - 1);
    QCOMPARE(exit->width(), 249);
    const int normalHeight = pane->height();
    QVERIFY(normalHeight > 300);

    // Too small a window: the pane keeps its height and Exit stays below it.
    window.resize(1000, 1000 / 15);
    // 1000 / 15 gives a window 66 pixels high; the wait lets the layout catch up before the pane
    // is shown to keep its height and push Exit below it.
    QTRY_VERIFY(panel->height() < 100);
    QCOMPARE(pane->height(), normalHeight);
    QCOMPARE(exit->y(), pane->geometry().bottom() + 1);

    window.resize(1000, 600);
    // Back at 600 high Exit again ends on the panel's last row, and the pane is the part that
    // shrank to make room.
    QTRY_COMPARE(exit->geometry().bottom(), panel->height() - 1);
    QVERIFY(pane->height() < normalHeight);
    QCOMPARE(exit->y(), pane->geometry().bottom() + 1);
}

// The program starts with no reading, so the pane is made when the first one is shown, in its designed place among
// the panel's buttons and in the tab order between Save and Exit.
void TestMainWindow::readingPaneIsMadeForTheFirstReading()
{
    TestApp app;
    MainWindow window(app.context);
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // No pane exists before the first reading is entered.
    QVERIFY(!window.findChild<ReadingPane*>());

    window.setReadingText(sampleText());
    window.enterFreshReadingState();
    // Counting every ReadingPane child, rather than taking the first, also catches a second pane
    // made by mistake.
    const QList<ReadingPane*> panes = window.findChildren<ReadingPane*>();
    QCOMPARE(panes.size(), 1);
    ReadingPane* pane = panes.first();
    QCOMPARE(window.readingPane(), pane);
    QCOMPARE(pane->parentWidget(), window.rightPanel());
    QTRY_VERIFY(pane->isVisible());
    QCOMPARE(pane->displayedText(), sampleText());
    QPushButton* save = button(&window, "cmdSave");
    QPushButton* exit = button(&window, "cmdExit");
    // The pane fills the gap between Save's bottom row and Exit's top row.
    QCOMPARE(pane->y(), save->geometry().bottom() + 1);
    QCOMPARE(exit->y(), pane->geometry().bottom() + 1);

    const QList<QWidget*> designed = {button(&window, "cmdRestart"), save, pane, exit};
    QList<QWidget*> order;
    QWidget* next = designed.first();
    // Walks the circular focus chain from Start Again, noting each designed widget the first time
    // it is met; the 500-step cap ends the walk if one is never reached, and the list of notes
    // must match the designed order.
    for (int step = 0; step < 500 && order.size() < designed.size(); ++step, next = next->nextInFocusChain()) {
        if (designed.contains(next) && !order.contains(next))
            order.append(next);
    }
    QCOMPARE(order, designed);
}

void TestMainWindow::startAgainReturnsToNoReading()
{
    TestApp app;
    MainWindow window(app.context);
    window.show();
    window.showSpreadScreen();
    for (const QString& name : {QStringLiteral("frmAuto"), QStringLiteral("frmManual"), QStringLiteral("frmReading")})
        openStandIn(window, name);
    app.reading.cards = {{4, true}, {9, false}};
    app.reading.querentName = QStringLiteral("Jane");
    window.setReadingText(sampleText());
    window.enterFreshReadingState();

    QTest::mouseClick(button(&window, "cmdRestart"), Qt::LeftButton);
    settle();

    // Start Again leaves no reading: panel hidden, workspace black, Save disabled and the front
    // form the only subwindow.
    QCOMPARE(window.readingState(), MainWindow::ReadingState::None);
    QVERIFY(!window.rightPanel()->isVisible());
    QCOMPARE(window.workspace()->background().color(), QColor(Qt::black));
    QVERIFY(!button(&window, "cmdSave")->isEnabled());
    QVERIFY(openForm(window.workspace(), QStringLiteral("frmFront")));
    for (const QString& name : {QStringLiteral("frmTarot"), QStringLiteral("frmAuto"), QStringLiteral("frmManual"),
                                QStringLiteral("frmReading")})
        QVERIFY2(!openForm(window.workspace(), name), qPrintable(name));
    QCOMPARE(window.workspace()->subWindowList().size(), 1);
    // Only how the cards lay is forgotten; the pane keeps its text until the next reading.
    QVERIFY(app.reading.reversedCardIndices().isEmpty());
    // The cards and querent name survive, so only the laying is reset.
    QCOMPARE(app.reading.cardIndices(), (QList<int>{4, 9}));
    QCOMPARE(app.reading.querentName, QStringLiteral("Jane"));
    QCOMPARE(window.readingPane()->displayedText(), sampleText());
}

void TestMainWindow::readingStatesAndSave()
{
    TestApp app;
    MainWindow window(app.context);
    int saves = 0;
    QWidget* saveParent = nullptr;
    // Records how many saves were asked for and the parent widget handed to the handler.
    window.setSaveHandler([&](QWidget* parent) {
        ++saves;
        saveParent = parent;
    });
    window.show();
    QPushButton* save = button(&window, "cmdSave");

    window.enterFreshReadingState();
    QCOMPARE(window.readingState(), MainWindow::ReadingState::Fresh);
    QVERIFY(window.rightPanel()->isVisible());
    QCOMPARE(window.workspace()->background().color(), QColor(Qt::white));
    QVERIFY(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(saves, 1);
    // Save passes the main window itself as the parent.
    QCOMPARE(saveParent, &window);

    // A reopened reading shows the panel and white workspace like a fresh one, but Save is
    // disabled, so the click leaves the count at 1.
    window.enterReopenedReadingState();
    QCOMPARE(window.readingState(), MainWindow::ReadingState::Reopened);
    QVERIFY(window.rightPanel()->isVisible());
    QCOMPARE(window.workspace()->background().color(), QColor(Qt::white));
    QVERIFY(!save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(saves, 1);
}

void TestMainWindow::helpPages_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("expected");
    // With a site, help opens its own path under the site and visit opens the site root with a
    // trailing slash.
    QTest::newRow("help, site") << kSite << QStringLiteral("mnuOnline") << kSite + QStringLiteral("/quillmere-help/");
    QTest::newRow("visit, site") << kSite << QStringLiteral("mnuVisit") << kSite + QStringLiteral("/");
    // Without a site both menus fall back to help/index.html in the app folder, opened as a local
    // file URL.
    QTest::newRow("help, no site") << QString() << QStringLiteral("mnuOnline") << QStringLiteral("help/index.html");
    QTest::newRow("visit, no site") << QString() << QStringLiteral("mnuVisit") << QStringLiteral("help/index.html");
}

void TestMainWindow::helpPages()
{
    QFETCH(QString, site);
    QFETCH(QString, menuItem);
    QFETCH(QString, expected);
    TestApp app(site);
    MainWindow window(app.context);
    // Exactly one URL must be opened per trigger.
    window.findChild<QAction*>(menuItem)->trigger();
    QCOMPARE(app.urlOpener.urls.size(), 1);
    const QUrl url = app.urlOpener.urls.first();
    if (site.isEmpty())
        QCOMPARE(url, QUrl::fromLocalFile(app.folder.path(expected)));
    else
        QCOMPARE(url, QUrl(expected));
}

void TestMainWindow::aboutBox()
{
    TestApp app(kSite);
    MainWindow window(app.context);
    window.show();
    window.enterFreshReadingState();

    bool checked = false;
    // The About box is modal, so triggering it blocks in its own event loop; the zero timer runs
    // these checks inside that loop and the OK click ends it. A failing QVERIFY only returns from
    // the lambda, leaving checked false for the outer check to catch.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Rivod Erarova v1.0"));
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Quillmere v1.0"));
        // The icon drawn for 32 pixels, shown as it was drawn.
        const QImage icon = box->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().toImage();
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(":/pictures/icon-32.png")).convertToFormat(QImage::Format_ARGB32));
        QVERIFY(box->findChild<QLabel*>(QStringLiteral("Label2"))
                    ->text()
                    .startsWith(QStringLiteral("Quillmere is a completely automated tarot reading software")));
        auto* address = box->findChild<QLabel*>(QStringLiteral("Label3"));
        QCOMPARE(address->text(), kSite);
        // The right panel stays disabled while the box is open and is enabled again once it
        // closes.
        QVERIFY(!window.rightPanel()->isEnabled());
        // Clicking the address label opens the site root, with a slash appended to kSite.
        QTest::mouseClick(address, Qt::LeftButton);
        QCOMPARE(app.urlOpener.urls, QList<QUrl>{QUrl(kSite + QStringLiteral("/"))});
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        checked = true;
    });
    action(&window, "mnuAbout")->trigger();
    QVERIFY(checked);
    QVERIFY(window.rightPanel()->isEnabled());

    // Closed without OK, the box still gives the panel back.
    QTimer::singleShot(0, this, [&] { QApplication::activeModalWidget()->close(); });
    // Shown directly this time; the timer closes the box without pressing OK.
    window.showAboutBox();
    QVERIFY(window.rightPanel()->isEnabled());
}

void TestMainWindow::windowIconComesAtTheSizeAsked_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<qreal>("scale");
    // The picture drawn for that many device pixels; the icon must show it as it is, never a larger one shrunk.
    QTest::addColumn<int>("picture");
    // side is the logical size and picture the device pixels, side times scale: 16 at 2.0 needs
    // the 32-pixel picture.
    QTest::newRow("title bar") << 16 << 1.0 << 16;
    QTest::newRow("title bar at 200 %") << 16 << 2.0 << 32;
    QTest::newRow("task bar") << 48 << 1.0 << 48;
    QTest::newRow("task switcher at 200 %") << 128 << 2.0 << 256;
}

void TestMainWindow::windowIconComesAtTheSizeAsked()
{
    QFETCH(int, side);
    QFETCH(qreal, scale);
    QFETCH(int, picture);
    TestApp app;
    MainWindow window(app.context);
    const QIcon icon = window.windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    // Asking for side at scale must give exactly picture by picture pixels carrying the ratio
    // scale.
    const QPixmap shown = icon.pixmap(QSize(side, side), scale);
    QCOMPARE(shown.size(), QSize(picture, picture));
    QCOMPARE(shown.devicePixelRatio(), scale);
    // The resource drawn for that pixel size must exist, or the pixel compare below would mean
    // nothing.
    const QImage drawn(QStringLiteral(":/pictures/") + programIconName(picture));
    QVERIFY(!drawn.isNull());
    QImage shownPixels = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    // The ratio is reset to 1 to match the image loaded straight from the resource.
    shownPixels.setDevicePixelRatio(1.0);
    QCOMPARE(shownPixels, drawn.convertToFormat(QImage::Format_ARGB32));
    // A disabled window shows the icon greyed, as it would any other.
    QVERIFY(icon.pixmap(QSize(side, side), scale, QIcon::Disabled).toImage() != shown.toImage());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
