/*
 * Hands `Service` a name and adds no state or methods, which gives each of these systems a
 * distinct type; being structs, they have public constructors and a public base by default.
 */
#pragma once

#include "quimble/service.hpp"

// Systems that hold nothing but their name.
namespace quimble {

struct Camera : Service {
    Camera() : Service("camera") {}
};

struct Cloud : Service {
    Cloud() : Service("cloud") {}
};

struct Facebook : Service {
    Facebook() : Service("facebook") {}
};

struct File : Service {
    File() : Service("file") {}
};

struct GameCircle : Service {
    GameCircle() : Service("gameCircle") {}
};

struct Score : Service {
    Score() : Service("score") {}
};

struct Steamworks : Service {
    Steamworks() : Service("steamworks") {}
};

struct Twitter : Service {
    Twitter() : Service("twitter") {}
};

} // namespace quimble
