// Starts as the program does and ends as soon as the first screen is on display, for the start-up benchmark.
//   probe_startup bare                 a maximised main window with nothing in it: the yardstick
//   probe_startup bare-text            the same with one line of text, which loads the font database
//   probe_startup plain-qt             the first screen's widgets made with Qt alone, none of the program's code:
//                                      the menus, the black workspace, and a workspace window holding a picture,
//                                      three etched frames, nine texts, a line, four lists, a text box and five
//                                      buttons where the details screen has them; what Qt needs for such a screen
//   probe_startup program FOLDER       the program's start-up on an application folder, up to the details screen
//   probe_startup cast FOLDER          as program, then an automatic Celtic Cross with reversals (no pause);
//                                      prints the peak resident memory in kB
#include "app/DesktopServices.h"
#include "app/FontWarmUp.h"
#include "app/Program.h"
#include "screens/DetailsScreen.h"
#include "screens/FormSupport.h"
#include "screens/MainWindow.h"
#include "screens/SpreadScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <optional>

using namespace quillmere;

namespace {

void showAndSettle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The details screen's kinds of widgets, at its places (in pixels), made the plain Qt way.
void showPlainQtScreen(QMainWindow& window)
{
    for (const char* title : {"&File", "&Journal", "&Deck", "&View", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("First command"));
        menu->addAction(QStringLiteral("Second command"));
    }
    auto* workspace = new QMdiArea;
    workspace->setBackground(Qt::black);
    window.setCentralWidget(workspace);
    window.showMaximized();

    auto* form = new QWidget;
    form->setFixedSize(509, 392);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.25);
    form->setFont(font);
    const auto frame = [form](const QRect& geometry) {
        auto* box = new QFrame(form);
        box->setFrameStyle(QFrame::Box | QFrame::Sunken);
        box->setGeometry(geometry);
        return box;
    };
    const auto text = [](const QString& words, const QRect& geometry, QWidget* parent) {
        auto* label = new QLabel(words, parent);
        label->setWordWrap(true);
        label->setGeometry(geometry);
    };
    QImage art(151, 161, QImage::Format_RGB32);
    art.fill(QColor(24, 24, 64));
    auto* picture = new QLabel(form);
    picture->setPixmap(QPixmap::fromImage(art));
    picture->setGeometry(0, 8, 151, 161);
    QFrame* save = frame({8, 176, 137, 104});
    text(QStringLiteral("To Save a Profile Click \"Save Profile\""), {8, 16, 121, 48}, save);
    (new QPushButton(QStringLiteral("Save Profile"), save))->setGeometry(8, 72, 121, 25);
    QFrame* old = frame({8, 288, 137, 105});
    text(QStringLiteral("To see a previously saved reading. Click \"View Old Reading\""), {8, 16, 121, 48}, old);
    (new QPushButton(QStringLiteral("View Old Reading"), old))->setGeometry(8, 72, 121, 25);
    QFrame* fields = frame({152, 8, 345, 385});
    text(QStringLiteral("Entering the details below is not mandatory. We recommend that you do so. This will help you "
                        "in saving the details for viewing at a later date."),
         {8, 8, 329, 57}, fields);
    text(QStringLiteral("Pre-Fill Info From Profile "), {8, 80, 145, 17}, fields);
    (new QComboBox(fields))->setGeometry(160, 78, 177, 22);
    text(QStringLiteral("Name"), {8, 104, 42, 16}, fields);
    auto* name = new QLineEdit(fields);
    name->setGeometry(8, 120, 329, 25);
    text(QStringLiteral("Date of Birth"), {8, 160, 91, 16}, fields);
    QStringList days;
    QStringList months;
    QStringList years;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    for (int month = 1; month <= 12; ++month)
        months << QLocale().monthName(month);
    for (int year = 1900; year <= 2026; ++year)
        years << QString::number(year);
    const QList<std::pair<QRect, QStringList>> lists
        = {{{8, 176, 89, 24}, days}, {{104, 176, 137, 24}, months}, {{248, 176, 89, 24}, years}};
    for (const auto& [geometry, items] : lists) {
        auto* list = new QComboBox(fields);
        list->setGeometry(geometry);
        list->addItems(items);
    }
    text(QStringLiteral("Question"), {8, 216, 65, 16}, fields);
    (new QTextEdit(fields))->setGeometry(8, 232, 329, 97);
    (new QPushButton(QStringLiteral("&Reset"), fields))->setGeometry(8, 352, 81, 25);
    (new QPushButton(QStringLiteral("Journal"), fields))->setGeometry(112, 352, 81, 25);
    (new QPushButton(QStringLiteral("Do A Reading"), fields))->setGeometry(216, 352, 121, 25);
    form->setWindowTitle(QStringLiteral("Quillmere v1.0"));
    QMdiSubWindow* sub = workspace->addSubWindow(
        form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    sub->adjustSize();
    sub->move(std::max(0, (workspace->width() - sub->width()) / 2),
              std::max(0, (workspace->height() - sub->height()) / 3));
    sub->show();
    name->setFocus();
}

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("program");
    const bool bare = mode.startsWith(QLatin1String("bare")) || mode == QLatin1String("plain-qt");
    // The program begins loading the font configuration before anything else; the bare window is Qt alone.
    std::optional<FontWarmUp> fonts;
    if (!bare)
        fonts.emplace();
    QApplication application(argc, argv);
    if (mode == QLatin1String("plain-qt")) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Plain Qt"));
        showPlainQtScreen(window);
        showAndSettle();
        return 0;
    }
    if (bare) {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("Bare"));
        if (mode == QLatin1String("bare-text"))
            window.setCentralWidget(new QLabel(QStringLiteral("Quillmere")));
        window.showMaximized();
        showAndSettle();
        return 0;
    }
    if (argc < 3)
        return 2;

    const AppFolder folder(QString::fromLocal8Bit(argv[2]));
    CurrentReading reading;
    SeededRandomSource random = SeededRandomSource::fromEntropy();
    SystemReadingClock clock;
    MessageBoxNotifier notifier;
    SleepingPause pause;
    DesktopUrlOpener urlOpener;
    ProgramSettings settings(folder.path(QStringLiteral(".settings/Quillmere.conf")));
    AppContext context{reading, folder, random, clock, notifier, pause, urlOpener, QString(), settings};
    Program program(context);
    program.setFontWarmUp(*fonts);
    if (!program.start())
        return 1;
    showAndSettle();

    int result = 0;
    if (mode == QLatin1String("cast")) {
        MainWindow* window = program.mainWindow();
        auto* details = qobject_cast<DetailsScreen*>(openForm(window->workspace(), QStringLiteral("frmFront")));
        details->doReading();
        auto* spread = qobject_cast<SpreadScreen*>(openForm(window->workspace(), QStringLiteral("frmTarot")));
        spread->showOptionsPage();
        spread->findChild<QCheckBox*>(QStringLiteral("chkRev"))->setChecked(true);
        spread->castAutomatically();
        showAndSettle();
        result = openForm(window->workspace(), QStringLiteral("frmAuto")) ? 0 : 3;
        std::printf("%ld\n", peakResidentKiB());
    }
    program.mainWindow()->close();
    return result;
}
