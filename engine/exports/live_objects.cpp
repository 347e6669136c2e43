// The handle registry of libQuillon.so and the listeners that tell it when an object dies.
#include "engine/exports/live_objects.h"

#include <CEGUI/Window.h>
#include <OgreAnimationState.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/core/node_deaths.h"
#include "platform/handle_registry.h"
#include "platform/runtime_error.h"

namespace exports {

namespace {

enum Kind : platform::HandleRegistry::Kind {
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
constexpr std::array<const char*, kKinds> kKindNames = {
    "scene manager", "node", "entity", "light", "camera", "particle system", "emitter", "animation state",
    "body", "collision shape", "material", "material pair", "contact record", "geometry record", "GUI event",
    "GUI window", "GUI button",
};

platform::HandleRegistry& Handles() {
    static platform::HandleRegistry handles(kKindNames);
    return handles;
}

std::uintptr_t AddressOf(const void* object) {
    return reinterpret_cast<std::uintptr_t>(object);
}

// Objects that die with their owner, by owner.
std::unordered_multimap<std::uintptr_t, std::uintptr_t>& Dependents() {
    static std::unordered_multimap<std::uintptr_t, std::uintptr_t> dependents;
    return dependents;
}

void ForgetHandle(std::uintptr_t handle) {
    Handles().Remove(handle);
    auto [first, last] = Dependents().equal_range(handle);
    if (first == last) return;
    std::vector<std::uintptr_t> dependents;
    for (auto dependent = first; dependent != last; ++dependent) dependents.push_back(dependent->second);
    Dependents().erase(handle);
    for (std::uintptr_t dependent : dependents) ForgetHandle(dependent);
}

EngineHandle Record(const void* object, Kind kind) {
    if (object == nullptr) return 0;
    Handles().Add(AddressOf(object), kind);
    return AddressOf(object);
}

EngineHandle RecordDependent(const void* object, Kind kind, const void* owner) {
    if (object == nullptr) return 0;
    if (!Handles().Holds(AddressOf(object), kind)) Dependents().emplace(AddressOf(owner), AddressOf(object));
    return Record(object, kind);
}

void ForgetNode(const Ogre::Node* node) {
    ForgetHandle(AddressOf(node));
}

// The engine tells a movable object's listener of its death with the address of its movable-object
// part, which for some kinds (particle systems) is not where the object, hence its handle, starts.
template <class Object>
class MovableDeaths : public Ogre::MovableObject::Listener {
public:
    void Watch(Object& object) {
        auto* part = static_cast<Ogre::MovableObject*>(&object);
        offset_ = AddressOf(part) - AddressOf(&object);
        part->setListener(this);
    }

