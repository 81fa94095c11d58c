#include "TestSupport.h"

#include "app/Program.h"
#include "app/WindowMemory.h"
#include "handout/CardImages.h"
#include "screens/MainWindow.h"
#include "table/DeferredIconStyle.h"
#include "table/FormLook.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>
#include <sys/stat.h>

using namespace quillmere;
using namespace quillmere::test;

namespace {

int threadCount()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The image plugins mapped into this process.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(the maps cannot be read)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains("/imageformats/") && !plugins.contains(path))
            plugins.append(path);
    }
    return plugins;
}

// Fusion, counting the standard icons it is asked for.
class CountingStyle : public QProxyStyle
{
public:
    CountingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const override
    {
        ++asked;
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }

    mutable int asked = 0;
};

QImage pictureOf(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// What the start-up leaves undone because nothing on the first screen needs it.
class TestStartupWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithoutImagePluginsOrThreads();
    void standardIconsAreReadWhenDrawn_data();
    void standardIconsAreReadWhenDrawn();
    void anIconOutlivesItsStyle();
    void aWindowLeftAsItOpenedIsNotRememberedAnew_data();
    void aWindowLeftAsItOpenedIsNotRememberedAnew();
    void formFontsNameTheFamilyDrawn_data();
    void formFontsNameTheFamilyDrawn();
};

// Runs first, in a process of its own: a plugin once loaded stays, and so may a pool's thread. The program's own
// pictures are read as the PNGs they are, not by asking every image plugin; the workspace window's menu icons
// wait until the menu opens; and the frames are not drawn from stretched pictures, which the raster engine
// blends on a pool of threads.
void TestStartupWork::startsWithoutImagePluginsOrThreads()
{
    QVERIFY(loadedImagePlugins().isEmpty());
    const int threadsBefore = threadCount();
    TestApp app;
    Program program(app.context);
    QVERIFY(program.start());
    MainWindow* window = program.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Every widget of the first screen painted, as the window system would have it.
    QVERIFY(!window->grab().isNull());
    settle();

    QCOMPARE(loadedImagePlugins(), QStringList());
    QCOMPARE(threadCount(), threadsBefore);

    // The window menu's icons are there when it opens.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->workspace()->subWindowList().value(0));
    QVERIFY(frame);
    QMenu* menu = frame->systemMenu();
    QVERIFY(menu);
    int drawn = 0;
    for (QAction* action : menu->actions()) {
        if (!action->icon().isNull() && !pictureOf(action->icon()).isNull())
            ++drawn;
    }
    QVERIFY2(drawn >= 4, qPrintable(QString::number(drawn)));
    window->close();
}

void TestStartupWork::standardIconsAreReadWhenDrawn_data()
{
    QTest::addColumn<int>("standardIcon");
    QTest::addColumn<bool>("withOption");
    QTest::addColumn<bool>("waits");

    QTest::newRow("a workspace window's close") << int(QStyle::SP_TitleBarCloseButton) << false << true;
    QTest::newRow("a workspace window's restore") << int(QStyle::SP_TitleBarNormalButton) << false << true;
    QTest::newRow("a workspace window's menu") << int(QStyle::SP_TitleBarMenuButton) << false << true;
    QTest::newRow("the menu bar's overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false << true;
    // Others are read as asked: whether the style draws them at all is for it to say.
    QTest::newRow("a dialog's OK") << int(QStyle::SP_DialogOkButton) << false << false;
    QTest::newRow("a message box's warning") << int(QStyle::SP_MessageBoxWarning) << false << false;
    // An option describes a moment of one control and cannot be kept for later.
    QTest::newRow("close, asked with an option") << int(QStyle::SP_TitleBarCloseButton) << true << false;
}

void TestStartupWork::standardIconsAreReadWhenDrawn()
{
    QFETCH(int, standardIcon);
    QFETCH(bool, withOption);
    QFETCH(bool, waits);
    const auto which = static_cast<QStyle::StandardPixmap>(standardIcon);

    auto* counting = new CountingStyle;
    DeferredIconStyle style(counting);
    QStyleOption option;
    const QIcon icon = style.standardIcon(which, withOption ? &option : nullptr);
    QCOMPARE(counting->asked, waits ? 0 : 1);

    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage expected = pictureOf(fusion->standardIcon(which));
    QCOMPARE(pictureOf(icon), expected);
    QCOMPARE(icon.availableSizes(), fusion->standardIcon(which).availableSizes());
    // Read once, however often drawn.
    QCOMPARE(pictureOf(icon), expected);
    QCOMPARE(counting->asked, 1);
}

// An icon kept by a window after the style it came from was replaced takes the application style's.
void TestStartupWork::anIconOutlivesItsStyle()
{
    auto style = std::make_unique<DeferredIconStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon icon = style->standardIcon(QStyle::SP_TitleBarCloseButton);
    style.reset();
    QCOMPARE(pictureOf(icon), pictureOf(QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton)));
    QVERIFY(!pictureOf(icon).isNull());
}

