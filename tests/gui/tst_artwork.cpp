/*
 * Checks the program's artwork in the staged build folder against what the artwork functions draw
 * now. Staged card and spread JPEGs must have the right format and size and match a fresh render
 * byte for byte, and each classic picture must be the scan its list names. The window pictures
 * must be resources of the listed sizes. Helpers in the anonymous namespace build staged paths,
 * read file bytes and compare images channel by channel, and each _data function feeds its test
 * one row per card, spread or picture. Several tests render a picture twice first, since exact
 * byte or pixel comparisons only mean something if a render gives the same output each time.
 */
#include "Artwork.h"

#include "content/Deck.h"
#include "content/SpreadCatalogue.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace quillmere;

namespace {

QString stagePath(const QString& relative)
{
    return QDir(QStringLiteral(QUILLMERE_STAGE_DIR)).filePath(relative);
}

QString stagedCard(const QString& deck, int index, bool twice = false)
{
    return stagePath(
        QStringLiteral("decks/%1/r%2%3.jpg").arg(deck).arg(index).arg(twice ? QStringLiteral("@2x") : QString()));
}

const QString kEmblems = QStringLiteral("quillmere-emblems");
const QString kClassic = QStringLiteral("classic-1909");
// The unscaled classic scans and their cards.tsv list live in the source tree, not the stage
// folder.
const QString kScans = QStringLiteral(QUILLMERE_SOURCE_DIR "/decks/classic-1909");

// The mean difference of all colour channels between two images of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    // Converting both images lets every pixel be read as one 32-bit QRgb, whatever format each
    // image was loaded in.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        // The loops are bounded by the left image alone, so the right one must be at least as
        // large.
        for (int x = 0; x < left.width(); ++x)
            total += std::abs(qRed(l[x]) - qRed(r[x])) + std::abs(qGreen(l[x]) - qGreen(r[x]))
                + std::abs(qBlue(l[x]) - qBlue(r[x]));
    }
    // The sum covers three channels per pixel, so it is divided by three times the pixel count.
    // For example, a 2 x 1 image whose only change is red off by 30 in one pixel gives 30 / 6 = 5.
    return total / (3.0 * left.width() * left.height());
}

// The scan the classic deck's list must give a card, from the list's own naming rule alone: mNN the majors by
// their traditional number, cNN pNN sNN wNN the suits with 01 Ace ... 10 Ten, 11 Page, 12 Knight, 13 Queen, 14 King.
QString expectedScan(int index)
{
    // A major's scan number is the position of its numeral in this list, so "VIII" gives 8 and the
    // file "m08.jpg".
    if (Deck::isMajorArcana(index)) {
        static const QStringList numerals
            = {QStringLiteral("0"),    QStringLiteral("I"),    QStringLiteral("II"),    QStringLiteral("III"),
               QStringLiteral("IV"),   QStringLiteral("V"),    QStringLiteral("VI"),    QStringLiteral("VII"),
               QStringLiteral("VIII"), QStringLiteral("IX"),   QStringLiteral("X"),     QStringLiteral("XI"),
               QStringLiteral("XII"),  QStringLiteral("XIII"), QStringLiteral("XIV"),   QStringLiteral("XV"),
               QStringLiteral("XVI"),  QStringLiteral("XVII"), QStringLiteral("XVIII"), QStringLiteral("XIX"),
               QStringLiteral("XX"),   QStringLiteral("XXI")};
        // The number is padded to two digits, which is why 8 becomes "08".
        return QStringLiteral("m%1.jpg").arg(numerals.indexOf(artwork::traditionalNumeral(index)), 2, 10,
                                             QLatin1Char('0'));
    }
    static const QStringList ranks = {QString(),
                                      QStringLiteral("Ace"),
                                      QStringLiteral("Two"),
                                      QStringLiteral("Three"),
                                      QStringLiteral("Four"),
                                      QStringLiteral("Five"),
                                      QStringLiteral("Six"),
                                      QStringLiteral("Seven"),
                                      QStringLiteral("Eight"),
                                      QStringLiteral("Nine"),
                                      QStringLiteral("Ten"),
                                      QStringLiteral("Page"),
                                      QStringLiteral("Knight"),
                                      QStringLiteral("Queen"),
                                      QStringLiteral("King")};
    // A minor's name gives the file: the last word's first letter is the suit and the first word's
    // position in ranks is the number. "Two of Cups" gives "c02.jpg", and "Page of Wands" gives
    // "w11.jpg".
    const QStringList words = Deck::instance().name(index).split(QLatin1Char(' '));
    return QStringLiteral("%1%2.jpg")
        .arg(words.last().at(0).toLower())
        .arg(ranks.indexOf(words.first()), 2, 10, QLatin1Char('0'));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields empty bytes, so comparing it with a render fails the
    // check instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray pixelHash(const QImage& image)
{
    // Hashing decoded pixels rather than file bytes means two identical pictures collide even if
    // their JPEG bytes differ.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()),
        QCryptographicHash::Sha1);
}

