// The engine objects a host may hold, in one place: what each handle kind is called, how an object is
// handed out (recorded as live, and watched so that every way it dies records its death), and how a
// handle coming back is turned into its object only when it is a live object of the wanted kind.
//
// Handles are ids from one table (platform/handle_table.h), never addresses: the handle of an object
// that died is refused for good, even when a new object takes its memory; any number that is not a
// live handle is refused with a message saying what it is.
#pragma once

#include <array>
#include <cstdint>

#include "platform/handle_table.h"
#include "quillon.h"

namespace CEGUI {
class Window;
}
namespace Ogre {
class AnimationState;
class Camera;
class Entity;
class Light;
class MovableObject;
class ParticleEmitter;
class ParticleSystem;
class SceneManager;
class SceneNode;
}  // namespace Ogre
namespace content {
struct GeometryRecord;
}
namespace gui {
struct GuiEvent;
}
namespace physics {
struct Body;
struct Collision;
struct ContactRecord;
struct Material;
struct MaterialPair;
}  // namespace physics

namespace exports {

// ---- Handing out: a null object gives 0 and records nothing; an object has one handle ----

EngineHandle GiveOut(Ogre::SceneManager* sceneManager);
EngineHandle GiveOut(Ogre::SceneNode* node);
EngineHandle GiveOut(Ogre::Entity* entity);
EngineHandle GiveOut(Ogre::Light* light);
EngineHandle GiveOut(Ogre::Camera* camera);
EngineHandle GiveOut(Ogre::ParticleSystem* system);
// Emitters and animation states die with the object that owns them.
EngineHandle GiveOut(Ogre::ParticleEmitter* emitter, const Ogre::ParticleSystem& owner);
EngineHandle GiveOut(Ogre::AnimationState* state, const Ogre::Entity& owner);
EngineHandle GiveOut(const physics::Body* body);
EngineHandle GiveOut(const physics::Collision* collision);
EngineHandle GiveOut(const physics::Material* material);
EngineHandle GiveOut(const physics::MaterialPair* pair);
EngineHandle GiveOut(const physics::ContactRecord* contact);
EngineHandle GiveOut(const content::GeometryRecord* geometry);
EngineHandle GiveOut(const gui::GuiEvent* event);
EngineHandle GiveOutWindow(CEGUI::Window* window);
EngineHandle GiveOutButton(CEGUI::Window* button);

// Records the death of a record the library frees at the host's word (contacts, GUI events).
void Forget(const void* object);

// The handle an object was given, 0 when it has none (or died since): for results that name an
// object the host met before, such as the bodies of a contact.
EngineHandle HandleOfLive(const void* object);

// ---- Taking back: a run-time error unless the handle is a live object of the kind ----

enum Kind : platform::HandleTable::Kind {
    kSceneManager,
    kNode,
    kEntity,
    kLight,
    kCamera,
    kParticleSystem,
    kEmitter,
    kAnimationState,
    kBody,
    kCollision,
    kMaterial,
    kMaterialPair,
    kContact,
    kGeometry,
    kGuiEvent,
    kGuiWindow,
    kGuiButton,
    kKinds
};

// By kind, in the order above.
inline constexpr std::array<const char*, kKinds> kKindNames = {
    "scene manager", "node", "entity", "light", "camera", "particle system", "emitter", "animation state",
    "body", "collision shape", "material", "material pair", "contact record", "geometry record", "GUI event",
    "GUI window", "GUI button",
};

// The library's one table. Inline with the lookups below, so that the check every export makes is an
// index and a compare in the export itself. Never destroyed: objects still die, and hosts still call,
// while static objects are torn down.
inline platform::HandleTable& Handles() {
    static auto& handles = *new platform::HandleTable(kKindNames);
    return handles;
}

template <class Object>
Object& Require(EngineHandle handle, Kind kind) {
    return *static_cast<Object*>(Handles().Require(handle, kind));
}

inline Ogre::SceneNode& NodeOf(EngineHandle node) { return Require<Ogre::SceneNode>(node, kNode); }
inline Ogre::Entity& EntityOf(EngineHandle entity) { return Require<Ogre::Entity>(entity, kEntity); }
inline Ogre::Light& LightOf(EngineHandle light) { return Require<Ogre::Light>(light, kLight); }
inline Ogre::Camera& CameraOf(EngineHandle camera) { return Require<Ogre::Camera>(camera, kCamera); }
// The objects a node can carry through AttachObject: an entity, a light or a camera.
Ogre::MovableObject& AttachableOf(EngineHandle object);
inline Ogre::ParticleSystem& ParticleSystemOf(EngineHandle system) {
    return Require<Ogre::ParticleSystem>(system, kParticleSystem);
}
inline Ogre::ParticleEmitter& EmitterOf(EngineHandle emitter) { return Require<Ogre::ParticleEmitter>(emitter, kEmitter); }
inline Ogre::AnimationState& AnimationStateOf(EngineHandle state) {
    return Require<Ogre::AnimationState>(state, kAnimationState);
}
inline physics::Body& BodyOf(EngineHandle body) { return Require<physics::Body>(body, kBody); }
inline const physics::Collision& CollisionOf(EngineHandle collision) {
    return Require<const physics::Collision>(collision, kCollision);
}
inline const physics::Material& MaterialOf(EngineHandle material) {
    return Require<const physics::Material>(material, kMaterial);
}
inline const physics::MaterialPair& MaterialPairOf(EngineHandle pair) {
    return Require<const physics::MaterialPair>(pair, kMaterialPair);
}
inline const physics::ContactRecord& ContactOf(EngineHandle contact) {
    return Require<const physics::ContactRecord>(contact, kContact);
}
inline const content::GeometryRecord& GeometryOf(EngineHandle geometry) {
    return Require<const content::GeometryRecord>(geometry, kGeometry);
}
// 0 (the end of the queue) has a message of its own.
const gui::GuiEvent& EventOf(EngineHandle event);

// Where 0 stands for "none" (or the subsystem has its own words for it): null for 0, else as above.
Ogre::Camera* CameraOrNone(EngineHandle camera);
// A frame window or a button: anything a GUI window can hang under.
CEGUI::Window* GuiParentOrNone(EngineHandle window);
Ogre::SceneManager* SceneManagerOrNone(EngineHandle sceneManager);

}  // namespace exports
