/*
 * Lets the user choose a spread and the cast options, on two pages of a stacked widget: the spread
 * page with its option buttons, picture and description, and the options page with the arcana
 * boxes, reversals and three ways to cast. A list widget kept below the visible area holds the
 * chosen spread; the option buttons and its rows follow each other through each button's toggled
 * handler and onSpreadSelected. Construction resets the reading for a new cast and opens on the
 * last remembered choices. Each cast command reads the widgets into m_card, m_lboo, m_hboo and
 * m_rboo, hands them to chooseCast through copyCastFields, which also remembers them, asks the
 * host to open the next screen and closes this one.
 */
#include "screens/SpreadScreen.h"

#include "content/PictureCards.h"
#include "content/SpreadCatalogue.h"
#include "engine/Cast.h"
#include "screens/FormSupport.h"
#include "screens/MainWindow.h"
#include "table/CardPicture.h"
#include "table/HiddenCommand.h"
#include "table/LastChoices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>
#include <array>

namespace quillmere {

namespace {

// The option buttons from top to bottom: The Line Spread stands above the Wheel, Four Seasons above Chakra,
// while each button keeps the index of its spread in the catalogue.
constexpr std::array<int, 8> kOptionsTopToBottom = {0, 1, 2, 3, 5, 4, 7, 6};
// Height in twips of the description box for each catalogue index; index 6, for example, gets 1450
// twips.
constexpr std::array<int, 8> kDescriptionHeights = {1250, 750, 1000, 750, 500, 1000, 1450, 1250};
// Buttons start 2115 twips down and each row is 435 lower: the sixth row (index 4) has its top at
// 2115 + 5 × 435 = 4290 twips.
constexpr int kOptionsTopTwips = 2115;
constexpr int kOptionsStepTwips = 435;

// A plain widget at the given pixel geometry, filled with the colour and given the form's text
// colour, used as a backdrop for labels and boxes.
QWidget* colouredBox(const QColor& colour, const QRect& geometry, QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setGeometry(geometry);
    setFormColours(box, colour, programColours::kFormText);
    return box;
}

void showPicture(QLabel* box, const QPixmap& picture)
{
    // A picture whose logical size already equals the box is shown untouched; any other is scaled
    // to the box in device pixels, keeping its proportions.
    if (picture.deviceIndependentSize().toSize() == box->size()) {
        box->setPixmap(picture);
        return;
    }
    const qreal ratio = picture.devicePixelRatio();
    QPixmap fitted = picture.scaled(box->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Giving the scaled copy back its ratio keeps it sharp on dense screens: a box of 145×249 at
    // ratio 2 is filled from up to 290×498 pixels.
    fitted.setDevicePixelRatio(ratio);
    box->setPixmap(fitted);
}

// The options picture with the chosen deck's cards laid over the three drawn ones, for a screen of the given
// density; the plain picture where the deck lacks a card.
QPixmap optionsPicture(const DeckFolder& deck, qreal ratio)
{
    // A ratio below 1 is taken as 1, so the composed picture never has fewer pixels than the base
    // picture's logical size.
    ratio = std::max<qreal>(1, ratio);
    const QImage base = programPicture(QStringLiteral("options"), ratio);
    // No base picture gives a null pixmap, and the caller then leaves the decoration empty.
    if (base.isNull())
        return {};
    const QSizeF size = base.deviceIndependentSize();
    // Made in device pixels: a base of 215×264 logical pixels at ratio 2 gives a 430×528 image,
    // drawn on in logical coordinates.
    QImage composed((size * ratio).toSize(), QImage::Format_RGB32);
    composed.setDevicePixelRatio(ratio);
    QPainter painter(&composed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), size), base);
    // The cloth's colour just above a card, read in the picture's own pixels.
    const auto clothAbove = [&base](const QRectF& box) {
        // The base's own ratio is used here, since its pixels are read directly rather than
        // through the painter.
        const qreal scale = base.devicePixelRatio();
        return base.pixelColor(qRound(box.center().x() * scale), qRound((box.top() - 3) * scale));
    };
    for (const PictureCard& card : optionsPictureCards(size)) {
        // Each face is asked for at its card box's size; a card the deck cannot supply is skipped
        // and the drawn card stays.
        const QImage face = loadCardPicture(deck, card.cardIndex, ratio, card.box.size().toSize());
        if (face.isNull())
            continue;
        const QSizeF shown = QSizeF(face.size()) / face.devicePixelRatio();
        // A card of other proportions covers the drawn one entirely: the cloth above the card fills the rest.
        if (shown != card.box.size())
            painter.fillRect(card.box, clothAbove(card.box));
        // The face is centred across the box and stands on its bottom edge: a face 50×90 in a box
        // centred at x 100 with bottom 200 is drawn from (75, 110).
        painter.drawImage(
            QRectF(QPointF(card.box.center().x() - shown.width() / 2, card.box.bottom() - shown.height()), shown),
            face);
    }
    painter.end();
    return QPixmap::fromImage(composed);
}

} // namespace