// The largest difference of any colour channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            // The result is the single worst channel over the whole image, from 0 to 255, so one
            // strongly changed pixel is enough to exceed a threshold.
            largest = std::max({largest, std::abs(qRed(l[x]) - qRed(r[x])), std::abs(qGreen(l[x]) - qGreen(r[x])),
                                std::abs(qBlue(l[x]) - qBlue(r[x]))});
        }
    }
    return largest;
}

int cardIndex(const QString& name)
{
    // A linear search by display name; a name the deck does not have gives -1.
    for (int i = 0; i < kDeckSize; ++i) {
        if (Deck::instance().name(i) == name)
            return i;
    }
    return -1;
}

} // namespace

// Each slot with a _data partner runs once for each row that the partner adds.
class TestArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stagedPictureIsJpegOfItsSize_data();
    void stagedPictureIsJpegOfItsSize();
    void stagedCardsAreTheCurrentRender();
    void classicScanOfEveryIndex_data();
    void classicScanOfEveryIndex();
    void classicListFaults_data();
    void classicListFaults();
    void stagedDecksStaySmall();
    void stagedSpreadPicturesFollowTheCatalogue_data();
    void stagedSpreadPicturesFollowTheCatalogue();
    void cardFacesAreAllDifferent();
    void reversedFaceDiffersFromUpright();
    void spreadPictureFollowsGeometry_data();
    void spreadPictureFollowsGeometry();
    void majorsCarryTraditionalNumerals_data();
    void majorsCarryTraditionalNumerals();
    void everyTrumpNumberOnce();
    void cardBackHidesOrientation_data();
    void cardBackHidesOrientation();
    void programPicturesAreResources_data();
    void programPicturesAreResources();
    void startPicturesAreStoredReadyToRead_data();
    void startPicturesAreStoredReadyToRead();
    void noProfileStoreIsStaged();
};

void TestArtwork::stagedPictureIsJpegOfItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // The drawn deck fills the card; the classic scans (350 x 600) are fitted inside it keeping their proportions.
    for (int i = 0; i < kDeckSize; ++i) {
        // Every card gets four rows: the drawn deck and the classic deck, each at 1x and 2x.
        QTest::addRow("drawn %d", i) << stagedCard(kEmblems, i) << artwork::kCardFaceSize;
        QTest::addRow("drawn %d at 2x", i) << stagedCard(kEmblems, i, true) << artwork::kCardFaceSize * 2;
        // Fitting 350 x 600 to a width of 130 scales the height to 222.86, which is kept as 222;
        // the 2x row doubles both sides.
        QTest::addRow("classic %d", i) << stagedCard(kClassic, i) << QSize(130, 222);
        QTest::addRow("classic %d at 2x", i) << stagedCard(kClassic, i, true) << QSize(260, 444);
    }
    // Each spread in the catalogue adds one row with its picture path, which is relative to the
    // stage folder.
    for (const Spread& spread : SpreadCatalogue::instance().spreads())
        QTest::addRow("spread %d", spread.index) << spread.picturePath() << artwork::kSpreadPictureSize;
}

