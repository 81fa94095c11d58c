#include "app/FontWarmUp.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace quillmere {

FontWarmUp::FontWarmUp()
{
    // A machine that cannot start a thread loads the configuration later, as Qt would.
    try {
        m_loader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) { }
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_loader.joinable())
        m_loader.join();
}

} // namespace quillmere