SpreadScreen::SpreadScreen(MainWindow& host, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmTarot"));
    setWindowTitle(QStringLiteral("Quillmere v1.0"));
    setFixedSize(twipsSize(kFormWidthTwips, kFormHeightTwips));
    setFont(formFont(8.25));
    setFormColours(this, programColours::kFormGrey, programColours::kFormText);

    // Done before the pages are built, so every cast from this screen starts from a fresh reading.
    context().reading.resetForNewCast();

    m_pages = new QStackedWidget(this);
    m_pages->setGeometry(0, 0, width(), height());
    m_spreadPage = buildSpreadPage();
    m_optionsPage = buildOptionsPage();
    m_pages->addWidget(m_spreadPage);
    m_pages->addWidget(m_optionsPage);
    m_picMessage = buildWaitPanel();

    // Filled before the signal is connected, so adding the names triggers no selection.
    for (const Spread& spread : SpreadCatalogue::instance().spreads())
        m_lstOption->addItem(spread.name);
    connect(m_lstOption, &QListWidget::currentRowChanged, this, &SpreadScreen::onSpreadSelected);
    // Setting row 0 after connecting runs onSpreadSelected once for the first spread;
    // openOnChoices changes the row only when the remembered one differs, so row 0 is never left
    // unshown.
    m_lstOption->setCurrentRow(0);
    openOnChoices();
    showSpreadPage();
}

void SpreadScreen::openOnChoices()
{
    const LastChoices::Choices choices = LastChoices(context().settings).openingChoices();
    if (choices.spreadIndex != m_lstOption->currentRow())
        m_lstOption->setCurrentRow(choices.spreadIndex);
    // Both boxes come from one arcana value, so they cannot start ticked together.
    m_chkHA->setChecked(choices.arcana == LastChoices::Arcana::MajorOnly);
    m_chkLA->setChecked(choices.arcana == LastChoices::Arcana::MinorOnly);
    m_chkRev->setChecked(choices.reversals);
}

AppContext& SpreadScreen::context()
{
    return m_host.context();
}

QWidget* SpreadScreen::buildSpreadPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picTarot1"));
    setFormColours(page, programColours::kFormGrey, programColours::kFormText);

    QWidget* strip = colouredBox(programColours::kInstructionStrip, twipsRect(165, 120, 7215, 375), page);
    QLabel* prompt
        = formLabel(QStringLiteral("Select one spread for your reading:"), twipsRect(120, 60, 3825, 240), strip);
    prompt->setObjectName(QStringLiteral("Label4"));

    m_lblDisp = formLabel(QString(), twipsRect(165, 550, 7215, kDescriptionHeights[0]), page);
    m_lblDisp->setObjectName(QStringLiteral("lblDisp"));
    setFormColours(m_lblDisp, programColours::kPanelNavy, programColours::kFormText);
    m_lblDisp->setContentsMargins(kPanelTextMargins);

    m_pctCard = new QLabel(page);
    m_pctCard->setObjectName(QStringLiteral("pctCard"));
    m_pctCard->setGeometry(twipsRect(165, 2115, 2175, 3735));
    m_pctCard->setAlignment(Qt::AlignCenter);

    // Indexed by catalogue index, not by row, so optionButton(index) and onSpreadSelected find a
    // spread's button directly.
    m_options.resize(static_cast<qsizetype>(kOptionsTopToBottom.size()));
    const QList<Spread>& spreads = SpreadCatalogue::instance().spreads();
    for (std::size_t row = 0; row < kOptionsTopToBottom.size(); ++row) {
        const int index = kOptionsTopToBottom[row];
        // An index the catalogue lacks gives a default Spread, so the button gets an empty name
        // rather than failing.
        auto* option = new QRadioButton(spreads.value(index).name, page);
        option->setObjectName(QStringLiteral("optOption_%1").arg(index));
        option->setProperty("index", index);
        const int top = twipsToPixels(kOptionsTopTwips + static_cast<int>(row) * kOptionsStepTwips);
        option->setGeometry(twipsToPixels(2520), top, twipsToPixels(4815), option->sizeHint().height());
        // Only a check reacts, and the row is set only when it differs; onSpreadSelected checking
        // the button then finds the row equal and stops there.
        connect(option, &QRadioButton::toggled, this, [this, index](bool checked) {
            if (checked && m_lstOption->currentRow() != index)
                m_lstOption->setCurrentRow(index);
        });
        m_options[index] = option;
    }

    auto* next
        = formButton(QStringLiteral("cmdNext"), QStringLiteral("Next >>"), twipsRect(5760, 5400, 1575, 375), page);
    connect(next, &QPushButton::clicked, this, &SpreadScreen::showOptionsPage);

    // The hidden list and description box behind the option buttons, below the visible area.
    m_lstOption = new QListWidget(page);
    m_lstOption->setObjectName(QStringLiteral("lstOption"));
    m_lstOption->setGeometry(twipsRect(165, 6600, 2175, 600));
    // Neither hidden control takes focus, so the tab order passes over them.
    m_lstOption->setFocusPolicy(Qt::NoFocus);
    m_txtDisp = new QPlainTextEdit(page);
    m_txtDisp->setObjectName(QStringLiteral("txtDisp"));
    m_txtDisp->setGeometry(twipsRect(2520, 6600, 2175, 600));
    m_txtDisp->setFocusPolicy(Qt::NoFocus);

    // Below the visible area: reached by the tab order only, and shown beside Next >> while focused.
    auto* back1 = formButton(QStringLiteral("cmdBack1"), QStringLiteral("Back to Main"),
                             twipsRect(5640, 6960, 1575, 375), page);
    // Its home geometry lies below the form; showWhileFocused moves it into view beside Next >>
    // while it has the focus.
    showWhileFocused(back1, twipsRect(4065, 5400, 1575, 375));
    connect(back1, &QPushButton::clicked, this, &SpreadScreen::backToMain);
    return page;
}