void TestArtwork::stagedPictureIsJpegOfItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Card rows already hold full staged paths, which QDir::filePath returns unchanged. Spread
    // rows are joined to the stage folder here.
    QImageReader reader(stagePath(path));
    // The format is checked before reading, so a picture of another format under the .jpg name
    // fails here.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void TestArtwork::stagedCardsAreTheCurrentRender()
{
    for (int i = 0; i < kDeckSize; ++i) {
        // The face is encoded twice. If a render or its encoding varied from run to run, the byte
        // comparison with the staged file would mean nothing.
        const QByteArray rendered = artwork::encodeJpeg(artwork::renderCardFace(i));
        QCOMPARE(artwork::encodeJpeg(artwork::renderCardFace(i)), rendered);
        QVERIFY2(fileBytes(stagedCard(kEmblems, i)) == rendered, qPrintable(QStringLiteral("r%1.jpg is stale").arg(i)));
        // The 2x face is drawn at twice the size, not blown up from the 1x one.
        QVERIFY2(fileBytes(stagedCard(kEmblems, i, true)) == artwork::encodeJpeg(artwork::renderCardFace(i, 2)),
                 qPrintable(QStringLiteral("r%1@2x.jpg is stale").arg(i)));
    }
}

void TestArtwork::classicScanOfEveryIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("scan");
    // Each row's expected file comes from the naming rule in expectedScan. The rows spelt out
    // below repeat some cards by hand, so a fault in that helper cannot hide a wrong mapping.
    for (int i = 0; i < kDeckSize; ++i)
        QTest::addRow("%d %s", i, qPrintable(Deck::instance().name(i))) << i << expectedScan(i);
    // The names that differ from the list's and the card out of order, spelt out.
    QTest::newRow("Death is XIII") << 0 << QStringLiteral("m13.jpg");
    QTest::newRow("Wheel Fortune is the Wheel of Fortune") << 21 << QStringLiteral("m10.jpg");
    QTest::newRow("Judgement is XX") << 2 << QStringLiteral("m20.jpg");
    QTest::newRow("Strength is VIII") << 4 << QStringLiteral("m08.jpg");
    QTest::newRow("Justice is XI") << 3 << QStringLiteral("m11.jpg");
    QTest::newRow("index 77 is the Two of Pentacles") << 77 << QStringLiteral("p02.jpg");
    QTest::newRow("index 22 is the Two of Cups") << 22 << QStringLiteral("c02.jpg");
}

