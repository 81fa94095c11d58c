/*
 * Small builders that give the forms their look: colours, fonts, labels, frames, buttons, bundled
 * pictures and the wait panel. makeWaitPanel combines them, colouring a frame and adding two
 * labels through waitLine, which uses formLabel and setFormColours. The title label is given a
 * bold formFont. Pictures are read from ":/pictures/" as PNG only, and programPicture prefers the
 * @2x file on denser screens.
 */
#include "table/FormLook.h"

#include "handout/CardImages.h"

#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>

namespace quillmere {

void setFormColours(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    // A child widget paints its Window colour only when it fills its own background.
    widget->setAutoFillBackground(true);
}

QFont formFont(qreal pointSize, bool bold)
{
    QFont font = verdanaFont(pointSize, bold);
    const QStringList installed = QFontDatabase::families();
    // Takes the first of verdanaFont's families that is installed, matched case-insensitively.
    // When none is installed, the font keeps its whole list.
    for (const QString& family : font.families()) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            font.setFamilies({family});
            break;
        }
    }
    return font;
}

QLabel* formLabel(const QString& text, const QRect& geometry, QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(text, parent);
    // With an empty name, the label keeps its default object name.
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QImage readProgramPicture(const QString& fileName)
{
    QImageReader reader(QStringLiteral(":/pictures/") + fileName, QByteArrayLiteral("png"));
    // Format detection is switched off, so only the PNG reader named above is used.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage programPicture(const QString& name, qreal devicePixelRatio)
{
    // Any ratio above 1 counts, so 1.25 also tries the @2x file. If that file is missing, the
    // ordinary picture is used.
    if (devicePixelRatio > 1) {
        QImage twice = readProgramPicture(name + QStringLiteral("@2x.png"));
        if (!twice.isNull()) {
            // Marked as ratio 2 whatever the screen's ratio is. At 1.5, Qt scales it down from
            // there.
            twice.setDevicePixelRatio(2);
            return twice;
        }
    }
    // Gives a null image when the picture is not among the resources.
    return readProgramPicture(name + QStringLiteral(".png"));
}

QFrame* formFrame(const QRect& geometry, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(geometry);
    return frame;
}

QPushButton* formButton(const QString& objectName, const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    return button;
}

namespace {

QLabel* waitLine(const QString& objectName, const QString& text, const QRect& geometry, const QMargins& margins,
                 QFrame* panel)
{
    QLabel* label = formLabel(text, geometry, panel, objectName);
    label->setContentsMargins(margins);
    // The lines are grey with form text and sit on the panel's yellow.
    setFormColours(label, programColours::kFormGrey, programColours::kFormText);
    return label;
}

} // namespace

QFrame* makeWaitPanel(QWidget* parent, const WaitPanelLayout& layout)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("picMessage"));
    panel->setGeometry(layout.panel);
    setFormColours(panel, programColours::kWaitYellow, programColours::kWaitFrameText);
    waitLine(QStringLiteral("lblWait"), QStringLiteral("Please Wait ..."), layout.title, layout.margins, panel)
        ->setFont(formFont(layout.titlePoints, true));
    waitLine(QStringLiteral("lblWaitText"), QStringLiteral("Quillmere Software is generating the Tarot result...."),
             layout.text, layout.margins, panel);
    // Starts hidden; the caller shows and raises it when the cards are drawn.
    panel->hide();
    return panel;
}

} // namespace quillmere
