/*
 * Saves and restores a window's geometry under one settings key. restore() applies the stored
 * bytes and records the place the window then takes. An event filter on the window calls keep() on
 * close, and keep() writes only when that place has changed since the restore.
 */
#include "app/WindowMemory.h"

#include <QEvent>
#include <QWidget>

namespace quillmere {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");

} // namespace

WindowMemory::WindowMemory(QWidget& window, ProgramSettings& settings)
    : m_window(window)
    , m_settings(settings)
{
    m_window.installEventFilter(this);
}

bool WindowMemory::restore()
{
    const QByteArray geometry = m_settings.value(kGeometryKey).toByteArray();
    if (geometry.isEmpty() || !m_window.restoreGeometry(geometry))
        return false;
    m_window.show();
    // Recorded after show(), so keep() compares against the place the window took once shown.
    m_restored = placeNow();
    return true;
}

void WindowMemory::keep()
{
    // Left as it was found, the window is remembered as it was: the bytes it was restored from stay.
    if (m_restored && *m_restored == placeNow())
        return;
    m_settings.setValue(kGeometryKey, m_window.saveGeometry());
    m_settings.sync();
}

WindowMemory::Place WindowMemory::placeNow() const
{
    return {m_window.normalGeometry(), m_window.isMaximized(), m_window.isFullScreen()};
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Close)
        keep();
    return QObject::eventFilter(watched, event);
}

} // namespace quillmere