// Every staged classic picture is its own card's scan, scaled down with a smooth filter.
void TestArtwork::classicScanOfEveryIndex()
{
    QFETCH(int, index);
    QFETCH(QString, scan);
    // The plan is built from the classic list for every row; it must carry no error and name one
    // file per card.
    const artwork::StagingPlan plan = artwork::mapScansByName(kScans + QStringLiteral("/cards.tsv"));
    QVERIFY2(plan.error.isEmpty(), qPrintable(plan.error));
    QCOMPARE(plan.files.size(), kDeckSize);
    QCOMPARE(plan.files[index], scan);

    // The original scan is read at full size, and its size is checked, before it is compared with
    // the staged pictures.
    const QImage source = artwork::readScan(kScans + QLatin1Char('/') + scan);
    QCOMPARE(source.size(), QSize(350, 600));
    // Every scan at the card size, made once for all rows.
    static const QList<QImage> scaledScans = [] {
        QList<QImage> scans;
        // The files are listed in name order, and each is fitted at 1x so it can be compared with
        // a staged 1x picture of the same size.
        for (const QString& file : QDir(kScans).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
            scans.append(artwork::fitCardPicture(artwork::readScan(kScans + QLatin1Char('/') + file), 1));
        return scans;
    }();
    QCOMPARE(scaledScans.size(), kDeckSize);
    for (const qreal scale : {1.0, 2.0}) {
        // A scale above 1 picks the @2x staged file.
        const QImage staged(stagedCard(kClassic, index, scale > 1));
        // The source is resampled to exactly the staged size, ignoring the aspect ratio, because
        // the staged picture already has the fitted proportions.
        const QImage expected = source.scaled(staged.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double own = meanDifference(staged, expected);
        // What JPEG leaves; another card, or a picture scaled without a filter, differs far more.
        QVERIFY2(own < 10.0, qPrintable(QString::number(own)));
        if (scale > 1)
            continue;
        // And the staged picture is nearer its own scan than any other card's by far.
        const QImage ownScan = artwork::fitCardPicture(source, 1);
        for (const QImage& other : scaledScans) {
            // The card's own scan, fitted the same way, compares equal to its entry in the list
            // and is skipped.
            if (other == ownScan)
                continue;
            const double difference = meanDifference(staged, other);
            // Every other card must be at least twice as far from the staged picture as its own
            // scan. For example, own = 4 requires each other card to differ by 8 or more.
            QVERIFY2(difference >= 2 * own, qPrintable(QStringLiteral("%1 against %2").arg(difference).arg(own)));
        }
    }
}

void TestArtwork::classicListFaults_data()
{
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<QString>("error");
    // Each edit is "operation:argument[:argument]". The expected error text only needs to be
    // contained in the plan's error, not to match it whole.
    QTest::newRow("a card left out") << QByteArray("drop:m13.jpg") << QStringLiteral("has no picture of Death");
    QTest::newRow("a name twice") << QByteArray("rename:m12.jpg:Death") << QStringLiteral("names Death twice");
    QTest::newRow("one file for two cards")
        << QByteArray("refile:m12.jpg:m13.jpg") << QStringLiteral("gives m13.jpg to two cards");
    // The tab belongs to the argument, so this row appends a line with a file name and a card name
    // that the deck does not have, one line more than the list holds.
    QTest::newRow("an extra card") << QByteArray("add:x01.jpg\tThe Joker") << QStringLiteral("lists 79 cards");
    QTest::newRow("not a list line") << QByteArray("add:just words") << QStringLiteral("not a");
}

// A list that does not give each card exactly one scan stops the build instead of staging a wrong deck.
void TestArtwork::classicListFaults()
{
    QFETCH(QByteArray, edit);
    QFETCH(QString, error);
    // Splitting on ':' gives the operation first, then its arguments. A tab inside an argument
    // stays in that argument.
    const QList<QByteArray> parts = edit.split(':');
    // Trimming first keeps the final newline from adding an empty line to the list.
    QList<QByteArray> lines = fileBytes(kScans + QStringLiteral("/cards.tsv")).trimmed().split('\n');
    for (QByteArray& line : lines) {
        // For rename, the line for m12.jpg is rewritten to name Death, which another line already
        // names.
        if (parts[0] == "rename" && line.startsWith(parts[1]))
            line = parts[1] + '\t' + parts[2];
        // For refile, m12.jpg's line now points at m13.jpg, so two lines give the same file.
        if (parts[0] == "refile" && line.startsWith(parts[1]))
            line.replace(parts[1], parts[2]);
    }
    // Drop removes every line starting with the file name, here the only line for m13.jpg.
    if (parts[0] == "drop")
        lines.removeIf([&](const QByteArray& line) { return line.startsWith(parts[1]); });
    if (parts[0] == "add")
        lines.append(parts[1]);
    // The edited list is written to a temporary folder, so the real list in the source tree is
    // never changed.
    QTemporaryDir dir;
    QFile list(dir.filePath(QStringLiteral("cards.tsv")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(lines.join('\n') + '\n');
    list.close();
    // On any of these faults the plan must carry the error and no file mapping at all, so a build
    // cannot stage part of a deck.
    const artwork::StagingPlan plan = artwork::mapScansByName(list.fileName());
    QVERIFY2(plan.error.contains(error), qPrintable(plan.error));
    QVERIFY(plan.files.isEmpty());
}

void TestArtwork::stagedDecksStaySmall()
{
    qint64 bytes = 0;
    for (const QString& deck : {kEmblems, kClassic}) {
        // Only files directly inside each deck folder are counted; subfolders are not walked.
        for (const QFileInfo& file : QDir(stagePath(QStringLiteral("decks/") + deck)).entryInfoList(QDir::Files))
            bytes += file.size();
    }
    // The limit is 20 MiB, that is 20,971,520 bytes for both staged decks together.
    QVERIFY2(bytes <= 20 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(bytes)));
    qInfo("the built-in decks take %.1f MB", double(bytes) / (1024 * 1024));
}

void TestArtwork::stagedSpreadPicturesFollowTheCatalogue_data()
{
    QTest::addColumn<int>("index");
    // Each row is named after the spread and carries only its catalogue index.
    for (const Spread& spread : SpreadCatalogue::instance().spreads())
        QTest::newRow(qPrintable(spread.name)) << spread.index;
}

void TestArtwork::stagedSpreadPicturesFollowTheCatalogue()
{
    QFETCH(int, index);
    const Spread& spread = *SpreadCatalogue::instance().at(index);
    // The staged picture must be byte for byte the encoding of a fresh render of the catalogue's
    // spread.
    QCOMPARE(fileBytes(stagePath(spread.picturePath())), artwork::encodeJpeg(artwork::renderSpreadPicture(spread)));
}

void TestArtwork::cardFacesAreAllDifferent()
{
    // Each face's pixel hash must be new; on a repeat, the message names the card whose face
    // repeats an earlier one.
    QSet<QByteArray> seen;
    for (int i = 0; i < kDeckSize; ++i) {
        const QImage staged(stagedCard(kEmblems, i));
        QVERIFY(!staged.isNull());
        const QByteArray hash = pixelHash(staged);
        QVERIFY2(!seen.contains(hash), qPrintable(Deck::instance().name(i)));
        seen.insert(hash);
    }
}

void TestArtwork::reversedFaceDiffersFromUpright()
{
    for (int i = 0; i < kDeckSize; ++i) {
        const QImage face = artwork::renderCardFace(i);
        // Mirroring both ways is a half turn. At least one channel somewhere must change by more
        // than 128, so a face that looks the same upside down fails.
        QVERIFY2(largestDifference(face, face.mirrored(true, true)) > 128, qPrintable(Deck::instance().name(i)));
    }
}

void TestArtwork::spreadPictureFollowsGeometry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("position");
    QTest::addColumn<TwipsPoint>("place");
    // Each row gives a spread index, a position in it, and a new place for that position in twips.
    QTest::newRow("Celtic Cross crown moved") << 0 << 4 << TwipsPoint{3200, 11300};
    QTest::newRow("Two Cards closer") << 2 << 1 << TwipsPoint{5000, 2500};
    QTest::newRow("Line Spread position 3 lowered") << 5 << 2 << TwipsPoint{5000, 9000};
    QTest::newRow("Chakra root beside the column") << 6 << 0 << TwipsPoint{6700, 22600};
    QTest::newRow("Four Seasons winter moved") << 7 << 6 << TwipsPoint{100, 15200};
}

void TestArtwork::spreadPictureFollowsGeometry()
{
    QFETCH(int, index);
    QFETCH(int, position);
    QFETCH(TwipsPoint, place);
    // The spread is copied, so moving a position leaves the catalogue's own spread as it was for
    // other tests.
    Spread spread = *SpreadCatalogue::instance().at(index);
    const QImage original = artwork::renderSpreadPicture(spread);
    // Rendering twice must give equal images; otherwise the difference checked below could come
    // from the render alone.
    QCOMPARE(artwork::renderSpreadPicture(spread), original);
    spread.positions[position].place = place;
    // Moving one card must change some channel by more than 128 somewhere, which the picture only
    // does if it is drawn from the positions.
    QVERIFY(largestDifference(artwork::renderSpreadPicture(spread), original) > 128);
}

void TestArtwork::majorsCarryTraditionalNumerals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("numeral");
    QTest::newRow("Fool") << QStringLiteral("The Fool") << QStringLiteral("0");
    QTest::newRow("Magician") << QStringLiteral("The Magician") << QStringLiteral("I");
    QTest::newRow("Emperor") << QStringLiteral("The Emperor") << QStringLiteral("IV");
    QTest::newRow("Strength") << QStringLiteral("Strength") << QStringLiteral("VIII");
    QTest::newRow("Hermit") << QStringLiteral("The Hermit") << QStringLiteral("IX");
    QTest::newRow("Wheel") << QStringLiteral("Wheel Fortune") << QStringLiteral("X");
    QTest::newRow("Justice") << QStringLiteral("Justice") << QStringLiteral("XI");
    QTest::newRow("Death") << QStringLiteral("Death") << QStringLiteral("XIII");
    QTest::newRow("Temperance") << QStringLiteral("Temperance") << QStringLiteral("XIV");
    QTest::newRow("Moon") << QStringLiteral("The Moon") << QStringLiteral("XVIII");
    QTest::newRow("Sun") << QStringLiteral("The Sun") << QStringLiteral("XIX");
    QTest::newRow("Judgement") << QStringLiteral("Judgement") << QStringLiteral("XX");
    QTest::newRow("World") << QStringLiteral("The World") << QStringLiteral("XXI");
}

void TestArtwork::majorsCarryTraditionalNumerals()
{
    QFETCH(QString, name);
    QFETCH(QString, numeral);
    // The card is found by name, so the check holds however the deck orders its majors.
    const int index = cardIndex(name);
    QVERIFY(Deck::isMajorArcana(index));
    QCOMPARE(artwork::traditionalNumeral(index), numeral);
}

void TestArtwork::everyTrumpNumberOnce()
{
    const QStringList expected
        = {QStringLiteral("0"),    QStringLiteral("I"),    QStringLiteral("II"),    QStringLiteral("III"),
           QStringLiteral("IV"),   QStringLiteral("V"),    QStringLiteral("VI"),    QStringLiteral("VII"),
           QStringLiteral("VIII"), QStringLiteral("IX"),   QStringLiteral("X"),     QStringLiteral("XI"),
           QStringLiteral("XII"),  QStringLiteral("XIII"), QStringLiteral("XIV"),   QStringLiteral("XV"),
           QStringLiteral("XVI"),  QStringLiteral("XVII"), QStringLiteral("XVIII"), QStringLiteral("XIX"),
           QStringLiteral("XX"),   QStringLiteral("XXI")};
    QSet<QString> numerals;
    // The numerals of all majors are gathered as a set and compared with the full list, so a
    // missing numeral or one outside the list fails.
    for (int i = 0; i < kMajorArcanaCount; ++i)
        numerals.insert(artwork::traditionalNumeral(i));
    QCOMPARE(numerals, QSet<QString>(expected.cbegin(), expected.cend()));
    // The first minor and indices outside the deck must give no numeral at all.
    QVERIFY(artwork::traditionalNumeral(kFirstMinorArcana).isEmpty());
    QVERIFY(artwork::traditionalNumeral(-1).isEmpty());
    QVERIFY(artwork::traditionalNumeral(kDeckSize).isEmpty());
}

void TestArtwork::cardBackHidesOrientation_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("manual board") << artwork::kSmallBackSize;
    QTest::newRow("large") << artwork::kLargeBackSize;
}

