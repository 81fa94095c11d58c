#pragma once

#include "storage/AppFolder.h"
#include "table/Services.h"

#include <QString>
#include <optional>

namespace quillmere {

inline const QString kApplicationTitle = QStringLiteral("Quillmere");
inline const QString kAlreadyRunningMessage = kApplicationTitle + QStringLiteral(" Is Already Running");
// The lone carriage return is part of the message; the message box shows it as a line break.
inline const QString kMissingResourcesMessage = QStringLiteral("Required File(s) Missing.\rPlease Reinstall software.");

// Holds the program's claim on an application folder while it runs, so that a second start of the same
// folder is refused. The lock is kept with the folder it guards, so every process on that folder finds it
// whatever its temporary folder, and no other user can hold it: in the user's private runtime folder
// ($XDG_RUNTIME_DIR, owned by the user and closed to others), named from the folder's canonical path, or,
// where the session has none, in the folder itself. The claim is a lock the system holds on the file for as
// long as the process runs, so a lock left by a process that has ended (a crash) is free to be taken; the file
// itself names the holder (process id, program, machine) as Qt's lock files do, so that a build that still uses
// those sees the folder as taken too.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const QString& applicationFolder);
    // Gives the folder up and removes the lock file.
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // True when this process now holds the folder (or already held it), or when no lock can be made at all
    // (a read-only folder); false only when another process holds it.
    bool tryAcquire();
    bool isHeld() const { return m_file >= 0; }

    static QString lockFilePath(const QString& applicationFolder);

private:
    QString m_path;
    // The open lock file while the folder is held; -1 otherwise.
    int m_file = -1;
};

enum class StartupCheck { Passed, AlreadyRunning, ResourcesMissing };

// The checks before any window is shown: one instance per application folder, then the profile store and
// the two picture folders (each a file or a folder). A refusal is reported with its message box; the
// caller then ends the program.
// The profile store and the picture folders: in a folder that holds everything as the first versions had them; with
// the data kept apart, the card pictures may come with the program instead.
bool hasStartupResources(const AppFolder& folder);

StartupCheck checkStartup(SingleInstanceLock& lock, const AppFolder& folder, Notifier& notifier);

} // namespace quillmere