namespace {

ino_t inodeOf(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A window's remembered geometry (QWidget::saveGeometry, version 3) with its maximised flag set: as an X11 desktop
// leaves it when the window closes before the window manager has maximised it, the frame still the normal one.
QByteArray maximisedBeforeItsFrame(const QByteArray& normal)
{
    constexpr int kMaximisedFlag = 4 + 2 + 2 + 16 + 16 + 4;
    QByteArray geometry = normal;
    geometry[kMaximisedFlag] = 1;
    return geometry;
}

} // namespace

void TestStartupWork::aWindowLeftAsItOpenedIsNotRememberedAnew_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QPoint>("movedBy");
    QTest::addColumn<bool>("written");
    QTest::newRow("maximised, its frame reported late") << true << QPoint() << false;
    QTest::newRow("as it was") << false << QPoint() << false;
    QTest::newRow("moved by the user") << false << QPoint(40, 30) << true;
}

void TestStartupWork::aWindowLeftAsItOpenedIsNotRememberedAnew()
{
    QFETCH(bool, maximised);
    QFETCH(QPoint, movedBy);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Quillmere.conf"));
    QByteArray remembered;
    {
        QWidget window;
        window.setGeometry(60, 50, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        remembered = window.saveGeometry();
        if (maximised)
            remembered = maximisedBeforeItsFrame(remembered);
        ProgramSettings settings(file);
        settings.setValue(QStringLiteral("window/geometry"), remembered);
        QVERIFY(settings.sync());
    }
    const ino_t before = inodeOf(file);

    ProgramSettings settings(file);
    QWidget window;
    WindowMemory memory(window, settings);
    QVERIFY(memory.restore());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.isMaximized(), maximised);
    window.move(window.pos() + movedBy);
    window.close();
    QCOMPARE(inodeOf(file) != before, written);
    const QByteArray kept = ProgramSettings(file).value(QStringLiteral("window/geometry")).toByteArray();
    QCOMPARE(kept == remembered, !written);
}

void TestStartupWork::formFontsNameTheFamilyDrawn_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("the forms' text") << 8.25 << false;
    QTest::newRow("a form's title") << 8.25 << true;
    QTest::newRow("a board's heading") << 9.0 << true;
    QTest::newRow("the panel's buttons") << 9.75 << true;
    QTest::newRow("a board's instructions") << 10.0 << true;
}

// A form's font draws what the documents' Verdana draws, at the same size and weight, but names that family alone:
// Qt then never asks the font configuration which family would stand in for a missing one or for the one it found.
void TestStartupWork::formFontsNameTheFamilyDrawn()
{
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    const QFont document = verdanaFont(points, bold);
    const QFont form = formFont(points, bold);
    QCOMPARE(QFontInfo(form).family(), QFontInfo(document).family());
    QCOMPARE(form.pointSizeF(), points);
    QCOMPARE(form.bold(), bold);
    const QStringList installed = QFontDatabase::families();
    QStringList listedAndInstalled;
    for (const QString& family : document.families()) {
        if (installed.contains(family, Qt::CaseInsensitive))
            listedAndInstalled.append(family);
    }
    if (listedAndInstalled.isEmpty())
        QSKIP("neither Verdana nor DejaVu Sans is installed here");
    QCOMPARE(form.families(), QStringList{listedAndInstalled.first()});
}

QTEST_MAIN(TestStartupWork)
#include "tst_startup_work.moc"