QWidget* SpreadScreen::buildOptionsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picTarot2"));
    setFormColours(page, programColours::kFormGrey, programColours::kFormText);

    QWidget* strip = colouredBox(programColours::kInstructionStrip, twipsRect(165, 120, 7215, 1695), page);
    formLabel(QStringLiteral("Select either the Major or Minor Arcana if you want cards drawn from only one of them "
                             "for your reading. Do not select any if you wish to have cards from both the Major "
                             "and Minor Arcana."),
              twipsRect(120, 120, 6975, 855), strip)
        ->setObjectName(QStringLiteral("Label5"));
    formLabel(QStringLiteral("You can select your own individual cards or let the program choose for you."),
              twipsRect(120, 1080, 6975, 615), strip)
        ->setObjectName(QStringLiteral("Label6"));

    auto* decoration = new QLabel(page);
    decoration->setObjectName(QStringLiteral("Picture4"));
    decoration->setGeometry(twipsRect(165, 1815, 3225, 3960));
    decoration->setAlignment(Qt::AlignCenter);
    // Composed once, with the deck chosen and the screen density at the time the page is built.
    const QPixmap picture = optionsPicture(chosenDeck(m_host.context()), devicePixelRatioF());
    if (!picture.isNull())
        showPicture(decoration, picture);

    auto* arcana = new QGroupBox(QStringLiteral("Select Option"), page);
    arcana->setObjectName(QStringLiteral("frmArcane"));
    arcana->setGeometry(twipsRect(3525, 1920, 3855, 1815));
    setFormColours(arcana, programColours::kPanelNavy, programColours::kFormText);
    formLabel(QStringLiteral("By default Cards will be taken from both Major and Minor Arcana"),
              twipsRect(240, 360, 3375, 495), arcana)
        ->setObjectName(QStringLiteral("Label7"));
    m_chkHA = new QCheckBox(QStringLiteral("Only Major Arcana"), arcana);
    m_chkHA->setObjectName(QStringLiteral("chkHA"));
    // Height from the box's own size hint, so the text is never clipped; the width comes from
    // twips.
    m_chkHA->setGeometry(twipsToPixels(240), twipsToPixels(960), twipsToPixels(2415), m_chkHA->sizeHint().height());
    m_chkLA = new QCheckBox(QStringLiteral("Only Minor Arcana"), arcana);
    m_chkLA->setObjectName(QStringLiteral("chkLA"));
    m_chkLA->setGeometry(twipsToPixels(240), twipsToPixels(1320), twipsToPixels(2655), m_chkLA->sizeHint().height());
    // The box just ticked wins: the two arcana never stay ticked together.
    connect(m_chkHA, &QCheckBox::clicked, this, [this] {
        if (m_chkHA->isChecked() && m_chkLA->isChecked())
            m_chkLA->setChecked(false);
    });
    connect(m_chkLA, &QCheckBox::clicked, this, [this] {
        if (m_chkLA->isChecked() && m_chkHA->isChecked())
            m_chkHA->setChecked(false);
    });

    QWidget* reversals = colouredBox(programColours::kPanelNavy, twipsRect(3525, 3840, 3855, 615), page);
    m_chkRev = new QCheckBox(reversals);
    m_chkRev->setObjectName(QStringLiteral("chkRev"));
    m_chkRev->move(twipsToPixels(600), twipsToPixels(270) - 3);
    m_chkRev->resize(m_chkRev->sizeHint());
    QLabel* reverseLabel = formLabel(QStringLiteral("Allow Reverse Cards"), twipsRect(900, 270, 2220, 195), reversals);
    reverseLabel->setObjectName(QStringLiteral("Label3"));
    // As tall as its words need at its width, so it stays inside the box.
    reverseLabel->resize(reverseLabel->width(), reverseLabel->heightForWidth(reverseLabel->width()));
    // The words tick the box, as the arcana boxes' own texts do.
    reverseLabel->installEventFilter(this);
    // Kept so eventFilter can recognise the label's clicks.
    m_lblRev = reverseLabel;

    auto* deck = formButton(QStringLiteral("cmdDeck"), QStringLiteral("Enter Cards From My Deck"),
                            twipsRect(3525, 4560, 3855, 375), page);
    connect(deck, &QPushButton::clicked, this, &SpreadScreen::castFromDeck);
    auto* manual = formButton(QStringLiteral("cmdManual"), QStringLiteral("Cast Cards Manually"),
                              twipsRect(3525, 4980, 3855, 375), page);
    connect(manual, &QPushButton::clicked, this, &SpreadScreen::castManually);
    auto* automatic = formButton(QStringLiteral("cmdAuto"), QStringLiteral("Auto Cast Cards"),
                                 twipsRect(3525, 5400, 3855, 375), page);
    connect(automatic, &QPushButton::clicked, this, &SpreadScreen::castAutomatically);

    // Below the visible area: reached by the tab order only. The one that has the focus shows over the foot of
    // the decorative picture.
    const QRect shownWhileFocused = twipsRect(990, 5400, 1575, 375);
    auto* back
        = formButton(QStringLiteral("cmdBack"), QStringLiteral("Back to Main"), twipsRect(2400, 7200, 1575, 375), page);
    showWhileFocused(back, shownWhileFocused);
    connect(back, &QPushButton::clicked, this, &SpreadScreen::backToMain);
    auto* cancel
        = formButton(QStringLiteral("cmdCancel"), QStringLiteral("Exit"), twipsRect(5040, 6600, 1575, 375), page);
    showWhileFocused(cancel, shownWhileFocused);
    // Exit closes the host window, not only this screen.
    connect(cancel, &QPushButton::clicked, this, [this] { m_host.close(); });
    auto* previous
        = formButton(QStringLiteral("cmdPrev"), QStringLiteral("<< Back"), twipsRect(4200, 7620, 1575, 375), page);
    showWhileFocused(previous, shownWhileFocused);
    connect(previous, &QPushButton::clicked, this, &SpreadScreen::showSpreadPage);
    return page;
}