    void objectDestroyed(Ogre::MovableObject* part) override { ForgetHandle(AddressOf(part) - offset_); }

private:
    std::uintptr_t offset_ = 0;
};

template <class Object>
EngineHandle RecordMovable(Object* object, Kind kind) {
    // Never destroyed: objects still die while the process's static objects are torn down.
    static auto* deaths = new MovableDeaths<Object>();
    if (object == nullptr) return 0;
    deaths->Watch(*object);
    return Record(object, kind);
}

bool ForgetWindow(const CEGUI::EventArgs& arguments) {
    ForgetHandle(AddressOf(static_cast<const CEGUI::WindowEventArgs&>(arguments).window));
    return true;
}

EngineHandle RecordWindow(CEGUI::Window* window, Kind kind) {
    if (window == nullptr) return 0;
    if (!Handles().Holds(AddressOf(window), kind)) {
        window->subscribeEvent(CEGUI::Window::EventDestructionStarted, &ForgetWindow);
    }
    return Record(window, kind);
}

template <class Object>
Object& Require(EngineHandle handle, Kind kind) {
    Handles().Require(handle, kind);
    return *reinterpret_cast<Object*>(handle);
}

}  // namespace

EngineHandle GiveOut(Ogre::SceneManager* sceneManager) {
    return Record(sceneManager, kSceneManager);
}

EngineHandle GiveOut(Ogre::SceneNode* node) {
    if (node == nullptr) return 0;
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
    ForgetHandle(AddressOf(object));
}

Ogre::SceneNode& NodeOf(EngineHandle node) {
    return Require<Ogre::SceneNode>(node, kNode);
}

Ogre::Entity& EntityOf(EngineHandle entity) {
    return Require<Ogre::Entity>(entity, kEntity);
}

Ogre::Light& LightOf(EngineHandle light) {
    return Require<Ogre::Light>(light, kLight);
}

// Cameras a scene file or the engine itself made are the engine's as much as InitCamera's: one that
// the engine knows is taken in on its first use.
void TakeInEngineCamera(EngineHandle handle) {
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    if (root == nullptr) return;
    for (const auto& [sceneName, scene] : root->getSceneManagers()) {
        for (const auto& [name, camera] : scene->getCameras()) {
            if (AddressOf(camera) == handle) {
                GiveOut(camera);
                return;
            }
        }
    }
}

Ogre::Camera& CameraOf(EngineHandle camera) {
    if (Handles().Holds(camera, kCamera)) return *reinterpret_cast<Ogre::Camera*>(camera);
    if (!Handles().KindOf(camera)) TakeInEngineCamera(camera);
    return Require<Ogre::Camera>(camera, kCamera);
}

Ogre::MovableObject& AttachableOf(EngineHandle object) {
    Handles().RequireAny(object, {kEntity, kLight, kCamera}, "entity, light or camera");
    switch (*Handles().KindOf(object)) {
        case kEntity: return *reinterpret_cast<Ogre::Entity*>(object);
        case kLight: return *reinterpret_cast<Ogre::Light*>(object);
        default: return *reinterpret_cast<Ogre::Camera*>(object);
    }
}

Ogre::ParticleSystem& ParticleSystemOf(EngineHandle system) {
    return Require<Ogre::ParticleSystem>(system, kParticleSystem);
}

Ogre::ParticleEmitter& EmitterOf(EngineHandle emitter) {
    return Require<Ogre::ParticleEmitter>(emitter, kEmitter);
}

Ogre::AnimationState& AnimationStateOf(EngineHandle state) {
    return Require<Ogre::AnimationState>(state, kAnimationState);
}

physics::Body& BodyOf(EngineHandle body) {
    return Require<physics::Body>(body, kBody);
}

const physics::Collision& CollisionOf(EngineHandle collision) {
    return Require<const physics::Collision>(collision, kCollision);
}

const physics::Material& MaterialOf(EngineHandle material) {
    return Require<const physics::Material>(material, kMaterial);
}

const physics::MaterialPair& MaterialPairOf(EngineHandle pair) {
    return Require<const physics::MaterialPair>(pair, kMaterialPair);
}

const physics::ContactRecord& ContactOf(EngineHandle contact) {
    return Require<const physics::ContactRecord>(contact, kContact);
}

const content::GeometryRecord& GeometryOf(EngineHandle geometry) {
    return Require<const content::GeometryRecord>(geometry, kGeometry);
}

const gui::GuiEvent& EventOf(EngineHandle event) {
    if (event == 0) throw platform::RuntimeError("no event: NextEvent answered 0 at the end of the queue");
    return Require<const gui::GuiEvent>(event, kGuiEvent);
}

CEGUI::Window* GuiParentOrNone(EngineHandle window) {
    if (window == 0) return nullptr;
    Handles().RequireAny(window, {kGuiWindow, kGuiButton}, "GUI window");
    return reinterpret_cast<CEGUI::Window*>(window);
}

Ogre::Camera* CameraOrNone(EngineHandle camera) {
    return camera == 0 ? nullptr : &CameraOf(camera);
}

Ogre::SceneManager* SceneManagerOrNone(EngineHandle sceneManager) {
    if (sceneManager == 0) return nullptr;
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    bool known = false;
    if (root != nullptr) {
        for (const auto& [name, manager] : root->getSceneManagers()) known = known || AddressOf(manager) == sceneManager;
    }
    // Scene managers die only with the engine or by its own hand, which tells no one: the engine's
    // list is what says whether one lives.
    if (known) {
        Handles().Add(sceneManager, kSceneManager);
    } else if (Handles().Holds(sceneManager, kSceneManager)) {
        Handles().Remove(sceneManager);
    }
    return &Require<Ogre::SceneManager>(sceneManager, kSceneManager);
}

}  // namespace exports
