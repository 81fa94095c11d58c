#pragma once

#include "look/FormGeometry.h"
#include "look/ProgramColours.h"

#include <QMargins>
#include <QRect>

class QFont;
class QFrame;
class QImage;
class QLabel;
class QPushButton;
class QWidget;

namespace quillmere {

// Paints the widget's own background in one colour and its text in another; its children take both.
void setFormColours(QWidget* widget, const QColor& background, const QColor& text);

// The forms' Verdana for text on screen, named by the one family that is drawn: Verdana where it is installed, else
// the sans serif the documents fall back on. A font that names a family the system lacks, or names more than one,
// costs Qt a query of the font configuration for every new size and weight (which family stands in; which would
// stand in for that one); named alone, it costs none. Documents keep verdanaFont, whose families travel with them.
QFont formFont(qreal pointSize, bool bold = false);

// A text of the forms in its designed place: wrapped within it and set from the top left. Named objectName when
// one is given.
QLabel* formLabel(const QString& text, const QRect& geometry, QWidget* parent, const QString& objectName = QString());
// One of the program's own pictures by its file name in ":/pictures/", read as the PNG it is. Read so, it needs none
// of Qt's image plugins: a read that guesses the format loads every plugin installed to ask each one first.
QImage readProgramPicture(const QString& fileName);
// One of the program's own pictures, ":/pictures/NAME.png", or for a screen of more than the ordinary density the
// one drawn at twice its size, NAME@2x.png, carrying the ratio 2.
QImage programPicture(const QString& name, qreal devicePixelRatio);

// A frame of the forms that groups controls under no caption, in its designed place: an etched box drawn in the
// palette's own light and dark shades, so it shows in any theme.
QFrame* formFrame(const QRect& geometry, QWidget* parent);

// A command of the forms, named and in its designed place.
QPushButton* formButton(const QString& objectName, const QString& text, const QRect& geometry, QWidget* parent);

// Where a screen puts its wait panel and how it sets its two lines; the places are in pixels, the lines' inside
// the panel.
struct WaitPanelLayout
{
    QRect panel;
    QRect title;
    QRect text;
    // The title's size in points, bold; the text keeps the screen's font.
    qreal titlePoints = 8.25;
    // The lines' inner margins.
    QMargins margins;
};

// The yellow "Please Wait ..." panel that covers a screen while the cards are drawn, hidden until shown. It is
// named `picMessage`, its lines `lblWait` and `lblWaitText`.
QFrame* makeWaitPanel(QWidget* parent, const WaitPanelLayout& layout);

} // namespace quillmere
