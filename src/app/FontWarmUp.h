#pragma once

#include <thread>

namespace quillmere {

// Loads the system's font configuration on a thread of its own, begun before anything else, while the program
// connects to the display and reads its settings: steps that need no fonts and take as long. Left to Qt, the
// configuration (dozens of files of rules) is read on the one thread when the first text is laid out, and the
// first screen waits for it.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the configuration is loaded. Called before the first window is made, so that Qt never starts
    // loading it a second time alongside.
    void wait();

private:
    std::thread m_loader;
};

} // namespace quillmere
