// The handle table of libQuillon.so and the listeners that tell it when an object dies.
#include "engine/exports/live_objects.h"

#include <CEGUI/Window.h>
#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <unordered_map>
#include <vector>

#include "engine/core/node_deaths.h"
#include "platform/runtime_error.h"

namespace exports {

namespace {

// Objects that die with their owner, by owner.
std::unordered_multimap<const void*, const void*>& Dependents() {
    // Allocated and never freed, so the map still exists when objects report their deaths while
    // static objects are torn down.
    static auto& dependents = *new std::unordered_multimap<const void*, const void*>();
    return dependents;
}

// Removes the object's handle and then, recursively, the handles of its dependents, so forgetting
// a particle system also forgets its emitters. The dependents are copied out and the owner's
// entries erased before recursing, because the recursive calls edit the same multimap and would
// invalidate the range.
void ForgetObject(const void* object) {
    Handles().Remove(object);
    auto [first, last] = Dependents().equal_range(object);
    // Objects without dependents stop here.
    if (first == last) return;
    std::vector<const void*> dependents;
    for (auto dependent = first; dependent != last; ++dependent) dependents.push_back(dependent->second);
    Dependents().erase(object);
    for (const void* dependent : dependents) ForgetObject(dependent);
}

// True when the object already holds a handle of this kind. Listeners and dependent entries are
// added only on an object's first hand-out.
bool HandedOutAs(const void* object, Kind kind) {
    return Handles().Holds(Handles().HandleOf(object), kind);
}

EngineHandle Record(const void* object, Kind kind) {
    return Handles().Add(object, kind);
}

// A dependent entry is added only the first time, so giving out the same emitter twice leaves a
// single entry.
EngineHandle RecordDependent(const void* object, Kind kind, const void* owner) {
    if (object == nullptr) return 0;
    if (!HandedOutAs(object, kind)) Dependents().emplace(owner, object);
    return Record(object, kind);
}

void ForgetNode(const Ogre::Node* node) {
    ForgetObject(node);
}

// The engine tells a movable object's listener of its death with the address of its movable-object
// part, which for some kinds (particle systems) is not where the object starts.
template <class Object>
class MovableDeaths : public Ogre::MovableObject::Listener {
public:
    // All objects of one type share one listener. The offset is measured again on each Watch and
    // comes out the same for every object of that type.
    void Watch(Object& object) {
        auto* part = static_cast<Ogre::MovableObject*>(&object);
        // For example, if the movable-object part starts 16 bytes into the object, offset_ is 16,
        // and a death reported at address A is forgotten as A − 16, the address the handle was
        // recorded under.
        offset_ = reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(&object);
        part->setListener(this);
    }

