#include "app/Program.h"

#include "app/ImportReadings.h"
#include "app/MoveOver.h"
#include "screens/MainWindow.h"
#include "storage/Leftovers.h"
#include "table/DeferredIconStyle.h"
#include "table/ProgramIcon.h"

#include <QApplication>

namespace quillmere {

Program::Program(AppContext& context)
    : m_context(context)
    , m_lock(context.folder.root())
{ }

Program::~Program() = default;

bool Program::start()
{
    m_check = checkStartup(m_lock, m_context.folder, m_context.notifier);
    if (m_check != StartupCheck::Passed)
        return false;
    // Unfinished files of writes killed in an earlier run; what they were writing was never replaced.
    removeStaleLeftovers(m_context.folder, m_context.clock.now());
    // Everything below shows text.
    if (m_fonts)
        m_fonts->wait();
    if (!m_moveOverFolder.isEmpty() && m_asker) {
        MoveOver moveOver(m_context, *m_asker, m_moveOverFolder);
        if (moveOver.isDue())
            moveOver.offer();
    }
    useDeferredIconStyle();
    // Windows with no icon of their own, the workspace's among them, take the application's; when whoever started
    // the program gave it none, that is the program's. Without one, each workspace window would read the style's.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(programIcon());
    m_window = std::make_unique<MainWindow>(m_context);
    if (m_asker) {
        addImportCommand(*m_window, m_context, *m_asker);
        m_window->setAsker(*m_asker);
    }
    m_windowMemory = std::make_unique<WindowMemory>(*m_window, m_context.settings);
    if (!m_windowMemory->restore())
        m_window->showMaximized();
    m_window->showDetailsScreen();
    return true;
}

} // namespace quillmere