QWidget* SpreadScreen::buildWaitPanel()
{
    return makeWaitPanel(this,
                         {twipsRect(840, 2880, 5295, 975), twipsRect(60, 60, 5175, 840), twipsRect(60, 360, 5175, 555),
                          8.25, kPanelTextMargins});
}

QRadioButton* SpreadScreen::optionButton(int index) const
{
    // Null for an index outside the buttons, for example -1.
    return m_options.value(index);
}

int SpreadScreen::descriptionHeightTwips(int index)
{
    // An index outside the table gets the first height: -1 gives 1250 twips.
    if (index < 0 || index >= static_cast<int>(kDescriptionHeights.size()))
        return kDescriptionHeights[0];
    return kDescriptionHeights[static_cast<std::size_t>(index)];
}

void SpreadScreen::onSpreadSelected(int index)
{
    // An unknown index, such as -1 from a cleared list, finds no spread and leaves the screen as
    // it was.
    const Spread* spread = SpreadCatalogue::instance().at(index);
    if (!spread)
        return;
    // A picture that cannot be read leaves the box empty rather than showing another spread's picture.
    const QPixmap picture(context().folder.programPath(spread->picturePath()));
    if (picture.isNull())
        m_pctCard->clear();
    else
        showPicture(m_pctCard, picture);
    // Set only once the spread is known to exist.
    m_chosenSpreadIndex = index;
    m_txtDisp->setPlainText(spread->description);
    m_lblDisp->setText(spread->description);
    // Only the height follows the spread; the width stays as built.
    m_lblDisp->resize(m_lblDisp->width(), twipsToPixels(descriptionHeightTwips(index)));
    // The spread's card count is kept with the other cast fields.
    m_no = spread->cardCount();
    // Checking the button fires its toggled handler, which finds the row already equal and does
    // nothing more.
    if (QRadioButton* option = m_options.value(index); option && !option->isChecked())
        option->setChecked(true);
}

