#pragma once

#include "TestDoubles.h"
#include "engine/CurrentReading.h"
#include "engine/RandomSource.h"
#include "engine/ReadingClock.h"
#include "storage/AppFolder.h"
#include "table/AppContext.h"
#include "table/ProgramSettings.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>

namespace quillmere::doubles {

// The services of one program run in a test: its reading, a seeded random source, a clock stopped at one moment,
// recording doubles for messages, pauses and addresses, and settings kept in the given file, all around an
// application folder the test lays out (which must outlive them).
struct TestServices
{
    TestServices(const AppFolder& folder, const QString& settingsFile, std::uint64_t seed,
                 const QString& siteUrl = QString())
        : random(seed)
        , settings(settingsFile)
        , context{reading, folder, random, clock, notifier, pause, urlOpener, siteUrl, settings}
    { }

    CurrentReading reading;
    SeededRandomSource random;
    FixedReadingClock clock{QDateTime(QDate(2026, 12, 9), QTime(21, 30, 5))};
    RecordingNotifier notifier;
    RecordingPause pause;
    RecordingUrlOpener urlOpener;
    ProgramSettings settings;
    AppContext context;
};

// A temporary directory and the application folder laid out in it. Fixtures take it as their first base, so the
// folder is there before the services that use it.
struct TemporaryAppFolder
{
    explicit TemporaryAppFolder(const std::function<AppFolder(const QTemporaryDir&)>& layout)
        : folder(layout(dir))
    { }

    QTemporaryDir dir;
    AppFolder folder;
};

} // namespace quillmere::doubles