void TestArtwork::cardBackHidesOrientation()
{
    QFETCH(QSize, size);
    const QImage back = artwork::renderCardBack(size);
    // The back must come out at exactly the size asked for before it is compared with its half
    // turn.
    QCOMPARE(back.size(), size);
    // Anti-aliased edges may round differently; a design that is not symmetric differs by far more.
    QVERIFY(largestDifference(back, back.mirrored(true, true)) <= 24);
}

void TestArtwork::programPicturesAreResources_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("back") << QStringLiteral(":/pictures/back.png") << artwork::kSmallBackSize;
    QTest::newRow("large back") << QStringLiteral(":/pictures/back-large.png") << artwork::kLargeBackSize;
    QTest::newRow("details") << QStringLiteral(":/pictures/details.png") << artwork::kDetailsPictureSize;
    QTest::newRow("options") << QStringLiteral(":/pictures/options.png") << artwork::kOptionsPictureSize;
    // Screens of twice the density get pictures drawn at twice the size.
    QTest::newRow("details at 2x") << QStringLiteral(":/pictures/details@2x.png") << artwork::kDetailsPictureSize * 2;
    QTest::newRow("options at 2x") << QStringLiteral(":/pictures/options@2x.png") << artwork::kOptionsPictureSize * 2;
    // Every size of the window icon is a picture of its own, so no window decodes a larger one to show it.
    for (const int pixels : kProgramIconSizes) {
        const QString name = programIconName(pixels);
        QTest::newRow(qPrintable(name)) << QStringLiteral(":/pictures/") + name << QSize(pixels, pixels);
    }
}

