#pragma once

#include <QString>

// The one sound channel of the program. The program uses the system's media
// player; tests use a recording fake.
class Son
{
public:
    virtual ~Son() = default;
    virtual void jouer(const QString &chemin) = 0;
    virtual void arreter() = 0;
};
