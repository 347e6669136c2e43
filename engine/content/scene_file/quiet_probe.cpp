// Name look-ups of the loader with the engine log turned down around them.
#include "engine/content/scene_file/quiet_probe.h"

#include <OgreLogManager.h>
#include <OgreSceneManager.h>

namespace content::scene_file {

namespace {

class QuietLog {
public:
    // Lowers the engine log's detail for as long as the object lives; without a log manager
    // nothing changes.
    QuietLog() { SetDetail(static_cast<Ogre::LoggingLevel>(0)); }
    // Runs on every exit from the look-up, including an exception, and always sets normal detail.
    ~QuietLog() { SetDetail(Ogre::LL_NORMAL); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    static void SetDetail(Ogre::LoggingLevel level) {
        if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr()) logs->setLogDetail(level);
    }
};

}  // namespace

Ogre::SceneNode* FindNode(Ogre::SceneManager& scene, const std::string& name) {
    // The guard spans both the existence test and the fetch, so neither logs at normal detail.
    QuietLog quiet;
    return scene.hasSceneNode(name) ? scene.getSceneNode(name) : nullptr;
}

Ogre::Animation* FindAnimation(Ogre::SceneManager& scene, const std::string& name) {
    QuietLog quiet;
    return scene.hasAnimation(name) ? scene.getAnimation(name) : nullptr;
}

}  // namespace content::scene_file