void TestArtwork::programPicturesAreResources()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    // A path starting with ":/" is loaded from the program's compiled-in resources, not from disk.
    const QImage image(resource);
    QVERIFY2(!image.isNull(), qPrintable(resource));
    QCOMPARE(image.size(), size);
}

void TestArtwork::startPicturesAreStoredReadyToRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage>("drawn");
    QTest::newRow("details") << QStringLiteral("details.png") << artwork::renderDetailsPicture();
    QTest::newRow("details at 2x") << QStringLiteral("details@2x.png") << artwork::renderDetailsPicture(2);
    for (const int pixels : kProgramIconSizes) {
        const QString name = programIconName(pixels);
        // Only the icons that isReadAtStart picks get a row here, each with a fresh render of that
        // icon.
        if (artwork::isReadAtStart(name))
            QTest::newRow(qPrintable(name)) << name << artwork::renderIcon(pixels);
    }
}

// Every start reads these: their rows are unfiltered and stored in the PNG rather than compressed, and the resource
// holds the file as it is, so reading them undoes and inflates nothing. They are the pictures drawn, pixel for pixel.
void TestArtwork::startPicturesAreStoredReadyToRead()
{
    QFETCH(QString, name);
    QFETCH(QImage, drawn);
    // The details rows do not pass through the check in the data function, so it is made again
    // here for every row.
    QVERIFY(artwork::isReadAtStart(name));
    const QString path = QStringLiteral(":/pictures/") + name;
    const QResource resource(path);
    QVERIFY(resource.isValid());
    // The resource must be stored uncompressed; otherwise reading it would have to inflate the
    // whole file first.
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    QByteArray zlib;
    // The walk skips the 8-byte PNG signature, then each chunk's 4-byte length, 4-byte type, data
    // and 4-byte CRC, so it advances 12 + length. For example, a 13-byte IHDR moves it 25 bytes,
    // and the data of all IDAT chunks is joined into one zlib stream.
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == "IDAT")
            zlib += png.mid(at + 8, length);
        at += 12 + qsizetype(length);
    }
    // The stream needs more than its two header bytes before the first deflate block can be
    // checked.
    QVERIFY(zlib.size() > 2);
    // After the two bytes of the zlib header, the first deflate block says its type in bits 1 and 2: 0 is stored.
    QCOMPARE((static_cast<unsigned char>(zlib.at(2)) >> 1) & 3, 0);
    // Every row is unfiltered: its filter byte is 0, so the reader has nothing to undo.
    const qsizetype rowBytes = qsizetype(drawn.width()) * 4 + 1;
    // qUncompress expects the stream to start with its uncompressed length as four big-endian
    // bytes, so that prefix is built from the row size.
    QByteArray expectedSize(4, '\0');
    qToBigEndian(quint32(rowBytes * drawn.height()), expectedSize.data());
    // Each row holds one filter byte plus four bytes per pixel. A width of 16 gives 65 bytes per
    // row, so 16 rows decompress to 1040 bytes.
    const QByteArray rows = qUncompress(expectedSize + zlib);
    QCOMPARE(rows.size(), rowBytes * drawn.height());
    // The first byte of each row is its filter type, and it must be 0 for every row.
    for (int y = 0; y < drawn.height(); ++y)
        QCOMPARE(int(rows.at(y * rowBytes)), 0);

    QImage read;
    // The stored file must still decode to the drawn picture exactly, both compared as ARGB32.
    QVERIFY(read.loadFromData(png, "png"));
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
}

// The staged folder holds the program's files only; a profile store there would make a run of the build a
// portable folder that keeps readings in the build tree.
void TestArtwork::noProfileStoreIsStaged()
{
    // The first check makes sure the stage folder holds something, so the second cannot pass just
    // because nothing was staged.
    QVERIFY(QFileInfo::exists(stagePath(QStringLiteral("pic"))));
    QVERIFY(!QFileInfo::exists(stagePath(QStringLiteral("vt.dll"))));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
