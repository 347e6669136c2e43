// Problems with content, gathered from the engine's log and script compiler for the door of the call running.
#include "engine/core/content_problems.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreScriptCompiler.h>
#include <OgreViewport.h>

#include <atomic>
#include <mutex>
#include <string_view>
#include <utility>

#include "engine/core/engine_state.h"

namespace core {

namespace {

// The engine may log from its worker threads; the door of the call running takes the list on its own.
struct ProblemList {
    std::mutex mutex;
    std::vector<std::string> problems;
    std::atomic<bool> any{false};
    bool frameWithoutCamera = false;  // the last frame had no camera to show
};

ProblemList& Problems() {
    // Never destroyed: a host may call the library from its exit handlers.
    static ProblemList& list = *new ProblemList();
    return list;
}

// What the engine writes when a texture layer's picture cannot be loaded: "… texture '<name>'. Texture layer
// will be blank: <detail>".
constexpr std::string_view kTextureNameStart = "texture '";
constexpr std::string_view kTextureFailure = "'. Texture layer will be blank: ";

// That line in plain words; "" for any other line.
std::string TextureProblemOf(const std::string& line) {
    const std::size_t end = line.find(kTextureFailure);
    if (end == std::string::npos) return "";
    const std::size_t start = line.rfind(kTextureNameStart, end);
    if (start == std::string::npos) return "";
    const std::size_t name = start + kTextureNameStart.size();
    return "the texture \"" + line.substr(name, end - name) +
           "\" cannot be read, so a placeholder is drawn in its place: " + line.substr(end + kTextureFailure.size());
}

class LogWatcher : public Ogre::LogListener {
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool, const Ogre::String&,
                       bool&) override {
        if (level != Ogre::LML_CRITICAL) return;
        std::string problem = TextureProblemOf(message);
        if (!problem.empty()) NoteContentProblem(std::move(problem));
    }
};

// Every script the engine compiles (materials, particle systems, compositors, overlays) reports its
// errors here. The engine's own report in its log is kept.
class ScriptWatcher : public Ogre::ScriptCompilerListener {
public:
    void handleError(Ogre::ScriptCompiler* compiler, Ogre::uint32 code, const Ogre::String& file, int line,
                     const Ogre::String& message) override {
        Ogre::ScriptCompilerListener::handleError(compiler, code, file, line, message);
        // A deprecated word still works as it did.
        if (code == Ogre::ScriptCompiler::CE_DEPRECATEDSYMBOL) return;
        std::string problem = "the script \"" + file + "\" has an error at line " + std::to_string(line) +
                              ", so what it defines there is left out: " + Ogre::ScriptCompiler::formatErrorCode(code);
        if (!message.empty()) problem += ": " + message;
        NoteContentProblem(std::move(problem));
    }
};

}  // namespace

void NoteContentProblem(std::string message) {
    ProblemList& list = Problems();
    std::lock_guard lock(list.mutex);
    list.problems.push_back(std::move(message));
    list.any = true;
}

std::vector<std::string> TakeContentProblems() {
    ProblemList& list = Problems();
    if (!list.any) return {};
    std::lock_guard lock(list.mutex);
    list.any = false;
    return std::exchange(list.problems, {});
}

void WatchContentProblems() {
    static LogWatcher& logWatcher = *new LogWatcher();
    static ScriptWatcher& scriptWatcher = *new ScriptWatcher();
    if (Ogre::Log* log = Ogre::LogManager::getSingleton().getDefaultLog()) {
        log->removeListener(&logWatcher);
        log->addListener(&logWatcher);
    }
    Ogre::ScriptCompilerManager::getSingleton().setListener(&scriptWatcher);
}

void CheckFrameHasCamera() {
    const Ogre::Viewport* viewport = State().viewport;
    const bool missing = viewport == nullptr || viewport->getCamera() == nullptr;
    bool& reported = Problems().frameWithoutCamera;
    if (missing && !reported) {
        NoteContentProblem(
            "no camera shows the frame, so the window shows nothing of the scene: call InitCamera after "
            "CreateSceneMan");
    }
    reported = missing;
}

}  // namespace core
