#pragma once

#include "look/ProgramIconSizes.h"

#include <QIcon>

namespace quillmere {

// The program icon at every size it comes in, for the windows and the application. A picture is read only when
// something asks for the icon at a size near its own, so the start-up decodes no picture that nothing shows.
QIcon programIcon();

} // namespace quillmere
