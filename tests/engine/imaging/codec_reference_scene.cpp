// The codec picture test's reference: the scene of textured_boxes.h drawn by the engine alone, its
// pictures read by the engine's own codec plug-in, not through our library. Run in the test's working
// folder (plugins.cfg, ogre.cfg, media/ and the textures); writes the window's contents to the PNG file
// named on the command line. The plug-in frees pictures with an allocator other than the one that
// made them: only this process may run with that check of the sanitizers off.
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "tests/engine/imaging/textured_boxes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
        return 2;
    }
    try {
        auto* logs = new Ogre::LogManager();
        logs->createLog("reference.log", true, false, false);
        Ogre::Root root("plugins.cfg", "ogre.cfg", "reference.log");
        root.loadPlugin(QUILLON_OGRE_PLUGIN_DIR "/" QUILLON_REFERENCE_CODEC);
        if (!root.restoreConfig()) throw std::runtime_error("ogre.cfg names no render system");
        Ogre::RenderWindow* window = root.initialise(true, "Codec reference");
        auto& resources = Ogre::ResourceGroupManager::getSingleton();
        resources.addResourceLocation("media/models", "FileSystem");
        resources.addResourceLocation(textured_boxes::kFolder, "FileSystem");
        resources.initialiseAllResourceGroups();

        Ogre::SceneManager* scene = root.createSceneManager(Ogre::ST_GENERIC);
        Ogre::Camera* camera = scene->createCamera("Reference");
        camera->setPosition(Ogre::Vector3(0, 0, textured_boxes::kCameraDistance));
        camera->lookAt(Ogre::Vector3(0, 0, 0));
        camera->setNearClipDistance(textured_boxes::kNearClip);
        camera->setFarClipDistance(textured_boxes::kFarClip);
        Ogre::Viewport* viewport = window->addViewport(camera);
        camera->setAspectRatio(static_cast<float>(static_cast<double>(viewport->getActualWidth()) / viewport->getActualHeight()));
        for (int box = 0; box < textured_boxes::kColumns * textured_boxes::kRows; ++box) {
            Ogre::Entity* entity = scene->createEntity(textured_boxes::EntityName(box), textured_boxes::kMesh);
            entity->setMaterialName(textured_boxes::MaterialName(box));
            Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode();
            node->attachObject(entity);
            node->setPosition(textured_boxes::BoxX(box), textured_boxes::BoxY(box), 0);
            node->setScale(Ogre::Vector3(textured_boxes::kBoxScale));
        }
        root.renderOneFrame();
        window->writeContentsToFile(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
