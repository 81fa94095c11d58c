/*
 * Encodes pictures as JPEG and PNG, and writes out every picture the program ships. encode drives
 * QImageWriter into memory, while encodeStoredPng assembles a PNG by hand from unfiltered rows in
 * deflate stored blocks, computing its own Adler-32 and CRC-32. renderAll creates the folders,
 * then writes the drawn deck, the classic deck from its scans, the spread pictures and the
 * resource pictures in that order. It stops at the first error and returns its text.
 * resourcePictureNames and the picture list in renderAll are paired by position, so their orders
 * must match.
 */
#include "Artwork.h"

#include "content/Deck.h"
#include "content/SpreadCatalogue.h"
#include "look/ProgramIconSizes.h"
#include "storage/DeckLibrary.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <algorithm>
#include <array>

namespace quillmere::artwork {

namespace {

// Optimised and progressive writing are off, so the output depends only on the image. A failed
// write gives an empty array, which writeFile reports as an encoding failure. A quality of -1
// leaves the writer its default.
QByteArray encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image))
        return {};
    return bytes;
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    // Empty bytes stand for a failed encode, so nothing is written. A short write also counts as a
    // failure.
    if (bytes.isEmpty())
        return QStringLiteral("cannot encode %1").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

// Low byte first, as deflate's stored-block lengths need: 0x1234 gives 0x34 then 0x12.
void appendLittleEndian16(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8));
}

// High byte first, as PNG needs: 13 gives 00 00 00 0D.
void appendBigEndian32(QByteArray& bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

// The checksum zlib puts after the uncompressed data. low sums the bytes starting from 1, and high
// sums the successive lows, both modulo 65521. For "ab": low becomes 98 then 196, high becomes 98
// then 294, giving 0x012600C4.
quint32 adler32Of(const QByteArray& bytes)
{
    constexpr quint32 kModulus = 65521;
    quint32 low = 1;
    quint32 high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<unsigned char>(byte)) % kModulus;
        high = (high + low) % kModulus;
    }
    return (high << 16) | low;
}

// The CRC-32 of PNG chunks (and of zip and Ethernet): the reflected polynomial 0xedb88320.
quint32 crc32Of(const QByteArray& bytes)
{
    // The table is built once, on the first call. Each entry is one byte's value pushed through
    // the eight bit-steps.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < entries.size(); ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    // The register starts as all ones and is inverted at the end, as the PNG chunk CRC requires.
    quint32 crc = 0xffffffffU;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffU;
}

void appendPngChunk(QByteArray& png, const char* type, const QByteArray& data)
{
    // The length counts only the data, while the CRC covers the type and the data but not the
    // length.
    appendBigEndian32(png, static_cast<quint32>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    png.append(typed);
    appendBigEndian32(png, crc32Of(typed));
}

} // namespace

QByteArray encodeJpeg(const QImage& image)
{
    // JPEG has no alpha; a fixed pixel format keeps the encoder's input, and so its output, the same.
    return encode(image.convertToFormat(QImage::Format_RGB888), "jpeg", kJpegQuality);
}

QByteArray encodePng(const QImage& image)
{
    return encode(image.convertToFormat(QImage::Format_ARGB32), "png", -1);
}

QByteArray encodeStoredPng(const QImage& image)
{
    // Written here rather than by Qt, whose writer filters every row even when it compresses nothing, leaving the
    // reader the filters to undo: each row is unfiltered (filter byte 0) and the rows go into deflate's stored
    // blocks, so that reading the picture is little more than a copy.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    // RGBA8888 has 4 bytes a pixel, and each row gains a leading filter byte. A 32 x 32 icon
    // therefore gives 129 x 32 = 4128 bytes.
    const qsizetype rowBytes = qsizetype(rgba.width()) * 4;
    QByteArray rows;
    rows.reserve((rowBytes + 1) * rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        rows.append('\0');
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rowBytes);
    }
    // The two-byte zlib header that must come before the deflate blocks.
    QByteArray zlib("\x78\x01", 2);
    // A stored block's length field is 16 bits wide, so a block holds at most 65535 bytes.
    constexpr qsizetype kLargestStoredBlock = 0xffff;
    // The at == 0 test still writes one empty final block when there are no rows. For example,
    // 200000 bytes become blocks starting at 0, 65535, 131070 and 196605, the last holding 3395
    // bytes.
    for (qsizetype at = 0; at < rows.size() || at == 0; at += kLargestStoredBlock) {
        const auto length = static_cast<quint16>(std::min(kLargestStoredBlock, rows.size() - at));
        const bool last = at + length >= rows.size();
        // Bit 0 marks the final block, and zero type bits mark a stored block.
        zlib.append(char(last ? 1 : 0));
        appendLittleEndian16(zlib, length);
        // A stored block repeats its length as the one's complement, which the reader checks.
        appendLittleEndian16(zlib, static_cast<quint16>(~length));
        zlib.append(rows.constData() + at, length);
    }
    appendBigEndian32(zlib, adler32Of(rows));

    QByteArray header;
    appendBigEndian32(header, static_cast<quint32>(rgba.width()));
    appendBigEndian32(header, static_cast<quint32>(rgba.height()));
    // Eight bits a sample, red-green-blue-alpha, the one compression and filter method, no interlace.
    header.append("\x08\x06\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendPngChunk(png, "IHDR", header);
    appendPngChunk(png, "IDAT", zlib);
    appendPngChunk(png, "IEND", QByteArray());
    return png;
}

