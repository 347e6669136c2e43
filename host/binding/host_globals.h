// The process-wide lists that the host's wrapper objects share, made once at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "quillon.h"

namespace host {
class Body;
class GuiWidget;
class Group;
class ParticleBurst;
}  // namespace host

namespace binding {

struct HostGlobals {
    std::vector<host::Group*> groups;                         // every Group ever created
    std::vector<host::Body*> allBodies;                       // every Body ever created
    std::unordered_map<EngineHandle, host::Body*> bodies;     // engine body -> its host Body; the first insert wins
    std::vector<host::GuiWidget*> widgets;                    // every GuiWidget ever created, the root among them
    std::unordered_set<std::string> usedNames;                // names the unique-name generator handed out
    std::vector<std::shared_ptr<host::ParticleBurst>> bursts;  // live particle bursts, kept alive while listed
    host::GuiWidget* rootWidget = nullptr;                    // the widget that stands for the GUI root window
    std::int32_t planePrefabs = 0;                            // plane meshes made so far; they are numbered from 1
};

// The globals; empty until StartHostRuntime has run.
HostGlobals& Globals();

}  // namespace binding
