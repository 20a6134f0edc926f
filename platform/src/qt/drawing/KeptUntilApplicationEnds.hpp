#pragma once

#include <QCoreApplication>

// A process-wide cache of drawing state. What it keeps may hold fonts, which
// must go before the application that made them, so it is emptied as the
// application ends. It is never destroyed itself: at the process's exit, Qt's
// own globals may already be gone.
template <class Cache, class... Arguments>
Cache& keptUntilApplicationEnds(Arguments... arguments) {
    static Cache& cache = *new Cache(arguments...);
    static bool emptiedWithTheApplication = false;
    if (!emptiedWithTheApplication) {
        emptiedWithTheApplication = true;
        qAddPostRoutine([] {
            cache.clear();
            emptiedWithTheApplication = false;
        });
    }
    return cache;
}
