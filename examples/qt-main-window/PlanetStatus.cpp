/*
 * Turns list events into texts for the window's title and status bar. Both handlers use the
 * event's index directly in planets(), so the list's rows must stand in that same order. Selecting
 * sets both texts; activating replaces only the message, and the title stays.
 */
#include "PlanetStatus.hpp"

#include "Planets.hpp"

#include <QStatusBar>
#include <QString>

namespace {

// Indexed like planets(), so it needs a word for each entry there, now eight.
const char* const places[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth"};

QString distanceAndMoons(const Planet& planet) {
    const QString moons = planet.moons == 1 ? QStringLiteral("1 moon") : QStringLiteral("%1 moons").arg(planet.moons);
    // One decimal for the distance: "Earth: 149.6 million km from the Sun, 1 moon".
    return QStringLiteral("%1: %2 million km from the Sun, %3")
        .arg(QString::fromStdString(planet.name))
        .arg(planet.distance, 0, 'f', 1)
        .arg(moons);
}

}  // namespace

PlanetStatus::PlanetStatus(QMainWindow& window) : window_(window) {
    window_.setWindowTitle(QStringLiteral("Planets"));
    window_.statusBar()->showMessage(QStringLiteral("%1 planets").arg(planets().size()));
}

bool PlanetStatus::selectionChanged(IListBoxSelectEvent& event) {
    // Without a planet at the index, the texts set by the constructor come back.
    if (event.index() >= planets().size()) {
        window_.setWindowTitle(QStringLiteral("Planets"));
        window_.statusBar()->showMessage(QStringLiteral("%1 planets").arg(planets().size()));
        return true;
    }
    const Planet& planet = planets()[event.index()];
    window_.setWindowTitle(QStringLiteral("Planets \u2014 %1").arg(QString::fromStdString(planet.name)));
    window_.statusBar()->showMessage(distanceAndMoons(planet));
    return true;
}

bool PlanetStatus::itemActivated(IListBoxSelectEvent& event) {
    if (event.index() >= planets().size()) return true;
    window_.statusBar()->showMessage(QStringLiteral("%1 is the %2 planet from the Sun")
                                         .arg(QString::fromStdString(planets()[event.index()].name), places[event.index()]));
    return true;
}
