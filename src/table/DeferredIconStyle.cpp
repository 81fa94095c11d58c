#include "table/DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace quillmere {

namespace {

// Stands for a standard icon until it is needed, then holds the style's own and answers with it. An icon whose
// widget or style has gone since takes the icon the application's style gives now.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(const DeferredIconStyle* style, QStyle::StandardPixmap standardIcon, const QWidget* widget)
        : m_style(const_cast<DeferredIconStyle*>(style))
        , m_standardIcon(standardIcon)
        , m_widget(const_cast<QWidget*>(widget))
    { }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuillmereDeferredIcon"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }

    // The size comes in device pixels; QIcon gives the pixmap its ratio.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    QString iconName() override { return icon().name(); }

private:
    const QIcon& icon()
    {
        if (!m_read) {
            m_read = true;
            m_icon = m_style ? m_style->baseStandardIcon(m_standardIcon, m_widget)
                             : QApplication::style()->standardIcon(m_standardIcon, nullptr, m_widget);
        }
        return m_icon;
    }

    // Only watched for their end; QPointer takes no pointer to const.
    QPointer<DeferredIconStyle> m_style;
    QStyle::StandardPixmap m_standardIcon;
    QPointer<QWidget> m_widget;
    bool m_read = false;
    QIcon m_icon;
};

// The icons windows and menu bars ask for as they are made, all of which every style draws.
bool madeWithEveryWindow(QStyle::StandardPixmap standardIcon)
{
    switch (standardIcon) {
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
    case QStyle::SP_ToolBarHorizontalExtensionButton:
    case QStyle::SP_ToolBarVerticalExtensionButton:
        return true;
    default:
        return false;
    }
}

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base)
    : QProxyStyle(base)
{ }

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const
{
    // An option describes one moment of one control; it cannot be kept for later, so that icon is read now.
    if (option || !madeWithEveryWindow(standardIcon))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new DeferredIconEngine(this, standardIcon, widget));
}

QIcon DeferredIconStyle::baseStandardIcon(StandardPixmap standardIcon, const QWidget* widget) const
{
    return QProxyStyle::standardIcon(standardIcon, nullptr, widget);
}

void useDeferredIconStyle()
{
    if (!qobject_cast<DeferredIconStyle*>(QApplication::style()))
        QApplication::setStyle(new DeferredIconStyle);
}

} // namespace quillmere
