/*
 * Works out which deck the settings have chosen and makes card-back pictures sized for a box and a
 * screen's density. chosenDeck reads the chosen-deck key and has a DeckLibrary over the
 * application folder resolve it, returning a default DeckFolder when nothing resolves;
 * rememberChosenDeck stores a choice and writes it out. deckBackPicture fits a deck's own back
 * into the box and otherwise hands over to cardBackPicture. That uses the program's bundled back
 * pictures, or paints a plain back when none can be read.
 */
#include "table/CardPicture.h"

#include "content/Twips.h"
#include "look/ProgramColours.h"
#include "table/AppContext.h"
#include "table/FormLook.h"
#include "table/ProgramSettings.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace quillmere {

QSize emptyCardBoxSize()
{
    return {twipsToPixels(1200), twipsToPixels(500)};
}

DeckFolder chosenDeck(const AppFolder& folder, const ProgramSettings* settings)
{
    const DeckLibrary library(folder);
    const QString chosen = settings ? settings->value(QString(kChosenDeckKey)).toString() : QString();
    const DeckFolder* deck = library.resolve(chosen);
    return deck ? *deck : DeckFolder();
}

DeckFolder chosenDeck(const AppContext& context)
{
    return chosenDeck(context.folder, &context.settings);
}

bool rememberChosenDeck(ProgramSettings& settings, const QString& deckId)
{
    settings.setValue(QString(kChosenDeckKey), deckId);
    return settings.sync();
}

QImage loadCardPicture(const AppFolder& folder, int cardIndex)
{
    // No settings are passed, so the library resolves a deck without any stored choice.
    return loadCardPicture(chosenDeck(folder, nullptr), cardIndex);
}

QImage cardBackPicture(QSize size, qreal devicePixelRatio)
{
    // Ratios below 1 count as 1. At 1.5, a 80×40 box becomes 120×60 device pixels.
    const qreal ratio = std::max<qreal>(1, devicePixelRatio);
    const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
    // The small back is drawn for the board's boxes at 1×; finer screens get the large one scaled down.
    const QString resources[] = {QStringLiteral("back.png"), QStringLiteral("back-large.png")};
    // A ratio above 1 starts at the large picture; a picture that fails to read is skipped for the
    // next one.
    for (int i = ratio > 1 ? 1 : 0; i < 2; ++i) {
        QImage back = readProgramPicture(resources[i]);
        if (back.isNull())
            continue;
        if (back.size() != pixels)
            back = back.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        back.setDevicePixelRatio(ratio);
        return back;
    }
    // A plain back: a dark red field inside a gold frame.
    QImage back(size, QImage::Format_RGB32);
    back.fill(programColours::kPlainBackField);
    QPainter painter(&back);
    painter.setPen(programColours::kPlainBackFrame);
    // A one-pixel pen covers width + 1, so the right and bottom edges come in by 2 to stay inside.
    painter.drawRect(back.rect().adjusted(1, 1, -2, -2));
    // The two diagonals run between corners inset by 3. For a 60×100 box, they run from (3,3) to
    // (56,96).
    painter.drawLine(QPoint(3, 3), QPoint(size.width() - 4, size.height() - 4));
    painter.drawLine(QPoint(size.width() - 4, 3), QPoint(3, size.height() - 4));
    return back;
}

QImage deckBackPicture(const DeckFolder& deck, QSize size, qreal devicePixelRatio)
{
    QImageReader reader(deck.back);
    // Orientation tags stored in the file are ignored.
    reader.setAutoTransform(false);
    const QImage own = deck.back.isEmpty() ? QImage() : reader.read();
    // An unreadable file and an empty box both fall back to the program's back.
    if (own.isNull() || size.isEmpty())
        return cardBackPicture(size, devicePixelRatio);
    const qreal ratio = std::max<qreal>(1, devicePixelRatio);
    QImage back(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)),
                QImage::Format_ARGB32_Premultiplied);
    back.fill(Qt::transparent);
    const QImage fitted = own.scaled(back.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&back);
    // Centres the fitted picture and leaves transparent bands. A 70×100 fit in a 70×120 box lands
    // at (0,10).
    painter.drawImage((back.width() - fitted.width()) / 2, (back.height() - fitted.height()) / 2, fitted);
    painter.end();
    back.setDevicePixelRatio(ratio);
    return back;
}

} // namespace quillmere
