#pragma once

#include <platform/IListBoxSelectHandler.hpp>

#include <QMainWindow>

// Tells of the selected planet in the main window's status bar and title:
// its distance from the Sun and its moons, or how many planets there are
// while none is selected; once it is activated (Enter or a double click),
// its place among the planets.
class PlanetStatus : public IListBoxSelectHandler {
public:
    explicit PlanetStatus(QMainWindow& window);

    bool selectionChanged(IListBoxSelectEvent& event) override;
    bool itemActivated(IListBoxSelectEvent& event) override;

private:
    QMainWindow& window_;
};
