#include "table/ProgramIcon.h"

#include "table/FormLook.h"

#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace quillmere {

namespace {

constexpr int kLargestWindowIcon = 128;

// Knows the icon's sizes from the start and reads the picture of a size the first time it is asked for. Qt's
// own engine for files reads every picture as it is added.
class ProgramIconEngine : public QIconEngine
{
public:
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuillmereProgramIcon"); }

    // What a window hands the window system (which takes every size offered, decoded): up to 128 pixels, plenty
    // for title bars and task switchers; desktops that show the icon larger take it from the icon theme. A larger
    // picture is still given to whoever asks for one.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int pixels : kProgramIconSizes) {
            if (pixels <= kLargestWindowIcon)
                sizes.append(QSize(pixels, pixels));
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), kProgramIconSizes.back()});
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pictureOfSize(pictureSideFor(std::max(size.width(), size.height()))).pixmap(size, 1.0, mode, state);
    }

    // The size comes in device pixels; QIcon gives the pixmap its ratio.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
        picture.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, picture);
    }

private:
    // The smallest picture at least as large as wanted; the largest when none is.
    static int pictureSideFor(int wanted)
    {
        for (const int pixels : kProgramIconSizes) {
            if (pixels >= wanted)
                return pixels;
        }
        return kProgramIconSizes.back();
    }

    // One picture as an icon of its own, which makes the disabled and selected looks the style gives icons.
    const QIcon& pictureOfSize(int pixels)
    {
        auto found = m_pictures.find(pixels);
        if (found == m_pictures.end())
            found = m_pictures.insert(pixels, QIcon(QPixmap::fromImage(readProgramPicture(programIconName(pixels)))));
        return *found;
    }

    QMap<int, QIcon> m_pictures;
};

} // namespace

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

} // namespace quillmere
