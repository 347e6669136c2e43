// The engine objects a host may hold, in one place: what each handle kind is called, how an object is
// handed out (recorded as live, and watched so that every way it dies records its death), and how a
// handle coming back is turned into its object only when it is a live object of the wanted kind.
//
// Handles are ids from one table (platform/handle_table.h), never addresses: the handle of an object
// that died is refused for good, even when a new object takes its memory; any number that is not a
// live handle is refused with a message saying what it is.
#pragma once

#include <cstdint>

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

Ogre::SceneNode& NodeOf(EngineHandle node);
Ogre::Entity& EntityOf(EngineHandle entity);
Ogre::Light& LightOf(EngineHandle light);
Ogre::Camera& CameraOf(EngineHandle camera);
// The objects a node can carry through AttachObject: an entity, a light or a camera.
Ogre::MovableObject& AttachableOf(EngineHandle object);
Ogre::ParticleSystem& ParticleSystemOf(EngineHandle system);
Ogre::ParticleEmitter& EmitterOf(EngineHandle emitter);
Ogre::AnimationState& AnimationStateOf(EngineHandle state);
physics::Body& BodyOf(EngineHandle body);
const physics::Collision& CollisionOf(EngineHandle collision);
const physics::Material& MaterialOf(EngineHandle material);
const physics::MaterialPair& MaterialPairOf(EngineHandle pair);
const physics::ContactRecord& ContactOf(EngineHandle contact);
const content::GeometryRecord& GeometryOf(EngineHandle geometry);
const gui::GuiEvent& EventOf(EngineHandle event);

// Where 0 stands for "none" (or the subsystem has its own words for it): null for 0, else as above.
Ogre::Camera* CameraOrNone(EngineHandle camera);
// A frame window or a button: anything a GUI window can hang under.
CEGUI::Window* GuiParentOrNone(EngineHandle window);
Ogre::SceneManager* SceneManagerOrNone(EngineHandle sceneManager);

}  // namespace exports
