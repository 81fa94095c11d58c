/*
 * Puts the print, PDF, picture, clipboard and export commands on a menu and carries them out for
 * the reading on screen. Each command builds a ReadingHandout from the current reading in the
 * context, the text source passed in, and the workspace's card table that shows cards, and passes
 * it with that table's deck to the handout functions. Saving commands ask the FileChooser for a
 * path, add the suffix when missing, and report write failures through the notifier. The actions
 * start disabled and follow setReadingOnScreen; printing goes through m_print, which defaults to a
 * print preview.
 */
#include "screens/ReadingExport.h"

#include "content/Deck.h"
#include "handout/HandoutExport.h"
#include "handout/HandoutPages.h"
#include "handout/SpreadPicture.h"
#include "screens/PanelSupport.h"
#include "storage/ReadingArchive.h"
#include "table/CardTable.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace quillmere {

namespace {

// exportReading compares the chosen filter with kMarkdownFilter, so the text passed to the dialog
// and the one compared must stay the same.
const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)");
const QString kPngFilter = QStringLiteral("PNG image (*.png)");
const QString kHtmlFilter = QStringLiteral("HTML page (*.html)");
const QString kMarkdownFilter = QStringLiteral("Markdown text (*.md)");

// The file dialogs of the desktop.
class DialogFileChooser final : public FileChooser
{
public:
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggestedPath,
                         const QStringList& filters, QString* chosenFilter) override
    {
        // The first filter is preselected; the dialog writes the one the user picked back into it.
        QString filter = filters.value(0);
        const QString path
            = QFileDialog::getSaveFileName(parent, title, suggestedPath, filters.join(QStringLiteral(";;")), &filter);
        if (chosenFilter)
            *chosenFilter = filter;
        return path;
    }
};

DialogFileChooser& dialogChooser()
{
    // One chooser for the program's lifetime; m_chooser points at it by default.
    static DialogFileChooser chooser;
    return chooser;
}