void SpreadScreen::showSpreadPage()
{
    m_pages->setCurrentWidget(m_spreadPage);
}

void SpreadScreen::showOptionsPage()
{
    m_pages->setCurrentWidget(m_optionsPage);
}

void SpreadScreen::readOptions()
{
    const QListWidgetItem* selected = m_lstOption->currentItem();
    // The chosen spread is kept by its list text, which copyCastFields later looks up as the
    // catalogue key.
    m_card = selected ? selected->text() : QString();
    // Anything but Unchecked counts as ticked, so a partly checked box counts too.
    m_rboo = m_chkRev->checkState() != Qt::Unchecked;
    m_lboo = m_chkLA->checkState() != Qt::Unchecked;
    m_hboo = m_chkHA->checkState() != Qt::Unchecked;
}

void SpreadScreen::castAutomatically()
{
    readOptions();
    m_picMessage->show();
    m_picMessage->raise();
    // Painted at once rather than on the next event cycle, so the wait panel is on screen before
    // the pause blocks.
    repaint();
    // Intended: the wait panel holds the cast only when reversals are not allowed; with reversals the cards
    // go straight to the table. Readers know the program this way, so it stays.
    if (m_chkRev->checkState() != Qt::Checked)
        context().pause.wait(kCastPauseMilliseconds);

    // The cast is chosen after the pause, while the wait panel is still showing.
    copyCastFields(CastWay::Automatic);

    // With no opener set nothing opens, but the reading state is still entered and the screen
    // still closes.
    if (const MainWindow::CastOpener& open = m_host.automaticCastOpener())
        open(context(), m_host);
    // Only the automatic cast enters the fresh reading state here; the manual and deck paths leave
    // that to the screens they open.
    m_host.enterFreshReadingState();
    closeForm(this);
}

void SpreadScreen::copyCastFields(CastWay way)
{
    // A name with no spread behind it chooses no cast and remembers nothing, though the caller
    // still opens the next screen.
    const Spread* spread = SpreadCatalogue::instance().byKey(m_card);
    if (!spread)
        return;
    // The options go in as minor only, major only, reversals, in that order.
    chooseCast(context().reading, *spread, CastOptions{m_lboo, m_hboo, m_rboo}, way);
    // Kept for a spread screen that opens on the last choices; a settings file that cannot be written costs only
    // that memory.
    const LastChoices::Arcana arcana = m_hboo ? LastChoices::Arcana::MajorOnly
        : m_lboo                              ? LastChoices::Arcana::MinorOnly
                                              : LastChoices::Arcana::Both;
    // The spread is remembered by its catalogue index, the same index openOnChoices sets as the
    // list row; Major Arcana wins when both flags are set.
    LastChoices(context().settings).remember({spread->index, arcana, m_rboo});
}

void SpreadScreen::castManually()
{
    readOptions();
    copyCastFields(CastWay::Manual);

    if (const MainWindow::CastOpener& open = m_host.manualBoardOpener())
        open(context(), m_host);
    closeForm(this);
}

void SpreadScreen::castFromDeck()
{
    readOptions();
    copyCastFields(CastWay::FromDeck);

    if (const MainWindow::CastOpener& open = m_host.deckEntryOpener())
        open(context(), m_host);
    closeForm(this);
}

bool SpreadScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release inside the label ticks the box; a press dragged off the label and
    // released elsewhere does nothing.
    if (watched == m_lblRev && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_lblRev->rect().contains(mouse->position().toPoint())) {
            m_chkRev->setFocus(Qt::MouseFocusReason);
            // click() toggles the box and emits clicked as a user's click would; returning true
            // keeps the label from handling the release too.
            m_chkRev->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpreadScreen::backToMain()
{
    // The details screen is shown before this one closes, so the host always has a screen on show.
    m_host.showDetailsScreen();
    closeForm(this);
}

} // namespace quillmere