bool isReadAtStart(const QString& pictureName)
{
    // The details screen's picture, and the window icon at the sizes the window system is offered.
    return pictureName.startsWith(QLatin1String("details")) || pictureName.startsWith(QLatin1String("icon-"));
}

QStringList resourcePictureNames()
{
    // These six names and the icon names that follow are matched by position to the pictures list
    // in renderAll.
    QStringList names{QStringLiteral("back.png"),       QStringLiteral("back-large.png"),
                      QStringLiteral("details.png"),    QStringLiteral("options.png"),
                      QStringLiteral("details@2x.png"), QStringLiteral("options@2x.png")};
    for (const int pixels : kProgramIconSizes)
        names.append(programIconName(pixels));
    return names;
}

QString renderAll(const QString& stageDir, const QString& resourceDir, const QString& classicSource)
{
    const QDir stage(stageDir);
    const QDir resources(resourceDir);
    const QString emblems = QStringLiteral("decks/") + kEmblemDeckId;
    const QString classic = QStringLiteral("decks/") + kClassicDeckId;
    // mkpath creates missing parent folders too. Passing "." for resources creates the resource
    // folder itself.
    if (!stage.mkpath(emblems) || !stage.mkpath(classic) || !stage.mkpath(QStringLiteral("pic"))
        || !resources.mkpath(QStringLiteral(".")))
        return QStringLiteral("cannot create the picture folders in %1 and %2").arg(stageDir, resourceDir);
    // Earlier builds staged the drawn deck as cards/; an install would carry it along.
    if (QDir oldCards(stage.filePath(QStringLiteral("cards"))); oldCards.exists()) {
        // Only r*.jpg files are removed, so rmdir leaves the folder in place if anything else is
        // in it.
        for (const QString& file : oldCards.entryList({QStringLiteral("r*.jpg")}, QDir::Files))
            oldCards.remove(file);
        stage.rmdir(QStringLiteral("cards"));
    }

    const auto stageCard = [&stage](const QString& deck, int index, const QImage& single, const QImage& twice) {
        QString error
            = writeFile(stage.filePath(QStringLiteral("%1/r%2.jpg").arg(deck).arg(index)), encodeJpeg(single));
        if (error.isEmpty())
            error = writeFile(stage.filePath(QStringLiteral("%1/r%2@2x.jpg").arg(deck).arg(index)), encodeJpeg(twice));
        return error;
    };
    for (int index = 0; index < kDeckSize; ++index) {
        const QString error = stageCard(emblems, index, renderCardFace(index, 1), renderCardFace(index, 2));
        if (!error.isEmpty())
            return error;
    }

    const QDir scans(classicSource);
    // If the list has an error, nothing of the classic deck is written, but the drawn deck has
    // already been staged.
    const StagingPlan plan = mapScansByName(scans.filePath(QStringLiteral("cards.tsv")));
    if (!plan.error.isEmpty())
        return plan.error;
    for (int index = 0; index < kDeckSize; ++index) {
        // Plan file names are relative to classicSource.
        const QImage scan = readScan(scans.filePath(plan.files[index]));
        if (scan.isNull())
            return QStringLiteral("cannot read the scan %1").arg(scans.filePath(plan.files[index]));
        const QString error = stageCard(classic, index, fitCardPicture(scan, 1), fitCardPicture(scan, 2));
        if (!error.isEmpty())
            return error;
    }
    const QString provenance = stage.filePath(classic + QStringLiteral("/PROVENANCE.md"));
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(provenance);
    if (!QFile::copy(scans.filePath(QStringLiteral("PROVENANCE.md")), provenance))
        return QStringLiteral("cannot copy %1 to %2").arg(scans.filePath(QStringLiteral("PROVENANCE.md")), provenance);

    for (const Spread& spread : SpreadCatalogue::instance().spreads()) {
        // Each spread picture goes to its own picturePath under the stage folder.
        const QString error = writeFile(stage.filePath(spread.picturePath()), encodeJpeg(renderSpreadPicture(spread)));
        if (!error.isEmpty())
            return error;
    }
    // Paired by index with resourcePictureNames: the six fixed pictures at their default scale,
    // then one icon for each size.
    QList<QImage> pictures{renderCardBack(kSmallBackSize), renderCardBack(kLargeBackSize), renderDetailsPicture(),
                           renderOptionsPicture(),         renderDetailsPicture(2),        renderOptionsPicture(2)};
    for (const int pixels : kProgramIconSizes)
        pictures.append(renderIcon(pixels));
    const QStringList names = resourcePictureNames();
    for (int i = 0; i < names.size(); ++i) {
        // Pictures read at start are written as stored PNGs for fast decoding, and the rest are
        // compressed.
        const QByteArray bytes = isReadAtStart(names[i]) ? encodeStoredPng(pictures[i]) : encodePng(pictures[i]);
        const QString error = writeFile(resources.filePath(names[i]), bytes);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace quillmere::artwork