    void objectDestroyed(Ogre::MovableObject* part) override {
        ForgetObject(reinterpret_cast<const char*>(part) - offset_);
    }

private:
    std::ptrdiff_t offset_ = 0;
};

template <class Object>
EngineHandle RecordMovable(Object* object, Kind kind) {
    // Never destroyed: objects still die while the process's static objects are torn down.
    static auto* deaths = new MovableDeaths<Object>();
    if (object == nullptr) return 0;
    // Runs on every hand-out, and setListener replaces any listener the object already had.
    deaths->Watch(*object);
    return Record(object, kind);
}

// A scene manager dies with the engine, or when the engine replaces it, and tells its listeners.
class SceneManagerDeaths : public Ogre::SceneManager::Listener {
public:
    void sceneManagerDestroyed(Ogre::SceneManager* sceneManager) override { ForgetObject(sceneManager); }
};

// Fires when a window begins destruction; returning true marks the event as handled.
bool ForgetWindow(const CEGUI::EventArgs& arguments) {
    ForgetObject(static_cast<const CEGUI::WindowEventArgs&>(arguments).window);
    return true;
}

EngineHandle RecordWindow(CEGUI::Window* window, Kind kind) {
    if (window == nullptr) return 0;
    // Subscribes only once for each window and kind.
    if (!HandedOutAs(window, kind)) window->subscribeEvent(CEGUI::Window::EventDestructionStarted, &ForgetWindow);
    return Record(window, kind);
}

}  // namespace

EngineHandle GiveOut(Ogre::SceneManager* sceneManager) {
    // Never destroyed, like the table it reports to.
    static auto* deaths = new SceneManagerDeaths();
    if (sceneManager == nullptr) return 0;
    // The death listener is added only on the manager's first hand-out.
    if (!HandedOutAs(sceneManager, kSceneManager)) sceneManager->addListener(deaths);
    return Record(sceneManager, kSceneManager);
}

EngineHandle GiveOut(Ogre::SceneNode* node) {
    if (node == nullptr) return 0;
    // Node deaths arrive through the node-death registry rather than an engine listener;
    // ForgetNode then forgets the node and its dependents.
    core::OnNodeDeath(ForgetNode);
    core::WatchNode(*node);
    return Record(node, kNode);
}

EngineHandle GiveOut(Ogre::Entity* entity) {
    return RecordMovable(entity, kEntity);
}

EngineHandle GiveOut(Ogre::Light* light) {
    return RecordMovable(light, kLight);
}

EngineHandle GiveOut(Ogre::Camera* camera) {
    return RecordMovable(camera, kCamera);
}

EngineHandle GiveOut(Ogre::ParticleSystem* system) {
    return RecordMovable(system, kParticleSystem);
}

EngineHandle GiveOut(Ogre::ParticleEmitter* emitter, const Ogre::ParticleSystem& owner) {
    return RecordDependent(emitter, kEmitter, &owner);
}

EngineHandle GiveOut(Ogre::AnimationState* state, const Ogre::Entity& owner) {
    return RecordDependent(state, kAnimationState, &owner);
}

// Physics, contact, geometry and GUI-event records get no listener; CollisionReset and ClearEvents
// remove their handles through Forget.
EngineHandle GiveOut(const physics::Body* body) {
    return Record(body, kBody);
}

EngineHandle GiveOut(const physics::Collision* collision) {
    return Record(collision, kCollision);
}

EngineHandle GiveOut(const physics::Material* material) {
    return Record(material, kMaterial);
}

EngineHandle GiveOut(const physics::MaterialPair* pair) {
    return Record(pair, kMaterialPair);
}

EngineHandle GiveOut(const physics::ContactRecord* contact) {
    return Record(contact, kContact);
}

EngineHandle GiveOut(const content::GeometryRecord* geometry) {
    return Record(geometry, kGeometry);
}

EngineHandle GiveOut(const gui::GuiEvent* event) {
    return Record(event, kGuiEvent);
}

EngineHandle GiveOutWindow(CEGUI::Window* window) {
    return RecordWindow(window, kGuiWindow);
}

EngineHandle GiveOutButton(CEGUI::Window* button) {
    return RecordWindow(button, kGuiButton);
}

void Forget(const void* object) {
    ForgetObject(object);
}

EngineHandle HandleOfLive(const void* object) {
    return Handles().HandleOf(object);
}

// The switch casts through each concrete type so the conversion to MovableObject adjusts the
// address correctly. The default case is the camera, the only kind left that RequireAny accepts.
Ogre::MovableObject& AttachableOf(EngineHandle object) {
    void* attachable = Handles().RequireAny(object, {kEntity, kLight, kCamera}, "entity, light or camera");
    switch (platform::HandleTable::KindOf(object)) {
        case kEntity: return *static_cast<Ogre::Entity*>(attachable);
        case kLight: return *static_cast<Ogre::Light*>(attachable);
        default: return *static_cast<Ogre::Camera*>(attachable);
    }
}

const gui::GuiEvent& EventOf(EngineHandle event) {
    // Handle 0 gets its own message because NextEvent answers 0 at the end of the queue.
    if (event == 0) throw platform::RuntimeError("no event: NextEvent answered 0 at the end of the queue");
    return Require<const gui::GuiEvent>(event, kGuiEvent);
}

// 0 means no parent; otherwise the handle may be either a window or a button.
CEGUI::Window* GuiParentOrNone(EngineHandle window) {
    if (window == 0) return nullptr;
    return static_cast<CEGUI::Window*>(Handles().RequireAny(window, {kGuiWindow, kGuiButton}, "GUI window"));
}

// 0 means no camera; any other handle must be a live camera.
Ogre::Camera* CameraOrNone(EngineHandle camera) {
    return camera == 0 ? nullptr : &CameraOf(camera);
}

Ogre::SceneManager* SceneManagerOrNone(EngineHandle sceneManager) {
    return sceneManager == 0 ? nullptr : &Require<Ogre::SceneManager>(sceneManager, kSceneManager);
}

}  // namespace exports