// A file name from the querent's name, safe on every file system: "Jane Doe reading".
QString suggestedName(const ReadingHandout& handout)
{
    // Example: " Ann/Lee " becomes "Ann_Lee reading"; an empty or blank name gives "Tarot
    // reading". Characters below 0x20 are replaced as well.
    QString name = handout.querentName.trimmed();
    static const QString unsafe = QStringLiteral("/\\\\:*?\"<>|");
    for (QChar& c : name) {
        if (unsafe.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return name.isEmpty() ? QStringLiteral("Tarot reading") : name + QStringLiteral(" reading");
}

QString withSuffix(QString path, const QString& suffix)
{
    // Compared case-insensitively: "Report.PDF" is kept, "report" becomes "report.pdf", and
    // "report.txt" becomes "report.txt.pdf".
    if (!path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        path += QLatin1Char('.') + suffix;
    return path;
}

} // namespace

ReadingExport::ReadingExport(AppContext& context, QMdiArea* workspace, TextSource readingText, QWidget* window)
    : QObject(window)
    , m_context(context)
    , m_workspace(workspace)
    , m_readingText(std::move(readingText))
    , m_window(window)
    , m_chooser(&dialogChooser())
{
    // print() calls through m_print, so the preview is the default rather than a fixed step.
    m_print = [this](const ReadingHandout& handout, const DeckFolder& deck) { printWithPreview(handout, deck); };
}

void ReadingExport::addTo(QMenu* menu, QAction* before)
{
    // Each action starts disabled, goes before `before` in call order, and is recorded in
    // m_actions so setReadingOnScreen can switch them all.
    const auto add
        = [&](const char* name, const QString& text, void (ReadingExport::*slot)(), QKeySequence shortcut = {}) {
              auto* action = new QAction(text, menu);
              action->setObjectName(QLatin1String(name));
              action->setShortcut(shortcut);
              action->setEnabled(false);
              connect(action, &QAction::triggered, this, slot);
              menu->insertAction(before, action);
              m_actions.append(action);
          };
    add("mnuPrint", QStringLiteral("&Print\u2026"), &ReadingExport::print, QKeySequence::Print);
    add("mnuSavePdf", QStringLiteral("Save as P&DF\u2026"), &ReadingExport::saveAsPdf);
    add("mnuExportReading", QStringLiteral("&Export Reading\u2026"), &ReadingExport::exportReading);
    // Separators split the document commands from the table and text commands and from what
    // follows `before`.
    menu->insertSeparator(before);
    add("mnuSaveTableImage", QStringLiteral("Save &Table as Image\u2026"), &ReadingExport::saveTableImage);
    add("mnuCopyTableImage", QStringLiteral("Copy T&able as Image"), &ReadingExport::copyTableImage);
    add("mnuCopyText", QStringLiteral("&Copy Reading as Text"), &ReadingExport::copyText);
    add("mnuCopyRichText", QStringLiteral("Copy Reading as &Rich Text"), &ReadingExport::copyRichText);
    menu->insertSeparator(before);
}

void ReadingExport::setReadingOnScreen(bool onScreen)
{
    for (QAction* action : std::as_const(m_actions))
        action->setEnabled(onScreen);
}

CardTable* ReadingExport::cardTable() const
{
    // The reading's table is the one whose cards are shown; a closed board's table may linger until deleted.
    CardTable* found = nullptr;
    // Tables with all boxes hidden are skipped; if several show cards, the last one found wins,
    // and with none the result is null.
    for (CardTable* table : m_workspace->findChildren<CardTable*>()) {
        for (int k = 0; k < CardTable::kBoxCount; ++k) {
            if (table->box(k)->isVisibleTo(table))
                found = table;
        }
    }
    return found;
}

ReadingHandout ReadingExport::currentHandout() const
{
    const CurrentReading& reading = m_context.reading;
    ReadingHandout handout;
    handout.querentName = reading.querentName;
    handout.birthDate = reading.birthDate;
    handout.question = reading.question;
    handout.date = reading.creationDate;
    handout.time = reading.creationTime;
    // An empty date marks a fresh reading; a reopened one brings its own date and time.
    if (handout.date.isEmpty()) {
        // A fresh reading's moment is the one its record keeps; the clock only when there is none.
        const StorageValue<ReadingRecord> record = readRecordFile(m_context.folder.tempRecord());
        const ReadingMoment now = m_context.clock.moment();
        // Date and time are chosen separately, each from the record when it could be read and
        // holds a value, otherwise from the clock.
        handout.date = record && !record->date.isEmpty() ? record->date : now.date;
        handout.time = record && !record->time.isEmpty() ? record->time : now.time;
    }
    handout.text = m_readingText();
    if (const CardTable* table = cardTable()) {
        handout.spreadKey = table->spread() ? table->spread()->name : QString();
        // positions ends as one past the highest shown box; with boxes 0, 1 and 3 shown it is 4,
        // and box 2 is handed out as card -1, not reversed.
        int positions = 0;
        for (int k = 0; k < CardTable::kBoxCount; ++k) {
            if (table->box(k)->isVisibleTo(table))
                positions = k + 1;
        }
        for (int k = 0; k < positions; ++k) {
            const CardBox* box = table->box(k);
            // A hidden box or an invalid card index becomes -1, so the handout never carries an
            // index the deck rejects.
            const bool shown = box->isVisibleTo(table) && Deck::isValidIndex(box->cardIndex());
            handout.cards.append(HandoutCard{shown ? box->cardIndex() : -1, shown && box->isReversed()});
        }
    }
    return handout;
}

DeckFolder ReadingExport::currentDeck() const
{
    const CardTable* table = cardTable();
    // With no table showing cards, a default DeckFolder is used.
    return table ? table->deck() : DeckFolder();
}

QString ReadingExport::askPath(const QString& title, const QString& suffix, const QStringList& filters,
                               QString* chosenFilter)
{
    // Falls back to the home folder when no documents folder is known, giving e.g. "<folder>/Ann
    // reading.pdf".
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString suggested = folder + QLatin1Char('/') + suggestedName(currentHandout()) + QLatin1Char('.') + suffix;
    // An empty path means the user cancelled; each caller then returns without a message.
    return m_chooser->saveFileName(m_window, title, suggested, filters, chosenFilter);
}

void ReadingExport::tellFailure(const QString& text)
{
    showRefusal(m_context.notifier, m_window, text);
}

void ReadingExport::print()
{
    m_print(currentHandout(), currentDeck());
}

void ReadingExport::printWithPreview(const ReadingHandout& handout, const DeckFolder& deck)
{
    // With no printer installed, the user is pointed to the PDF command and no preview opens.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        m_context.notifier.show(m_window, Notifier::Icon::Information, kMessageTitle,
                                QStringLiteral("No printer is installed. Use File > Save as PDF\u2026 to keep the "
                                               "reading as a document you can print elsewhere."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(handoutPageLayout(QLocale::system()));
    printer.setDocName(suggestedName(handout));
    QPrintPreviewDialog preview(&printer, m_window);
    preview.setWindowTitle(QStringLiteral("Print Reading"));
    // Each paint request overwrites the flag, so the last painting decides; if none happened, no
    // failure is reported.
    bool painted = true;
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&](QPrinter* target) { painted = paintHandout(handout, deck, *target) > 0; });
    // A cancelled preview prints nothing and is no failure.
    if (preview.exec() != QDialog::Accepted)
        return;
    // Fails when nothing was painted or the printer ends in its error state.
    if (!painted || printer.printerState() == QPrinter::Error)
        tellFailure(QStringLiteral("The reading could not be printed on %1.").arg(printer.printerName()));
}

void ReadingExport::saveAsPdf()
{
    const ReadingHandout handout = currentHandout();
    QString path = askPath(QStringLiteral("Save as PDF"), QStringLiteral("pdf"), {kPdfFilter});
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral("pdf"));
    if (const StorageResult written = writeHandoutPdf(path, handout, currentDeck(), QLocale::system()); !written)
        tellFailure(QStringLiteral("The PDF was not saved.\n\n%1").arg(written.error()));
}

