#pragma once

#include <QProxyStyle>

namespace quillmere {

// The style the platform (or the user's -style) chose, with one change: its standard icons are read from their
// pictures when first drawn or measured, not when asked for. Every workspace window asks for the seven icons of
// its window menu as it is made, and the menu bar for its overflow arrow; most of them are never shown, and
// reading them cost the start-up more than making the window around them.
class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over the given style, which it takes; with none, over the one the application would make: the user's
    // choice, else the desktop's.
    explicit DeferredIconStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // The icon the style underneath gives, read now.
    QIcon baseStandardIcon(StandardPixmap standardIcon, const QWidget* widget) const;
};

// Makes the application's style a DeferredIconStyle over the one it has, once; widgets made afterwards use it.
void useDeferredIconStyle();

} // namespace quillmere
