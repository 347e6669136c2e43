// The deaths of worlds, bodies, geoms, joints and joint groups, and of everything at once.
#include "odewrap/lifetimes.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "odewrap/geom_records.h"
#include "odewrap/handles.h"
#include "odewrap/stepping.h"

namespace odewrap {

namespace {

struct JointHome {
    dWorldID world;
    dJointGroupID group;
};

std::unordered_map<dJointID, JointHome>& JointHomes() {
    static auto& homes = *new std::unordered_map<dJointID, JointHome>();  // never destroyed, as Handles()
    return homes;
}

// The joints of each group, in the order the group made them.
std::unordered_map<dJointGroupID, std::vector<dJointID>>& GroupMembers() {
    static auto& members = *new std::unordered_map<dJointGroupID, std::vector<dJointID>>();  // never destroyed, as Handles()
    return members;
}

template <class Id>
std::vector<Id> LiveObjects(Kind kind) {
    std::vector<Id> objects;
    for (void* object : Handles().LiveOf(kind)) objects.push_back(static_cast<Id>(object));
    return objects;
}

bool IsLive(const void* object) { return Handles().HandleOf(object) != 0; }

// The group's joints die; their memory stays the group's until ODE empties it.
void ForgetMembers(dJointGroupID group) {
    auto members = GroupMembers().find(group);
    if (members == GroupMembers().end()) return;
    for (dJointID joint : members->second) {
        auto home = JointHomes().find(joint);
        if (home != JointHomes().end() && home->second.group == group) {
            Unregister(joint);
            JointHomes().erase(home);
        }
    }
    members->second.clear();
}

}  // namespace

OdeHandle AdoptJoint(dJointID joint, dWorldID world, dJointGroupID group) {
    JointHomes()[joint] = {world, group};
    if (group != nullptr) GroupMembers()[group].push_back(joint);
    return Registered(joint, kJoint);
}

void DestroyWorld(dWorldID world) {
    for (dBodyID body : LiveObjects<dBodyID>(kBody)) {
        if (dBodyGetWorld(body) == world) DestroyBody(body);
    }
    // In the order of their handles, not of their addresses: the slots they free are handed out again in
    // this order, and a recorded run replays only if the handles come out the same.
    std::vector<dJointID> joints;
    for (const auto& [joint, home] : JointHomes()) {
        if (home.world == world) joints.push_back(joint);
    }
    std::sort(joints.begin(), joints.end(),
              [](dJointID a, dJointID b) { return Handles().HandleOf(a) < Handles().HandleOf(b); });
    for (dJointID joint : joints) {
        Unregister(joint);
        JointHomes().erase(joint);
    }
    dWorldDestroy(world);
    ReleaseOwnThreading(world);
    Unregister(world);
}

void DestroyBody(dBodyID body) {
    dBodyDestroy(body);
    Unregister(body);
}

void DestroyGeom(dGeomID geom) {
    const GeomRecord* record = FindRecord(geom);
    const dGeomID carrier = record != nullptr ? record->carrier : nullptr;
    const std::vector<GeomRecord> forgotten = ForgetGeom(geom);
    if (carrier != nullptr) {
        // Emptied without its clean-up, which would destroy the geom a second time below.
        const int cleanup = dGeomTransformGetCleanup(carrier);
        dGeomTransformSetCleanup(carrier, 0);
        dGeomTransformSetGeom(carrier, nullptr);
        dGeomTransformSetCleanup(carrier, cleanup);
    }
    dGeomDestroy(geom);
}

void CarryInTransform(dGeomID transform, dGeomID geom) {
    if (dGeomGetClass(transform) != dGeomTransformClass) throw Refusal("the geom is not a geom transform");
    const dGeomID carried = dGeomTransformGetGeom(transform);
    if (geom == carried) return;
    if (geom != nullptr) {
        // ODE would test, move and destroy such a geom twice, or follow a loop of transforms forever.
        if (dGeomIsSpace(geom)) throw Refusal("a space cannot be carried by a geom transform");
        if (dGeomGetClass(geom) == dPlaneClass) throw Refusal("a plane has no position to carry");
        if (dGeomGetSpace(geom) != nullptr) throw Refusal("the geom is in a space; a carried geom must be in none");
        const GeomRecord* record = FindRecord(geom);
        if (record != nullptr && record->carrier != nullptr) throw Refusal("the geom is carried by another transform");
        for (dGeomID link = geom; link != nullptr && dGeomGetClass(link) == dGeomTransformClass;
             link = dGeomTransformGetGeom(link)) {
            if (link == transform) throw Refusal("the transform would carry itself");
        }
    }
    std::vector<GeomRecord> forgotten;
    if (carried != nullptr) {
        if (dGeomTransformGetCleanup(transform)) {
            forgotten = ForgetGeom(carried);
        } else {
            RecordOf(carried).carrier = nullptr;
        }
    }
    dGeomTransformSetGeom(transform, geom);
    if (geom != nullptr) RecordOf(geom).carrier = transform;
}

void DestroyJoint(dJointID joint) {
    auto home = JointHomes().find(joint);
    if (home != JointHomes().end() && home->second.group != nullptr) return;
    dJointDestroy(joint);
    Unregister(joint);
    if (home != JointHomes().end()) JointHomes().erase(home);
}

void EmptyJointGroup(dJointGroupID group) {
    ForgetMembers(group);
    dJointGroupEmpty(group);
}

void DestroyJointGroup(dJointGroupID group) {
    ForgetMembers(group);
    GroupMembers().erase(group);
    dJointGroupDestroy(group);
    Unregister(group);
}

void DestroyEverything() {
    // Geoms first: a cascade may already have taken the next one.
    for (Kind kind : {kSpace, kGeom}) {
        for (dGeomID geom : LiveObjects<dGeomID>(kind)) {
            if (IsLive(geom)) DestroyGeom(geom);
        }
    }
    for (dJointGroupID group : LiveObjects<dJointGroupID>(kJointGroup)) DestroyJointGroup(group);
    for (dWorldID world : LiveObjects<dWorldID>(kWorld)) DestroyWorld(world);
    for (dMass* mass : LiveObjects<dMass*>(kMass)) {
        delete mass;
        Unregister(mass);
    }
    for (void* data : Handles().LiveOf(kMeshData)) DestroyMeshData(HandleOf(data));
}

}  // namespace odewrap