void ReadingExport::saveTableImage()
{
    const ReadingHandout handout = currentHandout();
    QString path = askPath(QStringLiteral("Save Table as Image"), QStringLiteral("png"), {kPngFilter});
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral("png"));
    if (const StorageResult written = writeExport(path, cardTablePng(handout, currentDeck())); !written)
        tellFailure(QStringLiteral("The picture was not saved.\n\n%1").arg(written.error()));
}

void ReadingExport::copyTableImage()
{
    QImage image = cardTableImage(currentHandout(), currentDeck(), 2);
    // Other programs take the picture's pixels as they are.
    image.setDevicePixelRatio(1);
    QGuiApplication::clipboard()->setImage(image);
}

void ReadingExport::copyText()
{
    QString text = currentHandout().text.plainText();
    QGuiApplication::clipboard()->setText(text);
}

void ReadingExport::copyRichText()
{
    const StyledText text = currentHandout().text;
    // The clipboard takes ownership of the QMimeData; both HTML and plain text are set so the
    // target program can take either.
    auto* data = new QMimeData;
    data->setHtml(readingTextHtml(text));
    data->setText(text.plainText());
    QGuiApplication::clipboard()->setMimeData(data);
}

void ReadingExport::exportReading()
{
    const ReadingHandout handout = currentHandout();
    QString filter;
    QString path
        = askPath(QStringLiteral("Export Reading"), QStringLiteral("html"), {kHtmlFilter, kMarkdownFilter}, &filter);
    if (path.isEmpty())
        return;
    // Markdown is chosen by the filter or by the typed suffix: "notes" with the Markdown filter
    // becomes "notes.md", "notes.markdown" stays, and "page.htm" or "page.HTML" stays HTML
    // unchanged.
    const bool markdown = filter == kMarkdownFilter || path.endsWith(QLatin1String(".md"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".markdown"), Qt::CaseInsensitive);
    if (markdown && !path.endsWith(QLatin1String(".markdown"), Qt::CaseInsensitive))
        path = withSuffix(path, QStringLiteral("md"));
    else if (!markdown && !path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
        path = withSuffix(path, QStringLiteral("html"));
    const QByteArray bytes
        = markdown ? handoutMarkdown(handout).toUtf8() : handoutHtml(handout, currentDeck()).toUtf8();
    if (const StorageResult written = writeExport(path, bytes); !written)
        tellFailure(QStringLiteral("The reading was not exported.\n\n%1").arg(written.error()));
}

} // namespace quillmere
