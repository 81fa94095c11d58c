#pragma once

#include "table/ProgramSettings.h"

#include <QObject>
#include <QRect>
#include <optional>

class QWidget;

namespace quillmere {

// Remembers a window's size, place and maximised state between runs: restored when the program starts, kept
// when the window closes.
class WindowMemory : public QObject
{
    Q_OBJECT
public:
    WindowMemory(QWidget& window, ProgramSettings& settings);

    // Shows the window as it was left; false (and nothing shown) when nothing was remembered.
    bool restore();
    // Remembers the window as it is now, unless it is as it was restored.
    void keep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the user can change of a window: its size and place when not maximised, and whether it is maximised
    // or full screen. Not the frame of a maximised window, which the window system reports when it gets to it:
    // a window closed soon after it opened would otherwise seem to have moved, and its settings be written anew.
    struct Place
    {
        QRect normal;
        bool maximised = false;
        bool fullScreen = false;
        bool operator==(const Place&) const = default;
    };
    Place placeNow() const;

    QWidget& m_window;
    ProgramSettings& m_settings;
    std::optional<Place> m_restored;
};

} // namespace quillmere
